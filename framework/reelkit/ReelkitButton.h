#pragma once
// A touchable button that plays its pressed-state animation triggers ("ButtonDown", "ButtonUp",
// "ButtonOut") on myAnimator; without an animator it does nothing. Before its first frame it takes
// (or adds) its object's ReelkitActor for scene bindings.
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "framework/reelkit/ReelkitActor.h"
#include "framework/reelkit/ReelkitInteractable.h"

namespace Brassfern::Reelkit {

class ReelkitButton : public ReelkitInteractable {
  JR_COMPONENT(ReelkitButton)
 public:
  ReelkitButton() = default;

  Handle<Animator> myAnimator;  // scene data; may be none
  Handle<ReelkitActor> myActor;

  void MouseDownAction(Vector2 aPosition) override;
  void MouseUpAction(Vector2 aPosition) override;
  void MouseExitAction(Vector2 aPosition, bool aInteractChange = false) override;
  void MouseEnterAction(Vector2 aPosition) override;

 protected:
  void Start() override { myActor = &ReelkitActor::TakeOrAdd(GetGameObject()); }
};

// Sends aValue to the running scripts (a broadcast through its actor) when a finger is lifted from it.
class ReelkitTriggerOnClick : public ReelkitInteractable {
  JR_COMPONENT(ReelkitTriggerOnClick)
 public:
  ReelkitTriggerOnClick() = default;

  Handle<ReelkitActor> myActor;
  std::string aValue;  // the text sent on release

  void MouseUpAction(Vector2 aPosition) override;

 protected:
  void Start() override { myActor = &ReelkitActor::TakeOrAdd(GetGameObject()); }
};

// Sends `trigger` every frame in which the device's acceleration exceeds 1.5 standard gravities.
class ReelkitTriggerOnShake : public Component {
  JR_COMPONENT(ReelkitTriggerOnShake)
 public:
  static constexpr float kShakeThreshold = 1.5f;  // in units of standard gravity

  ReelkitTriggerOnShake() = default;

  std::string trigger;
  Handle<ReelkitActor> actor;

 protected:
  void Start() override { actor = &ReelkitActor::TakeOrAdd(GetGameObject()); }
  void Update() override;
};

}  // namespace Brassfern::Reelkit
