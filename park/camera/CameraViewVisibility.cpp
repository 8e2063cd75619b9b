/*
 * LateUpdate compares InView's fresh answer with the last one sent; the object counts as a point,
 * whatever its size.
 */
#include "park/camera/CameraViewVisibility.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

bool CameraViewVisibility::InView(const Vector3& aWorld) {
  const Camera* lCamera = Camera::Main();
  if (!lCamera) return false;
  const Vector3 lView = lCamera->WorldToViewportPoint(aWorld);
  return lView.x >= 0 && lView.x <= 1 && lView.y >= 0 && lView.y <= 1;
}

void CameraViewVisibility::LateUpdate() {
  if (!Camera::Main()) return;
  const bool lVisible = InView(GetTransform().Position());
  // The reported flag lets a first answer of false through, which equals the initial value of
  // visible.
  if (reported && lVisible == visible) return;
  reported = true;
  visible = lVisible;
  GetGameObject().SendMessage(lVisible ? "OnBecameVisible" : "OnBecameInvisible");
}
