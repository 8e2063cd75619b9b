/*
 * Finds where the centre of the view meets a ground plane, then corrects the camera by translation
 * alone, leaving its rotation untouched. Restrict works on FindFocalPoint's result, which needs
 * the plane set in Awake.
 */
#include "park/camera/XZCameraBounds.h"

#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "framework/Utilities.h"

// Taken once, while Restrict reads the transform live, so the object has to stay where it was at
// Awake.
void XZCameraBounds::Awake() { XZWorldPlane = Plane(GetTransform().Up(), GetTransform().Position()); }

bool XZCameraBounds::FindFocalPoint(const Camera& aCamera, Vector3& aPoint) const {
  Ray lRay = aCamera.ViewportPointToRay({0.5f, 0.5f, 0.0f});
  float lEnter = 0;
  if (!XZWorldPlane.Raycast(lRay, lEnter)) {
    lRay = Ray(lRay.origin, -lRay.direction);
    if (!XZWorldPlane.Raycast(lRay, lEnter)) {
      aPoint = Vec::Zero;
      return false;
    }
  }
  aPoint = lRay.GetPoint(lEnter);
  return true;
}

void XZCameraBounds::Restrict(Camera& aCamera) const {
  Vector3 lFocal{0, 0, 0};
  if (!FindFocalPoint(aCamera, lFocal)) return;
  const Transform& lBounds = GetTransform();
  Vector3 lLocal = lBounds.InverseTransformPoint(lFocal);
  lLocal.x = Utilities::OverscrollClamp(lLocal.x, localMin.x, localMax.x, overscrollScale);
  lLocal.z = Utilities::OverscrollClamp(lLocal.z, localMin.z, localMax.z, overscrollScale);
  const Vector3 lRestricted = lBounds.TransformPoint(lLocal);
  Transform& lCamera = aCamera.GetTransform();
  // The view does not turn, so shifting the camera by this difference shifts its focal point
  // equally.
  lCamera.SetPosition(lCamera.Position() + (lRestricted - lFocal));
  const Vector3 lForward = lCamera.Forward();
  const Vector3 lToFocal = lRestricted - lCamera.Position();
  // Slides along the view axis only, which keeps the focal point centred: at a distance of 55 with
  // focalDistance 40, the camera moves 15 forward.
  lCamera.SetPosition(lCamera.Position() + lForward * glm::dot(lToFocal, lForward) - lForward * focalDistance);
}
