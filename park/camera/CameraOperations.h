#pragma once
// Switches the park camera's three input components (slot 0 the pan, slot 1 the pinch zoom, slot 2 the
// tap dispatcher, all on the main camera) on only while the park's base menu "ParkUI" is the current
// menu, and lets the park tutorial lock pan and zoom.
//
// Refresh runs before the first frame and at every change of the current menu (it listens to the
// menu manager's onActiveMenuChanged from its first frame on). While a slot has no component it tries
// again 0.1 s later, until all three exist. Without a menu manager the components stay as they are.
//
// The tutorial lock holds pan and zoom off: a menu change while it is on switches only the tap
// dispatcher, and unlocking switches pan and zoom back as the current menu says. Locking is not
// counted: two locks and one unlock leave the camera on.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"

class Camera;

class CameraOperations : public Component {
  JR_COMPONENT(CameraOperations)
 public:
  static constexpr const char* kParkMenu = "ParkUI";
  static constexpr float kRetrySeconds = 0.1f;
  static constexpr int kPanSlot = 0, kZoomSlot = 1, kTapSlot = 2;

  CameraOperations() = default;
  CameraOperations(const CameraOperations& aOther);

  Handle<Camera> mainCamera;                       // looked up on first use and kept
  std::array<Handle<Component>, 3> components;     // DragToPan, PinchToZoom, InteractionController
  bool isTutorialCameraLocked = false;

  void Refresh();
  void HandleMenuChanged() { Refresh(); }
  void enableTutorialCameraLock();
  void disableTutorialCameraLock();
  bool IsTutorialCameraLocked() const { return isTutorialCameraLocked; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Camera* MainCamera();
  // What the current menu allows: true without a menu manager.
  bool ParkMenuIsCurrent() const;
  Routine DoRetry();

  RoutineHandle retryRoutine;
  uint64_t menuListener = 0;
};
