// The player data keeps the story's two records in the save file.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "app/playerdata/SaveFile.h"

namespace story_test {
namespace {

class StorySavesTest : public StoryTest {};

// Before the story existed the save kept these texts as they were read.
TEST_F(StorySavesTest, ASaveWrittenBeforeTheStoryStillLoads) {
  PersistentGameData::SaveFile lFile;
  lFile.Write();
  lFile.storyProgressJson = R"({"chapters":[1, 2]})";
  lFile.taskObjectDataJson = R"({"buildings":{}})";
  auto lOp = Data().LoadData(lFile, nullptr);
  EXPECT_TRUE(lOp->Success());
  EXPECT_TRUE(Data().IsDataLoaded());
  EXPECT_EQ(Data().StoryProgress()->ActiveChapterId(), "");
  EXPECT_TRUE(Data().TaskObjectData()->entries.empty());

  lFile.storyProgressJson = "";
  lFile.taskObjectDataJson = "";
  EXPECT_TRUE(Data().LoadData(lFile, nullptr)->Success());
  EXPECT_NE(Data().StoryProgress(), nullptr);
  EXPECT_NE(Data().TaskObjectData(), nullptr);
}

TEST_F(StorySavesTest, EveryChangeOfEitherRecordMarksTheSaveDirty) {
  Step();
  ASSERT_FALSE(Data().IsDirty());
  int lChanges = 0;
  auto lListener = Data().OnDataChanged().Connect([&] { ++lChanges; });
  Data().StoryProgress()->RecordTaskIntro("t");
  EXPECT_TRUE(Data().IsDirty());
  Step();
  EXPECT_FALSE(Data().IsDirty());
  Data().TaskObjectData()->MarkBuildAsSkipped(TaskObject::Make("b"));
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(lChanges, 2);
}

TEST_F(StorySavesTest, ABrokenStoryTextIsReportedAndTheProgressKept) {
  Data().StoryProgress()->SetActiveChapterId("kept");
  PersistentGameData::SaveFile lFile;
  lFile.Write();
  lFile.storyProgressJson = R"({"completedEventIdArray":"not a list"})";
  EXPECT_FALSE(Data().LoadData(lFile, nullptr)->Success());
  EXPECT_TRUE(Log().Contains("Failed to load StoryProgress data."));
  EXPECT_EQ(Data().StoryProgress()->ActiveChapterId(), "kept");
}

}  // namespace
}  // namespace story_test
