/*
 * Exercises the saved record of story progress on its own, without a story or a manager: what each
 * recorded step forgets, when a change is announced, and how the record is written to and read
 * from JSON. The record keeps detail only for what is still open, so finishing a task drops its
 * steps and finishing an event drops the data of its tasks. Reading is strict about the overall
 * shape of the text and lenient about single list entries.
 */
#include "story/StoryProgressData.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/CaseName.h"

namespace {

// Counts the change announcements of one record. Tests set the counter back to 0 after their
// preparation, so that only the calls under test are counted.
class StoryProgressDataTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mListener = mRecord.OnChanged().Connect([this] { ++mChanges; });
  }
  // Members are destroyed in reverse order, so the listener goes first, while the record it is
  // connected to and the counter it writes to still exist.
  StoryProgressData mRecord;
  int mChanges = 0;
  EventConnection mListener;
};

TEST_F(StoryProgressDataTest, SettingTheSameChapterKeepsEverythingAndStillAnnouncesTheChange) {
  mRecord.SetActiveChapterId("chapter-a");
  mRecord.RecordEventCompletion("event-1");
  mRecord.RecordTaskIntro("task-1");
  mRecord.RecordSubtaskCompletion("task-2");
  mChanges = 0;

  mRecord.SetActiveChapterId("chapter-a");
  // Setting the chapter announces a change even if the id is the same, but the data is cleared
  // only when the id differs.
  EXPECT_EQ(mChanges, 1);
  EXPECT_TRUE(mRecord.CompletedEventIds().contains("event-1"));
  EXPECT_TRUE(mRecord.IntroducedTaskIds().contains("task-1"));
  EXPECT_EQ(mRecord.GetSubtaskCompletionCount("task-2"), 1);

  mRecord.SetActiveChapterId("chapter-b");
  // Events, introductions and steps belong to one chapter, so moving to another starts with empty
  // lists. Whoever seeds a record must therefore set the chapter first.
  EXPECT_TRUE(mRecord.CompletedEventIds().empty());
  EXPECT_TRUE(mRecord.IntroducedTaskIds().empty());
  EXPECT_TRUE(mRecord.CompletedSubtaskCounts().empty());
  EXPECT_EQ(mRecord.ActiveChapterId(), "chapter-b");
}

TEST_F(StoryProgressDataTest, CompletingAnEventForgetsTheTaskLevelData) {
  mRecord.RecordTaskCompletion("task-1");
  mRecord.RecordTaskIntro("task-2");
  mRecord.RecordSubtaskCompletion("task-3");
  mChanges = 0;

  mRecord.RecordEventCompletion("event-1");
  // Several lists are emptied, yet listeners hear of it once, after a single call.
  EXPECT_EQ(mChanges, 1);
  EXPECT_TRUE(mRecord.CompletedTaskIds().empty());
  EXPECT_TRUE(mRecord.IntroducedTaskIds().empty());
  // The task's completion is now answered through its event, not through the record.
  EXPECT_EQ(mRecord.GetSubtaskCompletionCount("task-1"), 0);
  EXPECT_EQ(mRecord.GetSubtaskCompletionCount("task-3"), 0);
}

TEST_F(StoryProgressDataTest, ACompletedTaskLosesItsStepsAndRefusesMore) {
  mRecord.RecordTaskIntro("task-1");
  mRecord.RecordSubtaskCompletion("task-1");
  mRecord.RecordSubtaskCompletion("task-1");
  EXPECT_EQ(mRecord.GetSubtaskCompletionCount("task-1"), 2);

  mRecord.RecordTaskCompletion("task-1");
  EXPECT_EQ(mRecord.GetSubtaskEntry("task-1"), nullptr);
  EXPECT_FALSE(mRecord.IntroducedTaskIds().contains("task-1"));
  // -1 means the task is complete, while 0 means no steps are known. Here the entry with its 2
  // steps is gone, so the answer comes from the list of completed tasks.
  EXPECT_EQ(mRecord.GetSubtaskCompletionCount("task-1"), -1);

  mChanges = 0;
  mRecord.RecordSubtaskCompletion("task-1");
  // A refused step changes nothing, so nothing is announced and no entry is left behind for the
  // completed task.
  EXPECT_EQ(mChanges, 0);
  EXPECT_TRUE(Log().Contains("Task task-1 is already completed. Subtask completion will be ignored."));
  EXPECT_EQ(mRecord.GetSubtaskEntry("task-1"), nullptr);
}

TEST_F(StoryProgressDataTest, StepEntriesAreFoundMadeAndRemovedByTask) {
  EXPECT_EQ(mRecord.GetSubtaskEntry("t"), nullptr);
  // The entry is returned by reference, so writing to it changes the record itself. The lookup
  // above, in contrast, must not create anything.
  mRecord.GetOrCreateSubtaskEntry("t").count = 3;
  EXPECT_EQ(mRecord.GetSubtaskEntry("t")->count, 3);
  EXPECT_EQ(&mRecord.GetOrCreateSubtaskEntry("t"), mRecord.GetSubtaskEntry("t"));
  EXPECT_TRUE(mRecord.RemoveSubtaskEntry("t"));
  // The result tells whether there was an entry to remove, so the second call returns false.
  EXPECT_FALSE(mRecord.RemoveSubtaskEntry("t"));
}

TEST_F(StoryProgressDataTest, TheSavedTextGivesBackTheSameSetsWhateverTheOrderOfItsIds) {
  mRecord.SetActiveChapterId("chapter-a");
  for (const char* lId : {"e3", "e1", "e2"}) mRecord.RecordEventCompletion(lId);
  mRecord.RecordTaskCompletion("t2");
  mRecord.RecordTaskCompletion("t1");
  mRecord.RecordTaskIntro("t4");
  mRecord.RecordSubtaskCompletion("t5");
  const std::string lText = mRecord.ToJson();
  // Only the start of the text is compared, up to the opening bracket of the list. The order in
  // which a set writes its ids is not promised, so a comparison of the full text could fail for an
  // equal record.
  EXPECT_EQ(lText.rfind(R"({"activeChapterId":"chapter-a","completedEventIdArray":[)", 0), 0u) << lText;

  std::string lError;
  auto lLoaded = StoryProgressData::FromJson(lText, &lError);
  ASSERT_TRUE(lLoaded) << lError;
  EXPECT_EQ(lLoaded->ActiveChapterId(), "chapter-a");
  EXPECT_EQ(lLoaded->CompletedEventIds(), mRecord.CompletedEventIds());
  EXPECT_EQ(lLoaded->CompletedTaskIds(), mRecord.CompletedTaskIds());
  EXPECT_EQ(lLoaded->IntroducedTaskIds(), mRecord.IntroducedTaskIds());
  EXPECT_EQ(lLoaded->GetSubtaskCompletionCount("t5"), 1);

  // The ids are listed as b, a and compared with a set of a, b, so the order in the text carries
  // no meaning.
  auto lReordered = StoryProgressData::FromJson(
      R"({"activeChapterId":"c","completedEventIdArray":["b","a"],"completedTaskIdArray":[],"introducedTaskIdArray":[],"completedSubtaskCounts":[]})");
  ASSERT_TRUE(lReordered);
  EXPECT_EQ(lReordered->CompletedEventIds(), (StoryProgressData::IdSet{"a", "b"}));
}

// A text and whether it gives a record. The flag says only that reading succeeds; the entries
// inside may still have been left out.
struct ProgressTextCase {
  const char* name;
  const char* text;
  bool loads;
};
JR_CASE_PRINTS_NAME(ProgressTextCase)

class StoryProgressText : public ::testing::TestWithParam<ProgressTextCase> {};

TEST_P(StoryProgressText, LoadsOrRefusesWithAReason) {
  const ProgressTextCase& lCase = GetParam();
  std::string lError;
  auto lRecord = StoryProgressData::FromJson(lCase.text, &lError);
  EXPECT_EQ(lRecord != nullptr, lCase.loads) << lError;
  // Every text in the table that loads is expected to give no completed events, so a case with a
  // readable event id would need a check of its own.
  if (lCase.loads) {
    EXPECT_TRUE(lRecord->CompletedEventIds().empty());
  } else {
    EXPECT_FALSE(lError.empty());
  }
}

// An empty text, a missing member or a null chapter reads as a record with nothing in it. A member
// of the wrong kind refuses the whole text: the chapter as 7, or the id list as a plain text. A
// wrong entry inside a proper list does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryProgressText,
    ::testing::Values(ProgressTextCase{"Empty", "", true},
                      ProgressTextCase{"AbsentArrays", R"({"activeChapterId":"x"})", true},
                      // The text the player data kept before the story existed.
                      ProgressTextCase{"OlderPlaceholder", R"({"chapters":[1, 2]})", true},
                      ProgressTextCase{"NullChapter", R"({"activeChapterId":null})", true},
                      ProgressTextCase{"NotJson", "{broken", false},
                      ProgressTextCase{"NotAnObject", "[1,2]", false},
                      ProgressTextCase{"WrongKindOfChapter", R"({"activeChapterId":7})", false},
                      ProgressTextCase{"IdsNotAList", R"({"completedEventIdArray":"a"})", false},
                      // Entries that do not read are left out one by one (the rest of the record loads).
                      ProgressTextCase{"WrongKindOfIds", R"({"completedEventIdArray":[1,2]})", true},
                      ProgressTextCase{"WrongKindOfSteps", R"({"completedSubtaskCounts":[{"taskId":"t","count":"x"}]})",
                                       true}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

}  // namespace

namespace {
// An entry that cannot be read is left out with one line naming the list, the entry and the member; the
// rest of the record loads. A negative step count reads as 0.
TEST(StoryProgressData, EntriesThatDoNotReadAreLeftOutOneByOne) {
  SavedRecord::Notes lNotes;
  std::string lError;
  // Two kinds of trouble appear in each list. Of e1, 2, e1 only the first is kept: the number is
  // no id and the last repeats an earlier one. Among the steps, t2 is dropped for its text count,
  // t3 is kept with -3 raised to 0, and t4 shows that reading goes on after both.
  auto lRecord = StoryProgressData::FromJson(
      R"({"activeChapterId":"c","completedEventIdArray":["e1",2,"e1"],"completedTaskIdArray":["t1"],)"
      R"("completedSubtaskCounts":[{"taskId":"t2","count":"x"},{"taskId":"t3","count":-3},{"taskId":"t4","count":1}]})",
      &lError, &lNotes);
  ASSERT_TRUE(lRecord) << lError;
  EXPECT_EQ(lRecord->ActiveChapterId(), "c");
  EXPECT_EQ(lRecord->CompletedEventIds(), (StoryProgressData::IdSet{"e1"}));
  // t2 and t3 both answer 0, one because it has no entry and the other because its count was
  // raised. Only the notes tell them apart.
  EXPECT_EQ(lRecord->GetSubtaskCompletionCount("t2"), 0);
  EXPECT_EQ(lRecord->GetSubtaskCompletionCount("t3"), 0);
  EXPECT_EQ(lRecord->GetSubtaskCompletionCount("t4"), 1);
  // The whole list is compared, so an extra note or another order fails as well. The indexes are
  // positions in the saved text, counted with the entries that were left out: the repeated e1 is
  // reported as 2, not 1.
  EXPECT_EQ(lNotes, (SavedRecord::Notes{
                        "completedEventIdArray[1]: a text expected, found 2; the entry is left out",
                        "completedEventIdArray[2] (\"e1\"): repeats an earlier entry; the entry is left out",
                        "completedSubtaskCounts[0] (\"t2\"), member \"count\": a whole number expected, found \"x\"; the entry is left out",
                        "completedSubtaskCounts[1] (\"t3\"), member \"count\": -3 steps is below 0; read as 0",
                    }));
}
}  // namespace
