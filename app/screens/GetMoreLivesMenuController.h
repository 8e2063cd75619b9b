#pragma once
// The "GetMoreLives" menu: once the player owns the lives-cap upgrade, its after-purchase content shows.
#include "engine/Component.h"
#include "engine/Handle.h"

class GameObject;
class ItemPurchaseButton;

class GetMoreLivesMenuController : public Component {
  JR_COMPONENT(GetMoreLivesMenuController)
 public:
  GetMoreLivesMenuController() = default;

  // Scene data.
  Handle<GameObject> afterPurchaseContent;           // shown once the upgrade is owned
  Handle<ItemPurchaseButton> lifeIncreasebutton;     // the purchase button of the upgrade

  // The upgrade is in the player's inventory (false without a purchase button).
  bool IsOwned() const;
  // Shows the after-purchase content exactly when the upgrade is owned: when enabled, and bound in
  // scene data to the panel's showing (a menu kept between showings is not enabled again).
  void RefreshOwnedContent();

 protected:
  void OnEnable() override;
};
