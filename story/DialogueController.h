#pragma once
// Plays the story's conversations in the park: in the dialogue panel (portraits, the speaker's name
// and the text typed out; every piece waits for a tap) or as chatter in a speech bubble over the
// speaking figure (every piece goes after 5 s or a tap). Name tokens ("[playername]", "[Sam]",
// "[Sam.short]") become styled names, and a frame's text is cut into pieces of at most characterLimit
// visible characters.
//
// A tap is the primary pointer going down, or a press of the panel's "DialogueNext" button (the
// front end's `press`). One conversation at a time: starting one while another runs ends the old one
// first, with its callback.
//
// Cutting a text: at a line break, else at the last punctuation mark, else the last space, else the
// last visible character within the limit; tags never count. A text whose visible characters fit is
// one piece however long its tags are, and closing tags left after a cut stay with the piece before
// them, so no piece holds only tags. There is no cap on the number of pieces. A names-table entry
// that is missing shows its key (logged once). A conversation opens on an empty label.
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/localization/TranslationContainer.h"
#include "engine/Audio.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "framework/Singleton.h"
#include "story/DialoguePortrait.h"
#include "story/DialogueSequence.h"

class Animator;
class BaseShowable;
class GameObject;
class SpeechBubbleController;
class Text;

class DialogueController : public Brassfern::Utilities::Singleton<DialogueController> {
  JR_COMPONENT(DialogueController)
 public:
  using DialogueCallback = std::function<void(const std::shared_ptr<DialogueSequence>&)>;
  static constexpr std::string_view kTokenFormat = "[{}]";
  static constexpr std::string_view kNamesTable = "CharacterNames";
  static constexpr std::string_view kProceedSound = "Dialogue_Proceed";
  static constexpr size_t kPieceSlots = 20;  // pieces kept ready; more are added when a text needs them
  static constexpr float kChatterTimeout = 5;
  static constexpr float kNoTimeout = std::numeric_limits<float>::max();

  DialogueController() = default;
  DialogueController(const DialogueController& aOther);

  // Scene data: the panel's parts.
  Handle<DialoguePortrait> leftPortrait;
  Handle<DialoguePortrait> rightPortrait;
  Handle<Text> mainText;
  Handle<GameObject> nextIndicator;  // may be empty
  Handle<GameObject> leftCalloutTab;
  Handle<GameObject> rightCalloutTab;
  Handle<BaseShowable> showable;
  Handle<SpeechBubbleController> speechBubble;  // may be empty: no chatter
  Handle<Animator> animator;                    // may be empty; bool "ShowRight"
  // Scene data: typing.
  int characterLimit = 128;       // most visible characters in one piece
  bool typeWriterEnabled = true;  // reveal pieces character by character
  float printDelay = 0.01f;       // seconds after an ordinary character
  float punctuationDelay = 0.1f;  // seconds after punctuation, and before a piece's first character
  std::set<char> punctuation{'.', '?', '!', ',', ';'};

  void StartDialogue(std::shared_ptr<DialogueSequence> aDialogue, DialogueCallback aCallback);
  // Without a speech bubble: one error line, and the callback is called at once.
  void StartChatter(std::shared_ptr<DialogueSequence> aDialogue, DialogueCallback aCallback);
  void Skip();
  bool IsDialogueInProgress() const { return activeDialogue.IsRunning(); }
  const std::shared_ptr<Character>& ActiveSpeaker() const { return activeSpeaker; }
  void SetActiveSpeaker(std::shared_ptr<Character> aSpeaker) { activeSpeaker = std::move(aSpeaker); }
  Event<>& OnDialogueChanged() { return onDialogueChanged; }
  // A tap for the conversation, as the primary pointer going down would be.
  void Advance() { advanceRequested = true; }

  std::string ReplaceTokens(std::string aText);
  static std::string GetStyledText(std::string_view aStyle, std::string_view aText);
  // Cuts the text into aResults (grown when needed); returns the number of pieces.
  size_t SplitDialogue(std::string aFullRichText, std::vector<std::string>& aResults) const;
  std::string NextSplit(int aCharacterLimit, std::string& aRemaining) const;
  std::string GetCharacterName(const std::shared_ptr<Character>& aCharacter);
  void ConfigurePortrait(DialoguePortrait* aPortrait, const DialogueSpeaker& aSpeaker, bool aIsTalking);
  void CloseShowables();
  void PlayDialogueSFX();
  const std::vector<std::string>& Pieces() const { return splitRichTexts; }

 protected:
  void Awake() override;
  Routine DoInitialize() override;

 private:
  Routine DoDialogue(std::shared_ptr<DialogueSequence> aDialogue, bool aChatter, DialogueCallback aCallback);
  Routine DoDisplayFrame(const DialogueFrame& aFrame);
  Routine DoDisplayChatter(const DialogueFrame& aFrame);
  Routine DoTypewriterText(Handle<Text> aLabel, std::string aRichText);
  Routine DoAwaitDismissal(float aTimeout);
  // The primary pointer went down this frame, or an Advance came in since the last look.
  bool TappedThisFrame();
  // The names table's entry, or the key itself (logged once).
  std::string Name(const std::string& aKey);
  void EnsureNames();
  void ClearText(Handle<Text> aLabel);

  RoutineHandle activeDialogue;
  std::shared_ptr<DialogueSequence> activeSequence;
  DialogueCallback activeCallback;
  std::vector<std::string> splitRichTexts = std::vector<std::string>(kPieceSlots);
  AudioClipPtr proceedSFX;
  bool proceedFetched = false;
  float sfxVolume = 0;
  std::shared_ptr<TranslationContainer> characterNameTranslations;
  std::string namesLanguage;  // the language characterNameTranslations was read in
  std::shared_ptr<Character> activeSpeaker;
  Event<> onDialogueChanged;
  bool advanceRequested = false;
  std::set<std::string> reportedMissingNames;
};
