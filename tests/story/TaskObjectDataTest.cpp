/*
 * Exercises the saved record of each building: its build and collection times, chosen look and
 * research. Time comes from the test world's clock, so a test moves a build or a research forward
 * by advancing that clock and asking again. The fixture counts OnDataChanged, which separates
 * calls that report a change from those that do not. Entries are made on first need and keyed by
 * the building's id, and even a question can add one. The later tests go through ToJson and
 * FromJson, where damaged parts are dropped or repaired and noted while the rest loads.
 */
#include "story/TaskObjectData.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

// A build of 3600 seconds and no skins. It is made during static initialization, before any
// fixture is set up, so Make must work without a running engine.
const TaskObject kGate = TaskObject::Make("6f1d2c3b-4a59-4e68-9d7c-8b6a5f4e3d2c", 3600);

class TaskObjectDataTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mListener = mData.OnDataChanged().Connect([this] { ++mChanges; });
  }
  DateTime Now() { return World().Clock().UtcNow(); }
  TaskObjectData mData;
  int mChanges = 0;
  // Being declared after mData, the connection is destroyed first, while the event it listens to
  // still exists.
  EventConnection mListener;
};

TEST_F(TaskObjectDataTest, ATimedBuildRunsForExactlyItsDuration) {
  EXPECT_FALSE(mData.HasProgressStarted(kGate));
  mData.MarkBuildTimeNow(kGate);
  EXPECT_EQ(mChanges, 1);
  EXPECT_TRUE(mData.IsInProgress(kGate));
  // At 3599 of 3600 seconds the build still runs; the one second more ends it, so an elapsed time
  // equal to the duration counts as complete.
  World().Clock().Advance(TimeSpan::FromSeconds(3599));
  EXPECT_TRUE(mData.IsInProgress(kGate));
  World().Clock().Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(mData.IsInProgress(kGate));
  EXPECT_TRUE(mData.IsComplete(kGate));
}

TEST_F(TaskObjectDataTest, ABuildWithoutDurationOrSpedUpIsNeverInProgress) {
  const TaskObject lInstant = TaskObject::Make("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", 0);
  mData.MarkBuildTimeNow(lInstant);
  EXPECT_FALSE(mData.IsInProgress(lInstant));
  EXPECT_TRUE(mData.IsComplete(lInstant));

  // The clock is not advanced here, so only the skip can make this one-hour build complete.
  mData.MarkBuildTimeNow(kGate);
  mData.MarkBuildAsSkipped(kGate);
  EXPECT_FALSE(mData.IsInProgress(kGate));
  EXPECT_TRUE(mData.IsComplete(kGate));
}

TEST_F(TaskObjectDataTest, TimesOtherThanUtcAreRefused) {
  TaskObjectDataEntry& lEntry = mData.GetOrCreateData(kGate);
  // The setter drops a time whose kind is not UTC and logs a line, leaving the field unset instead
  // of converting the value.
  lEntry.SetBuildTime(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local));
  lEntry.SetLastCollectionTime(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Unspecified));
  EXPECT_FALSE(lEntry.HasBuildTime());
  EXPECT_FALSE(lEntry.HasLastCollectionTime());
  EXPECT_TRUE(Log().Contains("Please only use UTC time for BuildTime. Ignoring."));
  EXPECT_TRUE(Log().Contains("Please only use UTC time for LastCollectionTime. Ignoring."));

  mData.MarkCollectionTimeNow(kGate);
  DateTime lCollected;
  ASSERT_TRUE(mData.TryGetCollectionTime(kGate, lCollected));
  EXPECT_EQ(lCollected.Kind(), DateTimeKind::Utc);
  // Compared as text, so a part of a second that ToString does not print makes no difference.
  EXPECT_EQ(lCollected.ToString(), Now().ToString());
}

TEST_F(TaskObjectDataTest, SkinsOutsideTheListAreRefused) {
  TaskObject lCarousel = TaskObject::Make("1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d");
  lCarousel.skins.resize(3);
  // Three skins allow 0 to 2, so 3 and -1 both fall outside. The gate has no skins, and even 0 is
  // refused for it.
  EXPECT_FALSE(mData.SelectSkin(lCarousel, 3));
  EXPECT_FALSE(mData.SelectSkin(lCarousel, -1));
  EXPECT_FALSE(mData.SelectSkin(kGate, 0));
  EXPECT_EQ(mChanges, 0);
  // A refused choice must leave no trace: the index is checked before an entry is made and before
  // a change is reported.
  EXPECT_TRUE(mData.entries.empty());
  EXPECT_TRUE(mData.SelectSkin(lCarousel, 2));
  EXPECT_EQ(mData.GetSkinId(lCarousel), 2);
  // A building without a saved choice reads as look 0, though selecting 0 for the gate was refused
  // above.
  EXPECT_EQ(mData.GetSkinId(kGate), 0);
}

TEST_F(TaskObjectDataTest, AskingForConcludedResearchLeavesAnEmptyEntryToBeSaved) {
  // The question itself creates the entry but reports no change, so the entry alone does not
  // announce that there is something to save.
  EXPECT_FALSE(mData.IsResearchConcluded(kGate));
  EXPECT_EQ(mChanges, 0);
  ASSERT_EQ(mData.entries.size(), 1u);
  EXPECT_EQ(mData.entries[0].taskObjectId, kGate.id);
  mData.MarkResearchConcluded(kGate);
  EXPECT_TRUE(mData.IsResearchConcluded(kGate));
}

TEST_F(TaskObjectDataTest, ResearchReachesItsTargetExactlyOneDayAfterItsStamp) {
  // Rate 1 from value 0 means the value equals the seconds since the stamp: 86399 is one short of
  // the target, 86400 reaches it.
  mData.RecordResearchChange(kGate, 1, 0);
  // RecordResearchChange does not raise the change event, so a caller cannot rely on that event to
  // learn of new research.
  EXPECT_EQ(mChanges, 0);
  ResearchDataPayload lPayload = mData.GetResearchValues(kGate);
  EXPECT_TRUE(lPayload.IsResearchInProgress());
  World().Clock().Advance(TimeSpan::FromSeconds(86399));
  EXPECT_FALSE(mData.GetResearchValues(kGate).IsResearchComplete());
  World().Clock().Advance(TimeSpan::FromSeconds(1));
  lPayload = mData.GetResearchValues(kGate);
  EXPECT_EQ(lPayload.CurrentValue(), 86400);
  EXPECT_TRUE(lPayload.IsResearchComplete());
  EXPECT_FLOAT_EQ(lPayload.NormalizedCurrentValue(), 1.0f);
}

TEST_F(TaskObjectDataTest, ABuildingThatWasNeverResearchedHasNoFinishedResearch) {
  // Stamped with the earliest date-time it would overflow into a full bar.
  ResearchDataPayload lPayload = mData.GetResearchValues(kGate);
  EXPECT_FALSE(lPayload.IsResearchComplete());
  EXPECT_FALSE(lPayload.IsResearchInProgress());
  EXPECT_EQ(lPayload.CurrentValue(), 0);
  // The starting values differ from what is expected, so the last check shows that the stamp is
  // overwritten even though the call returns false.
  int lRate = 7, lValue = 7;
  DateTime lStamp = Now();
  EXPECT_FALSE(mData.GetResearchValues(kGate, lRate, lValue, lStamp));
  EXPECT_EQ(lStamp, DateTime::MinValue());
}

TEST_F(TaskObjectDataTest, AResearchStampInTheFutureCountsAsNoTimePassed) {
  // Two hours ahead at rate 5 would give 1000 - 5 * 7200 = -35000 if the negative time were
  // counted; it is taken as zero and the value stays 1000.
  const ResearchDataPayload lPayload(5, 1000, DateTime::SpecifyKind(Now().Add(TimeSpan::FromHours(2)), DateTimeKind::Utc));
  EXPECT_EQ(lPayload.CurrentValue(), 1000);
  EXPECT_TRUE(lPayload.IsResearchInProgress());
}

TEST_F(TaskObjectDataTest, AnOverflowReadsAsTheLargestValue) {
  // An int holds about 68 years of seconds, far less than lies between the earliest date-time and
  // now. The sum is caught, logged and read as the largest int.
  const ResearchDataPayload lAncient(1, 0, DateTime::MinValue());
  EXPECT_EQ(lAncient.CurrentValue(), 2147483647);
  EXPECT_TRUE(Log().Contains("CHECKED and CAUGHT: Arithmetic operation resulted in an overflow."));
  // 100000 * 86400 is 8640000000, so a high rate overflows within one day as well.
  const ResearchDataPayload lFast(100000, 0, DateTime::SpecifyKind(Now() - TimeSpan::FromDays(1), DateTimeKind::Utc));
  EXPECT_EQ(lFast.CurrentValue(), 2147483647);
  // With rate 0 the 30 days add nothing, so a long gap by itself does not overflow.
  const ResearchDataPayload lStill(0, 500, DateTime::SpecifyKind(Now() - TimeSpan::FromDays(30), DateTimeKind::Utc));
  EXPECT_EQ(lStill.CurrentValue(), 500);
}

TEST_F(TaskObjectDataTest, AnUnreadableResearchTimeMeansNoResearch) {
  TaskObjectDataEntry& lEntry = mData.GetOrCreateData(kGate);
  // The fields are written directly, past the setters, as a damaged save would fill them.
  lEntry.lastResearchChangeUtc = "not a time";
  lEntry.lastResearchRate = 9;
  lEntry.buildTimeUtc = "garbage";
  int lRate = -1, lValue = -1;
  DateTime lStamp;
  EXPECT_FALSE(lEntry.GetResearchValues(lRate, lValue, lStamp));
  // The stored rate 9 is not handed out: without a readable time the rate reads as 0.
  EXPECT_EQ(lRate, 0);
  // The stamp falls back to now here, whereas a building with no research gets the earliest
  // date-time from the record's own call.
  EXPECT_EQ(lStamp.ToString(), Now().ToString());
  EXPECT_EQ(lEntry.BuildTime(), DateTime::MinValue());
}

TEST_F(TaskObjectDataTest, TheSavedTextRoundTripsEveryField) {
  mData.MarkBuildTimeNow(kGate);
  mData.MarkCollectionTimeNow(kGate);
  mData.RecordResearchChange(kGate, 3, 40);
  mData.MarkResearchConcluded(kGate);
  const std::string lText = mData.ToJson();
  // rfind with position 0 compares only at the start of the text, so this fixes the order of the
  // first members: id, look, build time.
  EXPECT_EQ(lText.rfind(R"({"entries":[{"taskObjectId":")" + kGate.id + R"(","skinId":0,"buildTimeUtc":")", 0), 0u)
      << lText;
  std::string lError;
  auto lLoaded = TaskObjectData::FromJson(lText, &lError);
  ASSERT_TRUE(lLoaded) << lError;
  EXPECT_EQ(lLoaded->ToJson(), lText);
  EXPECT_TRUE(lLoaded->IsInProgress(kGate));
  EXPECT_TRUE(lLoaded->IsResearchConcluded(kGate));

  // An empty text or an object without entries gives a usable record. A text that is no object, or
  // whose entries are no list, gives none and sets the error.
  EXPECT_TRUE(TaskObjectData::FromJson(""));
  EXPECT_TRUE(TaskObjectData::FromJson(R"({"buildings":{}})"));  // the text kept before buildings had records
  EXPECT_FALSE(TaskObjectData::FromJson("[]", &lError));
  EXPECT_FALSE(TaskObjectData::FromJson(R"({"entries":{}})", &lError));
  EXPECT_NE(lError.find("entries"), std::string::npos) << lError;
}

// One building's entry that does not read is left out with one line naming the entry and the member;
// the other buildings keep theirs. A negative look reads as the first.
TEST_F(TaskObjectDataTest, AnEntryThatDoesNotReadIsLeftOutAndTheOthersLoad) {
  struct Case {
    const char* broken;  // the second entry's members after its id
    const char* line;
  };
  for (const Case& lCase : {
           Case{R"("skinId":"0")", R"(entries[1] ("sign"), member "skinId": a whole number expected, found "0"; the entry is left out)"},
           Case{R"("buildSkipped":0)", R"(entries[1] ("sign"), member "buildSkipped": true or false expected, found 0; the entry is left out)"},
           Case{R"("skinId":-2)", R"(entries[1] ("sign"), member "skinId": look -2 is below 0; read as 0)"},
       }) {
    // Four entries: a good gate, the broken sign, a second gate and one without an id. The last
    // two are wrong in every case, so each case yields three notes.
    const std::string lText = std::string(R"({"entries":[{"taskObjectId":"gate","buildTimeUtc":"12/26/2026 9:00:00 AM"},)") +
                              R"({"taskObjectId":"sign",)" + lCase.broken + R"(},{"taskObjectId":"gate"},{"skinId":1}]})";
    SavedRecord::Notes lNotes;
    std::string lError;
    auto lRecord = TaskObjectData::FromJson(lText, &lError, &lNotes);
    ASSERT_TRUE(lRecord) << lError;
    ASSERT_EQ(lNotes.size(), 3u) << lCase.broken;
    EXPECT_EQ(lNotes[0], lCase.line);
    // The index is the entry's place in the text, so it stays 2 even when entry 1 was left out.
    EXPECT_EQ(lNotes[1], R"(entries[2] ("gate"), member "taskObjectId": repeats an earlier entry; the entry is left out)");
    EXPECT_EQ(lNotes[2], R"(entries[3], member "taskObjectId": missing or empty; the entry is left out)");
    EXPECT_TRUE(lRecord->HasProgressStarted(TaskObject::Make("gate")));
    // A negative look is repaired and sign stays, which makes two entries; in the other cases only
    // the first gate is left.
    EXPECT_EQ(lRecord->entries.size(), lNotes[0].ends_with("read as 0") ? 2u : 1u);
  }
}

TEST_F(TaskObjectDataTest, ALookTheBuildingDoesNotHaveReadsAsTheNearestOneOnce) {
  TaskObject lSign = TaskObject::Make("sign");
  lSign.skins.resize(2);
  // FromJson is not given the building, so look 7 passes the load. GetSkinId is where the two
  // looks of the sign are first known.
  auto lRecord = TaskObjectData::FromJson(R"({"entries":[{"taskObjectId":"sign","skinId":7}]})");
  ASSERT_TRUE(lRecord);
  LogCapture lLog;
  int lChanges = 0;
  auto lListener = lRecord->OnDataChanged().Connect([&] { ++lChanges; });
  EXPECT_EQ(lRecord->GetSkinId(lSign), 1);
  // The first call stored look 1 in place of 7, so this one finds a valid value and neither logs
  // nor reports a change.
  EXPECT_EQ(lRecord->GetSkinId(lSign), 1);
  EXPECT_EQ(lChanges, 1);  // saved once
  EXPECT_EQ(lLog.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Building sign: the saved look 7 is not one of its 2 looks; look 1 is used"}));
  EXPECT_EQ(lRecord->ToJson().find("\"skinId\":7"), std::string::npos);
}

}  // namespace
