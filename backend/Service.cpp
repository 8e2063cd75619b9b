/*
 * Runs each backend operation as one store transaction and turns the outcome into an Answer.
 * CallText checks and parses the body, then Call finds the operation in kTable, fills a Context
 * with the time, title and caller, and hands it to an Op function together with a Req that
 * type-checks the request's members. Op functions report failure by throwing a Refusal, which
 * leaves the transaction and becomes the Answer's error, so earlier writes of the same call do not
 * stay. The time comes from the Context and not from the system clock, so a fixed "clock" setting
 * governs stored times and leaderboard resets alike. The Service constructor seeds the store from
 * the content files before it takes calls, and Admin reuses the same helpers through its own Run,
 * without a session.
 */
#include "backend/Service.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "backend/Admin.h"
#include "backend/Crypto.h"
#include "backend/JsonDepth.h"
#include "backend/Operations.h"
#include "backend/store/Schema.h"

namespace backend {

using nlohmann::json;

Answer Answer::Ok(json aResult) {
  Answer lA;
  lA.ok = true;
  lA.result = std::move(aResult);
  return lA;
}

Answer Answer::Fail(int aCode, std::string aMessage) {
  Answer lA;
  lA.error = Error::Make(aCode, std::move(aMessage));
  return lA;
}

// Drops fractions of a second, so 09:30:21.900 becomes "09:30:21Z". The fixed width and zero
// padding make text order equal time order for four-digit years; Definition's comparison with
// next_reset and the ORDER BY on stored times depend on that, so a change of format would break
// both.
std::string IsoTime(Clock::time_point aTime) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(aTime));
}

// Reads UTC times only: "2026-12-26T09:30:21Z", the same with a space for the 'T', with a
// fraction, with a zero offset or with no zone at all. A fraction is read over and dropped.
// Another offset, such as "+02:00", gives nullopt rather than a converted time.
std::optional<Clock::time_point> ParseIsoTime(std::string_view aText) {
  int lY, lMo, lD, lH, lMi, lS;
  char lT;
  int lUsed = 0;
  const std::string lText(aText);
  // sscanf does not count %n among its conversions, so a full match returns 7 although eight
  // variables are passed. lUsed then holds the number of characters read, 19 for
  // "2026-12-26T09:30:21.5Z", and the text from there on is checked separately.
  if (std::sscanf(lText.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &lY, &lMo, &lD, &lT, &lH, &lMi, &lS, &lUsed) != 7)
    return std::nullopt;
  if (lT != 'T' && lT != ' ') return std::nullopt;
  std::string_view lRest = aText.substr(static_cast<size_t>(lUsed));
  if (!lRest.empty() && lRest.front() == '.') {
    lRest.remove_prefix(1);
    while (!lRest.empty() && std::isdigit(static_cast<unsigned char>(lRest.front()))) lRest.remove_prefix(1);
  }
  if (lRest != "Z" && lRest != "+00:00" && lRest != "+0000" && !lRest.empty()) return std::nullopt;
  const std::chrono::year_month_day lDate{std::chrono::year(lY), std::chrono::month(static_cast<unsigned>(lMo)),
                                          std::chrono::day(static_cast<unsigned>(lD))};
  // The %d conversions accept a sign, so negative hours, minutes and seconds have to be refused
  // here; a date that does not exist, such as 30 February, fails lDate.ok(). Second 60 is let
  // through for leap seconds and rolls over in the sum below: 23:59:60 becomes 00:00:00 of the
  // next day.
  if (!lDate.ok() || lH > 23 || lMi > 59 || lS > 60 || lH < 0 || lMi < 0 || lS < 0) return std::nullopt;
  return Clock::time_point(std::chrono::sys_days(lDate).time_since_epoch() + std::chrono::hours(lH) +
                           std::chrono::minutes(lMi) + std::chrono::seconds(lS));
}

namespace {

// Thrown inside an operation: the transaction rolls back and the caller gets the error.
struct Refusal {
  Error error;
};
// Because it is declared [[noreturn]], a function with a result may end in a call to it, as
// OpSocialGraphGet does, and code after a guarded Refuse may rely on the condition having been
// ruled out.
[[noreturn]] void Refuse(int aCode, std::string aMessage) { throw Refusal{Error::Make(aCode, std::move(aMessage))}; }

// A limit in bytes, shared by data keys, statistic names, tags, event names and server function
// names.
constexpr size_t kMaxKeyLength = 64;
constexpr size_t kMaxValueLength = 1024 * 1024;
constexpr size_t kMaxKeysPerCall = 50;
constexpr size_t kMaxIdLength = 128;
// Counted in bytes. It bounds push messages as well as both the message and the data of a social
// app request.
constexpr size_t kMaxMessageLength = 256;
constexpr size_t kMaxSubjectLength = 64;
constexpr size_t kMinDisplayName = 3, kMaxDisplayName = 25;
constexpr int kMaxLeaderboardRows = 100;
// Reserved for the worst player's row. OpUpdateStatistics and Admin::SetScore both start their
// range one above it, so no score they store can tie with that row or fall below it.
constexpr int64_t kWorstPlayerValue = std::numeric_limits<int32_t>::min();
// Stands in until a title id is found in the settings, the session or the login request.
constexpr const char* kDefaultTitleId = "JR001";
// Besides being the default for OpGetCatalogItems, this is the one catalogue that
// OpValidatePurchase looks products up in.
constexpr const char* kDefaultCatalog = "main";
// OpSetUserData stores any key outside this set as private, whatever permission the request names.
// Adding a key here lets other players read its value.
const std::set<std::string, std::less<>> kPublicKeys = {"Level", "Portrait"};
constexpr std::string_view kPicturePrefix = "social://pictures/";

// The request's members, each checked for its type; a wrong one refuses the call with its name.
class Req {
 public:
  // Keeps a reference and copies nothing, so the JSON must outlive the Req. That is why callers
  // with an optional object fall back to a static empty one instead of a temporary.
  explicit Req(const json& aJson) : mJson(aJson) {}
  const json& Raw() const { return mJson; }
  bool Has(std::string_view aName) const {
    auto lIt = mJson.find(aName);
    return lIt != mJson.end() && !lIt->is_null();
  }
  // A missing member and a null one are both refused, but an empty text passes. Operations that
  // need some content test for emptiness themselves.
  std::string Text(std::string_view aName, size_t aMax = kMaxIdLength) const {
    auto lValue = OptText(aName, aMax);
    if (!lValue) Refuse(kInvalidRequest, fmt::format("the member \"{}\" is missing", aName));
    return *lValue;
  }
  // Treats null like an absent member and gives nullopt for both. The limit is in bytes, so a text
  // of 100 two-byte letters counts as 200. A text with a NUL is refused here, before it can reach
  // a query.
  std::optional<std::string> OptText(std::string_view aName, size_t aMax = kMaxIdLength) const {
    auto lIt = mJson.find(aName);
    if (lIt == mJson.end() || lIt->is_null()) return std::nullopt;
    if (!lIt->is_string()) Refuse(kInvalidRequest, fmt::format("the member \"{}\" must be a text", aName));
    const std::string& lText = lIt->get_ref<const std::string&>();
    if (lText.size() > aMax) Refuse(kInvalidRequest, fmt::format("the member \"{}\" is longer than {} bytes", aName, aMax));
    if (lText.find('\0') != std::string::npos)
      Refuse(kInvalidRequest, fmt::format("the member \"{}\" holds a NUL character", aName));
    return lText;
  }
  // Accepts JSON booleans only: 0, 1 and "true" are refused rather than converted. The default
  // applies to an absent or null member.
  bool Bool(std::string_view aName, bool aDefault) const {
    auto lIt = mJson.find(aName);
    if (lIt == mJson.end() || lIt->is_null()) return aDefault;
    if (!lIt->is_boolean()) Refuse(kInvalidRequest, fmt::format("the member \"{}\" must be true or false", aName));
    return lIt->get<bool>();
  }
  // Gives nullopt for an absent or null member and refuses a value outside aMin..aMax, both ends
  // included. A number written as 1.0 is a floating-point value in JSON terms here and is refused
  // as well.
  std::optional<int64_t> OptInt(std::string_view aName, int64_t aMin, int64_t aMax) const {
    auto lIt = mJson.find(aName);
    if (lIt == mJson.end() || lIt->is_null()) return std::nullopt;
    if (!lIt->is_number_integer()) Refuse(kInvalidRequest, fmt::format("the member \"{}\" must be a whole number", aName));
    // Converting an unsigned value above INT64_MAX straight to int64_t would make it negative:
    // 18446744073709551615 would read as -1 and could slip into a range that allows -1. Clamped to
    // INT64_MAX instead, it fails the range check of any caller whose upper limit is lower.
    const int64_t lValue = lIt->is_number_unsigned() && lIt->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                               ? INT64_MAX
                               : lIt->get<int64_t>();
    if (lValue < aMin || lValue > aMax)
      Refuse(kInvalidRequest, fmt::format("the member \"{}\" must lie in {}..{}", aName, aMin, aMax));
    return lValue;
  }
  int64_t Int(std::string_view aName, int64_t aMin, int64_t aMax) const {
    auto lValue = OptInt(aName, aMin, aMax);
    if (!lValue) Refuse(kInvalidRequest, fmt::format("the member \"{}\" is missing", aName));
    return *lValue;
  }
  // The pointer leads into the request itself, so it is usable only as long as the request is. A
  // null pointer means the member is absent; a member of another type is refused.
  const json* OptObject(std::string_view aName) const {
    auto lIt = mJson.find(aName);
    if (lIt == mJson.end() || lIt->is_null()) return nullptr;
    if (!lIt->is_object()) Refuse(kInvalidRequest, fmt::format("the member \"{}\" must be an object", aName));
    return &*lIt;
  }
  const json& Object(std::string_view aName) const {
    const json* lObject = OptObject(aName);
    if (!lObject) Refuse(kInvalidRequest, fmt::format("the member \"{}\" is missing", aName));
    return *lObject;
  }
  const json* OptArray(std::string_view aName) const {
    auto lIt = mJson.find(aName);
    if (lIt == mJson.end() || lIt->is_null()) return nullptr;
    if (!lIt->is_array()) Refuse(kInvalidRequest, fmt::format("the member \"{}\" must be a list", aName));
    return &*lIt;
  }
  // A list of texts, at most aMaxCount of at most aMaxLength bytes each.
  std::optional<std::vector<std::string>> OptTexts(std::string_view aName, size_t aMaxCount,
                                                   size_t aMaxLength = kMaxIdLength) const {
    const json* lArray = OptArray(aName);
    // An absent list and an empty one stay distinct. Callers that filter by keys take nullopt as
    // "no filter" and return all rows, while an empty list matches no key and returns none.
    if (!lArray) return std::nullopt;
    if (lArray->size() > aMaxCount)
      Refuse(kInvalidRequest, fmt::format("the list \"{}\" holds more than {} entries", aName, aMaxCount));
    std::vector<std::string> lOut;
    for (const json& lEntry : *lArray) {
      // The type test has to come first, because get_ref for a string throws on an entry of
      // another type; the || stops before that.
      if (!lEntry.is_string() || lEntry.get_ref<const std::string&>().size() > aMaxLength ||
          lEntry.get_ref<const std::string&>().find('\0') != std::string::npos)
        Refuse(kInvalidRequest, fmt::format("the list \"{}\" must hold texts of at most {} bytes", aName, aMaxLength));
      lOut.push_back(lEntry.get<std::string>());
    }
    return lOut;
  }
  std::vector<std::string> Texts(std::string_view aName, size_t aMaxCount, size_t aMaxLength = kMaxIdLength) const {
    auto lOut = OptTexts(aName, aMaxCount, aMaxLength);
    if (!lOut) Refuse(kInvalidRequest, fmt::format("the list \"{}\" is missing", aName));
    return *lOut;
  }

 private:
  const json& mJson;
};

// PostgreSQL's texts hold no NUL character; neither do the service's, on any store.
bool HasNul(std::string_view aText) { return aText.find('\0') != std::string_view::npos; }

// Nothing here looks for an existing player with the same id; uniqueness rests on the randomness
// and on whatever the players table enforces. The cast to unsigned char is needed because toupper
// is undefined for negative char values.
std::string NewPlayerId() {
  std::string lId = crypto::RandomHex(8);
  for (char& lC : lId) lC = static_cast<char>(std::toupper(static_cast<unsigned char>(lC)));
  return lId;
}

// The kind goes into the hashed text, so "android:42" and "facebook:42" give different hashes and
// one value can serve as an identity of both kinds. Logging in, linking, unlinking and seeding
// must all build the hash this way, or an existing identity would no longer be found.
std::string IdentityHash(std::string_view aKind, std::string_view aValue) {
  return crypto::Sha256Hex(std::string(aKind) + ":" + std::string(aValue));
}

// Gives the platform number that clients see for an identity kind. 0 marks a kind without a
// number, and Profile leaves such identities out of its list.
int PlatformOf(std::string_view aKind) {
  if (aKind == "facebook") return 9;
  if (aKind == "ios") return 10;
  if (aKind == "android") return 11;
  if (aKind == "apple") return 19;
  return 0;
}

// nullopt means that no row exists, which lets callers tell an unset setting from an empty one, as
// OpValidatePurchase does when it tests for both.
std::optional<std::string> Setting(Connection& aDb, std::string_view aKey) {
  SqlResult lR = aDb.Query("SELECT value FROM settings WHERE setting_key = $1", {std::string(aKey)});
  if (lR.Empty()) return std::nullopt;
  return lR.Text(0, 0);
}

// Writes the setting whether or not it exists, so callers need not look first.
void PutSetting(Connection& aDb, std::string_view aKey, const std::string& aValue) {
  aDb.Query("INSERT INTO settings (setting_key, value) VALUES ($1, $2) "
            "ON CONFLICT (setting_key) DO UPDATE SET value = excluded.value",
            {std::string(aKey), aValue});
}

// Looks up one entry of the table that OpGetTitleData also serves to clients; the worst player's
// id is kept there too.
std::optional<std::string> TitleData(Connection& aDb, std::string_view aKey) {
  SqlResult lR = aDb.Query("SELECT value FROM title_data WHERE data_key = $1", {std::string(aKey)});
  if (lR.Empty()) return std::nullopt;
  return lR.Text(0, 0);
}

bool PlayerExists(Connection& aDb, const std::string& aPlayerId) {
  return !aDb.Query("SELECT 1 FROM players WHERE player_id = $1", {aPlayerId}).Empty();
}

// Display names: 3 to 25 characters; letters (any script), digits, space, '_', '-', '.'.
bool ValidDisplayName(std::string_view aName) {
  size_t lChars = 0;
  for (size_t i = 0; i < aName.size(); ++i) {
    const auto lC = static_cast<unsigned char>(aName[i]);
    // Counts characters, not bytes: every byte except a UTF-8 continuation byte (10xxxxxx) starts
    // a new character. "Zoë" has 4 bytes but 3 characters, so it just meets the minimum.
    if ((lC & 0xC0) != 0x80) ++lChars;
    if (lC >= 0x80) continue;  // a byte of a UTF-8 letter
    if (!std::isalnum(lC) && lC != ' ' && lC != '_' && lC != '-' && lC != '.') return false;
  }
  // Spaces are allowed inside a name only; a name made of nothing but spaces fails here too.
  if (!aName.empty() && (aName.front() == ' ' || aName.back() == ' ')) return false;
  return lChars >= kMinDisplayName && lChars <= kMaxDisplayName;
}

// Clock boundaries of the leaderboard resets.
std::optional<Clock::time_point> NextReset(std::string_view aInterval, Clock::time_point aNow) {
  using namespace std::chrono;
  // Midnight UTC of the current day. Each boundary returned below lies strictly after aNow, even
  // when aNow falls exactly on one: at 10:00:00 the next hourly reset is 11:00:00. Were it equal
  // to aNow, Definition would find the reset due again at once.
  const auto lDay = floor<days>(aNow);
  if (aInterval == "Hour") return floor<hours>(aNow) + hours(1);
  if (aInterval == "Day") return lDay + days(1);
  if (aInterval == "Week") {
    const weekday lWd{lDay};
    // iso_encoding counts Monday as 1 and Sunday as 7. Wednesday gives (8 - 3) % 7 = 5 days and
    // Sunday gives 1. Monday gives 0, which the next line turns into 7 so that the reset lies a
    // week ahead and not at the start of today.
    const int lToMonday = static_cast<int>((8 - lWd.iso_encoding()) % 7);
    return lDay + days(lToMonday == 0 ? 7 : lToMonday);
  }
  if (aInterval == "Month") {
    const year_month_day lYmd{lDay};
    // Adding months to a year_month carries into the year, so December 2026 becomes January 2027,
    // and no day of the month is involved that the next month might lack.
    const year_month lNext = year_month(lYmd.year(), lYmd.month()) + months(1);
    return sys_days(lNext / day(1));
  }
  // "Never" ends up here, and so does a text that is not an interval at all. Seeding therefore
  // checks the name with ValidInterval first, since a misspelt interval would silently mean no
  // reset.
  return std::nullopt;
}

// Must list the same names as NextReset, plus "Never".
bool ValidInterval(std::string_view aInterval) {
  return aInterval == "Never" || aInterval == "Hour" || aInterval == "Day" || aInterval == "Week" ||
         aInterval == "Month";
}

}  // namespace

// What an operation works with, built afresh for each transaction by Call, SeedIfEmpty or
// Admin::Run. It holds references to the service and the connection, so it must not be kept after
// the transaction's callback returns.
struct Service::Context {
  Service& service;
  Connection& db;
  // Taken once when the Context is built, so all rows written by one call carry the same time,
  // however long the call takes.
  Clock::time_point now;
  // The text form of now. Whoever builds a Context has to set it after now is final; Call does so
  // only once the "clock" setting has been read.
  std::string nowIso;
  std::string playerId;  // the caller ("" for the open operations)
  // Written into new sessions and used in the prefix of profile tags. Call takes it from the
  // session, else from the settings, else from the default.
  std::string titleId;
};

namespace {

using Ctx = Service::Context;

// ---- statistics ----

struct StatDef {
  // The current version. Scores are stored under it, and a reset simply moves it up by one.
  int64_t version = 0;
  std::string interval = "Never";
  // Text in IsoTime's form, compared as text with Context::nowIso; nullopt when the statistic
  // never resets.
  std::optional<std::string> nextReset;
};

// Puts the seeded worst player at the bottom of a board's given version. It has to be called for
// each new version, because a version starts without any rows.
void AddWorstPlayerRow(Ctx& aCtx, const std::string& aName, int64_t aVersion) {
  // Only names that contain "_rank_" get the row; for other statistics the call does nothing.
  if (aName.find("_rank_") == std::string::npos) return;
  const auto lWorst = TitleData(aCtx.db, "worstPlayerId");
  // A store without a worst player, such as one that was never seeded, is not an error; the board
  // just lacks the row.
  if (!lWorst || !PlayerExists(aCtx.db, *lWorst)) return;
  // An existing row is left as it is, so repeated calls for the same version do no harm. The value
  // alone keeps the row last: no other score can be as low, so the time given here is never needed
  // to break a tie.
  aCtx.db.Query("INSERT INTO statistics (player_id, name, version, value, updated) "
                "VALUES ($1, $2, CAST($3 AS BIGINT), CAST($4 AS BIGINT), $5) ON CONFLICT DO NOTHING",
                {*lWorst, aName, aVersion, kWorstPlayerValue, std::string("0000-01-01T00:00:00Z")});
}

// The statistic's definition, made on first use and moved to a new version when its reset time passed.
StatDef Definition(Ctx& aCtx, const std::string& aName) {
  // Calling this can write, even on behalf of an operation that otherwise only reads: it may
  // insert the first definition or carry out a reset that has come due. No timer performs resets;
  // they happen when somebody next touches the statistic.
  SqlResult lR = aCtx.db.Query("SELECT version, reset_interval, next_reset FROM statistic_definitions WHERE name = $1",
                               {aName});
  StatDef lDef;
  if (lR.Empty()) {
    // A statistic the content did not configure never resets.
    const auto lNext = NextReset(lDef.interval, aCtx.now);
    lDef.nextReset = lNext ? std::optional(IsoTime(*lNext)) : std::nullopt;
    // Another transaction may insert the same definition at this moment; the conflict clause lets
    // both carry on with the one row.
    aCtx.db.Query("INSERT INTO statistic_definitions (name, version, reset_interval, next_reset) VALUES ($1, 0, $2, $3) "
                  "ON CONFLICT DO NOTHING",
                  {aName, lDef.interval, lDef.nextReset ? SqlValue(*lDef.nextReset) : SqlValue(nullptr)});
    AddWorstPlayerRow(aCtx, aName, 0);
    return lDef;
  }
  lDef.version = lR.Int(0, 0);
  lDef.interval = lR.Text(0, 1);
  if (!lR.IsNull(0, 2)) lDef.nextReset = lR.Text(0, 2);
  // Plain text comparison, valid because both sides come from IsoTime. A reset is due from the
  // very second named in next_reset.
  if (lDef.nextReset && aCtx.nowIso >= *lDef.nextReset) {
    // The reset starts a new version; the rows of the old one stay readable by version.
    ++lDef.version;
    // The next reset is counted from now and not from the boundary that passed, so a long pause
    // costs one version only. A weekly board due on Monday 2026-12-07 and first touched on
    // Wednesday 2026-12-23 moves up by one version and is next due on Monday 2026-12-28.
    const auto lNext = NextReset(lDef.interval, aCtx.now);
    lDef.nextReset = lNext ? std::optional(IsoTime(*lNext)) : std::nullopt;
    aCtx.db.Query("UPDATE statistic_definitions SET version = CAST($2 AS BIGINT), next_reset = $3 WHERE name = $1",
                  {aName, lDef.version, lDef.nextReset ? SqlValue(*lDef.nextReset) : SqlValue(nullptr)});
    // The new version has no scores yet, so the worst player's row is added again under the new
    // number.
    AddWorstPlayerRow(aCtx, aName, lDef.version);
  }
  return lDef;
}

// Stores the latest value, not the best one: a lower score replaces a higher one. The time is
// replaced too, and since older entries win ties in Rows, sending the same score again can move a
// player behind others with an equal score.
void SetStatistic(Ctx& aCtx, const std::string& aPlayerId, const std::string& aName, int64_t aValue) {
  // Has to come before the insert, so that a reset that is due takes place first and the score
  // lands in the new version.
  const StatDef lDef = Definition(aCtx, aName);
  aCtx.db.Query("INSERT INTO statistics (player_id, name, version, value, updated) "
                "VALUES ($1, $2, CAST($3 AS BIGINT), CAST($4 AS BIGINT), $5) "
                "ON CONFLICT (player_id, name, version) DO UPDATE SET value = excluded.value, updated = excluded.updated",
                {aPlayerId, aName, lDef.version, aValue, aCtx.nowIso});
}

// ---- profiles ----

struct Constraints {
  bool displayName = false, avatarUrl = false, tags = false, linkedAccounts = false;
  // A null pointer and an empty object both leave all four flags false, which makes Profile return
  // nothing but the player's id.
  static Constraints From(const json* aJson) {
    Constraints lC;
    if (!aJson) return lC;
    Req lR(*aJson);
    lC.displayName = lR.Bool("showDisplayName", false);
    lC.avatarUrl = lR.Bool("showAvatarUrl", false);
    lC.tags = lR.Bool("showTags", false);
    lC.linkedAccounts = lR.Bool("showLinkedAccounts", false);
    return lC;
  }
};

// Builds the part of a profile that aShow asks for. Values that the player has not set are left
// out of the answer rather than sent as null.
json Profile(Ctx& aCtx, const std::string& aPlayerId, const Constraints& aShow) {
  json lProfile = {{"playerId", aPlayerId}};
  SqlResult lP = aCtx.db.Query("SELECT display_name, avatar_url FROM players WHERE player_id = $1", {aPlayerId});
  // An unknown id is not refused; it yields a profile with the id alone. Operations that must tell
  // the two apart check PlayerExists first.
  if (lP.Empty()) return lProfile;
  if (aShow.displayName && !lP.IsNull(0, 0)) lProfile["displayName"] = lP.Text(0, 0);
  if (aShow.avatarUrl && !lP.IsNull(0, 1)) lProfile["avatarUrl"] = lP.Text(0, 1);
  if (aShow.tags) {
    json lTags = json::array();
    for (const SqlRow& lRow : aCtx.db.Query("SELECT tag FROM player_tags WHERE player_id = $1 ORDER BY tag", {aPlayerId}).rows)
      lTags.push_back("title." + aCtx.titleId + "." + lRow[0].value_or(""));
    lProfile["tags"] = std::move(lTags);
  }
  // Linked identities are the player's own business: only the caller's profile lists them.
  if (aShow.linkedAccounts && aPlayerId == aCtx.playerId) {
    json lLinked = json::array();
    for (const SqlRow& lRow :
         aCtx.db.Query("SELECT kind, platform_user_id FROM identities WHERE player_id = $1 ORDER BY kind", {aPlayerId}).rows) {
      const int lPlatform = PlatformOf(lRow[0].value_or(""));
      if (!lPlatform) continue;
      json lEntry = {{"platform", lPlatform}};
      // Device identities are stored without a platform id, so their entry names the platform
      // alone; a Facebook identity also shows its user id.
      if (lRow[1]) lEntry["platformUserId"] = *lRow[1];
      lLinked.push_back(std::move(lEntry));
    }
    lProfile["linkedAccounts"] = std::move(lLinked);
  }
  return lProfile;
}

// Returns the player's data as an object keyed by data key. aKeys narrows it and nullopt means
// all; a key that was asked for but is not stored is simply absent from the answer. aOwn decides
// whether private rows are included, so it must be true only when the caller is that player.
json UserDataRows(Ctx& aCtx, const std::string& aPlayerId, const std::optional<std::vector<std::string>>& aKeys,
                  bool aOwn) {
  json lData = json::object();
  SqlResult lR = aCtx.db.Query(
      "SELECT data_key, value, last_updated, permission FROM user_data WHERE player_id = $1 ORDER BY data_key", {aPlayerId});
  for (const SqlRow& lRow : lR.rows) {
    const std::string lKey = lRow[0].value_or("");
    if (aKeys && std::find(aKeys->begin(), aKeys->end(), lKey) == aKeys->end()) continue;
    // A row without a permission counts as private, so others do not see it.
    const std::string lPermission = lRow[3].value_or("Private");
    // Another player's private rows are skipped without an error. OpGetUserData refuses beforehand
    // when the request names such a key.
    if (!aOwn && lPermission != "Public") continue;
    lData[lKey] = {{"value", lRow[1].value_or("")}, {"lastUpdated", lRow[2].value_or("")}, {"permission", lPermission}};
  }
  return lData;
}

// ---- sessions and logins ----

void CheckNotBanned(Ctx& aCtx, const std::string& aPlayerId) {
  // Also catches an account that is gone, which the login path would otherwise only notice when it
  // writes the session.
  SqlResult lR = aCtx.db.Query("SELECT banned FROM players WHERE player_id = $1", {aPlayerId});
  if (lR.Empty()) Refuse(kAccountNotFound, "the account no longer exists");
  if (lR.Int(0, 0) != 0) Refuse(kAccountBanned, "the account is banned");
}

// Creates the bare player row, with no identity or credentials. Callers add those in the same
// transaction, so if a later step refuses, no player without a way to log in is left behind. The
// name is not checked here; callers do that first.
std::string CreatePlayer(Ctx& aCtx, const std::optional<std::string>& aDisplayName) {
  const std::string lId = NewPlayerId();
  aCtx.db.Query("INSERT INTO players (player_id, created, display_name) VALUES ($1, $2, $3)",
                {lId, aCtx.nowIso, aDisplayName ? SqlValue(*aDisplayName) : SqlValue(nullptr)});
  return lId;
}

std::optional<std::string> IdentityOwner(Ctx& aCtx, std::string_view aKind, const std::string& aHash) {
  SqlResult lR = aCtx.db.Query("SELECT player_id FROM identities WHERE kind = $1 AND key_hash = $2",
                               {std::string(aKind), aHash});
  if (lR.Empty()) return std::nullopt;
  return lR.Text(0, 0);
}

// The table stores only the ticket's hash, so the text returned here is the one chance to hand the
// ticket to the client. Call hashes the ticket it receives in the same way to find the row.
std::string StartSession(Ctx& aCtx, const std::string& aPlayerId) {
  const std::string lTicket = crypto::RandomHex(32);
  aCtx.db.Query("INSERT INTO sessions (ticket_hash, player_id, title_id, created) VALUES ($1, $2, $3, $4)",
                {crypto::Sha256Hex(lTicket), aPlayerId, aCtx.titleId, aCtx.nowIso});
  return lTicket;
}

// The common end of each login and of registration; aPlayerId must already be proven to belong to
// the caller. The order matters: the ban is checked before a session exists, the title id is set
// before StartSession stores it, and aCtx.playerId is set before Profile, which lists linked
// accounts only for the caller.
json LoginAnswer(Ctx& aCtx, const Req& aReq, const std::string& aPlayerId, bool aCreated) {
  CheckNotBanned(aCtx, aPlayerId);
  // A title id in the login overrides the one from the settings and, through the session row,
  // applies to later calls with this ticket. An empty text counts as not given.
  if (auto lTitle = aReq.OptText("titleId", 32); lTitle && !lTitle->empty()) aCtx.titleId = *lTitle;
  aCtx.playerId = aPlayerId;
  json lAnswer = {{"playerId", aPlayerId}, {"newlyCreated", aCreated}, {"sessionTicket", StartSession(aCtx, aPlayerId)}};
  // Lets the client fetch its data and profile with the login instead of in further calls. Without
  // "infoRequest" the answer has no "infoResultPayload" at all; with it, the payload is there but
  // may be empty.
  if (const json* lInfo = aReq.OptObject("infoRequest")) {
    Req lI(*lInfo);
    json lPayload = json::object();
    // The last argument is true because the player reads its own rows, private ones included.
    if (lI.Bool("getUserData", false))
      lPayload["userData"] = UserDataRows(aCtx, aPlayerId, lI.OptTexts("userDataKeys", kMaxKeysPerCall, kMaxKeyLength), true);
    if (lI.Bool("getPlayerProfile", false)) {
      // The player's own display name always comes with its profile: the login takes its user name from it.
      Constraints lShow = Constraints::From(lI.OptObject("profileConstraints"));
      lShow.displayName = true;
      lPayload["playerProfile"] = Profile(aCtx, aPlayerId, lShow);
    }
    lAnswer["infoResultPayload"] = std::move(lPayload);
  }
  return lAnswer;
}

// Creates the account of an identity, or finds the one another call made at the same moment.
std::pair<std::string, bool> FindOrCreate(Ctx& aCtx, std::string_view aKind, const std::string& aHash,
                                          const std::optional<std::string>& aPlatformUserId, bool aCreate,
                                          std::string_view aWhat) {
  // The usual case: the identity is known, and aCreate has no effect. The bool of the returned
  // pair says whether this call created the account, which the client sees as "newlyCreated".
  if (auto lOwner = IdentityOwner(aCtx, aKind, aHash)) return {*lOwner, false};
  if (!aCreate) Refuse(kAccountNotFound, fmt::format("no account has this {}", aWhat));
  // The player has to exist before the identity row that names it. The identity insert below then
  // decides which of two simultaneous logins wins.
  const std::string lPlayer = CreatePlayer(aCtx, std::nullopt);
  SqlResult lR = aCtx.db.Query(
      "INSERT INTO identities (kind, key_hash, player_id, platform_user_id) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING",
      {std::string(aKind), aHash, lPlayer, aPlatformUserId ? SqlValue(*aPlatformUserId) : SqlValue(nullptr)});
  if (lR.changed == 0) {
    // Another server created it first: use that one and drop ours.
    aCtx.db.Query("DELETE FROM players WHERE player_id = $1", {lPlayer});
    return {IdentityOwner(aCtx, aKind, aHash).value_or(""), false};
  }
  // Reached only when this call's identity row went in, so exactly one of several simultaneous
  // logins reports a new account.
  return {lPlayer, true};
}

// Turns a social access token into the user it was issued to, or refuses the call. Tokens are
// stored as hashes, so the lookup hashes what the caller sent.
std::string SocialIdOfToken(Ctx& aCtx, const std::string& aToken) {
  SqlResult lR = aCtx.db.Query("SELECT social_id FROM social_tokens WHERE token_hash = $1", {crypto::Sha256Hex(aToken)});
  if (lR.Empty()) Refuse(kInvalidFacebookToken, "the social network's access token is not valid");
  return lR.Text(0, 0);
}

// Gives nullopt both for a player without a Facebook identity and for an identity stored without a
// user id. Reading the first row is enough, because LinkIdentity keeps at most one identity of a
// kind for each account.
std::optional<std::string> SocialIdOfPlayer(Ctx& aCtx, const std::string& aPlayerId) {
  SqlResult lR = aCtx.db.Query("SELECT platform_user_id FROM identities WHERE player_id = $1 AND kind = 'facebook'",
                               {aPlayerId});
  if (lR.Empty() || lR.IsNull(0, 0)) return std::nullopt;
  return lR.Text(0, 0);
}

json OpLoginDevice(Ctx& aCtx, const Req& aReq) {
  const std::string lDevice = aReq.Text("androidDeviceId", 256);
  // An empty id would hash like any other, and all devices that send one would end up in the same
  // account.
  if (lDevice.empty()) Refuse(kInvalidRequest, "the device id is empty");
  auto [lPlayer, lCreated] = FindOrCreate(aCtx, "android", IdentityHash("android", lDevice), std::nullopt,
                                          aReq.Bool("createAccount", false), "device id");
  return LoginAnswer(aCtx, aReq, lPlayer, lCreated);
}

// The identity is keyed by the social user id and not by the access token, so a later login with a
// new token reaches the same account. The plain id is stored next to the hash because friend
// lookups join on it.
json OpLoginFacebook(Ctx& aCtx, const Req& aReq) {
  const std::string lSocialId = SocialIdOfToken(aCtx, aReq.Text("accessToken", 256));
  auto [lPlayer, lCreated] = FindOrCreate(aCtx, "facebook", IdentityHash("facebook", lSocialId), lSocialId,
                                          aReq.Bool("createAccount", false), "social network identity");
  return LoginAnswer(aCtx, aReq, lPlayer, lCreated);
}

void CheckPassword(std::string_view aPassword) {
  if (aPassword.size() < 6 || aPassword.size() > 100)
    Refuse(kInvalidPassword, "a password must be between 6 and 100 characters");
}

bool ValidEmail(std::string_view aEmail) {
  const size_t lAt = aEmail.find('@');
  if (lAt == std::string_view::npos || lAt == 0 || aEmail.find('@', lAt + 1) != std::string_view::npos) return false;
  const std::string_view lDomain = aEmail.substr(lAt + 1);
  const size_t lDot = lDomain.find('.');
  if (lDot == std::string_view::npos || lDot == 0 || lDot + 1 >= lDomain.size()) return false;
  // Refuses spaces and control characters. Without the cast, the bytes of non-ASCII letters could
  // be negative chars and would be refused along with them.
  for (char lC : aEmail)
    if (static_cast<unsigned char>(lC) <= ' ') return false;
  return true;
}

// Narrower than ValidDisplayName: at most 20 bytes, with no spaces or dots.
bool ValidUsername(std::string_view aName) {
  if (aName.size() < 3 || aName.size() > 20) return false;
  for (char lC : aName)
    if (!std::isalnum(static_cast<unsigned char>(lC)) && lC != '_' && lC != '-') return false;
  return true;
}

// Credentials are stored and looked up in lower case, which makes logins ignore case. Both sides
// have to go through here; a row written without it could not be found if it held a capital
// letter.
std::string Lower(std::string aText) {
  for (char& lC : aText) lC = static_cast<char>(std::tolower(static_cast<unsigned char>(lC)));
  return aText;
}

// Gives an existing player a user name, e-mail address and password. The form of all three is
// checked before the store is asked, and each clash has a query of its own so that the client
// learns which of them is the problem.
void AddCredentials(Ctx& aCtx, const std::string& aPlayerId, const std::string& aUsername, const std::string& aEmail,
                    const std::string& aPassword) {
  if (!ValidEmail(aEmail)) Refuse(kInvalidEmailAddress, "the e-mail address is not valid");
  if (!ValidUsername(aUsername))
    Refuse(kInvalidRequest, "a user name has 3 to 20 letters, digits, '_' or '-'");
  CheckPassword(aPassword);
  if (!aCtx.db.Query("SELECT 1 FROM credentials WHERE email = $1", {Lower(aEmail)}).Empty())
    Refuse(kEmailAddressNotAvailable, "the e-mail address is already registered");
  if (!aCtx.db.Query("SELECT 1 FROM credentials WHERE username = $1", {Lower(aUsername)}).Empty())
    Refuse(kUsernameNotAvailable, "the user name is already taken");
  if (!aCtx.db.Query("SELECT 1 FROM credentials WHERE player_id = $1", {aPlayerId}).Empty())
    Refuse(kAccountAlreadyLinked, "the account already has a user name and password");
  // A fresh salt for each account makes equal passwords hash differently.
  const std::string lSalt = crypto::RandomHex(16);
  // The count is stored with the row and OpLoginPassword uses the stored one, so changing the
  // option later does not invalidate existing passwords.
  const int lIterations = aCtx.service.Options().passwordIterations;
  aCtx.db.Query("INSERT INTO credentials (player_id, username, email, salt, password_hash, iterations) "
                "VALUES ($1, $2, $3, $4, $5, CAST($6 AS INTEGER))",
                {aPlayerId, Lower(aUsername), Lower(aEmail), lSalt, crypto::PasswordHash(aPassword, lSalt, lIterations),
                 static_cast<int64_t>(lIterations)});
}

// The user name doubles as the first display name, kept as typed, while the credentials hold it in
// lower case. The player row is created before AddCredentials checks anything; if that refuses,
// the rollback removes the player again.
json OpRegister(Ctx& aCtx, const Req& aReq) {
  const std::string lUsername = aReq.Text("username", 64), lEmail = aReq.Text("email", 256),
                    lPassword = aReq.Text("password", 256);
  // Decides which error a bad name gets. "ab" is too short and is refused here with
  // kInvalidDisplayName; "a.b" is a valid display name, so it passes and is refused in
  // AddCredentials with kInvalidRequest.
  if (!ValidDisplayName(lUsername)) Refuse(kInvalidDisplayName, "the user name cannot be a display name");
  const std::string lPlayer = CreatePlayer(aCtx, lUsername);
  AddCredentials(aCtx, lPlayer, lUsername, lEmail, lPassword);
  json lAnswer = LoginAnswer(aCtx, aReq, lPlayer, true);
  lAnswer["username"] = lUsername;
  return lAnswer;
}

// Serves both the e-mail and the user name login; aByEmail picks the request member, the column
// and the error.
json OpLoginPassword(Ctx& aCtx, const Req& aReq, bool aByEmail) {
  const std::string lName = aByEmail ? aReq.Text("email", 256) : aReq.Text("username", 64);
  const std::string lPassword = aReq.Text("password", 256);
  const int lWrong = aByEmail ? kInvalidEmailOrPassword : kInvalidUsernameOrPassword;
  // The column name is one of two fixed words and comes from aByEmail, not from the request; the
  // value itself goes in as a parameter.
  SqlResult lR = aCtx.db.Query(std::string("SELECT player_id, salt, password_hash, iterations FROM credentials WHERE ") +
                                   (aByEmail ? "email" : "username") + " = $1",
                               {Lower(lName)});
  if (lR.Empty()) Refuse(lWrong, aByEmail ? "e-mail or password is incorrect" : "user name or password is incorrect");
  const int lIterations = static_cast<int>(lR.Int(0, 3));
  // Hashes the typed password with the row's own salt and iteration count and compares the result
  // with the stored hash. A wrong password gets the same code and message as an unknown name
  // above.
  if (!crypto::SameSecret(crypto::PasswordHash(lPassword, lR.Text(0, 1), lIterations), lR.Text(0, 2)))
    Refuse(lWrong, aByEmail ? "e-mail or password is incorrect" : "user name or password is incorrect");
  // The ban is checked in here, after the password, so only a caller who knows the password is
  // told that the account is banned.
  return LoginAnswer(aCtx, aReq, lR.Text(0, 0), false);
}

// Adds a password login to the account of the current session. The display name stays as it was,
// unlike in OpRegister.
json OpAddUsernamePassword(Ctx& aCtx, const Req& aReq) {
  const std::string lUsername = aReq.Text("username", 64);
  AddCredentials(aCtx, aCtx.playerId, lUsername, aReq.Text("email", 256), aReq.Text("password", 256));
  return {{"username", lUsername}};
}

// Links an identity to the caller. The identity of another account: moved with aForce, else aClaimed.
// The caller's own other identity of that kind: replaced with aForce, else 1011.
void LinkIdentity(Ctx& aCtx, std::string_view aKind, const std::string& aHash,
                  const std::optional<std::string>& aPlatformUserId, bool aForce, int aClaimed) {
  const auto lOwner = IdentityOwner(aCtx, aKind, aHash);
  // Linking what is already linked succeeds and changes nothing. An identity without an owner
  // compares unequal to any player id, so it goes on to the steps below.
  if (lOwner == aCtx.playerId) return;
  if (!aForce) {
    // Comes before the check of the caller's own identities, so when both conflicts hold, the
    // client gets aClaimed, the code that tells it about the other account.
    if (lOwner) Refuse(aClaimed, "this identity is linked to another account");
    if (!aCtx.db.Query("SELECT 1 FROM identities WHERE player_id = $1 AND kind = $2", {aCtx.playerId, std::string(aKind)})
             .Empty())
      Refuse(kAccountAlreadyLinked, "the account is already linked to another identity of this kind");
  }
  // The account the identity leaves keeps its other identities and data (an account without any
  // identity stays too).
  aCtx.db.Query("DELETE FROM identities WHERE kind = $1 AND (key_hash = $2 OR player_id = $3)",
                {std::string(aKind), aHash, aCtx.playerId});
  // The delete has removed both a former owner's row for this hash and the caller's own identity
  // of the same kind. The plain insert therefore finds no conflict with either, and the caller
  // ends up with one identity of this kind.
  aCtx.db.Query("INSERT INTO identities (kind, key_hash, player_id, platform_user_id) VALUES ($1, $2, $3, $4)",
                {std::string(aKind), aHash, aCtx.playerId, aPlatformUserId ? SqlValue(*aPlatformUserId) : SqlValue(nullptr)});
}

// With a hash, only that very identity is removed; without one, whatever identity of the kind the
// caller has. It is limited to the caller's rows, so naming another account's identity ends in the
// same refusal as naming an unknown one.
void UnlinkKind(Ctx& aCtx, std::string_view aKind, const std::optional<std::string>& aHash) {
  SqlResult lR = aHash ? aCtx.db.Query("DELETE FROM identities WHERE player_id = $1 AND kind = $2 AND key_hash = $3",
                                       {aCtx.playerId, std::string(aKind), *aHash})
                       : aCtx.db.Query("DELETE FROM identities WHERE player_id = $1 AND kind = $2",
                                       {aCtx.playerId, std::string(aKind)});
  if (lR.changed == 0) Refuse(kAccountNotLinked, "the account is not linked to this identity");
}

// nullopt goes in as the platform user id, so the device id itself is not stored, only its hash.
json OpLinkDevice(Ctx& aCtx, const Req& aReq) {
  const std::string lDevice = aReq.Text("androidDeviceId", 256);
  if (lDevice.empty()) Refuse(kInvalidRequest, "the device id is empty");
  LinkIdentity(aCtx, "android", IdentityHash("android", lDevice), std::nullopt, aReq.Bool("forceLink", false),
               kLinkedIdentifierAlreadyClaimed);
  return json::object();
}

// Needs two proofs: the session for the game account and the access token for the social user. A
// conflict has another code than in OpLinkDevice.
json OpLinkFacebook(Ctx& aCtx, const Req& aReq) {
  const std::string lSocialId = SocialIdOfToken(aCtx, aReq.Text("accessToken", 256));
  LinkIdentity(aCtx, "facebook", IdentityHash("facebook", lSocialId), lSocialId, aReq.Bool("forceLink", false),
               kLinkedAccountAlreadyClaimed);
  return json::object();
}

// The device id in the request has to be the linked one; unlike the two functions below, this does
// not remove an unnamed identity.
json OpUnlinkDevice(Ctx& aCtx, const Req& aReq) {
  UnlinkKind(aCtx, "android", IdentityHash("android", aReq.Text("androidDeviceId", 256)));
  return json::object();
}
json OpUnlinkApple(Ctx& aCtx, const Req&) {
  UnlinkKind(aCtx, "apple", std::nullopt);
  return json::object();
}
json OpUnlinkFacebook(Ctx& aCtx, const Req&) {
  UnlinkKind(aCtx, "facebook", std::nullopt);
  return json::object();
}

// ---- profile and player data ----

json OpUpdateDisplayName(Ctx& aCtx, const Req& aReq) {
  // The 128 bytes leave room for the longest valid name: 25 characters of up to 4 bytes in UTF-8
  // make 100. Longer texts are refused by Req with kInvalidRequest, the rest by the check below.
  const std::string lName = aReq.Text("displayName", 128);
  if (!ValidDisplayName(lName))
    Refuse(kInvalidDisplayName, "a display name has 3 to 25 letters, digits, spaces, '_', '-' or '.'");
  aCtx.db.Query("UPDATE players SET display_name = $2 WHERE player_id = $1", {aCtx.playerId, lName});
  return {{"displayName", lName}};
}

json OpUpdateAvatar(Ctx& aCtx, const Req& aReq) {
  const std::string lUrl = aReq.Text("imageUrl", 512);
  // Only the social network's own pictures: an address of anything else could point players' games at
  // any server.
  if (!lUrl.starts_with(kPicturePrefix)) Refuse(kInvalidAvatarUrl, "the address is not a social network picture");
  const std::string lSocialId = lUrl.substr(kPicturePrefix.size());
  if (aCtx.db.Query("SELECT 1 FROM social_accounts WHERE social_id = $1", {lSocialId}).Empty())
    Refuse(kInvalidAvatarUrl, "the address is not a social network picture");
  aCtx.db.Query("UPDATE players SET avatar_url = $2 WHERE player_id = $1", {aCtx.playerId, lUrl});
  return json::object();
}

// Answers at two levels: anybody with a session sees a player's id, creation time, display name
// and avatar, while user name, e-mail address and linked accounts are added only for the caller's
// own id.
json OpGetPlayerInfo(Ctx& aCtx, const Req& aReq) {
  const std::string lPlayer = aReq.Text("playerId");
  SqlResult lR = aCtx.db.Query("SELECT created, display_name, avatar_url FROM players WHERE player_id = $1", {lPlayer});
  if (lR.Empty()) Refuse(kAccountNotFound, "no player has this id");
  json lInfo = {{"playerId", lPlayer}, {"created", lR.Text(0, 0)}};
  if (!lR.IsNull(0, 1)) lInfo["displayName"] = lR.Text(0, 1);
  if (!lR.IsNull(0, 2)) lInfo["avatarUrl"] = lR.Text(0, 2);
  if (lPlayer == aCtx.playerId) {
    SqlResult lC = aCtx.db.Query("SELECT username, email FROM credentials WHERE player_id = $1", {lPlayer});
    if (!lC.Empty()) {
      lInfo["username"] = lC.Text(0, 0);
      lInfo["email"] = lC.Text(0, 1);
    }
    Constraints lLinked;
    lLinked.linkedAccounts = true;
    // Borrows Profile for the list alone and drops the rest. The member exists because this branch
    // runs only for the caller's own id, the one case in which Profile fills it.
    lInfo["linkedAccounts"] = Profile(aCtx, lPlayer, lLinked)["linkedAccounts"];
  }
  return {{"accountInfo", std::move(lInfo)}};
}

// Works in two passes: the first checks all entries, the second writes, so a bad entry is reported
// before any row is touched.
json OpSetUserData(Ctx& aCtx, const Req& aReq) {
  const json& lData = aReq.Object("data");
  if (lData.size() > kMaxKeysPerCall) Refuse(kInvalidRequest, fmt::format("at most {} keys a call", kMaxKeysPerCall));
  const auto lAsked = aReq.OptText("permission", 16);
  if (lAsked && *lAsked != "Public" && *lAsked != "Private")
    Refuse(kInvalidRequest, "the permission must be \"Public\" or \"Private\"");
  for (const auto& [lKey, lValue] : lData.items()) {
    // Keys are JSON member names, which Req does not look at, so their length and any NUL have to
    // be checked here.
    if (lKey.empty() || lKey.size() > kMaxKeyLength || HasNul(lKey))
      Refuse(kInvalidRequest, fmt::format("a data key has 1 to {} bytes and no NUL", kMaxKeyLength));
    if (lValue.is_string() && HasNul(lValue.get_ref<const std::string&>()))
      Refuse(kInvalidRequest, fmt::format("the value of \"{}\" holds a NUL character", lKey));
    if (!lValue.is_string() && !lValue.is_null())
      Refuse(kInvalidRequest, fmt::format("the value of \"{}\" must be a text", lKey));
    if (lValue.is_string() && lValue.get_ref<const std::string&>().size() > kMaxValueLength)
      Refuse(kInvalidRequest, fmt::format("the value of \"{}\" is over {} bytes", lKey, kMaxValueLength));
  }
  for (const auto& [lKey, lValue] : lData.items()) {
    // null deletes the key, and deleting a key that is not there is no error. An empty text, in
    // contrast, is stored as a value.
    if (lValue.is_null()) {
      aCtx.db.Query("DELETE FROM user_data WHERE player_id = $1 AND data_key = $2", {aCtx.playerId, lKey});
      continue;
    }
    // Only the keys other players read may be public: "Save" holds the device id, the whole device
    // login, so a public copy would hand the account to anyone. A request for "Public" elsewhere stays
    // private; a request for "Private" is always kept.
    const bool lPublic = kPublicKeys.count(lKey) && lAsked.value_or("Public") == "Public";
    aCtx.db.Query("INSERT INTO user_data (player_id, data_key, value, permission, last_updated) VALUES ($1, $2, $3, $4, $5) "
                  "ON CONFLICT (player_id, data_key) DO UPDATE SET value = excluded.value, "
                  "permission = excluded.permission, last_updated = excluded.last_updated",
                  {aCtx.playerId, lKey, lValue.get<std::string>(), std::string(lPublic ? "Public" : "Private"), aCtx.nowIso});
  }
  // Goes up once for each successful call, however many keys it changed, even none. RETURNING
  // hands back the new number from the same statement.
  SqlResult lV = aCtx.db.Query("UPDATE players SET data_version = data_version + 1 WHERE player_id = $1 RETURNING data_version",
                               {aCtx.playerId});
  return {{"dataVersion", lV.Empty() ? 0 : lV.Int(0, 0)}};
}

json OpGetUserData(Ctx& aCtx, const Req& aReq) {
  // Without a "playerId" the caller reads its own data.
  const std::string lPlayer = aReq.OptText("playerId").value_or(aCtx.playerId);
  const auto lKeys = aReq.OptTexts("keys", kMaxKeysPerCall, kMaxKeyLength);
  const bool lOwn = lPlayer == aCtx.playerId;
  if (!lOwn) {
    if (!PlayerExists(aCtx.db, lPlayer)) Refuse(kAccountNotFound, "no player has this id");
    // Naming a private key of another player refuses the whole call. A key that does not exist is
    // just left out, and a request without keys returns the public rows only.
    if (lKeys)
      for (const std::string& lKey : *lKeys) {
        SqlResult lR = aCtx.db.Query("SELECT permission FROM user_data WHERE player_id = $1 AND data_key = $2",
                                     {lPlayer, lKey});
        if (!lR.Empty() && lR.Text(0, 0) != "Public")
          Refuse(kNotAuthorized, fmt::format("the data \"{}\" of another player is private", lKey));
      }
  }
  return {{"data", UserDataRows(aCtx, lPlayer, lKeys, lOwn)}};
}

// ---- statistics and leaderboards ----

std::string CheckedStatName(const Req& aReq) {
  const std::string lName = aReq.Text("statisticName", kMaxKeyLength);
  if (lName.empty()) Refuse(kInvalidRequest, "the statistic name is empty");
  return lName;
}

json OpUpdateStatistics(Ctx& aCtx, const Req& aReq) {
  const json* lList = aReq.OptArray("statistics");
  if (!lList || lList->empty() || lList->size() > 25) Refuse(kInvalidRequest, "\"statistics\" must list 1 to 25 updates");
  // Checked for the whole list up front, so a wrong entry late in the list is found before the
  // first score is written.
  for (const json& lUpdate : *lList)
    if (!lUpdate.is_object()) Refuse(kInvalidRequest, "each statistic update must be an object");
  // The updates are applied in list order, so if a statistic is named twice, the last value
  // stands.
  for (const json& lUpdate : *lList) {
    Req lU(lUpdate);
    const std::string lName = CheckedStatName(lU);
    // The lower limit leaves out the smallest 32-bit number, which belongs to the worst player.
    // The 1LL makes the sum 64-bit.
    const int64_t lValue = lU.Int("value", std::numeric_limits<int32_t>::min() + 1LL, std::numeric_limits<int32_t>::max());
    SetStatistic(aCtx, aCtx.playerId, lName, lValue);
  }
  return json::object();
}

// Reads one page of a board. aStart is zero-based, and so is "position" in the rows: the leader
// has 0.
json Rows(Ctx& aCtx, const std::string& aName, int64_t aVersion, int64_t aStart, int64_t aCount, const Constraints& aShow,
          bool aWithProfile) {
  // Higher values come first, the older entry wins a tie, and the player id settles what is left,
  // so the order is total and pages do not overlap on an unchanged board. OpGetLeaderboardAround
  // counts a player's place by the same three rules; change both together.
  SqlResult lR = aCtx.db.Query(std::string("SELECT s.player_id, s.value, p.display_name FROM statistics s JOIN players p "
                                           "ON p.player_id = s.player_id WHERE s.name = $1 AND s.version = CAST($2 AS BIGINT)") +
                                   " ORDER BY s.value DESC, s.updated ASC, s.player_id ASC LIMIT $3 OFFSET $4",
                               {aName, aVersion, aCount, aStart});
  json lRows = json::array();
  for (size_t i = 0; i < lR.rows.size(); ++i) {
    json lRow = {{"playerId", lR.Text(i, 0)}, {"statValue", lR.Int(i, 1)}, {"position", aStart + static_cast<int64_t>(i)}};
    if (!lR.IsNull(i, 2)) lRow["displayName"] = lR.Text(i, 2);
    // Runs at least one more query for each row, and more when tags or linked accounts are asked
    // for; the limit on the page size bounds that.
    if (aWithProfile) lRow["profile"] = Profile(aCtx, lR.Text(i, 0), aShow);
    lRows.push_back(std::move(lRow));
  }
  return lRows;
}

// Reads the statistic name and the optional version, and fills aDef on the way. Going through
// Definition means that a reset that is due happens before the version is chosen, so the current
// version is the new one.
std::pair<std::string, int64_t> BoardVersion(Ctx& aCtx, const Req& aReq, StatDef& aDef) {
  const std::string lName = CheckedStatName(aReq);
  aDef = Definition(aCtx, lName);
  int64_t lVersion = aDef.version;
  // A negative version asks for the current one.
  if (auto lAsked = aReq.OptInt("version", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      lAsked && *lAsked >= 0) {
    // Versions run from 0 to the current one. With current version 3, a request for 2 reads the
    // old board, 4 is refused, and -1 gives 3.
    if (*lAsked > aDef.version) Refuse(kStatisticNotFound, fmt::format("the leaderboard has no version {}", *lAsked));
    lVersion = *lAsked;
  }
  return {lName, lVersion};
}

// Only the current version gets "nextReset"; an older one is closed and has none to come. A
// statistic that never resets lacks it too.
json BoardAnswer(json aRows, int64_t aVersion, const StatDef& aDef) {
  json lAnswer = {{"leaderboard", std::move(aRows)}, {"version", aVersion}};
  if (aVersion == aDef.version && aDef.nextReset) lAnswer["nextReset"] = *aDef.nextReset;
  return lAnswer;
}

json OpGetLeaderboard(Ctx& aCtx, const Req& aReq) {
  StatDef lDef;
  auto [lName, lVersion] = BoardVersion(aCtx, aReq, lDef);
  const int64_t lStart = aReq.OptInt("startPosition", 0, std::numeric_limits<int32_t>::max()).value_or(0);
  const int64_t lMax = aReq.Int("maxResultsCount", 1, kMaxLeaderboardRows);
  const json* lC = aReq.OptObject("profileConstraints");
  // Whether "profileConstraints" is present decides if the rows carry a profile at all; an empty
  // object gives profiles with only the player's id.
  return BoardAnswer(Rows(aCtx, lName, lVersion, lStart, lMax, Constraints::From(lC), lC != nullptr), lVersion, lDef);
}

json OpGetLeaderboardAround(Ctx& aCtx, const Req& aReq) {
  StatDef lDef;
  auto [lName, lVersion] = BoardVersion(aCtx, aReq, lDef);
  const std::string lPlayer = aReq.OptText("playerId").value_or(aCtx.playerId);
  const int64_t lMax = aReq.Int("maxResultsCount", 1, kMaxLeaderboardRows);
  const json* lC = aReq.OptObject("profileConstraints");
  if (!PlayerExists(aCtx.db, lPlayer)) Refuse(kAccountNotFound, "no player has this id");
  // An empty result means that the player has no score in this version, which both branches below
  // have to handle.
  SqlResult lMine = aCtx.db.Query("SELECT value, updated FROM statistics WHERE player_id = $1 AND name = $2 "
                                  "AND version = CAST($3 AS BIGINT)",
                                  {lPlayer, lName, lVersion});
  const int64_t lTotal =
      aCtx.db.Query("SELECT COUNT(*) FROM statistics WHERE name = $1 AND version = CAST($2 AS BIGINT)", {lName, lVersion})
          .Int(0, 0);
  // A player without a score stands where a 0 would: after every score of 0 or more (as the newest of
  // them), before the worst player's.
  int64_t lPosition = 0;
  if (lMine.Empty()) {
    lPosition = aCtx.db
                    .Query("SELECT COUNT(*) FROM statistics WHERE name = $1 AND version = CAST($2 AS BIGINT) AND value >= 0",
                           {lName, lVersion})
                    .Int(0, 0);
  } else {
    // Counts the rows that stand before the player's own: a higher value, or the same value set
    // earlier, or the same value and time with a smaller id. This mirrors the ORDER BY in Rows, so
    // the count equals the row's zero-based position there.
    lPosition = aCtx.db
                    .Query("SELECT COUNT(*) FROM statistics WHERE name = $1 AND version = CAST($2 AS BIGINT) AND "
                           "(value > CAST($3 AS BIGINT) OR (value = CAST($3 AS BIGINT) AND (updated < $4 OR "
                           "(updated = $4 AND player_id < $5))))",
                           {lName, lVersion, lMine.Int(0, 0), lMine.Text(0, 1), lPlayer})
                    .Int(0, 0);
  }
  // A player without a score takes up a row in the answer that the table does not have, hence the
  // extra one.
  const int64_t lRowsInAll = lTotal + (lMine.Empty() ? 1 : 0);
  // Puts the player in the middle, then keeps the window inside the board. With 20 rows and lMax
  // 5, position 10 gives start 8, position 19 gives min(17, 15) = 15, and position 1 gives min(-1,
  // 15), raised to 0. On a board shorter than lMax the second term is negative, and the start is
  // again 0.
  const int64_t lStart = std::max<int64_t>(0, std::min(lPosition - (lMax - 1) / 2, lRowsInAll - lMax));
  json lRows = Rows(aCtx, lName, lVersion, lStart, lMax, Constraints::From(lC), lC != nullptr);
  // The row is made up for the answer only; nothing is stored. Take a board of 50, 0 and the worst
  // player with lMax 3: two scores are 0 or more, so the position is 2 and the window starts at 1.
  // Rows returns positions 1 and 2, the worst player moves to 3, and the new row goes between them
  // at 2.
  if (lMine.Empty()) {
    json lRow = {{"playerId", lPlayer}, {"statValue", 0}, {"position", lPosition}};
    SqlResult lP = aCtx.db.Query("SELECT display_name FROM players WHERE player_id = $1", {lPlayer});
    if (!lP.Empty() && !lP.IsNull(0, 0)) lRow["displayName"] = lP.Text(0, 0);
    if (lC) lRow["profile"] = Profile(aCtx, lPlayer, Constraints::From(lC));
    // The rows after it move down one place; the window keeps its size.
    const size_t lAt = static_cast<size_t>(std::clamp<int64_t>(lPosition - lStart, 0, static_cast<int64_t>(lRows.size())));
    for (size_t i = lAt; i < lRows.size(); ++i) lRows[i]["position"] = lRows[i]["position"].get<int64_t>() + 1;
    lRows.insert(lRows.begin() + static_cast<long>(lAt), std::move(lRow));
    // Rows may have returned a full page already, so the inserted row can make it one too long.
    // The inserted row's index is at most lMax - 1, so the row dropped from the end is another
    // player's.
    if (static_cast<int64_t>(lRows.size()) > lMax) lRows.erase(lRows.end() - 1);
  }
  return BoardAnswer(std::move(lRows), lVersion, lDef);
}

// ---- friends, server functions, events, push ----

bool AreSocialFriends(Ctx& aCtx, const std::string& aA, const std::string& aB) {
  // Looks in one direction only. Admin::MakeSocialFriends writes both directions, so the order of
  // the arguments makes no difference for pairs made there.
  return !aCtx.db.Query("SELECT 1 FROM social_friends WHERE social_id = $1 AND friend_id = $2", {aA, aB}).Empty();
}

json OpGetFriends(Ctx& aCtx, const Req& aReq) {
  const json* lC = aReq.OptObject("profileConstraints");
  json lFriends = json::array();
  // A caller without a linked social account is not an error and gets an empty list.
  const auto lSocial = SocialIdOfPlayer(aCtx, aCtx.playerId);
  if (lSocial && aReq.Bool("includeFacebookFriends", true)) {
    // The join with identities keeps only those friends who have linked their social account to a
    // player; friends who do not play are left out.
    SqlResult lR = aCtx.db.Query(
        "SELECT i.player_id, f.friend_id, a.name, p.display_name FROM social_friends f "
        "JOIN social_accounts a ON a.social_id = f.friend_id "
        "JOIN identities i ON i.kind = 'facebook' AND i.platform_user_id = f.friend_id "
        "JOIN players p ON p.player_id = i.player_id WHERE f.social_id = $1 ORDER BY a.name, f.friend_id",
        {*lSocial});
    for (size_t i = 0; i < lR.rows.size(); ++i) {
      json lFriend = {{"friendPlayerId", lR.Text(i, 0)},
                      {"facebookInfo", {{"facebookId", lR.Text(i, 1)}, {"fullName", lR.Text(i, 2)}}}};
      if (!lR.IsNull(i, 3)) lFriend["titleDisplayName"] = lR.Text(i, 3);
      if (lC) lFriend["profile"] = Profile(aCtx, lR.Text(i, 0), Constraints::From(lC));
      lFriends.push_back(std::move(lFriend));
    }
  }
  return {{"friends", std::move(lFriends)}};
}

// Stores the body as JSON text under the calling player and returns the new event's id. Limits on
// name and size are up to the callers.
std::string RecordEvent(Ctx& aCtx, const std::string& aName, const json& aBody) {
  const std::string lId = crypto::RandomHex(12);
  aCtx.db.Query("INSERT INTO player_events (event_id, player_id, event_name, body, recorded) VALUES ($1, $2, $3, $4, $5)",
                {lId, aCtx.playerId, aName, aBody.dump(), aCtx.nowIso});
  return lId;
}

// Only records the push as a row; Admin::PushesFor reads the rows back. Length limits and the
// friendship check are up to the callers.
void RecordPush(Ctx& aCtx, const std::string& aTarget, const std::string& aSubject, const std::string& aMessage) {
  aCtx.db.Query("INSERT INTO pushes (push_id, player_id, sender_id, subject, message, sent) VALUES ($1, $2, $3, $4, $5, $6)",
                {crypto::RandomHex(12), aTarget, aCtx.playerId, aSubject, aMessage, aCtx.nowIso});
}

json ScriptSwitchTags(Ctx& aCtx, const Req& aParams) {
  // The parameters name the player although the session already does, so the two have to agree.
  if (aParams.Text("aId") != aCtx.playerId) Refuse(kNotAuthorized, "SwitchTags changes only the caller's own tags");
  const auto lRemove = aParams.OptText("aTagToRemove", kMaxKeyLength);
  const std::string lAdd = aParams.Text("aTagToAdd", kMaxKeyLength);
  if (lAdd.empty()) Refuse(kInvalidRequest, "the tag to add is empty");
  // Removing comes before adding: if both name the same tag, the player ends up with it. Removing
  // a tag the player does not have is no error.
  if (lRemove) aCtx.db.Query("DELETE FROM player_tags WHERE player_id = $1 AND tag = $2", {aCtx.playerId, *lRemove});
  aCtx.db.Query("INSERT INTO player_tags (player_id, tag) VALUES ($1, $2) ON CONFLICT DO NOTHING", {aCtx.playerId, lAdd});
  json lTags = json::array();
  // Answers with all of the caller's tags after the change, in their bare form, without the
  // "title." prefix that Profile adds.
  for (const SqlRow& lRow : aCtx.db.Query("SELECT tag FROM player_tags WHERE player_id = $1 ORDER BY tag", {aCtx.playerId}).rows)
    lTags.push_back(lRow[0].value_or(""));
  return {{"tags", std::move(lTags)}};
}

json ScriptPushNotification(Ctx& aCtx, const Req& aParams) {
  const std::string lTarget = aParams.Text("aTargetId");
  // Read with a much wider limit than the real one, so that a message of, say, 300 bytes gets
  // kMessageTooLong from the check below and not the general kInvalidRequest from Req.
  const std::string lMessage = aParams.Text("aMessage", 64 * 1024);
  const std::string lSubject = aParams.OptText("aSubject", 64 * 1024).value_or("");
  if (lMessage.size() > kMaxMessageLength || lSubject.size() > kMaxSubjectLength)
    Refuse(kMessageTooLong, fmt::format("a push's message has at most {} bytes and its subject {}", kMaxMessageLength,
                                        kMaxSubjectLength));
  const auto lMine = SocialIdOfPlayer(aCtx, aCtx.playerId);
  // An unknown target ends up as a player without a social id, so it gets the same kNotFriends
  // answer as a stranger.
  const auto lTheirs = PlayerExists(aCtx.db, lTarget) ? SocialIdOfPlayer(aCtx, lTarget) : std::nullopt;
  // The first two tests have to stay in front, because the friendship query dereferences both
  // optionals.
  if (!lMine || !lTheirs || !AreSocialFriends(aCtx, *lMine, *lTheirs))
    Refuse(kNotFriends, "a push goes only to a social network friend");
  RecordPush(aCtx, lTarget, lSubject, lMessage);
  return {{"sent", true}};
}

json OpExecuteCloudScript(Ctx& aCtx, const Req& aReq) {
  const std::string lName = aReq.Text("functionName", kMaxKeyLength);
  // Static because lP keeps a reference to its JSON. Both sides of the ?: are const json objects
  // that live on, so no temporary arises that the reference would outlast.
  static const json kEmpty = json::object();
  const json* lParams = aReq.OptObject("functionParameter");
  const Req lP(lParams ? *lParams : kEmpty);
  json lResult;
  if (lName == "SwitchTags")
    lResult = ScriptSwitchTags(aCtx, lP);
  else if (lName == "PushNotification")
    lResult = ScriptPushNotification(aCtx, lP);
  else
    Refuse(kCloudScriptNotFound, fmt::format("no server function is called \"{}\"", lName));
  // Comes after the function has run: a refusal leaves by exception before this line, so only
  // calls that succeeded are recorded.
  if (aReq.Bool("generatePlayStreamEvent", false))
    RecordEvent(aCtx, "cloudscript_executed", {{"functionName", lName}, {"functionParameter", lParams ? *lParams : kEmpty}});
  return {{"functionName", lName}, {"functionResult", std::move(lResult)}};
}

json OpWritePlayerEvent(Ctx& aCtx, const Req& aReq) {
  const std::string lName = aReq.Text("eventName", kMaxKeyLength);
  if (lName.empty()) Refuse(kInvalidRequest, "the event name is empty");
  static const json kEmpty = json::object();
  const json* lBody = aReq.OptObject("body");
  // The limit applies to the compact text that dump produces, which is also what gets stored, and
  // not to the text as the client sent it.
  const std::string lText = (lBody ? *lBody : kEmpty).dump();
  if (lText.size() > 64 * 1024) Refuse(kInvalidRequest, "an event's body is over 64 KB");
  return {{"eventId", RecordEvent(aCtx, lName, lBody ? *lBody : kEmpty)}};
}

json OpRegisterPush(Ctx& aCtx, const Req& aReq) {
  const std::string lToken = aReq.Text("deviceToken", 4096);
  if (lToken.empty()) Refuse(kInvalidRequest, "the device token is empty");
  // This word in place of a token cancels the player's registration. Cancelling when there is none
  // succeeds as well.
  if (lToken == "NO_TOKEN") {
    aCtx.db.Query("DELETE FROM push_registrations WHERE player_id = $1", {aCtx.playerId});
    return json::object();
  }
  // A player has one registration, so registering from a second device replaces the first device's
  // token.
  aCtx.db.Query("INSERT INTO push_registrations (player_id, device_token, registered) VALUES ($1, $2, $3) "
                "ON CONFLICT (player_id) DO UPDATE SET device_token = excluded.device_token, registered = excluded.registered",
                {aCtx.playerId, lToken, aCtx.nowIso});
  // The confirmation goes to the caller itself, without a subject, and so needs no friendship
  // check.
  if (aReq.Bool("sendConfirmation", false)) {
    const std::string lMessage = aReq.OptText("confirmationMessage", kMaxMessageLength).value_or("");
    RecordPush(aCtx, aCtx.playerId, "", lMessage);
  }
  return json::object();
}

// ---- shared groups ----

std::string MemberGroup(Ctx& aCtx, const Req& aReq) {
  // The gate of the shared group operations except creation: it returns the group id only when the
  // caller is a member. A group that does not exist and one the caller does not belong to get the
  // same refusal. Call it before any read or write of group data.
  const std::string lGroup = aReq.Text("sharedGroupId");
  if (aCtx.db.Query("SELECT 1 FROM shared_group_members WHERE group_id = $1 AND player_id = $2", {lGroup, aCtx.playerId})
          .Empty())
    Refuse(kSharedGroupNotFound, "no shared group with this id has the caller as a member");
  return lGroup;
}

// The creator is made the first member in the same transaction; without that row MemberGroup would
// keep everybody out, and nobody could add members.
json OpCreateSharedGroup(Ctx& aCtx, const Req&) {
  const std::string lGroup = crypto::RandomHex(12);
  aCtx.db.Query("INSERT INTO shared_groups (group_id, created) VALUES ($1, $2)", {lGroup, aCtx.nowIso});
  aCtx.db.Query("INSERT INTO shared_group_members (group_id, player_id) VALUES ($1, $2)", {lGroup, aCtx.playerId});
  return {{"sharedGroupId", lGroup}};
}

json OpUpdateSharedGroupData(Ctx& aCtx, const Req& aReq) {
  const std::string lGroup = MemberGroup(aCtx, aReq);
  const json& lData = aReq.Object("data");
  if (lData.size() > kMaxKeysPerCall) Refuse(kInvalidRequest, fmt::format("at most {} keys a call", kMaxKeysPerCall));
  // Checks all entries before the first write, with the same limits as OpSetUserData but a single
  // message for whatever is wrong.
  for (const auto& [lKey, lValue] : lData.items())
    if (lKey.empty() || lKey.size() > kMaxKeyLength || HasNul(lKey) || !(lValue.is_string() || lValue.is_null()) ||
        (lValue.is_string() && (lValue.get_ref<const std::string&>().size() > kMaxValueLength ||
                                HasNul(lValue.get_ref<const std::string&>()))))
      Refuse(kInvalidRequest, "shared group data are texts under keys of 1 to 64 bytes");
  // As with user data, null deletes the key and a text replaces the value. There are no
  // permissions here: each member can read and change all keys of the group.
  for (const auto& [lKey, lValue] : lData.items()) {
    if (lValue.is_null())
      aCtx.db.Query("DELETE FROM shared_group_data WHERE group_id = $1 AND data_key = $2", {lGroup, lKey});
    else
      aCtx.db.Query("INSERT INTO shared_group_data (group_id, data_key, value, last_updated) VALUES ($1, $2, $3, $4) "
                    "ON CONFLICT (group_id, data_key) DO UPDATE SET value = excluded.value, last_updated = excluded.last_updated",
                    {lGroup, lKey, lValue.get<std::string>(), aCtx.nowIso});
  }
  return json::object();
}

json OpAddSharedGroupMembers(Ctx& aCtx, const Req& aReq) {
  const std::string lGroup = MemberGroup(aCtx, aReq);
  for (const std::string& lPlayer : aReq.Texts("playerIds", 100)) {
    // One unknown id refuses the whole call, and the members added before it in this loop are
    // rolled back.
    if (!PlayerExists(aCtx.db, lPlayer)) Refuse(kAccountNotFound, "no player has the id " + lPlayer);
    aCtx.db.Query("INSERT INTO shared_group_members (group_id, player_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                  {lGroup, lPlayer});
  }
  return json::object();
}

// Ids that are not members are passed over, and the caller may name itself. The group and its data
// stay even when the last member is gone.
json OpRemoveSharedGroupMembers(Ctx& aCtx, const Req& aReq) {
  const std::string lGroup = MemberGroup(aCtx, aReq);
  for (const std::string& lPlayer : aReq.Texts("playerIds", 100))
    aCtx.db.Query("DELETE FROM shared_group_members WHERE group_id = $1 AND player_id = $2", {lGroup, lPlayer});
  return json::object();
}

json OpGetSharedGroupData(Ctx& aCtx, const Req& aReq) {
  const std::string lGroup = MemberGroup(aCtx, aReq);
  const auto lKeys = aReq.OptTexts("keys", kMaxKeysPerCall, kMaxKeyLength);
  json lData = json::object();
  for (const SqlRow& lRow :
       aCtx.db.Query("SELECT data_key, value, last_updated FROM shared_group_data WHERE group_id = $1 ORDER BY data_key", {lGroup})
           .rows) {
    const std::string lKey = lRow[0].value_or("");
    // An absent "keys" returns all of the group's data; an empty list returns none of it.
    if (lKeys && std::find(lKeys->begin(), lKeys->end(), lKey) == lKeys->end()) continue;
    lData[lKey] = {{"value", lRow[1].value_or("")}, {"lastUpdated", lRow[2].value_or("")}};
  }
  json lAnswer = {{"sharedGroupId", lGroup}, {"data", std::move(lData)}};
  if (aReq.Bool("getMembers", false)) {
    json lMembers = json::array();
    for (const SqlRow& lRow :
         aCtx.db.Query("SELECT player_id FROM shared_group_members WHERE group_id = $1 ORDER BY player_id", {lGroup}).rows)
      lMembers.push_back(lRow[0].value_or(""));
    lAnswer["members"] = std::move(lMembers);
  }
  return lAnswer;
}

// ---- catalogue, inventory, receipts ----

json OpGetCatalogItems(Ctx& aCtx, const Req& aReq) {
  // An unknown version is not refused; it gives an empty catalogue that carries the version asked
  // for.
  const std::string lVersion = aReq.OptText("catalogVersion", kMaxKeyLength).value_or(kDefaultCatalog);
  json lItems = json::array();
  for (const SqlRow& lRow :
       aCtx.db.Query("SELECT item_id, display_name, item_class, currency, price_hundredths, uses FROM catalog_items "
                     "WHERE catalog_version = $1 ORDER BY ordinal",
                     {lVersion}).rows)
    lItems.push_back({{"itemId", lRow[0].value_or("")},
                      {"displayName", lRow[1].value_or("")},
                      {"itemClass", lRow[2].value_or("")},
                      {"price", {{"currency", lRow[3].value_or("")}, {"hundredths", std::stoll(lRow[4].value_or("0"))}}},
                      {"uses", std::stoll(lRow[5].value_or("1"))}});
  return {{"catalogVersion", lVersion}, {"catalog", std::move(lItems)}};
}

// Instances that are used up stay in the table with 0 uses and are filtered out here. The order is
// the one in which GrantItem handed them out.
json OpGetUserInventory(Ctx& aCtx, const Req&) {
  json lItems = json::array();
  for (const SqlRow& lRow :
       aCtx.db.Query("SELECT item_id, item_instance_id, remaining_uses, purchase_date FROM inventory "
                     "WHERE player_id = $1 AND remaining_uses > 0 ORDER BY ordinal",
                     {aCtx.playerId}).rows)
    lItems.push_back({{"itemId", lRow[0].value_or("")},
                      {"itemInstanceId", lRow[1].value_or("")},
                      {"remainingUses", std::stoll(lRow[2].value_or("0"))},
                      {"purchaseDate", lRow[3].value_or("")}});
  return {{"inventory", std::move(lItems)}};
}

json OpConsumeItem(Ctx& aCtx, const Req& aReq) {
  const std::string lInstance = aReq.Text("itemInstanceId");
  const int64_t lCount = aReq.Int("consumeCount", 1, 1000000);
  SqlResult lR = aCtx.db.Query("SELECT remaining_uses FROM inventory WHERE player_id = $1 AND item_instance_id = $2",
                               {aCtx.playerId, lInstance});
  // Another player's instance reads as unknown: its id tells the caller nothing.
  if (lR.Empty()) Refuse(kItemNotFound, "the player has no item instance with this id");
  const int64_t lLeft = lR.Int(0, 0);
  // All or nothing: with 2 uses left, a request for 3 is refused and does not take the 2.
  if (lLeft < lCount) Refuse(kNoRemainingUses, fmt::format("the item instance has {} uses left", lLeft));
  aCtx.db.Query("UPDATE inventory SET remaining_uses = CAST($3 AS BIGINT) WHERE player_id = $1 AND item_instance_id = $2",
                {aCtx.playerId, lInstance, lLeft - lCount});
  // With 5 uses left and 2 consumed, the answer is 3. At 0 the row stays, but OpGetUserInventory
  // no longer lists it.
  return {{"itemInstanceId", lInstance}, {"remainingUses", lLeft - lCount}};
}

// Adds one item instance to a player's inventory. The player's next_instance counter supplies the
// ordinal that sorts the inventory: with the counter at 4, the update sets it to 5 and returns 4
// for this instance.
std::string GrantItem(Ctx& aCtx, const std::string& aPlayerId, const std::string& aItemId, int64_t aUses) {
  SqlResult lN = aCtx.db.Query(
      "UPDATE players SET next_instance = next_instance + 1 WHERE player_id = $1 RETURNING next_instance - 1", {aPlayerId});
  const std::string lInstance = crypto::RandomHex(8);
  aCtx.db.Query("INSERT INTO inventory (player_id, item_instance_id, ordinal, item_id, remaining_uses, purchase_date) "
                "VALUES ($1, $2, CAST($3 AS BIGINT), $4, CAST($5 AS BIGINT), $6)",
                {aPlayerId, lInstance, lN.Empty() ? int64_t{0} : lN.Int(0, 0), aItemId, aUses, aCtx.nowIso});
  return lInstance;
}

// Grants a purchase in a fixed order: signature, form of the receipt, product and price, claim on
// the order id, and only then the item. Any refusal on the way undoes the whole, so a claimed
// order without its item cannot remain.
json OpValidatePurchase(Ctx& aCtx, const Req& aReq) {
  const std::string lCurrency = aReq.Text("currencyCode", 8);
  // In hundredths of the currency, to be compared with the catalogue's price_hundredths.
  const int64_t lPrice = aReq.Int("purchasePrice", 0, std::numeric_limits<uint32_t>::max());
  const std::string lReceipt = aReq.Text("receiptJson", 64 * 1024);
  const std::string lSignature = aReq.Text("signature", 4096);
  const auto lKey = Setting(aCtx.db, "storePublicKey");
  if (!lKey || lKey->empty()) Refuse(kReceiptNotConfigured, "the backend has no store public key set");
  // The signature covers the receipt's exact text, so the text is verified as received, before
  // parsing. The contents read below are those the store signed.
  if (!crypto::VerifySignature(*lKey, lReceipt, lSignature))
    Refuse(kReceiptInvalidSignature, "the receipt's signature is not the store's");
  // The receipt is a JSON text inside a JSON text, so CallText's depth check did not see its inner
  // nesting. A receipt that nests too deep becomes null here and one that does not parse a
  // discarded value; neither is an object, so both are refused on the next line.
  const json lParsed = NestsTooDeep(lReceipt) ? json() : json::parse(lReceipt, nullptr, false);
  if (!lParsed.is_object()) Refuse(kReceiptMalformed, "the receipt is not a JSON object");
  const Req lR(lParsed);
  // The type is tested first because OptText would refuse a wrong type with kInvalidRequest, while
  // a bad receipt is to get kReceiptMalformed. contains has to precede the [] since that must not
  // be used on a const object with a missing key.
  const auto lOrder = lParsed.contains("orderId") && lParsed["orderId"].is_string() ? lR.OptText("orderId", 256) : std::nullopt;
  const auto lProduct =
      lParsed.contains("productId") && lParsed["productId"].is_string() ? lR.OptText("productId", 256) : std::nullopt;
  if (!lOrder || lOrder->empty() || !lProduct || lProduct->empty())
    Refuse(kReceiptMalformed, "the receipt has no order id or product id");
  SqlResult lItem = aCtx.db.Query("SELECT currency, price_hundredths, uses FROM catalog_items "
                                  "WHERE catalog_version = $1 AND item_id = $2",
                                  {std::string(kDefaultCatalog), *lProduct});
  if (lItem.Empty()) Refuse(kReceiptProductMismatch, "the receipt's product is not in the catalogue");
  // The client states the price and currency it showed; both must match the catalogue exactly. The
  // receipt itself is used only for the order and product ids.
  if (lItem.Text(0, 0) != lCurrency || lItem.Int(0, 1) != lPrice)
    Refuse(kReceiptPriceMismatch, "the price or currency differs from the catalogue's");
  // One grant per order, whatever server sees it first: the order id is the receipts table's key.
  const std::string lInstance = crypto::RandomHex(8);
  SqlResult lIns = aCtx.db.Query("INSERT INTO receipts (order_id, player_id, product_id, item_instance_id, granted) "
                                 "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
                                 {*lOrder, aCtx.playerId, *lProduct, lInstance, aCtx.nowIso});
  // No row inserted means that the order id is already taken, no matter by which player. This has
  // to stop the call before GrantItem, or sending a receipt twice would give the item twice.
  if (lIns.changed == 0) Refuse(kReceiptAlreadyGranted, "this receipt was granted already");
  const std::string lGranted = GrantItem(aCtx, aCtx.playerId, *lProduct, lItem.Int(0, 2));
  // The row was claimed with a provisional id, because the claim has to come before the grant. Now
  // it gets the id of the instance that was really handed out.
  aCtx.db.Query("UPDATE receipts SET item_instance_id = $2 WHERE order_id = $1", {*lOrder, lGranted});
  return {{"fulfillments", json::array({{{"itemId", *lProduct}, {"itemInstanceId", lGranted}}})}};
}

// ---- title data, time ----

json OpGetTitleData(Ctx& aCtx, const Req& aReq) {
  const auto lKeys = aReq.OptTexts("keys", kMaxKeysPerCall, kMaxKeyLength);
  json lData = json::object();
  for (const SqlRow& lRow : aCtx.db.Query("SELECT data_key, value FROM title_data ORDER BY data_key").rows) {
    const std::string lKey = lRow[0].value_or("");
    // Keys that do not exist are left out of the answer without an error; no "keys" at all means
    // the whole table.
    if (lKeys && std::find(lKeys->begin(), lKeys->end(), lKey) == lKeys->end()) continue;
    lData[lKey] = lRow[1].value_or("");
  }
  return {{"data", std::move(lData)}};
}

json OpGetServerTime(Ctx& aCtx, const Req&) { return {{"time", aCtx.nowIso}}; }

// ---- the social network's side ----

std::string SocialCaller(Ctx& aCtx, const Req& aReq) { return SocialIdOfToken(aCtx, aReq.Text("accessToken", 256)); }

// Gives an empty name for an unknown user instead of refusing.
std::string SocialName(Ctx& aCtx, const std::string& aSocialId) {
  SqlResult lR = aCtx.db.Query("SELECT name FROM social_accounts WHERE social_id = $1", {aSocialId});
  return lR.Empty() ? std::string() : lR.Text(0, 0);
}

json OpSocialLogin(Ctx& aCtx, const Req& aReq) {
  const std::string lUser = aReq.Text("userId"), lPassword = aReq.Text("password", 256);
  SqlResult lR = aCtx.db.Query("SELECT name, salt, password_hash, iterations FROM social_accounts WHERE social_id = $1",
                               {lUser});
  // The empty test has to come first, since the rest reads the first row. An unknown user and a
  // wrong password share one refusal.
  if (lR.Empty() || !crypto::SameSecret(crypto::PasswordHash(lPassword, lR.Text(0, 1), static_cast<int>(lR.Int(0, 3))),
                                        lR.Text(0, 2)))
    Refuse(kInvalidUsernameOrPassword, "the social network's user or password is incorrect");
  // Only the hash is stored, so the token can be given out just this once. Earlier tokens of the
  // user are left alone, which lets several devices stay logged in.
  const std::string lToken = crypto::RandomHex(32);
  aCtx.db.Query("INSERT INTO social_tokens (token_hash, social_id, created) VALUES ($1, $2, $3)",
                {crypto::Sha256Hex(lToken), lUser, aCtx.nowIso});
  return {{"accessToken", lToken}, {"userId", lUser}, {"name", lR.Text(0, 0)}};
}

// Does not go through SocialCaller, so logging out with an unknown or already deleted token
// succeeds too.
json OpSocialLogout(Ctx& aCtx, const Req& aReq) {
  aCtx.db.Query("DELETE FROM social_tokens WHERE token_hash = $1", {crypto::Sha256Hex(aReq.Text("accessToken", 256))});
  return json::object();
}

// Answers with the picture's address, not its pixels. The size is merely echoed to the client:
// OpSocialPicture draws kPictureSide pixels whatever was asked for here.
json Picture(const std::string& aSocialId, std::string_view aQuery) {
  int lSize = 50;
  const size_t lAt = aQuery.find("height=");
  if (lAt != std::string_view::npos) {
    lSize = 0;
    // The 7 is the length of "height=". Reading stops once the number has reached 10000, so it
    // cannot overflow an int: "height=123456" gives 12345. No digits, or a plain 0, falls back to
    // 50.
    for (size_t i = lAt + 7; i < aQuery.size() && std::isdigit(static_cast<unsigned char>(aQuery[i])) && lSize < 10000; ++i)
      lSize = lSize * 10 + (aQuery[i] - '0');
    if (lSize <= 0) lSize = 50;
  }
  return {{"data", {{"url", std::string(kPicturePrefix) + aSocialId}, {"width", lSize}, {"height", lSize},
                    {"is_silhouette", false}}}};
}

// The picture behind a "social://pictures/ID" address: kPictureSide pixels square, RGB rows from the top,
// a square of the user's own colour (from its id) on a light ground.
constexpr int kPictureSide = 64;
json OpSocialPicture(Ctx& aCtx, const Req& aReq) {
  // Called for its refusal alone: the picture needs a valid access token, but whose it is makes no
  // difference.
  SocialCaller(aCtx, aReq);
  const std::string lUrl = aReq.Text("url", 512);
  if (!lUrl.starts_with(kPicturePrefix)) Refuse(kInvalidAvatarUrl, "the address is not a social network picture");
  const std::string lSocialId = lUrl.substr(kPicturePrefix.size());
  if (aCtx.db.Query("SELECT 1 FROM social_accounts WHERE social_id = $1", {lSocialId}).Empty())
    Refuse(kInvalidAvatarUrl, "the address is not a social network picture");
  const std::string lHash = crypto::Sha256Hex(lSocialId);
  // Reads byte aAt of the hash from its two hex digits, for instance "ff" as 255. The first three
  // bytes serve as red, green and blue, so a user's colour is the same on each call without being
  // stored.
  const auto lByte = [&](size_t aAt) { return static_cast<char>(std::stoi(lHash.substr(aAt * 2, 2), nullptr, 16)); };
  std::string lPixels;
  // 64 * 64 pixels of 3 bytes make 12288 bytes, which become 16384 characters in Base64.
  lPixels.reserve(static_cast<size_t>(kPictureSide * kPictureSide * 3));
  for (int y = 0; y < kPictureSide; ++y)
    for (int x = 0; x < kPictureSide; ++x) {
      // The inner square covers columns and rows 16 to 47, half the side in each direction.
      const bool lInside = x >= kPictureSide / 4 && x < kPictureSide * 3 / 4 && y >= kPictureSide / 4 && y < kPictureSide * 3 / 4;
      for (size_t c = 0; c < 3; ++c) lPixels += lInside ? lByte(c) : static_cast<char>(0xE0);
    }
  return {{"url", lUrl}, {"width", kPictureSide}, {"height", kPictureSide}, {"format", "rgb"},
          {"pixels", crypto::Base64Encode(lPixels)}};
}

json OpSocialGraphGet(Ctx& aCtx, const Req& aReq) {
  // Whoever holds the token is the user called "me" below; the access rules compare with this id.
  const std::string lMe = SocialCaller(aCtx, aReq);
  std::string lPath = aReq.Text("path", 512);
  while (!lPath.empty() && lPath.front() == '/') lPath.erase(0, 1);
  std::string lQuery;
  // The query is cut off before the path is split, so a '/' inside it cannot be taken for a
  // separator. "/me/picture?height=80" comes apart as user "me", edge "picture" and query
  // "height=80".
  if (const size_t lQ = lPath.find('?'); lQ != std::string::npos) {
    lQuery = lPath.substr(lQ + 1);
    lPath.resize(lQ);
  }
  while (!lPath.empty() && lPath.back() == '/') lPath.pop_back();
  const size_t lSlash = lPath.find('/');
  std::string lWho = lPath.substr(0, lSlash);
  // Everything after the first '/' counts as the edge, so a path with a further part, such as
  // "me/friends/x", matches none of the edges below and is refused.
  const std::string lEdge = lSlash == std::string::npos ? "" : lPath.substr(lSlash + 1);
  if (lWho == "me") lWho = lMe;
  if (aCtx.db.Query("SELECT 1 FROM social_accounts WHERE social_id = $1", {lWho}).Empty())
    Refuse(kInvalidRequest, "the graph path names no user");
  if (lEdge.empty()) {
    // Rights depend on the edge: names are for the user and its friends, pictures for any holder
    // of a token, and friend lists and app requests for the user alone. A new edge belongs on the
    // matching side of the check after "picture".
    if (lWho != lMe && !AreSocialFriends(aCtx, lMe, lWho)) Refuse(kNotAuthorized, "only friends see each other's name");
    return {{"id", lWho}, {"name", SocialName(aCtx, lWho)}};
  }
  if (lEdge == "picture") return Picture(lWho, lQuery);
  if (lWho != lMe) Refuse(kNotAuthorized, "only the user reads its own friends and requests");
  if (lEdge == "friends") {
    json lData = json::array();
    for (const SqlRow& lRow :
         aCtx.db.Query("SELECT f.friend_id, a.name FROM social_friends f JOIN social_accounts a ON a.social_id = f.friend_id "
                       "WHERE f.social_id = $1 ORDER BY a.name, f.friend_id",
                       {lMe}).rows)
      lData.push_back({{"id", lRow[0].value_or("")}, {"name", lRow[1].value_or("")}});
    return {{"data", std::move(lData)}};
  }
  if (lEdge == "apprequests") {
    json lData = json::array();
    for (const SqlRow& lRow :
         aCtx.db.Query("SELECT r.request_id, r.from_id, a.name, r.message, r.data, r.title, r.created FROM social_requests r "
                       "JOIN social_accounts a ON a.social_id = r.from_id WHERE r.to_id = $1 ORDER BY r.created, r.request_id",
                       {lMe}).rows)
      lData.push_back({{"id", lRow[0].value_or("")},
                       {"from", {{"id", lRow[1].value_or("")}, {"name", lRow[2].value_or("")}}},
                       {"to", {{"id", lMe}, {"name", SocialName(aCtx, lMe)}}},
                       {"message", lRow[3].value_or("")},
                       {"data", lRow[4].value_or("")},
                       {"title", lRow[5].value_or("")},
                       {"created_time", lRow[6].value_or("")}});
    return {{"data", std::move(lData)}};
  }
  Refuse(kInvalidRequest, "the graph path is not one the social network serves");
}

json OpSocialGraphDelete(Ctx& aCtx, const Req& aReq) {
  const std::string lMe = SocialCaller(aCtx, aReq);
  std::string lPath = aReq.Text("path", 512);
  while (!lPath.empty() && lPath.front() == '/') lPath.erase(0, 1);
  // The path is the full request id, as "apprequests" lists it. The to_id condition lets only the
  // recipient delete a request; somebody else's id looks like an unknown one.
  SqlResult lR = aCtx.db.Query("DELETE FROM social_requests WHERE request_id = $1 AND to_id = $2", {lPath, lMe});
  if (lR.changed == 0) Refuse(kRequestNotFound, "the user has no request with this id");
  return {{"success", true}};
}

json OpSocialAppRequest(Ctx& aCtx, const Req& aReq) {
  const std::string lMe = SocialCaller(aCtx, aReq);
  // Read with wide limits for the same reason as a push's message: a text that is only somewhat
  // too long should get kMessageTooLong.
  const std::string lMessage = aReq.Text("message", 64 * 1024);
  const std::string lData = aReq.OptText("data", 64 * 1024).value_or("");
  const std::string lTitle = aReq.OptText("title", 64 * 1024).value_or("");
  if (lMessage.size() > kMaxMessageLength || lData.size() > kMaxMessageLength || lTitle.size() > kMaxSubjectLength)
    Refuse(kMessageTooLong, "an app request's message and data have at most 256 bytes and its title 64");
  const std::vector<std::string> lTo = aReq.Texts("to", 50);
  if (lTo.empty()) Refuse(kInvalidRequest, "an app request needs a recipient");
  // All recipients are checked before anything is written, and a single one who is not a friend
  // refuses the whole request.
  for (const std::string& lWho : lTo)
    if (!AreSocialFriends(aCtx, lMe, lWho)) Refuse(kNotFriends, "app requests go only to friends");
  const std::string lRequest = crypto::RandomHex(8);
  // Each recipient gets a row of its own, with the shared id plus the recipient's: request "ab12"
  // to user "42" is stored as "ab12_42". So one recipient can delete its row without touching the
  // others', and a recipient listed twice gets one row.
  for (const std::string& lWho : lTo)
    aCtx.db.Query("INSERT INTO social_requests (request_id, from_id, to_id, message, data, title, created) "
                  "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT DO NOTHING",
                  {lRequest + "_" + lWho, lMe, lWho, lMessage, lData, lTitle, aCtx.nowIso});
  return {{"request", lRequest}, {"to", lTo}};
}

struct Operation {
  std::string_view name;
  // A plain function pointer, so each operation must have exactly these two parameters. That is
  // why the two password logins are wrapped below.
  json (*run)(Ctx&, const Req&);
  // Handed to Store::Transaction by Call. Operations marked true may still write through
  // Definition.
  bool mostlyReads = false;  // reads, writing at most a leaderboard's first definition or its reset
};

json OpLoginEmail(Ctx& aCtx, const Req& aReq) { return OpLoginPassword(aCtx, aReq, true); }
json OpLoginUsername(Ctx& aCtx, const Req& aReq) { return OpLoginPassword(aCtx, aReq, false); }

// The size is written out and must match the number of entries: with too few, the rest would be
// filled with an empty name and a null function. CallText also asks IsKnownOperation, and Call
// asks IsOpenOperation, so a new entry has to be made known there too.
const std::array<Operation, 40> kTable = {{
    {"RegisterPlayFabUser", OpRegister},
    {"LoginEmail", OpLoginEmail},
    {"LoginUsername", OpLoginUsername},
    {"LoginWithAndroidDeviceID", OpLoginDevice},
    {"LoginWithFacebook", OpLoginFacebook},
    {"AddUsernamePassword", OpAddUsernamePassword},
    {"LinkAndroidDeviceID", OpLinkDevice},
    {"LinkFacebookAccount", OpLinkFacebook},
    {"UnlinkAndroidDeviceID", OpUnlinkDevice},
    {"UnlinkApple", OpUnlinkApple},
    {"UnlinkFacebookAccount", OpUnlinkFacebook},
    {"UpdateDisplayName", OpUpdateDisplayName},
    {"UpdateAvatar", OpUpdateAvatar},
    {"GetPlayerInfoById", OpGetPlayerInfo, true},
    {"SetUserData", OpSetUserData},
    {"GetUserData", OpGetUserData, true},
    {"UpdatePlayerStatistics", OpUpdateStatistics},
    {"GetLeaderboard", OpGetLeaderboard, true},
    {"GetLeaderboardAroundPlayer", OpGetLeaderboardAround, true},
    {"GetFriends", OpGetFriends, true},
    {"ExecuteCloudScript", OpExecuteCloudScript},
    {"CreateSharedGroup", OpCreateSharedGroup},
    {"UpdateSharedGroupData", OpUpdateSharedGroupData},
    {"AddSharedGroupMembers", OpAddSharedGroupMembers},
    {"RemoveSharedGroupMembers", OpRemoveSharedGroupMembers},
    {"GetSharedGroupData", OpGetSharedGroupData, true},
    {"GetCatalogItems", OpGetCatalogItems, true},
    {"GetUserInventory", OpGetUserInventory, true},
    {"ConsumeInventoryItem", OpConsumeItem},
    {"ValidateGooglePlayPurchase", OpValidatePurchase},
    {"GetTitleData", OpGetTitleData, true},
    {"WritePlayerEvent", OpWritePlayerEvent},
    {"RegisterForAndroidPushNotification", OpRegisterPush},
    {"GetServerTime", OpGetServerTime, true},
    {"social.Login", OpSocialLogin},
    {"social.Logout", OpSocialLogout},
    {"social.GraphGet", OpSocialGraphGet, true},
    {"social.GraphDelete", OpSocialGraphDelete},
    {"social.AppRequest", OpSocialAppRequest},
    {"social.Picture", OpSocialPicture},
}};

// A readable "clock" setting wins, then the wallClock of the options, then the system clock. A
// setting that does not parse is ignored rather than reported. Call applies the same order itself,
// because it reads the clock together with the title id in one query; keep the two alike.
Clock::time_point ServerNow(Connection& aDb, const ServiceOptions& aOptions) {
  if (auto lFixed = Setting(aDb, "clock"))
    if (auto lTime = ParseIsoTime(*lFixed)) return *lTime;
  return aOptions.wallClock ? aOptions.wallClock() : Clock::now();
}

}  // namespace

// Seeding runs here, so unreadable content files or a failing store make construction throw, and
// no service starts half seeded.
Service::Service(std::shared_ptr<Store> aStore, ServiceOptions aOptions)
    : mStore(std::move(aStore)), mOptions(std::move(aOptions)) {
  SeedIfEmpty();
}

Clock::time_point Service::Now() {
  Clock::time_point lNow;
  mStore->Transaction([&](Connection& aDb) { lNow = ServerNow(aDb, mOptions); });
  return lNow;
}

// The entry for raw request text. The size and the operation's name are checked before the body is
// examined, so oversized bodies and unknown operations cost no parsing. Problems found here are
// returned as answers and not thrown.
Answer Service::CallText(std::string_view aOperation, std::string_view aBody, std::string_view aTicket) {
  if (aBody.size() > kMaxRequestBytes)
    return Answer::Fail(kRequestTooLarge, fmt::format("the request is over {} bytes", kMaxRequestBytes));
  if (!IsKnownOperation(aOperation)) return Answer::Fail(kUnknownOperation, "there is no such operation");
  // Done on the raw text, because after parsing the deep tree would already exist.
  if (NestsTooDeep(aBody))
    return Answer::Fail(kInvalidRequest, fmt::format("the request nests deeper than {} levels", kMaxJsonDepth));
  // An empty body counts as {}, so operations without required members can be called without one.
  // With exceptions turned off, a syntax error shows up as a discarded value, which the next line
  // catches.
  json lRequest = aBody.empty() ? json::object() : json::parse(aBody, nullptr, false);
  if (lRequest.is_discarded()) return Answer::Fail(kInvalidRequest, "the request is not JSON");
  if (!lRequest.is_object()) return Answer::Fail(kInvalidRequest, "the request is not a JSON object");
  return Call(aOperation, lRequest, aTicket);
}

Answer Service::Call(std::string_view aOperation, const json& aRequest, std::string_view aTicket) {
  const Operation* lOp = nullptr;
  for (const Operation& lEntry : kTable)
    if (lEntry.name == aOperation) lOp = &lEntry;
  // Repeats at most 64 bytes of the name, so the size of the answer does not depend on what was
  // sent.
  if (!lOp) return Answer::Fail(kUnknownOperation, fmt::format("there is no operation \"{}\"", aOperation.substr(0, 64)));
  if (!aRequest.is_object()) return Answer::Fail(kInvalidRequest, "the request is not a JSON object");
  const bool lOpen = IsOpenOperation(aOperation);
  // Sorts out tickets that cannot be valid without touching the store. Open operations, such as
  // those that obtain a ticket, skip this and the session lookup below.
  if (!lOpen && (aTicket.empty() || aTicket.size() > 128))
    return Answer::Fail(kNotAuthenticated, "the call carries no session ticket");
  json lResult;
  try {
    mStore->Transaction([&](Connection& aDb) {
      // Two statements before the operation's own: the settings it reads, and the caller's session
      // with the account's ban flag.
      Context lCtx{*this, aDb, mOptions.wallClock ? mOptions.wallClock() : Clock::now(), {}, {}, kDefaultTitleId};
      for (const SqlRow& lRow :
           aDb.Query("SELECT setting_key, value FROM settings WHERE setting_key IN ('clock', 'titleId')").rows) {
        if (lRow[0] == "clock") {
          // An unreadable clock leaves the time from the initialisation above in place.
          if (auto lFixed = ParseIsoTime(lRow[1].value_or(""))) lCtx.now = *lFixed;
        } else {
          lCtx.titleId = lRow[1].value_or(kDefaultTitleId);
        }
      }
      // Has to follow the loop, since the "clock" setting may just have replaced now.
      lCtx.nowIso = IsoTime(lCtx.now);
      if (!lOpen) {
        SqlResult lS = aDb.Query("SELECT s.player_id, s.title_id, p.banned FROM sessions s JOIN players p ON "
                                 "p.player_id = s.player_id WHERE s.ticket_hash = $1",
                                 {crypto::Sha256Hex(aTicket)});
        // An unknown ticket and one whose session was deleted, for example by a ban, look the
        // same.
        if (lS.Empty()) Refuse(kNotAuthenticated, "the session ticket is not valid");
        lCtx.playerId = lS.Text(0, 0);
        // The title chosen at login takes precedence over the one in the settings.
        if (!lS.Text(0, 1).empty()) lCtx.titleId = lS.Text(0, 1);
        if (lS.Int(0, 2) != 0) Refuse(kAccountBanned, "the account is banned");
      }
      // Runs inside the transaction with the caller already settled. The operation finds the
      // player in lCtx.playerId, which is empty for open operations until LoginAnswer sets it.
      lResult = lOp->run(lCtx, Req(aRequest));
    }, lOp->mostlyReads);
  } catch (const Refusal& lRefusal) {
    Answer lA;
    lA.error = lRefusal.error;
    return lA;
  } catch (const DatabaseError& lError) {
    // Also covers a commit that fails after the operation has finished: lResult is then dropped
    // and the client sees the failure.
    return Answer::Fail(kInternalError, std::string("the store failed: ") + lError.what());
  } catch (const json::exception& lError) {
    return Answer::Fail(kInvalidRequest, std::string("the request does not read: ") + lError.what());
  }
  return Answer::Ok(std::move(lResult));
}

// ---- seeding and admin ----

namespace {
// A file that cannot be opened gives nullopt, since each content file is optional. One that opens
// but is not valid JSON, or nests too deep, throws, so a damaged file is not mistaken for an
// absent one.
std::optional<json> ReadJsonFile(const std::filesystem::path& aFile) {
  std::ifstream lIn(aFile);
  if (!lIn) return std::nullopt;
  std::stringstream lText;
  lText << lIn.rdbuf();
  if (NestsTooDeep(lText.str())) throw DatabaseError(aFile.string() + " nests deeper than 64 levels", false);
  json lJson = json::parse(lText.str(), nullptr, false);
  if (lJson.is_discarded()) throw DatabaseError(aFile.string() + " is not JSON", false);
  return lJson;
}
}  // namespace

// Reads the three content files into one SeedContent without touching the store. What a file does
// not set keeps the default from SeedContent, and an error names the file and, in lists, the index
// of the entry.
SeedContent ReadSeedContent(const std::filesystem::path& aContentDir) {
  SeedContent lSeed;
  const std::filesystem::path lDir = aContentDir / "Backend";
  // Throws on each call, and the code after a Bad(...) depends on that: it goes on as if the
  // condition had been ruled out.
  auto Bad = [&](const std::string& aFile, const std::string& aWhat) {
    throw DatabaseError((lDir / aFile).string() + ": " + aWhat, false);
  };
  if (auto lBackend = ReadJsonFile(lDir / "Backend.json")) {
    if (!lBackend->is_object()) Bad("Backend.json", "must be an object");
    if (lBackend->contains("titleId")) {
      if (!(*lBackend)["titleId"].is_string()) Bad("Backend.json", "\"titleId\" must be a text");
      lSeed.titleId = (*lBackend)["titleId"].get<std::string>();
    }
    if (lBackend->contains("worstPlayerName")) {
      if (!(*lBackend)["worstPlayerName"].is_string()) Bad("Backend.json", "\"worstPlayerName\" must be a text");
      lSeed.worstPlayerName = (*lBackend)["worstPlayerName"].get<std::string>();
    }
    if (lBackend->contains("leaderboards")) {
      const json& lBoards = (*lBackend)["leaderboards"];
      if (!lBoards.is_array()) Bad("Backend.json", "\"leaderboards\" must be a list");
      for (size_t i = 0; i < lBoards.size(); ++i) {
        const json& lB = lBoards[i];
        // The tests are ordered so that each one makes the next valid: an object first, then the
        // member's presence, then its type, and only then its value.
        if (!lB.is_object() || !lB.contains("statisticName") || !lB["statisticName"].is_string() ||
            !lB.contains("resetInterval") || !lB["resetInterval"].is_string() ||
            !ValidInterval(lB["resetInterval"].get<std::string>()))
          Bad("Backend.json", fmt::format("leaderboards[{}] needs \"statisticName\" and a \"resetInterval\" of Never, "
                                          "Hour, Day, Week or Month", i));
        lSeed.leaderboards.emplace_back(lB["statisticName"].get<std::string>(), lB["resetInterval"].get<std::string>());
      }
    }
  }
  if (auto lTitle = ReadJsonFile(lDir / "TitleData.json")) {
    if (!lTitle->is_object()) Bad("TitleData.json", "must be an object of texts");
    for (const auto& [lKey, lValue] : lTitle->items()) {
      if (!lValue.is_string()) Bad("TitleData.json", fmt::format("the value of \"{}\" must be a text", lKey));
      lSeed.titleData.emplace_back(lKey, lValue.get<std::string>());
    }
  }
  if (auto lCatalog = ReadJsonFile(lDir / "Catalog.json")) {
    if (!lCatalog->is_object() || !lCatalog->contains("items") || !(*lCatalog)["items"].is_array())
      Bad("Catalog.json", "must be an object with a list \"items\"");
    if (lCatalog->contains("catalogVersion")) {
      if (!(*lCatalog)["catalogVersion"].is_string()) Bad("Catalog.json", "\"catalogVersion\" must be a text");
      lSeed.catalogVersion = (*lCatalog)["catalogVersion"].get<std::string>();
    }
    const json& lItems = (*lCatalog)["items"];
    for (size_t i = 0; i < lItems.size(); ++i) {
      const json& lI = lItems[i];
      SeedContent::Item lItem;
      // at throws both for a missing member and, through get, for one of the wrong type, so a
      // single handler covers all of them with one message. "itemClass" and "uses" may be missing
      // and default to an empty text and 1.
      try {
        lItem.itemId = lI.at("itemId").get<std::string>();
        lItem.displayName = lI.at("displayName").get<std::string>();
        lItem.itemClass = lI.value("itemClass", std::string());
        lItem.currency = lI.at("currency").get<std::string>();
        lItem.priceHundredths = lI.at("priceHundredths").get<int64_t>();
        lItem.uses = lI.value("uses", int64_t{1});
      } catch (const json::exception&) {
        Bad("Catalog.json", fmt::format("items[{}] needs the texts \"itemId\", \"displayName\", \"currency\" and the "
                                        "whole number \"priceHundredths\"", i));
      }
      if (lItem.itemId.empty() || lItem.priceHundredths < 0 || lItem.uses < 1)
        Bad("Catalog.json", fmt::format("items[{}] has an empty id, a negative price or fewer than 1 use", i));
      lSeed.items.push_back(std::move(lItem));
    }
  }
  return lSeed;
}

// Fills a new store from the content files once; later starts find the "seeded" setting and leave
// the store as it is. Editing the files afterwards therefore does not change a store that has been
// seeded.
void Service::SeedIfEmpty() {
  if (mOptions.contentDir.empty()) return;
  // Read before the transaction begins, so a mistake in a file throws before anything is written.
  // It also happens on starts that then find the store already seeded.
  const SeedContent lSeed = ReadSeedContent(mOptions.contentDir);
  mStore->Transaction([&](Connection& aDb) {
    // The first server to start seeds; one that starts at the same time waits here and then finds it done.
    SqlResult lClaim = aDb.Query("INSERT INTO settings (setting_key, value) VALUES ('seeded', $1) ON CONFLICT DO NOTHING",
                                 {IsoTime(ServerNow(aDb, mOptions))});
    // The marker is written in the same transaction as the content. If a later step fails, the
    // marker is rolled back as well, and the next start tries again.
    if (lClaim.changed == 0) return;
    // CreatePlayer and AddWorstPlayerRow work on a Context, so seeding builds one without a
    // caller.
    Context lCtx{*this, aDb, ServerNow(aDb, mOptions), {}, {}, lSeed.titleId};
    lCtx.nowIso = IsoTime(lCtx.now);
    PutSetting(aDb, "titleId", lSeed.titleId);
    for (const auto& [lKey, lValue] : lSeed.titleData)
      aDb.Query("INSERT INTO title_data (data_key, value) VALUES ($1, $2) ON CONFLICT (data_key) DO UPDATE SET value = "
                "excluded.value",
                {lKey, lValue});
    // Numbers the items in file order, which is the order OpGetCatalogItems returns them in.
    int64_t lOrdinal = 0;
    for (const SeedContent::Item& lItem : lSeed.items)
      aDb.Query("INSERT INTO catalog_items (catalog_version, item_id, ordinal, display_name, item_class, currency, "
                "price_hundredths, uses) VALUES ($1, $2, CAST($3 AS BIGINT), $4, $5, $6, CAST($7 AS BIGINT), "
                "CAST($8 AS BIGINT)) ON CONFLICT DO NOTHING",
                {lSeed.catalogVersion, lItem.itemId, lOrdinal++, lItem.displayName, lItem.itemClass, lItem.currency,
                 lItem.priceHundredths, lItem.uses});
    // The worst player: one fixed account at the bottom of every league board.
    const std::string lWorst = CreatePlayer(lCtx, lSeed.worstPlayerName);
    // Has to come after the title data, so that it replaces an entry of the same name from the
    // file, and before the leaderboards, because AddWorstPlayerRow looks the id up here.
    aDb.Query("INSERT INTO title_data (data_key, value) VALUES ('worstPlayerId', $1) ON CONFLICT (data_key) DO UPDATE SET "
              "value = excluded.value",
              {lWorst});
    // The interval has to be stored now: a statistic that Definition creates on first use never
    // resets. The first reset is counted from the time of seeding.
    for (const auto& [lName, lInterval] : lSeed.leaderboards) {
      const auto lNext = NextReset(lInterval, lCtx.now);
      aDb.Query("INSERT INTO statistic_definitions (name, version, reset_interval, next_reset) VALUES ($1, 0, $2, $3) "
                "ON CONFLICT DO NOTHING",
                {lName, lInterval, lNext ? SqlValue(IsoTime(*lNext)) : SqlValue(nullptr)});
      AddWorstPlayerRow(lCtx, lName, 0);
    }
  });
}

// ---- admin ----

namespace {
ServiceOptions AdminOptions(int aPasswordIterations) {
  ServiceOptions lOptions;
  lOptions.passwordIterations = aPasswordIterations;
  return lOptions;
}
}  // namespace

// Makes and owns a Service for use without a running one; only the password iterations are passed
// on, and the other options keep their defaults.
Admin::Admin(std::shared_ptr<Store> aStore, int aPasswordIterations)
    : mService(std::make_unique<Service>(std::move(aStore), AdminOptions(aPasswordIterations))) {}
// Works on a Service that belongs to somebody else and must outlive this object.
Admin::Admin(Service& aService) : mBorrowed(&aService) {}
Admin::~Admin() = default;

Service& Admin::S() { return mBorrowed ? *mBorrowed : *mService; }

// Runs one admin action as one transaction, without a ticket or a ban check. The Context has an
// empty playerId, so helpers that act on the caller are of no use here; those that take a player
// id are. An exception thrown by aWork leaves the transaction and reaches the admin's caller.
void Admin::Run(const std::function<void(Service::Context&)>& aWork) {
  S().GetStore().Transaction([&](Connection& aDb) {
    Service::Context lCtx{S(), aDb, ServerNow(aDb, S().Options()), {}, {}, kDefaultTitleId};
    lCtx.nowIso = IsoTime(lCtx.now);
    aWork(lCtx);
  });
}

// Creates an account with whichever of the three parts are not empty, and returns the new player's
// id. All checks come before the first insert, and an identity that already has an owner is
// refused, not moved.
std::string Admin::SeedAccount(const std::string& aDeviceId, const std::string& aDisplayName,
                               const std::string& aSocialId) {
  std::string lPlayer;
  try {
    Run([&](Ctx& aCtx) {
      if (!aDisplayName.empty() && !ValidDisplayName(aDisplayName))
        Refuse(kInvalidDisplayName, "a display name has 3 to 25 letters, digits, spaces, '_', '-' or '.'");
      if (!aDeviceId.empty() && IdentityOwner(aCtx, "android", IdentityHash("android", aDeviceId)))
        Refuse(kLinkedIdentifierAlreadyClaimed, "the device id belongs to an account already");
      if (!aSocialId.empty() && IdentityOwner(aCtx, "facebook", IdentityHash("facebook", aSocialId)))
        Refuse(kLinkedAccountAlreadyClaimed, "the social id belongs to an account already");
      if (!aSocialId.empty() && aCtx.db.Query("SELECT 1 FROM social_accounts WHERE social_id = $1", {aSocialId}).Empty())
        Refuse(kAccountNotFound, "the social network has no user " + aSocialId);
      lPlayer = CreatePlayer(aCtx, aDisplayName.empty() ? std::nullopt : std::optional(aDisplayName));
      if (!aDeviceId.empty())
        aCtx.db.Query("INSERT INTO identities (kind, key_hash, player_id) VALUES ('android', $1, $2)",
                      {IdentityHash("android", aDeviceId), lPlayer});
      if (!aSocialId.empty())
        aCtx.db.Query("INSERT INTO identities (kind, key_hash, player_id, platform_user_id) VALUES ('facebook', $1, $2, $3)",
                      {IdentityHash("facebook", aSocialId), lPlayer, aSocialId});
    });
  } catch (const Refusal& lR) {
    // Refusal is known only inside this source file, so the message is passed on in the type that
    // callers of Admin can catch.
    throw AdminError(lR.error.message);
  }
  return lPlayer;
}

void Admin::SeedSocialAccount(const std::string& aSocialId, const std::string& aName, const std::string& aPassword) {
  // OpSocialGraphGet splits its path at '/' and '?', so an id with one of these could not be
  // addressed there. The length is the default that Req::Text allows for ids.
  if (aSocialId.empty() || aSocialId.size() > kMaxIdLength || aSocialId.find_first_of("/?#& ") != std::string::npos)
    throw AdminError("a social id is 1 to 128 characters without '/', '?', '#', '&' or spaces");
  if (aPassword.size() < 6) throw AdminError("a social password has at least 6 characters");
  Run([&](Ctx& aCtx) {
    // Seeding an id that exists already replaces its name and password, with a new salt and the
    // current iteration count.
    const std::string lSalt = crypto::RandomHex(16);
    const int lIterations = S().Options().passwordIterations;
    aCtx.db.Query("INSERT INTO social_accounts (social_id, name, salt, password_hash, iterations) "
                  "VALUES ($1, $2, $3, $4, CAST($5 AS INTEGER)) ON CONFLICT (social_id) DO UPDATE SET name = excluded.name, "
                  "salt = excluded.salt, password_hash = excluded.password_hash, iterations = excluded.iterations",
                  {aSocialId, aName, lSalt, crypto::PasswordHash(aPassword, lSalt, lIterations),
                   static_cast<int64_t>(lIterations)});
  });
}

void Admin::MakeSocialFriends(const std::string& aA, const std::string& aB) {
  if (aA == aB) throw AdminError("a user cannot be its own friend");
  Run([&](Ctx& aCtx) {
    for (const std::string* lWho : {&aA, &aB})
      if (aCtx.db.Query("SELECT 1 FROM social_accounts WHERE social_id = $1", {*lWho}).Empty())
        throw AdminError("the social network has no user " + *lWho);
    // Both directions are stored, because the friend queries look from one side only. Making the
    // same pair friends twice changes nothing.
    aCtx.db.Query("INSERT INTO social_friends (social_id, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {aA, aB});
    aCtx.db.Query("INSERT INTO social_friends (social_id, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {aB, aA});
  });
}

void Admin::SetScore(const std::string& aPlayerId, const std::string& aStatistic, int64_t aValue) {
  if (aStatistic.empty() || aStatistic.size() > kMaxKeyLength) throw AdminError("a statistic name has 1 to 64 characters");
  // The same range that OpUpdateStatistics accepts: the smallest 32-bit number is left to the
  // worst player.
  if (aValue <= std::numeric_limits<int32_t>::min() || aValue > std::numeric_limits<int32_t>::max())
    throw AdminError("a score is a 32-bit whole number");
  Run([&](Ctx& aCtx) {
    // AdminError passes through Run unchanged, so no translation is needed as in SeedAccount.
    if (!PlayerExists(aCtx.db, aPlayerId)) throw AdminError("no player has the id " + aPlayerId);
    SetStatistic(aCtx, aPlayerId, aStatistic, aValue);
  });
}

// Starts a new version at once and keeps the old scores under the old number. next_reset is not
// touched, so the regular schedule goes on. From version 3 the board moves to 4; if a timed reset
// was due as well, Definition first goes to 4 and this then to 5.
void Admin::ResetStatistic(const std::string& aStatistic) {
  Run([&](Ctx& aCtx) {
    const StatDef lDef = Definition(aCtx, aStatistic);
    aCtx.db.Query("UPDATE statistic_definitions SET version = CAST($2 AS BIGINT) WHERE name = $1",
                  {aStatistic, lDef.version + 1});
    AddWorstPlayerRow(aCtx, aStatistic, lDef.version + 1);
  });
}

void Admin::SetBanned(const std::string& aPlayerId, bool aBanned) {
  Run([&](Ctx& aCtx) {
    SqlResult lR = aCtx.db.Query("UPDATE players SET banned = CAST($2 AS INTEGER) WHERE player_id = $1",
                                 {aPlayerId, int64_t{aBanned ? 1 : 0}});
    // The update doubles as the check that the player exists: no row changed means an unknown id.
    if (lR.changed == 0) throw AdminError("no player has the id " + aPlayerId);
    // Ends the player's sessions, so its old tickets are refused as invalid from the next call on.
    // Lifting the ban does not bring them back; the player has to log in again.
    if (aBanned) aCtx.db.Query("DELETE FROM sessions WHERE player_id = $1", {aPlayerId});
  });
}

void Admin::SetTitleData(const std::string& aKey, const std::optional<std::string>& aValue) {
  if (aKey.empty() || aKey.size() > kMaxKeyLength) throw AdminError("a title-data key has 1 to 64 characters");
  Run([&](Ctx& aCtx) {
    // nullopt deletes the entry, and deleting a missing one is no error; an empty text is stored
    // as a value.
    if (aValue)
      aCtx.db.Query("INSERT INTO title_data (data_key, value) VALUES ($1, $2) ON CONFLICT (data_key) DO UPDATE SET "
                    "value = excluded.value",
                    {aKey, *aValue});
    else
      aCtx.db.Query("DELETE FROM title_data WHERE data_key = $1", {aKey});
  });
}

void Admin::SetClock(const std::optional<std::string>& aIsoTime) {
  // Checked here because ServerNow silently ignores a clock it cannot read, and the mistake would
  // go unnoticed.
  if (aIsoTime && !ParseIsoTime(*aIsoTime))
    throw AdminError("the clock takes a UTC time such as 2026-12-26T09:30:21Z");
  Run([&](Ctx& aCtx) {
    // Stored in normal form: "2026-12-26 09:30:21.5" becomes "2026-12-26T09:30:21Z". Time then
    // stands still at that moment for all servers on this store, and timed resets wait until the
    // clock is set further on or removed.
    if (aIsoTime)
      PutSetting(aCtx.db, "clock", IsoTime(*ParseIsoTime(*aIsoTime)));
    else
      aCtx.db.Query("DELETE FROM settings WHERE setting_key = 'clock'");
  });
}

void Admin::SetStorePublicKey(const std::string& aBase64) {
  const auto lDer = crypto::Base64Decode(aBase64);
  if (!lDer) throw AdminError("the store's public key must be Base64 text of its X.509 form");
  // A key that cannot check anything is refused now rather than at the first purchase.
  if (!lDer || !crypto::IsRsaPublicKey(aBase64)) throw AdminError("the store's public key is not an RSA public key");
  Run([&](Ctx& aCtx) { PutSetting(aCtx.db, "storePublicKey", aBase64); });
}

// Gives each recorded push as "sender|subject|message", oldest first. Pushes of the same second
// are ordered by their random id, so their order among themselves carries no meaning.
std::vector<std::string> Admin::PushesFor(const std::string& aPlayerId) {
  std::vector<std::string> lOut;
  Run([&](Ctx& aCtx) {
    for (const SqlRow& lRow :
         aCtx.db.Query("SELECT sender_id, subject, message FROM pushes WHERE player_id = $1 ORDER BY sent, push_id", {aPlayerId})
             .rows)
      lOut.push_back(lRow[0].value_or("") + "|" + lRow[1].value_or("") + "|" + lRow[2].value_or(""));
  });
  return lOut;
}

int64_t Admin::CountRows(const std::string& aTable, const std::string& aPlayerId) {
  const auto& lTables = SchemaTables();
  // A table name cannot be a query parameter and is joined into the SQL text, so only names from
  // the schema's own list get past this line.
  if (std::find(lTables.begin(), lTables.end(), aTable) == lTables.end()) throw AdminError("no table " + aTable);
  int64_t lCount = 0;
  Run([&](Ctx& aCtx) {
    // An empty aPlayerId counts the whole table. With an id, the table must have a player_id
    // column, otherwise the query fails.
    lCount = aPlayerId.empty() ? aCtx.db.Query("SELECT COUNT(*) FROM " + aTable).Int(0, 0)
                               : aCtx.db.Query("SELECT COUNT(*) FROM " + aTable + " WHERE player_id = $1", {aPlayerId}).Int(0, 0);
  });
  return lCount;
}

}  // namespace backend
