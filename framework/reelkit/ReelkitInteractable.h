#pragma once
// The base of Reelkit's touchable components. The touch handler calls these as fingers go down on,
// enter, leave and are lifted from the object (positions are screen points in pixels); the base does
// nothing. canInteract switches all Reelkit touch input: when it goes false, every interactable gets
// an exit with interactChange true in its next frame step.
#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitInteractable : public Component {
  JR_COMPONENT(ReelkitInteractable)
 public:
  ReelkitInteractable() = default;

  // The global switch of Reelkit touch input; starts true.
  static bool& canInteract();

  bool previousCanInteract = true;  // the switch as this interactable saw it in its last frame

  virtual void MouseDownAction(Vector2 aPosition) { (void)aPosition; }
  virtual void MouseUpAction(Vector2 aPosition) { (void)aPosition; }
  virtual void MouseExitAction(Vector2 aPosition, bool aInteractChange = false) {
    (void)aPosition;
    (void)aInteractChange;
  }
  virtual void MouseEnterAction(Vector2 aPosition) { (void)aPosition; }

 protected:
  void Update() override { InteractableUpdate(); }
  // The per-frame check of the switch (subclasses with their own Update call it first).
  void InteractableUpdate();
};

class ReelkitInteractableObject : public ReelkitEvent::ReelkitObject<ReelkitInteractable> {};

}  // namespace Brassfern::Reelkit
