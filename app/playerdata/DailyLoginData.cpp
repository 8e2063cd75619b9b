/*
 * Keeps the calendars' progress twice: in a map, which the lookups and changes use, and in a list,
 * which stands between the map and the JSON text. FromJson fills the list and OnAfterDeserialize
 * builds the map from it; ToJson goes the other way. A change to an entry reaches onDataChanged
 * through a listener that captures this object, so whoever saves the data needs to listen in one
 * place only.
 */
#include "app/playerdata/DailyLoginData.h"

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Log.h"

namespace {
// The plain values of one entry as they stand in the JSON text; the live DailyLoginEntry also
// carries an event, so its values are copied over.
struct EntryRecord {
  std::string loginId;
  int currentRewardDay = 1;
  bool rewardClaimedToday = false;
};
JR_JSON_RECORD(EntryRecord, loginId, currentRewardDay, rewardClaimedToday)

struct DataRecord {
  std::vector<EntryRecord> dailyLoginList;
  std::string dailyLoginTimestamp;
};
JR_JSON_RECORD(DataRecord, dailyLoginList, dailyLoginTimestamp)
}  // namespace

std::shared_ptr<DailyLoginEntry> DailyLoginData::GetDailyLoginEntry(const std::string& aEntryId) const {
  const auto* lFound = dailyLoginData.Find(aEntryId);
  return lFound ? *lFound : nullptr;
}

std::shared_ptr<DailyLoginEntry> DailyLoginData::AddOrUpdateDailyLoginEntry(std::shared_ptr<DailyLoginEntry> aEntry) {
  if (!aEntry) {
    Log::Error("DailyLoginData.AddOrUpdateDailyLoginEntry: no entry given");
    return aEntry;
  }
  // Later changes of the entry, such as a claim, are passed on by this listener; storing the entry
  // alone would announce only the addition.
  mEntryListeners.push_back(aEntry->OnDataChanged().Connect([this] { Refresh(); }));
  dailyLoginData.Set(aEntry->LoginId(), aEntry);
  onDataChanged.Invoke();
  return aEntry;
}

void DailyLoginData::ClearOldEntries(const std::vector<std::string>& aActiveLogins) {
  // The kept entries take the order of aActiveLogins: saved A, B, C with active C, A leaves C, A.
  // Ids without an entry are skipped, and an empty list removes every entry.
  InsertionOrderedMap<std::string, std::shared_ptr<DailyLoginEntry>> lKept;
  for (const std::string& lId : aActiveLogins)
    if (auto lEntry = GetDailyLoginEntry(lId)) lKept.Set(lId, lEntry);
  dailyLoginData = std::move(lKept);
  onDataChanged.Invoke();
}

DateTime DailyLoginData::DailyLoginTimestamp() const {
  return DateTime::SpecifyKind(DateTime::Parse(dailyLoginTimestamp), DateTimeKind::Utc);
}

void DailyLoginData::SetDailyLoginTimestamp(DateTime aTime) {
  if (aTime.Kind() != DateTimeKind::Utc) {
    Log::Error("Only UTC timestamps are acceptable for DailyLogin");
    return;
  }
  // Times are compared as text, so two that print alike count as no change and raise nothing.
  std::string lText = aTime.ToString();
  if (lText == dailyLoginTimestamp) return;
  dailyLoginTimestamp = std::move(lText);
  onDataChanged.Invoke();
}

void DailyLoginData::OnBeforeSerialize() {
  // Entries added since loading are in the map only, so the list is built anew before each write.
  dailyLoginList.clear();
  for (const auto& [lId, lEntry] : dailyLoginData) dailyLoginList.push_back(lEntry);
}

void DailyLoginData::OnAfterDeserialize() {
  // Entries read from the save are listened to like added ones: a claim whose rewards change no
  // currency (an add refused at the maximum) must still be saved, or the same day is offered again.
  dailyLoginData.Clear();
  for (const auto& lEntry : dailyLoginList) {
    if (!lEntry) continue;
    mEntryListeners.push_back(lEntry->OnDataChanged().Connect([this] { Refresh(); }));
    dailyLoginData.Set(lEntry->LoginId(), lEntry);
  }
}

std::string DailyLoginData::ToJson() {
  OnBeforeSerialize();
  DataRecord lRecord;
  // No null can turn up here: adding refuses one and OnAfterDeserialize skips them.
  for (const auto& lEntry : dailyLoginList)
    lRecord.dailyLoginList.push_back({lEntry->LoginId(), lEntry->CurrentRewardDay(), lEntry->RewardClaimedToday()});
  lRecord.dailyLoginTimestamp = dailyLoginTimestamp;
  return Json::ToJson(lRecord);
}

std::shared_ptr<DailyLoginData> DailyLoginData::FromJson(std::string_view aText, std::string* aError,
                                                         SavedRecord::Notes* aNotes) {
  auto lData = std::make_shared<DailyLoginData>();
  if (aText.empty()) return lData;
  std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  // Only the lower limit is checked, as the calendar's last day is not known here; CheckDailyLogin
  // clamps to it later. A saved day 0 becomes 1 and leaves a note.
  auto lReadEntry = [](const OrderedJson& aJson, EntryRecord& aOut, const SavedRecord::Entry& aEntry) {
    Json::ReadValue(aJson, aOut);
    // Days count from 1.
    if (aOut.currentRewardDay < 1) {
      aEntry.ReadAs("currentRewardDay", fmt::format("day {} is before day 1", aOut.currentRewardDay), "1");
      aOut.currentRewardDay = 1;
    }
  };
  std::vector<EntryRecord> lEntries;
  if (!SavedRecord::ReadList(*lJson, "dailyLoginList", lEntries, aNotes, aError, "loginId", lReadEntry) ||
      !SavedRecord::ReadMember(*lJson, "dailyLoginTimestamp", lData->dailyLoginTimestamp, aError))
    return nullptr;
  for (const EntryRecord& lEntry : lEntries)
    lData->dailyLoginList.push_back(
        std::make_shared<DailyLoginEntry>(lEntry.loginId, lEntry.currentRewardDay, lEntry.rewardClaimedToday));
  // Until this runs the entries are in the list only, and GetDailyLoginEntry would find none of
  // them.
  lData->OnAfterDeserialize();
  return lData;
}
