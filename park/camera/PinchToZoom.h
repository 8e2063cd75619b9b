#pragma once
// Two-finger zoom of the park camera: spreading the fingers makes the orthographic size smaller
// (closer). Between min and max the size follows the fingers; beyond them a logarithmic rubber band
// (Utilities::OverscrollClamp) that relaxes once the fingers lift. SetZoom eases the size to a value on
// request (cutscene zoom steps); that animation runs whether the component is enabled or not.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Input.h"

class Camera;

class PinchToZoom : public Component {
  JR_COMPONENT(PinchToZoom)
 public:
  static constexpr float kZoomSmoothTime = 0.3f;   // seconds
  static constexpr float kZoomArrived = 0.005f;    // size units: close enough to snap onto the target

  PinchToZoom() = default;
  PinchToZoom(const PinchToZoom& aOther);

  // Scene data.
  float min = 5.0f;                  // smallest orthographic size (closest zoom)
  float max = 15.0f;                 // largest orthographic size (farthest zoom)
  float overscrollScale = 2.5f;      // scale of the rubber band beyond min and max
  float overscrollDecayRate = 1.0f;  // size units per second an overscroll relaxes by with no pinch
  std::vector<TouchPhase> phaseFilter{TouchPhase::Moved, TouchPhase::Stationary};  // phases that pinch

  // The size the fingers ask for before the rubber band.
  float unclampedOrthographicSize = 0.0f;

  // Stops a running zoom animation and, one frame later, eases the size to aSize clamped to min..max.
  void SetZoom(float aSize);
  bool IsZooming() const { return !zoomRoutine.IsEmpty() && zoomRoutine.IsRunning(); }
  Camera* GetCamera() const { return camera.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Routine DoZoom(float aSize);
  bool InFilter(TouchPhase aPhase) const;

  Handle<Camera> camera;
  RoutineHandle zoomRoutine;
};
