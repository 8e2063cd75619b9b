#pragma once
// The park's stand-in for the platform's visibility reports of a renderer: late in every frame it
// sends its object "OnBecameVisible" or "OnBecameInvisible" (the messages a VisibilityDetector hears)
// when the object's position enters or leaves the main camera's view, and once at its first frame.
// Without a main camera nothing is sent.
#include "engine/Component.h"
#include "engine/Math.h"

class CameraViewVisibility : public Component {
  JR_COMPONENT(CameraViewVisibility)
 public:
  CameraViewVisibility() = default;

  // The object's position lies within the main camera's view (viewport 0..1 on both axes).
  static bool InView(const Vector3& aWorld);
  bool ReportedVisible() const { return reported && visible; }

 protected:
  void LateUpdate() override;

 private:
  bool reported = false;
  bool visible = false;
};
