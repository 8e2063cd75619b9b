/*
 * Records which items are owned, by catalogue, and applies their effects again through the
 * ItemManager. Lookups and additions use the map dataById; the list data is only the form that is
 * written and read. ToJson fills the list from the map, and FromJson fills the map from the list.
 */
#include "app/playerdata/ItemInventoryData.h"

#include <algorithm>

#include "app/playerdata/ItemManager.h"

bool CatalogueData::TryAdd(const std::string& aItem) {
  if (Contains(aItem)) return false;
  data.push_back(aItem);
  return true;
}

bool CatalogueData::Contains(const std::string& aItem) const {
  return std::find(data.begin(), data.end(), aItem) != data.end();
}

void CatalogueData::ActivateAllItems() const {
  ItemManager* lManager = ItemManager::Instance();
  // Without a manager nothing is activated and nothing is retried, so the ItemManager has to exist
  // before this call.
  if (!lManager) return;
  // An owned item that its catalogue no longer contains is skipped but stays in the record.
  for (const std::string& lItem : data)
    if (lManager->Contains(id, lItem)) lManager->ActivateItem(id, lItem);
}

bool ItemInventoryData::TryAddItem(const std::string& aCatalogue, const std::string& aItem) {
  CatalogueData* lCatalogue = dataById.Find(aCatalogue);
  // The pointer leads into the map's own storage, so it holds only until another catalogue is
  // added.
  if (!lCatalogue) lCatalogue = &dataById.Set(aCatalogue, CatalogueData(aCatalogue));
  if (!lCatalogue->TryAdd(aItem)) return false;
  // Raised after the item is stored, so a listener that writes the record includes it.
  onChanged.Invoke();
  return true;
}

bool ItemInventoryData::Contains(const std::string& aCatalogue) const { return dataById.Contains(aCatalogue); }

bool ItemInventoryData::Contains(const std::string& aCatalogue, const std::string& aItem) const {
  const CatalogueData* lCatalogue = dataById.Find(aCatalogue);
  return lCatalogue && lCatalogue->Contains(aItem);
}

void ItemInventoryData::ActivateAllItems() const {
  for (const auto& [lId, lCatalogue] : dataById) lCatalogue.ActivateAllItems();
}

void ItemInventoryData::OnBeforeSerialize() {
  data.clear();
  for (const auto& [lId, lCatalogue] : dataById) data.push_back(lCatalogue);
}

bool ItemInventoryData::OnAfterDeserialize(std::string* aError) {
  dataById.Clear();
  for (const CatalogueData& lCatalogue : data) {
    // TryAdd refuses a repeated id, where Set would silently replace the first catalogue's items
    // with the second's.
    if (!dataById.TryAdd(lCatalogue.ID(), lCatalogue)) {
      if (aError) *aError = "the catalogue " + lCatalogue.ID() + " is listed twice";
      return false;
    }
  }
  return true;
}

namespace {
struct InventoryRecord {
  std::vector<CatalogueData> data;
};
JR_JSON_RECORD(InventoryRecord, data)
}  // namespace

std::string ItemInventoryData::ToJson() {
  OnBeforeSerialize();
  return Json::ToJson(InventoryRecord{data});
}

std::shared_ptr<ItemInventoryData> ItemInventoryData::FromJson(std::string_view aText, std::string* aError,
                                                               SavedRecord::Notes* aNotes) {
  auto lInventory = std::make_shared<ItemInventoryData>();
  if (aText.empty()) return lInventory;
  std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  // A catalogue listed twice, or one that does not read, is left out (the first one counts).
  if (!SavedRecord::ReadList(*lJson, "data", lInventory->data, aNotes, aError, "id")) return nullptr;
  // Builds the map from the list just read; without it every item would look unowned.
  if (!lInventory->OnAfterDeserialize(aError)) return nullptr;
  return lInventory;
}
