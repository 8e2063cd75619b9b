#pragma once
// Small pieces the game adds around the sequence engine: an animator state behaviour that sends a
// trigger text to the running sequences when the animator leaves its state, and two generic actions
// that rewind an audio source and place an object.
//
// StateMachineReelkitDispatch in a controller asset: {"type": "StateMachineReelkitDispatch",
// "onExitTrigger": "GateOpened", "stopOnFirst": false} (both optional: "NOTHING", false).
#include <string>

#include "engine/Animator.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

class StateMachineReelkitDispatch : public StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "StateMachineReelkitDispatch";
  std::string onExitTrigger = "NOTHING";
  bool stopOnFirst = false;

  std::unique_ptr<StateMachineBehaviour> Clone() const override { return std::make_unique<StateMachineReelkitDispatch>(*this); }
  void OnStateExit(Animator& aAnimator, const AnimatorStateInfo& aState, int aLayer) override;
  // Registers the behaviour type for controller assets (once).
  static void Register();
};

class RestartAudio : public Brassfern::Reelkit::ReelkitAction {
  REELKIT_EVENT(RestartAudio)
 public:
  Brassfern::Reelkit::ReelkitAudioSource targetSource;
  float volume = 1;
  void ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) override;
  void DoEnable(Brassfern::Reelkit::ReelkitSequence& aSequence) override;
};

class SetPosition : public Brassfern::Reelkit::ReelkitAction {
  REELKIT_EVENT(SetPosition)
 public:
  Brassfern::Reelkit::ReelkitSceneObject target;
  Vector3 position{0, 0, 0};  // world
  void ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) override;
  void DoEnable(Brassfern::Reelkit::ReelkitSequence& aSequence) override;
};

namespace SequenceExtensions {
void Register();
}
