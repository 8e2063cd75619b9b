/*
 * Keeps three lists of dated request records and reads, writes, prunes and searches them. The
 * lists are what is saved; beside each stands a lookup by id that answers GetRequest and stops
 * AddRequest from adding an id twice. FromJson fills the lists alone, so Initialize has to run
 * before the lookups are of use. Methods reach the right list and lookup through two maps from
 * kind to member, which BindKinds points at this object's own members.
 */
#include "online/FriendSaveData.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Json.h"
#include "online/PlayFabManager.h"

namespace {
// One saved record as the save holds it.
struct SavedRequest {
  std::string id;
  std::string creationDate;
};
JR_JSON_RECORD(SavedRequest, id, creationDate)

constexpr const char* kListNames[] = {"livesSent", "livesAsked", "livesClaimed"};

// Reads 1..aMaxDigits digits at aText[aAt]; false when there are none.
bool Digits(std::string_view aText, size_t& aAt, size_t aMaxDigits, int& aOut) {
  // aAt is left after the last digit taken, so the caller goes on from there. Callers ask for at
  // most four digits, which fit an int.
  const size_t lStart = aAt;
  while (aAt < aText.size() && aAt - lStart < aMaxDigits && aText[aAt] >= '0' && aText[aAt] <= '9') ++aAt;
  if (aAt == lStart) return false;
  return std::from_chars(aText.data() + lStart, aText.data() + aAt, aOut).ec == std::errc();
}

// "d.M.yyyy H:mm[:ss]" or "d/M/yyyy H:mm[:ss]" (a 24-hour time, optional), as day-first languages write.
std::optional<DateTime> ReadDayFirst(std::string_view aText) {
  // i walks the text once and each step needs the one before it. "26.12.2026 21:30:21" gives day
  // 26, month 12, year 2026 and is handed on as "2026-12-26T21:30:21".
  size_t i = 0;
  int lDay = 0, lMonth = 0, lYear = 0, lHour = 0, lMinute = 0, lSecond = 0;
  if (!Digits(aText, i, 2, lDay) || i >= aText.size() || (aText[i] != '.' && aText[i] != '/')) return std::nullopt;
  // The second separator must equal the first: "26.12/2026" is refused.
  const char lSeparator = aText[i++];
  if (!Digits(aText, i, 2, lMonth) || i >= aText.size() || aText[i++] != lSeparator) return std::nullopt;
  const size_t lYearAt = i;
  // The year needs exactly four digits, so "26.12.26" is refused rather than read as the year 26.
  if (!Digits(aText, i, 4, lYear) || i - lYearAt != 4) return std::nullopt;
  // A date without a time keeps the zeros and reads as midnight.
  if (i < aText.size()) {
    if (aText[i++] != ' ' || !Digits(aText, i, 2, lHour) || i >= aText.size() || aText[i++] != ':' ||
        !Digits(aText, i, 2, lMinute))
      return std::nullopt;
    if (i < aText.size() && (aText[i++] != ':' || !Digits(aText, i, 2, lSecond))) return std::nullopt;
    // Anything left over refuses the text, so "26/12/2026 9:30:21 PM" is not taken for a morning
    // time.
    if (i != aText.size()) return std::nullopt;
  }
  // The calendar's own checks (month length, leap years, hours) through the ISO reading.
  return DateTime::TryParse(
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", lYear, lMonth, lDay, lHour, lMinute, lSecond));
}
}  // namespace

std::string AppRequestData::DateText(DateTime aUtc) { return aUtc.ToString(); }

// The general parse goes first and the day-first reading is the fallback, so a text that both
// could read gets the general parse's meaning.
std::optional<DateTime> AppRequestData::ReadDate(std::string_view aText) {
  if (auto lDate = DateTime::TryParse(aText)) return lDate;
  const size_t lBegin = aText.find_first_not_of(" \t");
  if (lBegin == std::string_view::npos) return std::nullopt;
  // ReadDayFirst expects a digit at the very start and nothing after the time, so blanks at both
  // ends must go first.
  aText = aText.substr(lBegin, aText.find_last_not_of(" \t") - lBegin + 1);
  return ReadDayFirst(aText);
}

// The two kind maps are not copied, since their pointers would lead into aOther; BindKinds makes
// new ones for this object.
FriendSaveData::FriendSaveData(const FriendSaveData& aOther)
    : livesSent(aOther.livesSent),
      livesAsked(aOther.livesAsked),
      livesClaimed(aOther.livesClaimed),
      sentDict(aOther.sentDict),
      askedDict(aOther.askedDict),
      claimedDict(aOther.claimedDict) {
  BindKinds();
}

void FriendSaveData::BindKinds() {
  requestTypes = {{AppRequestType::LIVES_SENT, &sentDict},
                  {AppRequestType::LIVES_ASKED, &askedDict},
                  {AppRequestType::LIVES_CLAIMED, &claimedDict}};
  requestListTypes = {{AppRequestType::LIVES_SENT, &livesSent},
                      {AppRequestType::LIVES_ASKED, &livesAsked},
                      {AppRequestType::LIVES_CLAIMED, &livesClaimed}};
}

// An empty text is a new player's record and gives an empty object; null is returned only for text
// or a list that is refused.
std::shared_ptr<FriendSaveData> FriendSaveData::FromJson(std::string_view aText, std::string* aError,
                                                         SavedRecord::Notes* aNotes) {
  auto lData = std::make_shared<FriendSaveData>();
  if (aText.empty()) return lData;
  const std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  // Entries are read without telling ids apart: a repeated id stays in its list, as it was saved.
  auto lRead = [](const OrderedJson& aJson, SavedRequest& aOut, const SavedRecord::Entry&) {
    Json::ReadValue(aJson, aOut);
    if (aOut.id.empty()) throw Json::MemberError("id", "missing or empty");
  };
  // kListNames is indexed by the kind's number, here and in ToJson, so its order must match the
  // enum's values.
  for (AppRequestType lKind : kKinds) {
    std::vector<SavedRequest> lSaved;
    if (!SavedRecord::ReadList(*lJson, kListNames[static_cast<int>(lKind)], lSaved, aNotes, aError, nullptr, lRead))
      return nullptr;
    std::vector<AppRequestData>& lList = *lData->requestListTypes.at(lKind);
    for (SavedRequest& lRequest : lSaved) lList.emplace_back(std::move(lRequest.id), std::move(lRequest.creationDate));
  }
  return lData;
}

// Written from the lists, not the lookups, so records with a repeated id are kept. A kind without
// records is written as an empty array.
std::string FriendSaveData::ToJson() const {
  OrderedJson lJson = OrderedJson::object();
  for (AppRequestType lKind : kKinds) {
    OrderedJson lList = OrderedJson::array();
    for (const AppRequestData& lRecord : List(lKind))
      lList.push_back(OrderedJson{{"id", lRecord.id}, {"creationDate", lRecord.creationDate}});
    lJson[kListNames[static_cast<int>(lKind)]] = std::move(lList);
  }
  return lJson.dump();
}

void FriendSaveData::Initialize() {
  // One clock reading serves all three kinds, so they are cut off at the same moment.
  const DateTime lNow = PlayFabManager::ServerTime();
  for (AppRequestType lKind : kKinds) {
    std::map<std::string, AppRequestData>& lLookup = *requestTypes.at(lKind);
    std::vector<AppRequestData>& lList = *requestListTypes.at(lKind);
    lLookup.clear();
    std::erase_if(lList, [&](const AppRequestData& aRecord) {
      // An unreadable date becomes the earliest one and is dropped. A record exactly 24 hours old
      // goes too, one of 23:59:59 stays, and one dated ahead of the clock has a negative age and
      // stays.
      const DateTime lMade = AppRequestData::ReadDate(aRecord.creationDate).value_or(DateTime::MinValue());
      if ((lNow - lMade).TotalDays() >= 1.0) return true;
      lLookup.emplace(aRecord.id, aRecord);  // the first record of an id is the one indexed
      return false;
    });
  }
}

void FriendSaveData::AddRequest(const AppRequestData& aRecord, AppRequestType aKind) {
  std::map<std::string, AppRequestData>& lLookup = *requestTypes.at(aKind);
  // The check looks at the lookup alone; before Initialize it is empty, and an id already in the
  // saved list would be added again.
  if (lLookup.contains(aRecord.id)) return;
  lLookup.emplace(aRecord.id, aRecord);
  requestListTypes.at(aKind)->push_back(aRecord);
  // Raised after both the lookup and the list hold the record, so a listener sees them agree.
  onDataChanged.Invoke();
}

// The pointer leads into the lookup. Adding other records leaves it valid, but Initialize clears
// the lookup and ends it.
const AppRequestData* FriendSaveData::GetRequest(const std::string& aId, AppRequestType aKind) const {
  const std::map<std::string, AppRequestData>& lLookup = *requestTypes.at(aKind);
  auto lIt = lLookup.find(aId);
  return lIt == lLookup.end() ? nullptr : &lIt->second;
}
