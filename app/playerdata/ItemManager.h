#pragma once
// Holds the catalogues of coin-bought items (from content) and buys and activates their items.
#include <map>
#include <string>

#include "app/playerdata/Catalogue.h"
#include "framework/Singleton.h"

class ItemManager : public Brassfern::Utilities::Singleton<ItemManager> {
  JR_COMPONENT(ItemManager)

 public:
  ItemManager() = default;
  ItemManager(LifeCapCatalogue aLifeCapItems, MiscCatalogue aMiscCatalogue)
      : lifeCapItems(std::move(aLifeCapItems)), miscCatalogue(std::move(aMiscCatalogue)) {}
  // A copy indexes its own catalogues.
  ItemManager(const ItemManager& aOther);

  // CATALOGUE_NOT_FOUND for an unknown catalogue; on SUCCESS logs "item_purchased" ("item").
  ItemPurchaseResult PurchaseItem(const std::string& aCatalogue, const std::string& aItem);
  // The price; 0 for an unknown catalogue or item.
  int GetItemValue(const std::string& aCatalogue, const std::string& aItem) const;
  void ActivateItem(const std::string& aCatalogue, const std::string& aItem);
  bool Contains(const std::string& aCatalogue) const;
  bool Contains(const std::string& aCatalogue, const std::string& aItem) const;

  LifeCapCatalogue& LifeCapItems() { return lifeCapItems; }
  MiscCatalogue& Misc() { return miscCatalogue; }

 protected:
  // The singleton claim, then the catalogues are indexed.
  void Awake() override;

 private:
  void IndexCatalogues();
  ICatalogue* FindCatalogue(const std::string& aCatalogue) const;

  LifeCapCatalogue lifeCapItems;                  // life-cap raises
  MiscCatalogue miscCatalogue;                    // other unlocks
  std::map<std::string, ICatalogue*> catalogues;  // by catalogue id
};
