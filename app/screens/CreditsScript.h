#pragma once
// The credits roll ("Credits"): the content moves up steadily while the menu is open.
#include "engine/Component.h"
#include "engine/Handle.h"

class GameObject;
class RectTransform;

class CreditsScript : public Component {
  JR_COMPONENT(CreditsScript)
 public:
  CreditsScript() = default;

  // Scene data.
  Handle<GameObject> contentTextAnchorObj;  // the credits content
  float scrollRate = 120;                   // units per second of game time

  const Handle<RectTransform>& ContentRect() const { return contentRectTrans; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<RectTransform> contentRectTrans;  // found before the first frame
};
