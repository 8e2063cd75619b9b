/*
 * Checks the rules that chapters, events, tasks and steps answer by themselves: which tasks are
 * active, how tasks and steps are counted, and how parts find their parents. Most tests write to
 * Progress() directly instead of buying, so no tickets or outros get in the way and the model has
 * to work out its answer from the record. The story is started in SetUp because tasks reach that
 * record through the running StoryManager.
 */
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace story_test {
namespace {

class StoryModelTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The events are built in a lambda called on the spot, because a vector of unique_ptr can't be
    // filled from an initializer list, which copies its elements.
    auto lStory = Story(Chapter("c1", [] {
      std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
      // Each task covers one rule: a chain of one and two prerequisites, a prerequisite that
      // doesn't exist, a list with a single step, and a list with several.
      lEvents.push_back(Tasked("c1.e1", {{.name = "gate"},
                                         {.name = "oil", .prerequisites = {"gate"}},
                                         {.name = "sign", .prerequisites = {"gate", "oil"}},
                                         {.name = "ghost", .prerequisites = {"nowhere"}},
                                         {.name = "single", .steps = {"Test/Step"}},
                                         {.name = "paint", .steps = {"Test/Sand", "Test/Prime", "Test/Last"}}}));
      lEvents.push_back(CutsceneEvent("c1.e2", Cutscene("Goldie")));
      return lEvents;
    }()));
    StartStory(lStory);
    Step();
  }
};

TEST_F(StoryModelTest, ATaskIsActiveOnceEveryPrerequisiteOfItIsComplete) {
  EXPECT_EQ(ActiveTaskNames(), (std::vector<std::string>{"gate", "single", "paint"}));
  Progress().RecordTaskCompletion(Id("gate"));
  // Completing the gate removes it and opens oil, but sign needs both and stays closed until oil
  // is recorded too.
  EXPECT_EQ(ActiveTaskNames(), (std::vector<std::string>{"oil", "single", "paint"}));
  Progress().RecordTaskCompletion(Id("oil"));
  EXPECT_EQ(ActiveTaskNames(), (std::vector<std::string>{"sign", "single", "paint"}));
  // "ghost" waits for an id that no part of the story has: it never becomes active.
}

TEST_F(StoryModelTest, TheChapterCountsItsTasksOnceAndItsCompletedTasksEveryTime) {
  StoryChapter& lChapter = *Manager().ActiveChapter();
  EXPECT_EQ(lChapter.TaskCount(), 6);
  // Added after the first count to show that the total is kept: it stays at 6 although the event
  // now holds 7 tasks.
  static_cast<TaskedStoryEvent&>(*lChapter.events[0]).tasks.push_back(MakeTask({.name = "late"}));
  EXPECT_EQ(lChapter.TaskCount(), 6);

  EXPECT_EQ(lChapter.CompletedTaskCount(), 0);
  Progress().RecordTaskCompletion(Id("gate"));
  EXPECT_EQ(lChapter.CompletedTaskCount(), 1);
  // A completed event counts all its tasks although the task ids were forgotten.
  Progress().RecordEventCompletion(Id("c1.e1"));
  // The completed count is worked out afresh and takes every task the completed event holds now,
  // so it gives 7 while the kept total still says 6.
  EXPECT_EQ(lChapter.CompletedTaskCount(), 7);
}

TEST_F(StoryModelTest, StepsArePlayedInOrderAndTheLastStepIsTheTasksOwnOutro) {
  StoryTask& lPaint = TaskNamed("paint");
  StoryTask& lSingle = TaskNamed("single");
  // A single listed step is no division at all, so the task counts as having none. Steps matter
  // from two upwards.
  EXPECT_EQ(lSingle.SubtaskCount(), 0);
  EXPECT_EQ(lPaint.SubtaskCount(), 3);
  EXPECT_EQ(lPaint.CurrentSubtaskOutroPrefabPath(), "Test/Sand");
  Progress().RecordSubtaskCompletion(lPaint.id);
  EXPECT_EQ(lPaint.CurrentSubtaskOutroPrefabPath(), "Test/Prime");
  Progress().RecordSubtaskCompletion(lPaint.id);
  // The count is now 3, one past the last index of 2. The path comes back empty and the position
  // as kNoPosition, with a log line naming the index asked for.
  Progress().RecordSubtaskCompletion(lPaint.id);
  EXPECT_EQ(lPaint.CurrentSubtaskOutroPrefabPath(), "");
  EXPECT_TRUE(Log().Contains(fmt::format("Attempted to locate subtask prefab 3 for task {} which only has 3 subtasks", lPaint.id)));
  EXPECT_EQ(lPaint.CurrentSubtaskOutroSameEndPosition(), StoryPositions::kNoPosition);

  Progress().RecordTaskCompletion(lPaint.id);
  const size_t lWarnings = Log().Texts(LogLevel::Warning).size();
  // A completed task answers -1 rather than a count, and asking for its cutscene is then an
  // ordinary case that must not add a warning.
  EXPECT_EQ(lPaint.CompletedSubtaskCount(), -1);
  EXPECT_EQ(lPaint.CurrentSubtaskOutroPrefabPath(), "");
  EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), lWarnings);
}

TEST_F(StoryModelTest, WithoutAStoryManagerNoStepIsKnown) {
  StoryTask lTask = MakeTask({.name = "loose", .steps = {"Test/A", "Test/B"}});
  // Destroyed immediately, not at the end of the frame, so the very next line already runs without
  // a manager.
  GameObject::DestroyImmediate(&Manager().GetGameObject());
  EXPECT_EQ(lTask.CompletedSubtaskCount(), -1);
  EXPECT_EQ(lTask.CurrentSubtaskOutroSameEndPosition(), StoryPositions::kNoPosition);
}

TEST_F(StoryModelTest, TheSubtaskCountSetterAddsAndRemovesSteps) {
  StoryTask lTask = StoryTask::Create();
  EXPECT_EQ(lTask.name, "NewStoryTask");
  EXPECT_EQ(lTask.ticketCost, 1);
  lTask.SetSubtaskCount(3);
  EXPECT_EQ(lTask.subtasks.size(), 3u);
  EXPECT_NE(lTask.subtasks[0].id, lTask.subtasks[1].id);
  lTask.SetSubtaskCount(2);
  EXPECT_EQ(lTask.subtasks.size(), 2u);
  // One step is the same as none, so the list is emptied instead of keeping a single entry.
  // Negative counts end up there too.
  lTask.SetSubtaskCount(1);
  EXPECT_TRUE(lTask.subtasks.empty());
  lTask.SetSubtaskCount(-4);
  EXPECT_TRUE(lTask.subtasks.empty());
}

TEST_F(StoryModelTest, IndexingSetsOrdinalsAndParentsAndLooksPartsUpByKind) {
  StoryTask* lTask = nullptr;
  EXPECT_TRUE(Manager().GetStoryPart(Id("oil"), lTask));
  ASSERT_NE(lTask->parent, nullptr);
  EXPECT_EQ(lTask->parent->id, Id("c1.e1"));
  EXPECT_EQ(lTask->parent->parent->id, Id("c1"));
  // The step points back at the very task held by its event, not at a copy.
  EXPECT_EQ(TaskNamed("paint").subtasks[1].parent, &TaskNamed("paint"));
  StoryChapter* lChapter = nullptr;
  // The id exists but names a task, so asking for a chapter fails and the pointer is null
  // afterwards. The type of the variable passed in selects the kind.
  EXPECT_FALSE(Manager().GetStoryPart(Id("oil"), lChapter));
  EXPECT_EQ(lChapter, nullptr);
  EXPECT_FALSE(Manager().GetStoryPart("", lTask));
  EXPECT_FALSE(Manager().GetStoryPart(Id("unknown"), lTask));
}

}  // namespace
}  // namespace story_test
