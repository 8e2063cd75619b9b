#pragma once
// The "GetMoreLives" menu: once the player owns the lives-cap upgrade, its after-purchase content shows.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class GameObject;

class GetMoreLivesMenuController : public Component {
  JR_COMPONENT(GetMoreLivesMenuController)
 public:
  GetMoreLivesMenuController() = default;

  // Scene data.
  Handle<GameObject> afterPurchaseContent;  // shown once the upgrade is owned
  // The upgrade the menu's purchase button sells (catalogue and item of the item manager).
  std::string lifeIncreaseCatalogue;
  std::string lifeIncreaseItem;

  // The upgrade is in the player's inventory.
  bool IsOwned() const;

 protected:
  void OnEnable() override;
};
