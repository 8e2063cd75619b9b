/*
 * Converts points between world, viewport and screen space and turns screen points into rays. A
 * world point goes into camera space, is divided by half the view's size at its depth, then scaled
 * to pixels; the way back undoes these steps in reverse. The depth z passes through the viewport
 * and screen forms unchanged, because the way back needs it to place the point.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

Camera* Camera::Main() {
  for (GameObject* lObj : GameObject::FindGameObjectsWithTag(kMainCameraTag))
    for (Camera* lCamera : lObj->GetComponents<Camera>())
      if (lCamera->IsActiveAndEnabled()) return lCamera;
  return nullptr;
}

float Camera::Aspect() const {
  const int lHeight = PixelHeight();
  // 1080 x 1920 gives 0.5625; a screen without height gives 1 instead of dividing by zero.
  return lHeight > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(lHeight) : 1.0f;
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

// Camera space ignores the object's scale, as a view matrix does.
Vector3 Camera::WorldToCamera(const Vector3& aWorld) const {
  const Transform& lT = GetTransform();
  return glm::inverse(lT.Rotation()) * (aWorld - lT.Position());
}

Vector3 Camera::CameraToWorld(const Vector3& aLocal) const {
  const Transform& lT = GetTransform();
  return lT.Position() + lT.Rotation() * aLocal;
}

float Camera::HalfHeightAt(float aDistance) const {
  if (orthographic) return orthographicSize;
  // Half the vertical angle spans half the height: 60 degrees at distance 10 gives 10 * tan(30) =
  // about 5.77.
  return aDistance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& aWorld) const {
  const Vector3 lLocal = WorldToCamera(aWorld);
  const float lHalfHeight = HalfHeightAt(lLocal.z);
  const float lHalfWidth = lHalfHeight * Aspect();
  // In perspective the view shrinks to nothing at the camera's own plane, so such a point is
  // reported at the centre rather than divided by zero.
  if (lHalfHeight == 0.0f) return {0.5f, 0.5f, lLocal.z};
  return {lLocal.x / lHalfWidth * 0.5f + 0.5f, lLocal.y / lHalfHeight * 0.5f + 0.5f, lLocal.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& aViewport) const {
  const float lHalfHeight = HalfHeightAt(aViewport.z);
  const float lHalfWidth = lHalfHeight * Aspect();
  // Undoes WorldToViewportPoint: with a half height of 5, viewport y 0.75 becomes (0.75 - 0.5) * 2
  // * 5 = 2.5 up from the centre.
  const Vector3 lLocal{(aViewport.x - 0.5f) * 2.0f * lHalfWidth, (aViewport.y - 0.5f) * 2.0f * lHalfHeight, aViewport.z};
  return CameraToWorld(lLocal);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& aScreen) const {
  return {aScreen.x / static_cast<float>(PixelWidth()), aScreen.y / static_cast<float>(PixelHeight()), aScreen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& aViewport) const {
  return {aViewport.x * static_cast<float>(PixelWidth()), aViewport.y * static_cast<float>(PixelHeight()), aViewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& aWorld) const {
  return ViewportToScreenPoint(WorldToViewportPoint(aWorld));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& aScreen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(aScreen));
}

Ray Camera::ViewportPointToRay(const Vector3& aViewport) const {
  // The caller's z is ignored: the ray's origin lies at nearClipPlane whatever depth was passed.
  const Vector3 lOnNear = ViewportToWorldPoint({aViewport.x, aViewport.y, nearClipPlane});
  if (orthographic) return Ray(lOnNear, GetTransform().Forward());
  return Ray(lOnNear, lOnNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& aScreen) const {
  return ViewportPointToRay(ScreenToViewportPoint(aScreen));
}
