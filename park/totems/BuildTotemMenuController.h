#pragma once
// The totem menu "TotemBuildMenu": one button per totem the player owns, in unlock order, the one on
// the plot selected; selecting a button does not place its totem. Our menu places the selected totem
// with its "PlaceTotem" button (TotemObject.ApplyTotem) and closes.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UIGraphic.h"

class TotemButtonController;
class TotemData;
class TotemObject;
class Transform;

class BuildTotemMenuController : public Component {
  JR_COMPONENT(BuildTotemMenuController)
 public:
  BuildTotemMenuController() = default;

  // Scene data.
  Handle<GameObject> totemSkinPrefab;  // the template of a totem button
  Handle<Transform> totemContent;      // where the buttons go
  // Run-time state.
  std::vector<Handle<TotemButtonController>> totemButtons;
  Handle<TotemButtonController> activeButton;
  Handle<TotemObject> totemPlot;

  void Initialize(TotemObject& aPlot);
  void SelectTotem(TotemButtonController& aButton);
  // Places the selected button's totem on the plot and closes the menu; nothing without a selection.
  void PlaceSelectedTotem();
};

// One totem's button in the totem menu.
class TotemButtonController : public Component {
  JR_COMPONENT(TotemButtonController)
 public:
  TotemButtonController() = default;

  // Scene data.
  Handle<Image> icon;
  Handle<GameObject> highlight;
  // Run-time state.
  Handle<BuildTotemMenuController> menu;
  std::string totemId;  // the totem shown; empty: none

  void Initialize(BuildTotemMenuController& aMenu, TotemData* aTotem);
  bool Selected() const { return mSelected; }
  void SetSelected(bool aSelected);
  // Bound in scene data to the button's press.
  void SelectTotem();

 private:
  void Refresh();
  bool mSelected = false;
};
