#pragma once
// The player's records of the lives sent to and asked from social friends during the last day, and of
// the friends' requests whose lives the player claimed: the save's "requestDataJson".
//
//   {"livesSent":[{"id":"bea-social","creationDate":"12/26/2026 9:30:21 PM"}],"livesAsked":[...],
//    "livesClaimed":[{"id":"REQUEST_ID","creationDate":"..."}]}
//
// livesSent and livesAsked hold friends' social ids; livesClaimed holds request ids. Each kind has a
// lookup by id, empty until Initialize runs; Initialize drops the records one day old or older (by the
// server clock) and indexes the first record of each id (a later one with the same id stays in its
// list unindexed).
//
// Choices:
// - creationDate is the save's time-stamp text of the server clock's UTC time ("12/26/2026 9:30:21 PM",
//   the same whatever the device's language). It is read back with the lenient parse (that form or ISO
//   8601) and, for saves whose dates the device's language wrote, the day-first forms "26.12.2026
//   21:30:21" and "26/12/2026 21:30:21" when the day is above 12 (else the text is read month first).
//   A date that reads as none of these counts as the earliest date-time: the record is a day old.
// - livesClaimed: a claim is recorded before its request is deleted on the backend and the life
//   granted, so a request whose delete failed cannot be claimed again. A save without the member reads
//   with no claims.
// - An entry that does not read (not an object, "id" or "creationDate" not a text, an empty id) is left
//   out with one line in the notes; a list member that is not a list refuses the whole record.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/SavedRecordReader.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

class AppRequestData {
 public:
  AppRequestData() = default;
  AppRequestData(std::string aId, std::string aCreationDate) : id(std::move(aId)), creationDate(std::move(aCreationDate)) {}
  const std::string& ID() const { return id; }
  const std::string& CreationDate() const { return creationDate; }

  // The text form of a record's date, and its reading (nullopt when it reads as no date).
  static std::string DateText(DateTime aUtc);
  static std::optional<DateTime> ReadDate(std::string_view aText);

  std::string id;            // a friend's social id (sent, asked) or a request id (claimed)
  std::string creationDate;  // server time when the record was made, DateText
};

class FriendSaveData {
 public:
  enum class AppRequestType { LIVES_SENT = 0, LIVES_ASKED = 1, LIVES_CLAIMED = 2 };

  FriendSaveData() { BindKinds(); }
  // A copy carries the records (and rebuilds the kind maps) but none of the listeners.
  FriendSaveData(const FriendSaveData& aOther);

  // The save's reader form (SavedRecordReader.h).
  static std::shared_ptr<FriendSaveData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                  SavedRecord::Notes* aNotes = nullptr);
  std::string ToJson() const;

  // Drops the records one day old or older and rebuilds the lookups from the lists. Raises nothing.
  void Initialize();
  // Adds a record of a kind unless the kind's lookup holds its id; raises OnDataChanged when added.
  void AddRequest(const AppRequestData& aRecord, AppRequestType aKind);
  // The indexed record of that kind for the id; null when there is none (always before Initialize).
  const AppRequestData* GetRequest(const std::string& aId, AppRequestType aKind) const;

  const std::vector<AppRequestData>& List(AppRequestType aKind) const { return *requestListTypes.at(aKind); }
  Event<>& OnDataChanged() { return onDataChanged; }

 private:
  void BindKinds();

  std::vector<AppRequestData> livesSent;
  std::vector<AppRequestData> livesAsked;
  std::vector<AppRequestData> livesClaimed;
  std::map<std::string, AppRequestData> sentDict;
  std::map<std::string, AppRequestData> askedDict;
  std::map<std::string, AppRequestData> claimedDict;
  std::map<AppRequestType, std::map<std::string, AppRequestData>*> requestTypes;
  std::map<AppRequestType, std::vector<AppRequestData>*> requestListTypes;
  Event<> onDataChanged;

 public:
  // The kinds in the order Initialize walks them.
  static constexpr AppRequestType kKinds[] = {AppRequestType::LIVES_SENT, AppRequestType::LIVES_ASKED,
                                              AppRequestType::LIVES_CLAIMED};
  FriendSaveData& operator=(const FriendSaveData&) = delete;
};
