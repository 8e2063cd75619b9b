#pragma once
// Which catalogue items the player owns: a sub-record of the player data, embedded in the save as
// "inventoryDataJson" ({"data":[{"id":catalogue,"data":[item ids]}]}, catalogues in the order first
// bought).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/CatalogueData.h"
#include "app/playerdata/SavedRecordReader.h"
#include "app/playerdata/InsertionOrderedMap.h"
#include "engine/Event.h"

class ItemInventoryData {
 public:
  // Records an item as owned; false when it already is. Raises OnChanged on a change.
  bool TryAddItem(const std::string& aCatalogue, const std::string& aItem);
  bool Contains(const std::string& aCatalogue) const;
  bool Contains(const std::string& aCatalogue, const std::string& aItem) const;
  // Re-applies every owned item's effect (catalogues in map order).
  void ActivateAllItems() const;
  Event<>& OnChanged() { return onChanged; }

  std::string ToJson();
  // A record from its text; an empty text gives a new record. Null (aError set) for a text that is
  // not such a record, or that lists a catalogue twice.
  static std::shared_ptr<ItemInventoryData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                    SavedRecord::Notes* aNotes = nullptr);

  void OnBeforeSerialize();
  // False (aError set) when a catalogue id is listed twice.
  bool OnAfterDeserialize(std::string* aError = nullptr);

 private:
  std::vector<CatalogueData> data;                          // serialized
  InsertionOrderedMap<std::string, CatalogueData> dataById;  // run-time index
  Event<> onChanged;
};
