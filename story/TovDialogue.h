#pragma once
// The cutscene action that plays a conversation and answers `completionTrigger` when it ends or is
// skipped; without a dialogue controller or a sequence it logs one line and answers one frame later,
// so the script never waits for an answer that cannot come.
//
// targetDialogue names the conversation: an asset placed in the sequence's references, or else the
// resource path of a dialogue file ("Story/Dialogue/Chapter1/1.1.1_Outro") in the reference's name.
#include <memory>
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "story/DialogueSequence.h"

// A script's reference to a conversation.
class DialogueSequenceReelkitObject : public Brassfern::Reelkit::ReelkitEvent::ReelkitObject<DialogueSequence> {};

class TovDialogue : public Brassfern::Reelkit::ReelkitAction {
  REELKIT_EVENT(TovDialogue)
 public:
  DialogueSequenceReelkitObject targetDialogue;
  bool chatterMode = false;
  std::string completionTrigger = "completed";

  void ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("targetDialogue", targetDialogue);
    aReader.State("chatterMode", chatterMode);
    aReader.State("completionTrigger", completionTrigger);
  }
  void DoEnable(Brassfern::Reelkit::ReelkitSequence& aSequence) override;
  // The conversation the reference names, or null.
  std::shared_ptr<DialogueSequence> ResolveDialogue() const;

  // Registers the story's cutscene actions for scripts.
  static void Register();
};
