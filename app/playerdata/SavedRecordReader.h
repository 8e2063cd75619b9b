#pragma once
// Reading one record embedded in the save (a "...Json" part of the save file), entry by entry: a record
// that is a list or a map of entries (buildings, totems and plots, calendar progress, step counts)
// loads every entry it can read and leaves out the ones it cannot, each with one line naming the
// list, the entry and the member. A record that cannot be read at all (not a JSON object, or a member
// of the record itself of the wrong kind) is refused as a whole; the player data then takes it from
// the last save that loaded whole, or starts it new (PersistentGameData::LoadData).
//
// Every record's reader has the same form, and a record yet to be written follows it:
//
//   static std::shared_ptr<R> FromJson(std::string_view aText, std::string* aError = nullptr,
//                                      SavedRecord::Notes* aNotes = nullptr);
//
//   - an empty text gives a new record;
//   - SavedRecord::ParseObject for the text, then SavedRecord::ReadMember for the record's own members
//     (a failure refuses the whole record: null, aError set);
//   - SavedRecord::ReadList for each list of entries, naming the member that identifies an entry
//     ("taskObjectId", "loginId", ...). An entry that does not read is left out with its line in
//     aNotes; a value that reads but is out of its range is checked in the entry reader given to
//     ReadList: Entry::ReadAs notes the nearest valid value, throwing Json::MemberError leaves the
//     entry out. An entry whose key repeats an earlier one's is left out the same way.
//   - PersistentGameData::LoadData then loads the part through its setter; a new part also gets its
//     line in LoadParts (PersistentGameData.Save.cpp), which gives it the last-good and new-record
//     fallback with no more code.
//
// The lines in aNotes name no file: the player data prefixes the file and the part when it logs them:
//   Save file .../savefile.gls, part "taskObjectDataJson": entries[1] ("3f2a..."), member "skinId":
//   a whole number expected, found "0"; the entry is left out
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/Json.h"

namespace SavedRecord {

// The lines one read gave, one per entry left out or value put right.
using Notes = std::vector<std::string>;

// One entry of a list being read.
struct Entry {
  std::string list;   // the list member, "entries"
  size_t index = 0;   // its place in the saved list
  std::string key;    // the text of its identifying member, empty when it has none
  Notes* notes = nullptr;

  // "entries[2] ("3f2a...")".
  std::string Name() const {
    return key.empty() ? fmt::format("{}[{}]", list, index) : fmt::format("{}[{}] (\"{}\")", list, index, key);
  }
  // A member whose value is out of range and is read as the nearest valid one: one line.
  void ReadAs(std::string_view aMember, std::string_view aWhy, std::string_view aValue) const {
    if (notes) notes->push_back(fmt::format("{}, member \"{}\": {}; read as {}", Name(), aMember, aWhy, aValue));
  }
};

// The text as a JSON object; nullopt (aError set) when it is not JSON or not an object.
inline std::optional<OrderedJson> ParseObject(std::string_view aText, std::string* aError) {
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (lJson && !lJson->is_object()) {
    lJson.reset();
    lError = "not a JSON object";
  }
  if (!lJson && aError) *aError = lError;
  return lJson;
}

// A member of the record itself, read strictly (Json::ReadValue): absent or null keeps aOut; any other
// kind than asked is false with aError naming the member.
template <typename T>
bool ReadMember(const OrderedJson& aObject, const char* aName, T& aOut, std::string* aError) {
  auto lIt = aObject.find(aName);
  if (lIt == aObject.end() || lIt->is_null()) return true;
  try {
    Json::ReadValue(*lIt, aOut);
    return true;
  } catch (const Json::MemberError& lEx) {
    if (aError) *aError = lEx.Within(aName).what();
    return false;
  } catch (const nlohmann::json::exception& lEx) {
    if (aError) *aError = Json::MemberError(aName, lEx.what()).what();
    return false;
  }
}

// Reads an entry with its own from_json (Json::ReadValue).
struct PlainEntry {
  template <typename T>
  void operator()(const OrderedJson& aJson, T& aOut, const Entry&) const {
    Json::ReadValue(aJson, aOut);
  }
};

// Reads the list member aName entry by entry into aOut (appended). Absent or null: nothing is read
// (true). Not a list: false with aError set (the record cannot be read). An entry that aRead refuses
// (it throws Json::MemberError or a JSON exception) is left out with one line in aNotes naming the
// entry and the member; so is an entry whose key (the text member aKeyMember, when given; the text
// itself in a list of texts) repeats an earlier entry's: the first one read counts. aRead (json, out,
// entry) runs only for an entry whose key is new; it may check values and note fixes.
template <typename T, typename Read = PlainEntry>
bool ReadList(const OrderedJson& aObject, const char* aName, std::vector<T>& aOut, Notes* aNotes, std::string* aError,
              const char* aKeyMember = nullptr, Read aRead = {}) {
  auto lIt = aObject.find(aName);
  if (lIt == aObject.end() || lIt->is_null()) return true;
  if (!lIt->is_array()) {
    if (aError) *aError = Json::MemberError(aName, "a list expected").what();
    return false;
  }
  std::set<std::string> lKeys;
  for (size_t i = 0; i < lIt->size(); ++i) {
    const OrderedJson& lJson = (*lIt)[i];
    Entry lEntry{aName, i, {}, aNotes};
    if (aKeyMember && lJson.is_object())
      if (auto lKey = lJson.find(aKeyMember); lKey != lJson.end() && lKey->is_string()) lEntry.key = lKey->get<std::string>();
    if (!aKeyMember && lJson.is_string()) lEntry.key = lJson.get<std::string>();
    // aWhy starts with ", member ..." or ": ...".
    auto lLeftOut = [&](const std::string& aWhy) {
      if (aNotes) aNotes->push_back(fmt::format("{}{}; the entry is left out", lEntry.Name(), aWhy));
    };
    auto lMember = [](std::string_view aMember, std::string_view aWhy) {
      return fmt::format(", member \"{}\": {}", aMember, aWhy);
    };
    const bool lKeyed = aKeyMember || lJson.is_string();
    if (lKeyed && !lEntry.key.empty() && lKeys.contains(lEntry.key)) {
      lLeftOut(aKeyMember ? lMember(aKeyMember, "repeats an earlier entry") : std::string(": repeats an earlier entry"));
      continue;
    }
    T lItem{};
    try {
      aRead(lJson, lItem, lEntry);
    } catch (const Json::MemberError& lEx) {
      lLeftOut(lEx.Path().empty() ? ": " + lEx.Reason() : lMember(lEx.Path(), lEx.Reason()));
      continue;
    } catch (const nlohmann::json::exception& lEx) {
      lLeftOut(std::string(": ") + lEx.what());
      continue;
    }
    // An entry without its key (or with an empty one) cannot be told from another: left out.
    if (aKeyMember && lEntry.key.empty()) {
      lLeftOut(lMember(aKeyMember, "missing or empty"));
      continue;
    }
    if (lKeyed) lKeys.insert(lEntry.key);
    aOut.push_back(std::move(lItem));
  }
  return true;
}

}  // namespace SavedRecord
