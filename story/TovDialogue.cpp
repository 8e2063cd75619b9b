#include "story/TovDialogue.h"

#include "engine/Handle.h"
#include "engine/Log.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "story/DialogueController.h"

using Brassfern::Reelkit::ReelkitSequence;

namespace {
Routine SendNextFrame(Handle<ReelkitSequence> aSequence, std::string aTrigger) {
  co_await NextFrame();
  if (ReelkitSequence* lSequence = aSequence.Get()) lSequence->Trigger(aTrigger);
}
}  // namespace

std::shared_ptr<DialogueSequence> TovDialogue::ResolveDialogue() const {
  std::shared_ptr<const DialogueSequence> lPlaced;
  if (targetDialogue.TryGetData(this, lPlaced)) return std::make_shared<DialogueSequence>(*lPlaced);
  if (targetDialogue.referenceType == ReferenceType::Reference && !targetDialogue.name.empty())
    return DialogueSequence::Load(targetDialogue.name);
  return nullptr;
}

void TovDialogue::DoEnable(ReelkitSequence& aSequence) {
  std::shared_ptr<DialogueSequence> lDialogue = ResolveDialogue();
  DialogueController* lController = DialogueController::Instance();
  Handle<ReelkitSequence> lHandle(&aSequence);
  if (!lDialogue || !lController) {
    Log::Error("Failed to start dialogue. Either the dialogue is missing or the controller is absent.");
    aSequence.StartRoutine(SendNextFrame(lHandle, completionTrigger));
    return;
  }
  lDialogue->Initialize();
  // An answer given before the script waits for it would be lost: one that comes inside the start
  // (chatter with nowhere to show it) goes out a frame later instead.
  auto lStarting = std::make_shared<bool>(true);
  auto lDone = [lHandle, lStarting, lTrigger = completionTrigger](const std::shared_ptr<DialogueSequence>&) {
    ReelkitSequence* lSequence = lHandle.Get();
    if (!lSequence) return;
    if (*lStarting)
      lSequence->StartRoutine(SendNextFrame(lHandle, lTrigger));
    else
      lSequence->Trigger(lTrigger);
  };
  if (chatterMode)
    lController->StartChatter(lDialogue, lDone);
  else
    lController->StartDialogue(lDialogue, lDone);
  *lStarting = false;
}

void TovDialogue::Register() {
  REELKIT_REGISTER_EVENT(TovDialogue);
}

namespace {
// Scripts that name the action load wherever the story is linked in, before any scene is built.
const bool kTovDialogueRegistered = (TovDialogue::Register(), true);
}  // namespace
