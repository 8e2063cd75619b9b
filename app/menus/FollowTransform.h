#pragma once
// Follows a target's world position with critically damped smoothing.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class FollowTransform : public Component {
  JR_COMPONENT(FollowTransform)
 public:
  FollowTransform() = default;
  Handle<Transform> followTarget;  // may be absent
  float smoothTime = 0.3f;         // seconds
  Vector3 velocity{0, 0, 0};       // the smoothing state

 protected:
  void Update() override;
};
