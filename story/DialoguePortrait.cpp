/*
 * Shows one side's speaker in the scene: a setter stores its value before the shared refresh runs,
 * so the widgets and the listeners of onPortraitChanged, which is raised last, both see the new
 * state.
 */
#include "story/DialoguePortrait.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

void DialoguePortrait::SetSpeaker(const DialogueSpeaker& aSpeaker, const std::string& aName) {
  speaker = aSpeaker;
  speakerName = aName;
  Refresh();
}

void DialoguePortrait::SetIsSpeakerActive(bool aActive) {
  if (isSpeakerActive == aActive) return;
  isSpeakerActive = aActive;
  Refresh();
}

void DialoguePortrait::Refresh() {
  if (speaker.character) {
    if (Image* lImage = portrait.Get()) lImage->SetSprite(speaker.Portrait().value_or(""));
    if (Text* lName = nameText.Get()) lName->SetText(speakerName);
  }
  if (GameObject* lBox = nameBox.Get()) lBox->SetActive(isSpeakerActive);
  onPortraitChanged.Invoke();
}
