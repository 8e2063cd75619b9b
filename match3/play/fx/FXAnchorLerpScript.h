#pragma once
// A panel element that slides between its own spot and a target's spot by an animated percentage.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GameObject;
class RectTransform;

class FXAnchorLerpScript : public Component {
  JR_COMPONENT(FXAnchorLerpScript)
 public:
  FXAnchorLerpScript() = default;

  // Scene data.
  Handle<GameObject> targetObj;  // the spot to slide to
  Vector3 offset{0, 0, 0};
  float lerpPercent = 0;         // 0 at its own spot, 1 at the target's; animated
  bool isEnabled = false;        // animated: the first frame it is true both spots are read again

 protected:
  void Start() override;
  void Update() override;

 private:
  void ReadSpots();
  Handle<RectTransform> thisRectTrans;
  Handle<RectTransform> targetRectTrans;
  Vector3 startPos{0, 0, 0};
  Vector3 endPos{0, 0, 0};
  bool wasEnabled = false;
};
