/*
 * Reads the saved offer text into a record and writes it back. Reading collects plain entries
 * first, then moves each into one shared object that the list and the dictionary both point to.
 * Writing trusts the dictionary, so offers are added and removed there.
 */
#include "app/playerdata/SpecialOfferData.h"

#include <algorithm>

std::shared_ptr<SpecialOfferData> SpecialOfferData::FromJson(std::string_view aText, std::string* aError,
                                                             SavedRecord::Notes* aNotes) {
  auto lRecord = std::make_shared<SpecialOfferData>();
  if (aText.empty()) return lRecord;
  const std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  std::vector<SpecialOfferDataEntry> lRead;
  auto lReadEntry = [](const OrderedJson& aJson, SpecialOfferDataEntry& aOut, const SavedRecord::Entry& aEntry) {
    Json::ReadValue(aJson, aOut);
    // Corrected after the fields are read, with a note: a saved -3 becomes 0.
    if (aOut.failedLevels < 0) {
      aEntry.ReadAs("failedLevels", "below 0", "0");
      aOut.failedLevels = 0;
    }
  };
  if (!SavedRecord::ReadList(*lJson, "entries", lRead, aNotes, aError, "specialOfferId", lReadEntry)) return nullptr;
  for (SpecialOfferDataEntry& lEntry : lRead) {
    auto lPtr = std::make_shared<SpecialOfferDataEntry>(std::move(lEntry));
    lRecord->entries.push_back(lPtr);
    lRecord->entriesDict.Set(lPtr->specialOfferId, lPtr);
  }
  return lRecord;
}

std::string SpecialOfferData::ToJson() {
  // An entry that was put into the list alone is dropped here and not written.
  entries.clear();
  for (auto& [lId, lEntry] : entriesDict) entries.push_back(lEntry);
  OrderedJson lList = OrderedJson::array();
  for (const EntryPtr& lEntry : entries) lList.push_back(*lEntry);
  OrderedJson lJson = OrderedJson::object();
  lJson["entries"] = std::move(lList);
  return lJson.dump();
}

void SpecialOfferData::Remove(const std::string& aId) {
  entriesDict.Erase(aId);
  // Cleared here too, so that First() cannot return the removed offer before the next ToJson.
  std::erase_if(entries, [&](const EntryPtr& aEntry) { return aEntry && aEntry->specialOfferId == aId; });
}
