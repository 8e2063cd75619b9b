/*
 * Update follows touch 0 through start, drag and release, glides if no pan is active, and
 * restricts the camera last so that both kinds of movement are held to the bounds. The drag leaves
 * its velocity behind for the glide.
 */
#include "park/camera/DragToPan.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "park/camera/XZCameraBounds.h"

void DragToPan::Awake() { camera = GetComponent<Camera>(); }

void DragToPan::OnEnable() {
  cameraStartPos = Vec::Zero;
  touchStartPos = Vec::Zero;
  velocity = Vec::Zero;
  fingerId = -1;
  panningActive = false;
}

void DragToPan::Update() {
  Camera* lCamera = camera.Get();
  if (!lCamera) return;
  if (Input::TouchCount() == 0) {
    panningActive = false;
    fingerId = -1;
  } else {
    const Touch lTouch = Input::GetTouch(0);
    const Vector3 lCursor(lTouch.position, 0.0f);
    // A different finger in slot 0 starts a new pan from its own position; continuing the old one
    // would make the camera jump.
    if (lTouch.phase == TouchPhase::Began || lTouch.fingerId != fingerId) {
      fingerId = lTouch.fingerId;
      HandlePanStart(lCursor);
    } else if (lTouch.phase == TouchPhase::Moved || lTouch.phase == TouchPhase::Stationary) {
      HandlePanUpdate(lCursor);
    } else {
      panningActive = false;
      fingerId = -1;
    }
  }
  velocity.z = 0;
  const float lDeltaTime = Time::DeltaTime();
  if (!panningActive && glm::length(velocity) > std::numeric_limits<float>::denorm_min()) {
    // With drag 6 and a frame of 0.02 s the step is 0.12 of the velocity: 10 units per second move
    // the camera 0.2 and drop to 8.8. A frame of about 1/6 s or longer stops the glide.
    const Vector3 lStep = velocity * drag * lDeltaTime;
    if (glm::length(velocity) > glm::length(lStep)) {
      Transform& lTransform = lCamera->GetTransform();
      lTransform.SetPosition(lTransform.Position() + velocity * lDeltaTime);
      velocity -= lStep;
    } else {
      velocity = Vec::Zero;
    }
  }
  if (XZCameraBounds* lBounds = bounds.Get()) lBounds->Restrict(*lCamera);
}

void DragToPan::HandlePanStart(const Vector3& aCursorPosition) {
  touchStartPos = aCursorPosition;
  if (Camera* lCamera = camera.Get()) cameraStartPos = lCamera->GetTransform().Position();
  panningActive = true;
}

void DragToPan::HandlePanUpdate(const Vector3& aCursorPosition) {
  Camera* lCamera = camera.Get();
  const float lDeltaTime = Time::DeltaTime();
  // No time passed: nothing moves, and the velocity is not divided by zero.
  if (!lCamera || !(lDeltaTime > 0.0f)) return;
  // Both points use the camera as it stands now, so only their difference counts: a finger 2 world
  // units right of its start puts the camera 2 left of cameraStartPos.
  const Vector3 lW1 = lCamera->ScreenToWorldPoint(aCursorPosition);
  const Vector3 lW0 = lCamera->ScreenToWorldPoint(touchStartPos);
  const Vector3 lNewPos = cameraStartPos - (lW1 - lW0);
  Transform& lTransform = lCamera->GetTransform();
  // Needs the position from before the move below.
  velocity = (lNewPos - lTransform.Position()) / lDeltaTime;
  lTransform.SetPosition(lNewPos);
}

void DragToPan::HandlePanEnd() {
  panningActive = false;
  fingerId = -1;
}
