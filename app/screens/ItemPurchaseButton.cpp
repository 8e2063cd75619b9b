/*
 * Shows an item's price, buys the item and reports whether the player owns it, using the same
 * catalogue and item ids for all three. The price is read once at start, while ownership is looked
 * up in the inventory at each call.
 */
#include "app/screens/ItemPurchaseButton.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/ItemManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/NumberText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

namespace {
constexpr const char* kStoreMenu = "Store";
}

void ItemPurchaseButton::Start() {
  const ItemManager* lItems = ItemManager::Instance();
  // Without an item manager the label shows a price of 0.
  const int lPrice = lItems ? lItems->GetItemValue(catalogue, item) : 0;
  if (Text* lLabel = priceText.Get()) lLabel->SetText(NumberText::Grouped(lPrice));
}

void ItemPurchaseButton::PurchaseItem() {
  ItemManager* lItems = ItemManager::Instance();
  if (!lItems) {
    Log::ErrorF("ItemPurchaseButton on '{}': no item manager to buy {}", GetName(), item);
    return;
  }
  // Stored before the menus and listeners run, so a listener of onItemPurchased already reads this
  // purchase from LastResult.
  mLastResult = lItems->PurchaseItem(catalogue, item);
  MenuManager* lMenus = MenuManager::Instance();
  switch (mLastResult.Status()) {
    case ItemPurchaseResult::PurchaseStatus::SUCCESS:
      // Closing comes before the event: CloseMenu would otherwise act on a menu that a listener
      // has just opened.
      if (lMenus) lMenus->CloseMenu();
      onItemPurchased.Invoke();
      break;
    case ItemPurchaseResult::PurchaseStatus::NOT_ENOUGH_MONEY:
      if (lMenus) {
        lMenus->CloseMenu();
        // The store belongs to the purchases; until a scene has it the player is told so, as the
        // level's play-on does.
        BaseShowable* lStore = nullptr;
        // The store counts as present if either lookup succeeds; lStore merely receives the result
        // and is not used.
        if (lMenus->TryGetShowableTemplate(kStoreMenu, lStore) || lMenus->TryGetShowable(kStoreMenu, lStore))
          lMenus->ShowMenu(kStoreMenu);
        else
          lMenus->TriggerMessagePopup("Coins", "Not enough coins, and the coin shop is not open yet.");
      }
      break;
    // Other results are kept in mLastResult and leave the menu open.
    default: break;
  }
}

void ItemPurchaseButton::PlayPurchasedSound(std::string_view aClipId) {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) {
    Log::ErrorF("ItemPurchaseButton on '{}': no audio database to play '{}'", GetName(), aClipId);
    return;
  }
  float lVolume = 0;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(aClipId, lVolume);
  lAudio->PlaySound(lClip, "SFX", "", lVolume);
}

bool ItemPurchaseButton::IsOwned() const {
  const PersistentGameData* lData = PersistentGameData::Instance();
  return lData && lData->InventoryData() && lData->InventoryData()->Contains(catalogue, item);
}
