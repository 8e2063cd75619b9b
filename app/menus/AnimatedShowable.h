#pragma once
// A panel whose showing state is a boolean animation parameter; its canvases go off half a second
// after a hide, unless it was shown again in the meantime.
#include <string>

#include "app/menus/BaseShowable.h"
#include "engine/Animator.h"

class AnimatedShowable : public BaseShowable {
  JR_COMPONENT(AnimatedShowable)
 public:
  static constexpr float kCanvasOffDelay = 0.5f;  // seconds of game time after Hide

  AnimatedShowable() = default;

  // Scene data.
  Handle<Animator> animator;               // plays the show and hide animations; may be absent
  std::string animatorParam = "IsVisible";  // the boolean parameter that means visible
  bool disableCanvaseOnHide = true;        // switch the canvases off kCanvasOffDelay after Hide

  // The parameter's value; false without an animator.
  bool IsShowing() const override;
  void Show() override;
  void Hide() override;
  void InstantHide() override;

 private:
  Routine DelayedCanvasOff();
};
