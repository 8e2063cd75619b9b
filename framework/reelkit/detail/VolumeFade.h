#pragma once
// The volume fade of the timed sound actions: every frame step while the elapsed time e is at most
// aFadeTime, the volume is set to a + (b - a) * clamp01(e / aFadeTime) and e grows by the frame time;
// then aDone runs. A fade time of 0 or less sets b at once.
#include <functional>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace Brassfern::Reelkit::detail {

inline Routine VolumeFade(std::function<void(float)> aSet, float aFrom, float aTo, float aFadeTime,
                          std::function<void()> aDone) {
  float lElapsed = 0;
  while (lElapsed <= aFadeTime) {
    const float lT = aFadeTime > 0 ? Mathf::Clamp01(lElapsed / aFadeTime) : 1.0f;
    aSet(aFrom + (aTo - aFrom) * lT);
    lElapsed += Time::DeltaTime();
    co_await NextFrame();
  }
  if (aDone) aDone();
}

}  // namespace Brassfern::Reelkit::detail
