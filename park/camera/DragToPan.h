#pragma once
// One-finger pan of the park camera: while the first touch is down the world point under it stays
// under it (the camera moves in its own image plane); when it lifts the camera glides on with the last
// drag velocity, damped by `drag` per second, along world x and y only. After every frame the camera
// is held inside `bounds`. Only touches are read (the primary pointer drives touch 0).
//
// A frame time of 0 (time scale 0) moves nothing: the pan waits, keeping its velocity, for time to run.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Camera;
class XZCameraBounds;

class DragToPan : public Component {
  JR_COMPONENT(DragToPan)
 public:
  DragToPan() = default;

  // Scene data.
  float drag = 6.0f;                // glide damping per second
  Handle<XZCameraBounds> bounds;    // may be empty

  Handle<Camera> camera;            // the camera on the same object, found when created
  Vector3 cameraStartPos{0, 0, 0};  // camera position when the pan started
  Vector3 touchStartPos{0, 0, 0};   // screen position of the finger when the pan started (depth 0)
  int fingerId = -1;                // the tracked finger, -1 for none
  bool panningActive = false;
  Vector3 velocity{0, 0, 0};        // world units per second

  void HandlePanStart(const Vector3& aCursorPosition);
  void HandlePanUpdate(const Vector3& aCursorPosition);
  void HandlePanEnd();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
