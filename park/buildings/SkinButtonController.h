#pragma once
// One button of the build menu's skin row: shows its skin's icon and, when selected, its highlight;
// without a skin it hides.
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "story/TaskObject.h"

class Button;
class GameObject;
class Image;

class SkinButtonController : public Component {
  JR_COMPONENT(SkinButtonController)
 public:
  SkinButtonController() = default;

  // Scene data.
  Handle<Image> icon;            // the skin's icon
  Handle<GameObject> highlight;  // marks the selected skin
  Handle<Button> button;         // the button on the same object when unset

  const TaskObjectSkin* Skin() const { return skin ? &*skin : nullptr; }
  // Store and refresh when changed (a skin is compared by its icon).
  void SetSkin(const TaskObjectSkin* aSkin);
  bool Selected() const { return selected; }
  void SetSelected(bool aSelected);
  void Refresh();
  Button* GetButton();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  std::optional<TaskObjectSkin> skin;
  bool selected = false;
};
