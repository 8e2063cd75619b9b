#pragma once
// The saved tracking state of the special offers (the save's "specialOfferDataJson"): one entry per
// tracked offer, in the order tracking started. The purchase controller tracks, counts and expires
// them; the offer menu and the park read the first entry.
//
// entriesDict is where the work happens; entries, the saved list, is rebuilt from it before every
// write (its order is the dictionary's: insertion order, a removed entry leaves the others in place)
// and the dictionary is rebuilt from the list after a read. The two share the entry objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/SavedRecordReader.h"
#include "app/playerdata/InsertionOrderedMap.h"
#include "engine/Event.h"
#include "engine/Json.h"

struct SpecialOfferDataEntry {
  SpecialOfferDataEntry() = default;
  explicit SpecialOfferDataEntry(std::string aId) : specialOfferId(std::move(aId)) {}
  std::string specialOfferId;
  int failedLevels = 0;        // levels given up since tracking started, until activation
  bool offerActivated = false;
  bool shownToPlayer = false;
  std::string startDate;       // activation time (server time) as a time-stamp text; "" before
};
JR_JSON_RECORD(SpecialOfferDataEntry, specialOfferId, failedLevels, offerActivated, shownToPlayer, startDate)

class SpecialOfferData {
 public:
  using EntryPtr = std::shared_ptr<SpecialOfferDataEntry>;
  SpecialOfferData() = default;
  SpecialOfferData(const SpecialOfferData&) = delete;
  SpecialOfferData& operator=(const SpecialOfferData&) = delete;

  std::vector<EntryPtr> entries;                        // saved
  InsertionOrderedMap<std::string, EntryPtr> entriesDict;  // not saved

  Event<>& OnDataChanged() { return mChanged; }

  // An empty text gives a new record; a text that is not an object or whose "entries" is not a list
  // is refused (null, aError set); an entry that does not read, or repeats an id, is left out with a
  // line in aNotes; a negative failedLevels reads as 0.
  static std::shared_ptr<SpecialOfferData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                   SavedRecord::Notes* aNotes = nullptr);
  // Rebuilds entries from the dictionary, then writes {"entries":[...]}.
  std::string ToJson();

  // The first saved entry; null when there is none.
  EntryPtr First() const { return entries.empty() ? nullptr : entries.front(); }
  // Takes the entry of the id out of the dictionary and the list.
  void Remove(const std::string& aId);

 private:
  Event<> mChanged;
};
