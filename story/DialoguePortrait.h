#pragma once
// One side of the dialogue panel: the speaker's portrait, name plate and name.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "story/DialogueSequence.h"

class GameObject;
class Image;
class Text;

class DialoguePortrait : public Component {
  JR_COMPONENT(DialoguePortrait)
 public:
  DialoguePortrait() = default;

  // Scene data.
  Handle<Image> portrait;
  Handle<Text> nameText;
  Handle<GameObject> nameBox;  // the name plate, shown while this side speaks; may be empty
  Event<> onPortraitChanged;
  // Run-time state.
  std::string speakerName;
  DialogueSpeaker speaker;
  bool isSpeakerActive = true;

  void SetSpeaker(const DialogueSpeaker& aSpeaker, const std::string& aName);
  const DialogueSpeaker& Speaker() const { return speaker; }
  bool IsSpeakerActive() const { return isSpeakerActive; }
  // Refreshes only when the value changes.
  void SetIsSpeakerActive(bool aActive);
  // Shows the speaker's portrait and name (without a character both keep what they showed) and the
  // name plate while this side speaks.
  void Refresh();
};
