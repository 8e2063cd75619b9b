/*
 * Stores the items of one kind and finds them by id through an index of pointers into its own
 * vector. Lookups, purchases and activation go through that index, so Initialize has to run after
 * the items are set or read from JSON; until then every id is unknown. A purchase finds the item,
 * checks ownership, pays through CatalogueDetail and then activates the item. The price and effect
 * come from T, which must offer ID, Value and Activate.
 */
#pragma once
// A catalogue of items of one kind, configured by content: its id and items, indexed by item id.
#include <map>
#include <string>
#include <vector>

#include "app/playerdata/ICatalogue.h"
#include "app/playerdata/LifeCapItem.h"
#include "app/playerdata/MiscItem.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace CatalogueDetail {
// The player's side of a purchase, through the player data.
bool IsOwned(const std::string& aCatalogue, const std::string& aItem);
ItemPurchaseResult Pay(const std::string& aCatalogue, const std::string& aItem, int aPrice);
}  // namespace CatalogueDetail

template <typename T>
class Catalogue : public ICatalogue {
 public:
  Catalogue() = default;
  Catalogue(std::string aId, std::vector<T> aItems) : id(std::move(aId)), items(std::move(aItems)) {}
  // A copy indexes its own items.
  Catalogue(const Catalogue& aOther) : id(aOther.id), items(aOther.items) {
    // Copying the map itself would leave pointers into the other catalogue's items. A source that
    // was never initialised gives a copy without an index.
    if (!aOther.itemsById.empty()) Initialize();
  }
  Catalogue& operator=(const Catalogue& aOther) {
    if (this != &aOther) {
      id = aOther.id;
      items = aOther.items;
      // Assigning the items can free or overwrite the old ones, so the old pointers must not be
      // kept.
      itemsById.clear();
      if (!aOther.itemsById.empty()) Initialize();
    }
    return *this;
  }

  const std::string& ID() const override { return id; }
  const std::vector<T>& Items() const { return items; }

  // A second item with an id already indexed is refused with an error and left out.
  void Initialize() override {
    itemsById.clear();
    // Of two items with the same id the first stays in the index; the second remains in items, and
    // is still listed and saved, but cannot be found or bought.
    for (T& lItem : items) {
      if (!itemsById.emplace(lItem.ID(), &lItem).second)
        Log::Error("Catalogue " + id + ": an item with the id " + lItem.ID() + " has already been added");
    }
  }

  ItemPurchaseResult PurchaseItem(const std::string& aItem) override {
    using Status = ItemPurchaseResult::PurchaseStatus;
    T* lItem = Find(aItem);
    if (!lItem) return ItemPurchaseResult(Status::ITEM_NOT_FOUND);
    if (CatalogueDetail::IsOwned(id, aItem)) return ItemPurchaseResult(Status::ITEM_OWNED);
    ItemPurchaseResult lResult = CatalogueDetail::Pay(id, aItem, lItem->Value());
    // Has to follow the payment, because ActivateItem does nothing for an item that is not yet
    // owned.
    if (lResult.Status() == Status::SUCCESS) ActivateItem(aItem);
    return lResult;
  }
  int GetItemValue(const std::string& aItem) const override {
    // The cast only lets this const method share Find; nothing is changed through the pointer.
    const T* lItem = const_cast<Catalogue*>(this)->Find(aItem);
    // An unknown id also gives 0, so use Contains to tell it from an item that costs nothing.
    return lItem ? lItem->Value() : 0;
  }
  bool Contains(const std::string& aItem) const override { return itemsById.count(aItem) > 0; }
  void ActivateItem(const std::string& aItem) override {
    T* lItem = Find(aItem);
    if (lItem && CatalogueDetail::IsOwned(id, aItem)) lItem->Activate();
  }
  T* Find(const std::string& aItem) {
    auto lIt = itemsById.find(aItem);
    return lIt == itemsById.end() ? nullptr : lIt->second;
  }

 private:
  std::string id;                    // catalogue id
  std::vector<T> items;              // the items
  // The pointers hold only while items is neither resized nor replaced.
  std::map<std::string, T*> itemsById;  // built by Initialize

  friend void to_json(OrderedJson& aJson, const Catalogue& aCatalogue) {
    aJson = OrderedJson::object();
    aJson["id"] = aCatalogue.id;
    aJson["items"] = aCatalogue.items;
  }
  friend void from_json(const OrderedJson& aJson, Catalogue& aCatalogue) {
    if (!aJson.is_object()) throw OrderedJson::type_error::create(302, "not an object", &aJson);
    // A member absent from the JSON leaves the field as it was.
    if (auto lIt = aJson.find("id"); lIt != aJson.end()) lIt->get_to(aCatalogue.id);
    if (auto lIt = aJson.find("items"); lIt != aJson.end()) lIt->get_to(aCatalogue.items);
    aCatalogue.itemsById.clear();
  }
};

using LifeCapCatalogue = Catalogue<LifeCapItem>;
using MiscCatalogue = Catalogue<MiscItem>;
