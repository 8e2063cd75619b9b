// The friend request records ("requestDataJson"): a day's age by the server clock, the first record of
// an id indexed, nothing found before Initialize, the saved text and its reading (claims, old dates,
// entries that do not read).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/FriendSaveData.h"
#include "support/TestWorld.h"

namespace {

using Kind = FriendSaveData::AppRequestType;

class FriendRecords : public EngineFixture {
 protected:
  // The fixture's clock stands at 12/26/2026 12:00:00 PM (UTC), the server clock with it.
  static std::string Ago(double aSeconds) { return AppRequestData::DateText(TestWorld::kStartTime.AddSeconds(-aSeconds)); }
  // Reads the list in its stored order and not the index, so a repeated id shows up twice.
  static std::vector<std::string> Ids(const FriendSaveData& aData, Kind aKind) {
    std::vector<std::string> lIds;
    for (const AppRequestData& lRecord : aData.List(aKind)) lIds.push_back(lRecord.ID());
    return lIds;
  }
};

constexpr double kDay = 24 * 3600;

TEST_F(FriendRecords, InitializeDropsRecordsADayOldOrOlderAndIndexesTheFirstOfAnId) {
  // The ages sit on both sides of the limit: 86400 seconds is dropped and 86399 is kept, so a
  // record must be younger than a full day. The id "young" stands twice among the sent records and
  // once among the asks.
  const std::string lText = "{\"livesSent\":[{\"id\":\"old\",\"creationDate\":\"" + Ago(kDay) + "\"},"
                            "{\"id\":\"older\",\"creationDate\":\"" + Ago(2 * kDay) + "\"},"
                            "{\"id\":\"young\",\"creationDate\":\"" + Ago(kDay - 1) + "\"},"
                            "{\"id\":\"young\",\"creationDate\":\"" + Ago(10) + "\"}],"
                            "\"livesAsked\":[{\"id\":\"young\",\"creationDate\":\"" + Ago(5) + "\"}],"
                            "\"livesClaimed\":[{\"id\":\"REQ_1\",\"creationDate\":\"" + Ago(kDay + 1) + "\"}]}";
  std::string lError;
  std::shared_ptr<FriendSaveData> lData = FriendSaveData::FromJson(lText, &lError);
  ASSERT_TRUE(lData) << lError;
  EXPECT_EQ(lData->GetRequest("young", Kind::LIVES_SENT), nullptr) << "nothing is found before Initialize";
  // Reading alone drops nothing; the four records are still there whatever their age.
  EXPECT_EQ(Ids(*lData, Kind::LIVES_SENT), (std::vector<std::string>{"old", "older", "young", "young"}));

  // Does both steps: removes the aged records and builds the index that GetRequest looks in.
  lData->Initialize();
  EXPECT_EQ(Ids(*lData, Kind::LIVES_SENT), (std::vector<std::string>{"young", "young"}))
      << "a day old and older go, a second younger stays; the repeated id stays unindexed";
  const AppRequestData* lYoung = lData->GetRequest("young", Kind::LIVES_SENT);
  ASSERT_NE(lYoung, nullptr);
  EXPECT_EQ(lYoung->CreationDate(), Ago(kDay - 1)) << "the first record of the id is the one indexed";
  // Lookups are separate for each kind, so the same id can stand in two lists.
  EXPECT_NE(lData->GetRequest("young", Kind::LIVES_ASKED), nullptr) << "one send and one ask per friend";
  EXPECT_EQ(lData->GetRequest("old", Kind::LIVES_SENT), nullptr);
  // Claims age like the other two kinds: this one was a day and a second old.
  EXPECT_TRUE(lData->List(Kind::LIVES_CLAIMED).empty());
}

TEST_F(FriendRecords, AnAddedRecordIsSavedAtTheEndOfItsListAndFoundAgainAfterReading) {
  FriendSaveData lData;
  int lChanges = 0;
  EventConnection lListen = lData.OnDataChanged().Connect([&] { ++lChanges; });
  lData.AddRequest({"bea", Ago(60)}, Kind::LIVES_SENT);
  lData.AddRequest({"bea", Ago(30)}, Kind::LIVES_SENT);  // already indexed: ignored
  lData.AddRequest({"cal", Ago(20)}, Kind::LIVES_SENT);
  lData.AddRequest({"REQ_9", Ago(10)}, Kind::LIVES_CLAIMED);
  // Four calls, three changes: the ignored repeat does not raise the event.
  EXPECT_EQ(lChanges, 3);
  const std::string lSaved = lData.ToJson();
  // The dates show which record won: Ago(60) is 11:59:00 AM, while the ignored second one would
  // have read 11:59:30 AM.
  EXPECT_EQ(lSaved, "{\"livesSent\":[{\"id\":\"bea\",\"creationDate\":\"12/26/2026 11:59:00 AM\"},"
                    "{\"id\":\"cal\",\"creationDate\":\"12/26/2026 11:59:40 AM\"}],\"livesAsked\":[],"
                    "\"livesClaimed\":[{\"id\":\"REQ_9\",\"creationDate\":\"12/26/2026 11:59:50 AM\"}]}");
  std::shared_ptr<FriendSaveData> lRead = FriendSaveData::FromJson(lSaved);
  ASSERT_TRUE(lRead);
  // FromJson fills only the lists; without this call both lookups below would return null.
  lRead->Initialize();
  EXPECT_NE(lRead->GetRequest("cal", Kind::LIVES_SENT), nullptr);
  EXPECT_NE(lRead->GetRequest("REQ_9", Kind::LIVES_CLAIMED), nullptr);
}

TEST_F(FriendRecords, SavesWithoutClaimsOrWithOtherLanguagesDatesStillLoad) {
  struct Case {
    const char* date;
    bool kept;  // younger than a day at 12/26/2026 12:00 PM
  };
  // From 9:30:21 to noon is 2 h 29 min 39 s, well inside the day, so those rows are kept as long
  // as their form is understood.
  const std::vector<Case> kCases{
      {"12/26/2026 9:30:21 AM", true},   // the shared form
      {"2026-12-26T09:30:21Z", true},    // ISO 8601
      {"26.12.2026 09:30:21", true},     // a day-first language
      {"26/12/2026 09:30", true},        // another, without seconds
      {"25.12.2026 11:59:59", false},    // a day and a second old
      {"31.02.2026 10:00:00", false},    // no such day: reads as no date
      {"Samstag, 26. Dezember", false},  // no date at all
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.date);
    std::string lError;
    // An older save: no "livesClaimed".
    std::shared_ptr<FriendSaveData> lData = FriendSaveData::FromJson(
        std::string("{\"livesSent\":[],\"livesAsked\":[{\"id\":\"bea\",\"creationDate\":\"") + c.date + "\"}]}", &lError);
    // The save loads even when the date cannot be read; the record then goes in Initialize, like
    // one that is too old.
    ASSERT_TRUE(lData) << lError;
    lData->Initialize();
    EXPECT_EQ(lData->GetRequest("bea", Kind::LIVES_ASKED) != nullptr, c.kept);
    EXPECT_TRUE(lData->List(Kind::LIVES_CLAIMED).empty());
  }
}

TEST_F(FriendRecords, EntriesThatDoNotReadAreLeftOutWithALineAndABrokenRecordIsRefused) {
  SavedRecord::Notes lNotes;
  std::string lError;
  // Of the four sent entries only bea's reads, and the other three account for the three notes.
  // The null livesAsked is accepted without one.
  std::shared_ptr<FriendSaveData> lData = FriendSaveData::FromJson(
      R"({"livesSent":[{"id":""},{"id":5},7,{"id":"bea","creationDate":"12/26/2026 11:00:00 AM"}],"livesAsked":null})", &lError,
      &lNotes);
  ASSERT_TRUE(lData) << lError;
  EXPECT_EQ(Ids(*lData, Kind::LIVES_SENT), std::vector<std::string>{"bea"});
  EXPECT_EQ(lNotes.size(), 3u);
  // A bad entry is skipped but a bad shape is not: an object in place of a list, text that is not
  // JSON and a top-level array refuse the whole record.
  for (const char* lBroken : {R"({"livesSent":{"id":"a"}})", "not json", "[1]"}) {
    SCOPED_TRACE(lBroken);
    // Cleared so that each refusal has to write its own reason.
    lError.clear();
    EXPECT_FALSE(FriendSaveData::FromJson(lBroken, &lError));
    EXPECT_FALSE(lError.empty());
  }
  std::shared_ptr<FriendSaveData> lEmpty = FriendSaveData::FromJson("");
  ASSERT_TRUE(lEmpty);
  // All three lists are written even when they hold nothing.
  EXPECT_EQ(lEmpty->ToJson(), R"({"livesSent":[],"livesAsked":[],"livesClaimed":[]})");
}

}  // namespace
