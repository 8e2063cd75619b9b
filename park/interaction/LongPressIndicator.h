#pragma once
// The long-press ring and what drives it. InteractionUIController listens to the park's tap
// dispatcher: for a 3D button whose long press is bound in scene data, the ring starts filling when the
// press stops being a tap and is full when it becomes a long press (0.8 s by default); an aborted or
// ended press stops it. UI buttons may cut a running press short (InterruptPressBegin).
//
// The ring shows itself as its `ring` object (active while filling) and, when set, a text that draws
// the fill as ten cells, "[####......]", for the terminal; the animator float "Progress" follows
// the fill when an animator is set.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class Animator;
class Button3D;
class GameObject;
class IInteractable3D;
class Text;

class LongPressIndicatorController : public Component {
  JR_COMPONENT(LongPressIndicatorController)
 public:
  static constexpr int kRingCells = 10;

  LongPressIndicatorController() = default;
  LongPressIndicatorController(const LongPressIndicatorController& aOther);

  // Scene data.
  std::string animatorProgressFloat = "Progress";  // the animator's float parameter
  Handle<Animator> animator;                       // may be empty
  Handle<GameObject> ring;                         // shown while filling (may be empty)
  Handle<Text> ringText;                           // the fill drawn as text (may be empty)

  // Stops a running fill; for aDuration > 0 shows the ring and fills it over aDuration seconds.
  void StartProgress(float aDuration);
  void StopProgress();
  bool IsShowing() const { return showing; }
  float Progress() const { return progress; }
  // "[####......]" for a fill of 0.4.
  static std::string RingText(float aProgress);

 protected:
  void Awake() override;

 private:
  Routine DoProgress(float aDuration);
  void SetProgress(float aProgress);

  RoutineHandle progressRoutine;
  float progress = 0;
  bool showing = false;
};

class InteractionUIController : public Component {
  JR_COMPONENT(InteractionUIController)
 public:
  InteractionUIController() = default;
  InteractionUIController(const InteractionUIController& aOther);

  // Scene data.
  Handle<LongPressIndicatorController> longPressIndicator;

  bool isInterrupted = false;
  Handle<Button3D> currentButton;  // the button of the last press

  void HandleInteractionStart(IInteractable3D* aInteractable);
  void HandleInteractionUpdate(IInteractable3D* aInteractable);
  void HandleInteractionEnd(IInteractable3D* aInteractable);
  void HandleTapTimedOut();
  void HandleLongPressAbort();
  void InterruptPressBegin() { isInterrupted = true; }
  void InterruptPressEnd() { isInterrupted = false; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  Routine DoConnect();
  void Disconnect();

  RoutineHandle connectRoutine;
  uint64_t startListener = 0, updateListener = 0, endListener = 0;
  uint64_t timedOutListener = 0, abortListener = 0;
};
