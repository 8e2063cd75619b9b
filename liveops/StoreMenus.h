#pragma once
// The screens from which the player spends money: the store "Store" with its product tiles and the
// discount banner, and the purchase's waiting panel "Loading". They only present products and start
// purchases through the purchase controller; prices are the store's localized ones once the store
// knows the product, the fallback "$" costs before.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"

class GameObject;
class Text;
class StoreMenuController;
struct InAppPurchase;

class StorePurchase : public Component {
  JR_COMPONENT(StorePurchase)
 public:
  StorePurchase() = default;
  // Scene data.
  std::string purchaseId;           // the tile's default store id
  Handle<Text> coinText, priceText;
  Handle<GameObject> iapMessageObj;  // the badge
  Handle<Text> iapMessageText;
  std::string iapMessage;           // badge text (content or a discount's "N% OFF")
  std::string messageTranslationKey;
  Handle<StoreMenuController> controller;

  // The id the tile sells now.
  const std::string& PurchaseId() const { return purchaseId; }
  virtual void Initialize(const InAppPurchase& aProduct);
  // The buy button: the tile's current id, without callbacks.
  void PurchaseItem();

 protected:
  void Start() override;
};

class StoreMenuController : public Component {
  JR_COMPONENT(StoreMenuController)
 public:
  StoreMenuController() = default;
  Handle<GameObject> discountObj;
  Handle<Text> discountTitleText, discountTimerText;
  DateTime startDiscountTime, endDiscountTime;

  void LogStoreOpened();
  // Closes the store with a message when commerce is not ready.
  void CheckCommerceInitialization();
  void SetDiscount(DateTime aStart, DateTime aEnd);

 protected:
  void Update() override;
};

namespace StoreMenus {
// Registers the templates and adds "Store" and "Loading" to the park's and the level's menus, and a
// store button to the park's heads-up display.
void Register();
}  // namespace StoreMenus
