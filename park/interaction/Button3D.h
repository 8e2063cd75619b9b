#pragma once
// Tappable 3D park objects. The park's tap dispatcher (InteractionController) feeds the interactable
// under the pointer its press, every held frame and its release; Button3D turns them into button
// notifications, by the dispatcher's touch configuration (tap 0.2 s, long press 1 s, 128 px/s):
//   press and release over the button within the tap time-out: onPress, onTap, onRelease;
//   held past the time-out: onTapTimedOut (and nothing on release);
//   held past the long-press time: onLongPress, once;
//   moved faster than the cut-off in a held frame: onInteractionAborted, and nothing more.
// What the notifications do is bound by scene data. A held frame of no time (time scale 0) has no
// speed: it never aborts the press.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class IInteractable3D {
 public:
  virtual ~IInteractable3D() = default;
  virtual void OnInteractionStart() = 0;
  virtual void OnInteractionUpdate() = 0;
  // aIsHovering: the pointer is still over this interactable (false when the press is cut short).
  virtual void OnInteractionEnd(bool aIsHovering) = 0;
  virtual bool IsInteractable() const = 0;
};

class Button3D : public Component, public IInteractable3D {
  JR_COMPONENT(Button3D)
 public:
  Button3D() = default;

  // Scene data.
  bool interactable = true;
  Event<> onPress;               // the pointer went down on the button
  Event<> onTap;                 // a short press released over the button
  Event<> onLongPress;           // held longer than the long-press time
  Event<> onRelease;             // the release that ends a valid tap
  Event<> onInteractionAborted;  // the pointer moved too fast: the press is void
  Event<> onTapTimedOut;         // the press became too long to count as a tap

  void OnInteractionStart() override;
  void OnInteractionUpdate() override;
  void OnInteractionEnd(bool aIsHovering) override;
  bool IsInteractable() const override { return interactable; }
  void SetInteractable(bool aValue) { interactable = aValue; }

  bool TapTimedOut() const { return tapTimedOut; }
  bool LongPressTriggered() const { return longPressTriggered; }
  bool InteractionAborted() const { return interactionAborted; }

 private:
  Vector3 lastPosition{0, 0, 0};
  float startTime = 3.402823e38f;  // seconds of game time; the largest float before any press
  bool tapTimedOut = false;
  bool longPressTriggered = false;
  bool interactionAborted = false;
};

// Points at a Button3D elsewhere: a building whose children hold no Button3D offers these instead.
class Button3DReference : public Component {
  JR_COMPONENT(Button3DReference)
 public:
  Button3DReference() = default;
  Handle<Button3D> reference;
};
