/*
 * Keeps two sizes: unclampedOrthographicSize, which the fingers drive freely, and the camera's
 * own, derived from it through OverscrollClamp. Update either applies a pinch or, without one,
 * lets an overscroll return to the range. SetZoom works apart from that, with one routine at a
 * time that eases the camera's size to a target.
 */
#include "park/camera/PinchToZoom.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "framework/Utilities.h"


// A running zoom is left out, as its routine belongs to the other object.
PinchToZoom::PinchToZoom(const PinchToZoom& aOther)
    : Component(aOther),
      min(aOther.min),
      max(aOther.max),
      overscrollScale(aOther.overscrollScale),
      overscrollDecayRate(aOther.overscrollDecayRate),
      phaseFilter(aOther.phaseFilter),
      unclampedOrthographicSize(aOther.unclampedOrthographicSize),
      camera(aOther.camera) {}

void PinchToZoom::Awake() { camera = GetComponent<Camera>(); }

void PinchToZoom::OnEnable() {
  if (Camera* lCamera = camera.Get()) unclampedOrthographicSize = lCamera->orthographicSize;
}

bool PinchToZoom::InFilter(TouchPhase aPhase) const {
  return std::find(phaseFilter.begin(), phaseFilter.end(), aPhase) != phaseFilter.end();
}

void PinchToZoom::Update() {
  Camera* lCamera = camera.Get();
  if (!lCamera) return;
  const std::vector<Touch>& lTouches = Input::Touches();
  // The pinch pair: the two filtered touches farthest apart on screen (the first pair found on a tie).
  int lA = -1, lB = -1;
  // Below any distance, so that two touches on the same spot still count as a pair.
  float lWidest = -1.0f;
  if (lTouches.size() >= 2) {
    for (size_t i = 0; i < lTouches.size(); ++i)
      for (size_t j = 0; j < lTouches.size(); ++j) {
        if (i == j || !InFilter(lTouches[i].phase) || !InFilter(lTouches[j].phase)) continue;
        const float lDistance = glm::length(lTouches[i].position - lTouches[j].position);
        if (lDistance > lWidest) {
          lWidest = lDistance;
          lA = static_cast<int>(i);
          lB = static_cast<int>(j);
        }
      }
  }
  if (lA >= 0) {
    const Touch& a = lTouches[static_cast<size_t>(lA)];
    const Touch& b = lTouches[static_cast<size_t>(lB)];
    auto lWorld = [lCamera](const Vector2& aScreen) { return lCamera->ScreenToWorldPoint(Vector3(aScreen, 0.0f)); };
    // Both distances use the same camera state, so their ratio depends on the fingers alone: 4
    // units apart growing to 5 turns size 10 into 10 x 4 / 5 = 8, which zooms in.
    const float lPrevious = glm::length(lWorld(a.position - a.deltaPosition) - lWorld(b.position - b.deltaPosition));
    const float lCurrent = glm::length(lWorld(a.position) - lWorld(b.position));
    // Fingers on one point would divide by zero.
    if (!(lCurrent > 0.0f)) return;
    unclampedOrthographicSize = unclampedOrthographicSize * lPrevious / lCurrent;
    lCamera->orthographicSize = Utilities::OverscrollClamp(unclampedOrthographicSize, min, max, overscrollScale);
    return;
  }
  // No pinch: an overscroll relaxes from the size shown and snaps onto the bound once back inside.
  const float lStep = overscrollDecayRate * Time::DeltaTime();
  if (unclampedOrthographicSize > max) {
    // With max 24, 24.3 shown and a step of 0.5, the size falls to 23.8: std::max holds the camera
    // at 24, and the next frame finds nothing to relax.
    const float lSize = lCamera->orthographicSize - lStep;
    unclampedOrthographicSize = lSize;
    lCamera->orthographicSize = std::max(max, Utilities::OverscrollClamp(lSize, min, max, overscrollScale));
  } else if (unclampedOrthographicSize < min) {
    const float lSize = lCamera->orthographicSize + lStep;
    unclampedOrthographicSize = lSize;
    lCamera->orthographicSize = std::min(min, Utilities::OverscrollClamp(lSize, min, max, overscrollScale));
  }
}

void PinchToZoom::SetZoom(float aSize) {
  if (!zoomRoutine.IsEmpty()) StopRoutine(zoomRoutine);
  zoomRoutine = StartRoutine(DoZoom(aSize));
}

Routine PinchToZoom::DoZoom(float aSize) {
  // Waiting first lets SetZoom store the handle; a zoom already at its target would otherwise
  // clear zoomRoutine before SetZoom overwrote it with an ended routine.
  co_await NextFrame();
  const float lTarget = Mathf::Clamp(aSize, min, max);
  float lVelocity = 0;
  for (;;) {
    Camera* lCamera = camera.Get();
    if (!lCamera) break;
    // SmoothDamp only approaches its target, so a tolerance ends the loop and the exact value is
    // set.
    if (std::fabs(lTarget - lCamera->orthographicSize) <= kZoomArrived) {
      lCamera->orthographicSize = lTarget;
      break;
    }
    lCamera->orthographicSize = Mathf::SmoothDamp(lCamera->orthographicSize, lTarget, lVelocity, kZoomSmoothTime,
                                                  std::numeric_limits<float>::infinity(), Time::DeltaTime());
    co_await NextFrame();
  }
  zoomRoutine = {};
}
