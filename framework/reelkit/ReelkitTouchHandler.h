#pragma once
// Follows every finger on the screen and tells the Reelkit interactable under it (found by a ray from
// the main camera: a 2D cast for an orthographic camera, else a 3D cast) when the finger goes down on
// it, enters it, leaves it or is lifted from it. Down is sent only to a finger that lands directly on
// an interactable; a finger that slides onto one enters it, and lifting it there sends up. Each
// finger is handled on its own. The first handler is kept across scene loads; a later one destroys
// its own object before its first frame.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/reelkit/ReelkitInteractable.h"

namespace Brassfern::Reelkit {

class ReelkitTouchHandler : public Component {
  JR_COMPONENT(ReelkitTouchHandler)
 public:
  struct TouchData {
    int fingerID = 0;
    Handle<ReelkitInteractable> currentInteractable;
    bool firstTouch = true;     // true only in the frame the finger is first seen
    Vector2 tempPosition{0, 0};  // last known screen position
  };

  ReelkitTouchHandler() = default;

  const std::vector<TouchData>& AllTouchData() const { return allTouchData; }
  // The object of the first collider hit by the main camera's ray through a screen point, or null.
  static GameObject* HitObject(Vector2 aScreenPoint);

 protected:
  void Start() override;
  void Update() override;

 private:
  static Handle<ReelkitTouchHandler>& Kept();
  std::vector<TouchData> allTouchData;
};

}  // namespace Brassfern::Reelkit
