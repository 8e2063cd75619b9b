#pragma once
// A button that shows an item's price in coins and buys it through the item manager: a purchase
// closes the top menu and raises onItemPurchased; not enough coins closes it and opens the store.
#include <string>
#include <string_view>

#include "app/playerdata/ItemPurchaseResult.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class Text;

class ItemPurchaseButton : public Component {
  JR_COMPONENT(ItemPurchaseButton)
 public:
  ItemPurchaseButton() = default;

  // Scene data.
  Handle<Text> priceText;     // shows the price with group separators ("1,500")
  std::string catalogue;      // catalogue id of the item manager
  std::string item;           // item id in that catalogue
  Event<> onItemPurchased;    // raised after a successful purchase

  // Bound to the button's press.
  void PurchaseItem();
  // Bound to the purchase animation: the first clip of aClipId from the audio database on "SFX".
  void PlayPurchasedSound(std::string_view aClipId);
  // The player owns the item.
  bool IsOwned() const;
  // The result of the last purchase (NONE before the first).
  ItemPurchaseResult LastResult() const { return mLastResult; }

 protected:
  void Start() override;

 private:
  ItemPurchaseResult mLastResult;
};
