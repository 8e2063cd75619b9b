// The player data keeps the story's two records in the save file.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "app/playerdata/SaveFile.h"
#include "story/TaskObjectData.h"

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

// A story text that cannot be read is one line naming the part; with no last good save the story
// starts as a new record, and the load still finishes.
TEST_F(StorySavesTest, ABrokenStoryTextIsOneLineAndTheStoryStartsNew) {
  Data().StoryProgress()->SetActiveChapterId("kept");
  PersistentGameData::SaveFile lFile;
  lFile.Write();
  lFile.storyProgressJson = R"({"completedEventIdArray":"not a list"})";
  Log().Clear();
  EXPECT_TRUE(Data().LoadData(lFile, nullptr)->Success());
  EXPECT_TRUE(Data().IsDataLoaded());
  EXPECT_EQ(Log().Texts(LogLevel::Error),
            (std::vector<std::string>{"Save record, part \"storyProgressJson\": member \"completedEventIdArray\": a list "
                                      "expected; started as a new record"}));
  EXPECT_EQ(Data().StoryProgress()->ActiveChapterId(), "");
}

}  // namespace
}  // namespace story_test
