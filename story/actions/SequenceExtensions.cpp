/*
 * Connects animators, sounds and objects to the sequence engine. Leaving an animator state sends
 * that behaviour's text through the shared dispatcher, while the two actions resolve their target
 * when they run and then change it directly. Register has to run before content naming these types
 * can be built from the registries.
 */
#include "story/actions/SequenceExtensions.h"

#include "engine/Audio.h"
#include "engine/ContentReader.h"
#include "engine/GameObject.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "story/actions/StoryReferences.h"

void StateMachineReelkitDispatch::OnStateExit(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) {
  StateMachineBehaviour::OnStateExit(aAnimator, aState, aLayer);
  Brassfern::Reelkit::ReelkitDispatch::GetInstance().Trigger(onExitTrigger, stopOnFirst);
}

void StateMachineReelkitDispatch::Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  StateMachineBehaviour::Register(kTypeName, [](const OrderedJson& aFields, std::string& aError) -> std::unique_ptr<StateMachineBehaviour> {
    auto lBehaviour = std::make_unique<StateMachineReelkitDispatch>();
    ContentReader lReader;
    lReader.Read(aFields, "onExitTrigger", "", lBehaviour->onExitTrigger);
    lReader.Read(aFields, "stopOnFirst", "", lBehaviour->stopOnFirst);
    // A failed read rejects the whole behaviour: the reason goes out through aError and the caller
    // gets null, not a half-filled object.
    if (lReader.Failed()) {
      aError = lReader.Error();
      return nullptr;
    }
    return lBehaviour;
  });
}

void RestartAudio::ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("targetSource", targetSource);
  aReader.State("volume", volume);
}

void RestartAudio::DoEnable(Brassfern::Reelkit::ReelkitSequence&) {
  AudioSource* lSource = targetSource.GetData(this);
  // An unresolved source is skipped quietly, so the sequence carries on.
  if (!lSource) return;
  lSource->SetPlaybackTime(0);
  lSource->SetVolume(volume);
}

void SetPosition::ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("target", target);
  aReader.Field("position", position);
}

void SetPosition::DoEnable(Brassfern::Reelkit::ReelkitSequence&) {
  if (GameObject* lTarget = StoryReferences::ResolveObject(target, this)) lTarget->GetTransform().SetPosition(position);
}

namespace SequenceExtensions {
void Register() {
  // The function's own static makes repeated calls harmless: the second one returns before it
  // reaches the registry.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  REELKIT_REGISTER_EVENT(RestartAudio);
  REELKIT_REGISTER_EVENT(SetPosition);
  StateMachineReelkitDispatch::Register();
}
}  // namespace SequenceExtensions
