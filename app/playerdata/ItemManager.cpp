/*
 * Passes each item call on to the catalogue with the given id, found in a map of pointers to this
 * object's own two catalogues. The map is filled by Awake; before that each lookup fails, so a
 * purchase gives CATALOGUE_NOT_FOUND and a price is 0.
 */
#include "app/playerdata/ItemManager.h"

#include "online/AnalyticsManager.h"

// The map is not copied, since its pointers lead into aOther. A source not yet indexed gives a
// copy that waits for its own Awake.
ItemManager::ItemManager(const ItemManager& aOther)
    : Singleton(aOther), lifeCapItems(aOther.lifeCapItems), miscCatalogue(aOther.miscCatalogue) {
  if (!aOther.catalogues.empty()) IndexCatalogues();
}

void ItemManager::Awake() {
  Singleton::Awake();
  IndexCatalogues();
}

void ItemManager::IndexCatalogues() {
  // A copy may be indexed on construction and again in Awake; without clearing, the second run
  // would report both ids as duplicates.
  catalogues.clear();
  for (ICatalogue* lCatalogue : {static_cast<ICatalogue*>(&lifeCapItems), static_cast<ICatalogue*>(&miscCatalogue)}) {
    if (!catalogues.emplace(lCatalogue->ID(), lCatalogue).second) {
      Log::Error("ItemManager: a catalogue with the id " + lCatalogue->ID() + " has already been added");
      continue;
    }
  }
  // Walks the map, so a catalogue refused for its duplicate id is not initialized either.
  for (auto& [lId, lCatalogue] : catalogues) lCatalogue->Initialize();
}

ICatalogue* ItemManager::FindCatalogue(const std::string& aCatalogue) const {
  auto lIt = catalogues.find(aCatalogue);
  return lIt == catalogues.end() ? nullptr : lIt->second;
}

ItemPurchaseResult ItemManager::PurchaseItem(const std::string& aCatalogue, const std::string& aItem) {
  ICatalogue* lCatalogue = FindCatalogue(aCatalogue);
  if (!lCatalogue) return ItemPurchaseResult(ItemPurchaseResult::PurchaseStatus::CATALOGUE_NOT_FOUND);
  ItemPurchaseResult lResult = lCatalogue->PurchaseItem(aItem);
  // Logging depends on the analytics manager; the purchase and its result do not.
  if (lResult.Status() == ItemPurchaseResult::PurchaseStatus::SUCCESS && AnalyticsManager::Instance())
    AnalyticsManager::LogEvent("item_purchased", AnalyticsParameter("item", aItem));
  return lResult;
}

int ItemManager::GetItemValue(const std::string& aCatalogue, const std::string& aItem) const {
  ICatalogue* lCatalogue = FindCatalogue(aCatalogue);
  return lCatalogue ? lCatalogue->GetItemValue(aItem) : 0;
}

void ItemManager::ActivateItem(const std::string& aCatalogue, const std::string& aItem) {
  ICatalogue* lCatalogue = FindCatalogue(aCatalogue);
  if (lCatalogue && lCatalogue->Contains(aItem)) lCatalogue->ActivateItem(aItem);
}

bool ItemManager::Contains(const std::string& aCatalogue) const { return FindCatalogue(aCatalogue) != nullptr; }

bool ItemManager::Contains(const std::string& aCatalogue, const std::string& aItem) const {
  ICatalogue* lCatalogue = FindCatalogue(aCatalogue);
  return lCatalogue && lCatalogue->Contains(aItem);
}
