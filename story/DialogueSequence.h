#pragma once
// A scripted conversation: frames, each naming a left and a right speaker with an expression, which
// side speaks, and the id of its text in the sequence's own text table ("Localization/Text/" +
// fileName). Content files under "Story/Dialogue/"; a speaker's character is the resource path of a
// character asset ("Story/Characters/Sam"), or empty.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "story/Character.h"

struct DialogueSpeaker {
  std::shared_ptr<Character> character;  // may be empty
  Character::Expression expression = Character::Expression::Default;

  // The character's portrait for the expression; none without a character.
  std::optional<std::string> Portrait() const {
    return character ? character->GetPortrait(expression) : std::nullopt;
  }
};

struct DialogueFrame {
  DialogueSpeaker left;
  DialogueSpeaker right;
  bool isLeftSpeaking = true;
  std::string textId;  // id in the sequence's table
  std::string text;    // the translated text, filled by DialogueSequence::Initialize

  const DialogueSpeaker& ActiveSpeaker() const { return isLeftSpeaking ? left : right; }
  const std::string& TextId() const { return textId; }
};

class DialogueSequence {
 public:
  static constexpr std::string_view kFolder = "Story/Dialogue/";

  std::string fileName;  // the text table, under "Localization/Text/"
  std::vector<DialogueFrame> frames;

  // Fills every frame's text from the table in the current language. A text id the table lacks shows
  // the id itself (logged once per sequence and id) so the conversation still plays to its end.
  void Initialize();

  // The shared asset at a resource path; null, with one error line naming the file and the field, when
  // missing or broken.
  static std::shared_ptr<DialogueSequence> Load(std::string_view aPath);
  static bool FromJson(const OrderedJson& aJson, DialogueSequence& aSequence, std::string& aError);

 private:
  std::vector<std::string> reportedMissingIds;
};
