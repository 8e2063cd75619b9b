#pragma once
// Keeps the park camera's focal point (where the centre of its view meets the ground plane) inside a
// rectangle of the map, with a logarithmic rubber band beyond the corners, and the camera focalDistance
// units in front of it. The pan calls Restrict every frame after its own movement; since the band is
// applied again to the already compressed position, an overshoot shrinks back to the bound frame by
// frame once nothing pulls.
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

class Camera;

class XZCameraBounds : public Component {
  JR_COMPONENT(XZCameraBounds)
 public:
  XZCameraBounds() = default;

  // Scene data, in the object's local coordinates (its x and z axes span the map).
  Vector3 localMin{0, 0, 0};     // lower corner of the allowed focal area (x and z used)
  Vector3 localMax{32, 0, 32};   // upper corner
  float focalDistance = 40.0f;   // world units kept between the camera and its focal point
  float overscrollScale = 5.0f;  // scale of the rubber band beyond the corners

  // The ground plane: through the object's position, its up vector as the normal; set when created.
  Plane XZWorldPlane;

  // Where the ray through the centre of aCamera's view meets the ground (the reversed ray is tried
  // when the ray meets it behind the camera); false and the zero vector when the ray is parallel to it.
  bool FindFocalPoint(const Camera& aCamera, Vector3& aPoint) const;
  // Moves aCamera so that its focal point lies inside the bounds (with the rubber band) and
  // focalDistance in front of it. A camera looking parallel to the ground stays where it is.
  void Restrict(Camera& aCamera) const;

 protected:
  void Awake() override;
};
