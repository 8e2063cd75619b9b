/*
 * Moves the object part of the way each frame; velocity must persist between frames, because
 * SmoothDamp continues from it.
 */
#include "app/menus/FollowTransform.h"

#include <limits>

#include "engine/Time.h"

void FollowTransform::Update() {
  Transform* lTarget = followTarget.Get();
  if (!lTarget) return;
  GetTransform().SetPosition(Vec::SmoothDamp(GetTransform().Position(), lTarget->Position(), velocity, smoothTime,
                                             std::numeric_limits<float>::infinity(), Time::DeltaTime()));
}
