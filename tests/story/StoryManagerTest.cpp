/*
 * Plays small stories built in code through a real StoryManager and checks what a purchase does to
 * tickets, saved progress, toasts and the cutscene queue. A test seeds Progress() or the player
 * data first, then starts the story, since the manager reads both while starting. Complete() then
 * charges tickets, records the step or task, queues cutscenes and, when nothing is left to buy,
 * moves on to the next event or chapter. Purchases take effect within the call, while cutscenes
 * that still have to load need some frames, which is why some checks follow a Step. Expected texts
 * of log lines are part of what is tested.
 */
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "support/CaseName.h"

namespace story_test {
namespace {

// Chapter 1: a tasked event (gate, then oil and a three-step sign), a cutscene event, and a tasked
// event whose only task waits for a task of another event. Chapter 2: one tasked event. Chapter 3:
// one tasked event, the end of the story.
std::shared_ptr<StoryChapterList> ThreeChapters() {
  std::vector<std::unique_ptr<BaseStoryEvent>> lOne;
  // Gate opens oil and sign together, so a single purchase has two intros to queue. The cost of a
  // stepped task is the price of one step: sign takes 3 purchases of 1 ticket, and the whole event
  // costs 1 + 2 + 3 = 6. The last step's cutscene is named NeverPlayed because the task's own
  // outro takes its place.
  lOne.push_back(Tasked("c1.e1", {{.name = "gate", .cost = 1, .outro = Cutscene("GateOutro")},
                                  {.name = "oil", .cost = 2, .intro = Cutscene("OilIntro"), .outro = Cutscene("OilOutro"),
                                   .prerequisites = {"gate"}},
                                  {.name = "sign", .cost = 1, .intro = Cutscene("SignIntro"), .outro = Cutscene("SignOutro"),
                                   .prerequisites = {"gate"},
                                   .steps = {Cutscene("Sand"), Cutscene("Prime"), Cutscene("NeverPlayed")}}}));
  // The position is distinctive so that the chapter test can find exactly this vector among the
  // recorded placements.
  lOne.push_back(CutsceneEvent("c1.e2", Cutscene("Goldie"), {6, 10, 15}));
  lOne.push_back(Tasked("c1.e3", {{.name = "stranded", .prerequisites = {"gate"}}}));
  std::vector<std::unique_ptr<BaseStoryEvent>> lTwo;
  lTwo.push_back(Tasked("c2.e1", {{.name = "sweep", .cost = 2, .intro = Cutscene("SweepIntro")}}));
  std::vector<std::unique_ptr<BaseStoryEvent>> lThree;
  lThree.push_back(Tasked("c3.e1", {{.name = "balloon", .cost = 1}}));
  // The chapter test expects these rewards back as 250 coins, one jackhammer, two fireworks, one
  // rainbow and one elite freefall. Changing an amount here means changing it there.
  return Story(Chapter("c1", std::move(lOne), 250, {1, 0, 2, 0, 1}, {0, 1, 0}), Chapter("c2", std::move(lTwo), 400),
               Chapter("c3", std::move(lThree)));
}

// Adds the menus to the common story fixture and gives short names to what the tests read most.
// Queue() and Playing() are separate views: the cutscene that is playing is not in the queue.
class StoryManagerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    AddMenus();
  }
  // The default argument is evaluated on each call, so every start without a story gets a freshly
  // built one and edits made by one test can't reach another. The frame stepped here lets the
  // first loads finish; a test that has to act in the very frame of the start calls StartStory
  // itself.
  StoryManager& Start(std::shared_ptr<StoryChapterList> aStory = ThreeChapters()) {
    StoryManager& lManager = StartStory(std::move(aStory));
    Step();
    return lManager;
  }
  void Tickets(int aCount) { Data().tickets.SetValue(aCount); }
  // Returns a copy, so a test can compare the whole order at once and the result doesn't change
  // when the queue does.
  std::vector<std::string> Queue() {
    return {Cutscenes().QueuedCutscenes().begin(), Cutscenes().QueuedCutscenes().end()};
  }
  // Gives an empty text when nothing plays, which lets a failed comparison print a key instead of
  // reading an empty optional.
  std::string Playing() { return Cutscenes().ActiveCutsceneKey().value_or(""); }
};

TEST_F(StoryManagerTest, ANewPlayerStartsInTheFirstChapterWithItsFirstEventAndNoToasts) {
  Start();
  EXPECT_EQ(Progress().ActiveChapterId(), Id("c1"));
  EXPECT_EQ(Manager().ActiveEvent()->id, Id("c1.e1"));
  EXPECT_EQ(ActiveTaskNames(), (std::vector<std::string>{"gate"}));
  // The task is recorded as introduced even though it has no intro cutscene and no toast was
  // shown.
  EXPECT_TRUE(Progress().IntroducedTaskIds().contains(Id("gate")));
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(Data().currentStoryChapterName, "c1 subtitle");
  EXPECT_TRUE(Log().Contains(fmt::format("Advancing story to c1.e1 ({})", Id("c1.e1"))));
  // The gate's outro is loaded ahead, but nothing plays.
  Step();
  EXPECT_TRUE(Cutscenes().IsMounted(Cutscene("GateOutro")));
  EXPECT_FALSE(Manager().IsCutsceneActive());
  EXPECT_FALSE(Manager().Translation()->IsEmpty());
}

TEST_F(StoryManagerTest, BuyingATaskChargesItsTicketsQueuesItsOutroThenIntroducesWhatItUnlocked) {
  Start();
  Tickets(5);
  // No frame is stepped between the purchase and the checks: the charge, the record, the playing
  // outro and the queued intros must all be in place when Complete() returns. With 5 tickets and a
  // cost of 1, 4 are left.
  ASSERT_TRUE(Manager().Complete(TaskNamed("gate")));
  EXPECT_EQ(Data().tickets.Value(), 4);
  EXPECT_EQ(Playing(), Cutscene("GateOutro"));
  // The outro is already playing, so only the intros are queued, in the order in which the event
  // lists its tasks.
  EXPECT_EQ(Queue(), (std::vector<std::string>{Cutscene("OilIntro"), Cutscene("SignIntro")}));
  ASSERT_EQ(toasts.size(), 1u);
  // Both unlocked tasks share one toast instead of getting one each.
  EXPECT_EQ(toasts[0], (std::vector<std::string>{"oil", "sign"}));
  EXPECT_EQ(taskChecks, 1);
  EXPECT_TRUE(Manager().IsStoryPartComplete(Id("gate")));
  EXPECT_EQ(ActiveTaskNames(), (std::vector<std::string>{"oil", "sign"}));
}

TEST_F(StoryManagerTest, AnIdThatNamesNoStoryPartIsReportedOnceHoweverOftenItIsAsked) {
  Start();
  // Six questions must leave two warnings. The second id shows that the report is remembered for
  // each id: a single flag for all of them would silence it.
  for (int lFrame = 0; lFrame < 3; ++lFrame) {
    EXPECT_FALSE(Manager().IsStoryPartComplete("no-such-part"));
    EXPECT_FALSE(Manager().IsStoryPartComplete("another-missing-part"));
  }
  EXPECT_EQ(Log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"Story Part no-such-part not found", "Story Part another-missing-part not found"}));
}

TEST_F(StoryManagerTest, AShortPlayerIsRefusedWithoutAnythingChanging) {
  Start();
  // The gate costs 1, so 0 tickets is the nearest balance that falls short. The refusal has to
  // come before the record and the queue are touched, or the task would be finished for free.
  Tickets(0);
  EXPECT_FALSE(Manager().Complete(TaskNamed("gate")));
  EXPECT_EQ(Data().tickets.Value(), 0);
  EXPECT_FALSE(Manager().IsStoryPartComplete(Id("gate")));
  EXPECT_FALSE(Manager().IsCutsceneActive());
}

TEST_F(StoryManagerTest, ATaskThatIsNotActiveCannotBeBoughtAgainOrAhead) {
  Start();
  Tickets(10);
  ASSERT_TRUE(Manager().Complete(TaskNamed("gate")));
  // The balance is read after the successful purchase (10 - 1 = 9), so the comparison below covers
  // the two refused purchases alone.
  const int lTickets = Data().tickets.Value();
  // Already completed.
  EXPECT_FALSE(Manager().Complete(TaskNamed("gate")));
  // Of a later event, not yet available.
  EXPECT_FALSE(Manager().Complete(TaskNamed("stranded")));
  EXPECT_EQ(Data().tickets.Value(), lTickets);
  EXPECT_TRUE(Log().Contains(fmt::format("Task gate({}) is not active; nothing is charged.", Id("gate"))));
}

TEST_F(StoryManagerTest, AMultiStepTaskCostsAPurchasePerStepAndEndsWithItsOwnOutro) {
  Start();
  Tickets(10);
  ASSERT_TRUE(Manager().Complete(TaskNamed("gate")));
  StoryTask& lSign = TaskNamed("sign");
  ASSERT_TRUE(Manager().Complete(lSign));
  // Each purchase before the last only raises the step count and queues that step's cutscene. The
  // gate's outro is never ended here, so everything bought later lines up behind it and the newest
  // entry is at the back.
  EXPECT_EQ(Progress().GetSubtaskCompletionCount(lSign.id), 1);
  EXPECT_EQ(Queue().back(), Cutscene("Sand"));
  ASSERT_TRUE(Manager().Complete(lSign));
  EXPECT_EQ(Queue().back(), Cutscene("Prime"));
  EXPECT_FALSE(Manager().IsStoryPartComplete(lSign.id));
  // With 2 steps bought, the steps at index 0 and 1 count as complete and the one at index 2
  // doesn't, although the task as a whole is still open.
  EXPECT_TRUE(Manager().IsStoryPartComplete(lSign.subtasks[1].id));
  EXPECT_FALSE(Manager().IsStoryPartComplete(lSign.subtasks[2].id));
  // The third purchase is the last step: it completes the task and queues SignOutro, not the
  // cutscene listed for that step.
  ASSERT_TRUE(Manager().Complete(lSign));
  EXPECT_EQ(Queue().back(), Cutscene("SignOutro"));
  EXPECT_TRUE(Manager().IsStoryPartComplete(lSign.id));
  EXPECT_EQ(Data().tickets.Value(), 10 - 1 - 3);
  EXPECT_TRUE(Log().Contains(fmt::format("Playing Subtask Outro {} for Task sign({})", Cutscene("Sand"), lSign.id)));
  // A completed multi-step task is not bought again.
  EXPECT_FALSE(Manager().Complete(lSign));
  // The balance is still the 6 left by 10 - 1 - 3, so the refused fourth purchase took nothing.
  EXPECT_EQ(Data().tickets.Value(), 6);
}

// A saved step count is put back within its task's steps when the story starts: one at the last step
// or past it reads as the steps before the last, so the next purchase ends the task with its outro.
TEST_F(StoryManagerTest, ASavedStepCountPastTheTaskIsPutBackBeforeItsLastStep) {
  // The chapter has to be set first, because changing to another chapter clears the step counts.
  // Everything is seeded before Start(), which is when the saved count is corrected.
  Progress().SetActiveChapterId(Id("c1"));
  Progress().RecordTaskCompletion(Id("gate"));
  Progress().SetSubtaskCompletionCount(Id("sign"), 7);
  Start();
  Tickets(10);
  StoryTask& lSign = TaskNamed("sign");
  // The sign has 3 steps, so the highest count that leaves one to buy is 3 - 1 = 2, and the saved
  // 7 is lowered to that.
  EXPECT_EQ(Progress().GetSubtaskCompletionCount(lSign.id), 2);
  EXPECT_TRUE(Log().Contains(fmt::format("Saved story progress: task sign({}) has 7 of its 3 steps bought; read as 2", lSign.id)));
  // A single purchase is enough now. Had the count stayed at 7, no step would match it and the
  // task couldn't end in the usual way.
  ASSERT_TRUE(Manager().Complete(lSign));
  EXPECT_EQ(Queue().back(), Cutscene("SignOutro"));
  EXPECT_TRUE(Manager().IsStoryPartComplete(lSign.id));
}

TEST_F(StoryManagerTest, TheLastTaskCompletesTheEventAndTheChapterPaysItsRewards) {
  Start();
  Tickets(10);
  // The balances a new player starts with are not assumed for these three, so the rewards are
  // checked as differences.
  const int lCoins = Data().coins.Value();
  const int lJackhammers = Data().jackhammers.Value();
  const int lFireworks = Data().fireworks.Value();
  // Declared before the listener that captures it by reference, so it is destroyed after the
  // connection.
  std::vector<IStoryPart*> lCompleted;
  auto lListener = Manager().OnStoryPartCompleted().Connect([&](IStoryPart* aPart) {
    lCompleted.push_back(aPart);
    // Listeners already see their part as complete.
    EXPECT_TRUE(Manager().IsStoryPartComplete(aPart->Id()));
  });
  Manager().Complete(TaskNamed("gate"));
  Manager().Complete(TaskNamed("oil"));
  for (int i = 0; i < 3; ++i) Manager().Complete(TaskNamed("sign"));
  // Event 1 is done; the cutscene event is queued once its cutscene has loaded.
  EXPECT_TRUE(Manager().IsStoryPartComplete(Id("c1.e1")));
  EXPECT_EQ(Manager().ActiveEvent()->id, Id("c1.e2"));
  // Unlike the purchases above, this part needs frames: Goldie's cutscene was not loaded when its
  // event became active, and the rest of the chapter follows only once it is queued.
  Step(3);
  // The cutscene event completed as soon as it was queued; event 3's only task waits for a task of
  // event 1, so event 3 completes the moment it plays, and with it the chapter.
  EXPECT_EQ(Queue().back(), Cutscene("SweepIntro"));
  // Moving to c2 happens without any purchase after the sign. The 10 tickets cover the 6 that
  // event 1 costs, and nothing in events 2 and 3 is charged.
  EXPECT_EQ(Progress().ActiveChapterId(), Id("c2"));
  EXPECT_TRUE(Manager().IsStoryPartComplete(Id("c1")));
  EXPECT_TRUE(Manager().IsStoryPartComplete(Id("gate")));  // through its chapter
  EXPECT_EQ(Manager().PreviousChapter()->id, Id("c1"));
  EXPECT_EQ(Data().coins.Value(), lCoins + 250);
  EXPECT_EQ(Data().jackhammers.Value(), lJackhammers + 1);
  EXPECT_EQ(Data().fireworks.Value(), lFireworks + 2);
  EXPECT_EQ(Data().rainbows.Value(), 1);
  EXPECT_EQ(Data().eliteFreefalls.Value(), 1);
  std::vector<std::string> lIds;
  for (IStoryPart* lPart : lCompleted) lIds.push_back(lPart->Id());
  // Parts are announced from the inside out: tasks, then their event, and the chapter after its
  // last event. The sign appears once despite its three purchases, because a step is not
  // announced, and stranded is absent because its event completed without it.
  EXPECT_EQ(lIds, (std::vector<std::string>{Id("gate"), Id("oil"), Id("sign"), Id("c1.e1"), Id("c1.e2"), Id("c1.e3"),
                                            Id("c1")}));
  // Looked up by key instead of by index, since other cutscenes may have been placed before this
  // one.
  auto lGoldie = std::find_if(samPlacements.begin(), samPlacements.end(),
                              [](const auto& aPlacement) { return aPlacement.first == Cutscene("Goldie"); });
  ASSERT_NE(lGoldie, samPlacements.end());
  EXPECT_EQ(lGoldie->second, Vector3(6, 10, 15));
}

TEST_F(StoryManagerTest, TheLastChapterNeverCompletes) {
  // Starting directly in the last chapter leaves one purchase between the start and the end of the
  // story.
  Progress().SetActiveChapterId(Id("c3"));
  Start();
  Tickets(1);
  ASSERT_TRUE(Manager().Complete(TaskNamed("balloon")));
  EXPECT_TRUE(Log().Contains("Congratulations you've beaten the game, but there is no logic to handle this case."));
  // The chapter stays active with all its events done, so ActiveChapter() is still usable while
  // ActiveEvent() is null. Callers have to expect that combination at the end of the story.
  EXPECT_EQ(Manager().ActiveChapter()->id, Id("c3"));
  EXPECT_EQ(Manager().ActiveEvent(), nullptr);
  // Playing the story with no event left must log and return without following the null event.
  Manager().PlayCurrentEvent(false);
  EXPECT_TRUE(Log().Contains("ActiveEvent is null; story will not advance!"));
}

// One way for the story to start without a chapter. The savedChapter text is empty, never null,
// when nothing was saved, because the test reads its first character.
struct NoChapterCase {
  const char* name;
  bool emptyStory;
  const char* savedChapter;
};
JR_CASE_PRINTS_NAME(NoChapterCase)

class StoryWithoutChapter : public StoryManagerTest, public ::testing::WithParamInterface<NoChapterCase> {};

TEST_P(StoryWithoutChapter, StartsWithAWarningAndLeavesTheProgressAlone) {
  const NoChapterCase& lCase = GetParam();
  if (*lCase.savedChapter) Progress().SetActiveChapterId(lCase.savedChapter);
  // A marker value: it is still there afterwards only if the start left the chapter name alone.
  Data().currentStoryChapterName = "before";
  Start(lCase.emptyStory ? Story() : ThreeChapters());
  Step(2);
  EXPECT_EQ(Manager().ActiveChapter(), nullptr);
  EXPECT_TRUE(Log().ContainsPart("No active chapter"));
  // The saved id is kept even if the story doesn't have it, and an empty one is not replaced by a
  // made-up id.
  EXPECT_EQ(Progress().ActiveChapterId(), lCase.savedChapter);
  EXPECT_EQ(Data().currentStoryChapterName, "before");
  EXPECT_TRUE(Manager().ActiveTasks().empty());
}

// The second id is written like a real one but belongs to no chapter of ThreeChapters(), so the
// lookup fails, not the reading of the id. Case names become part of the test name and must be
// unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, StoryWithoutChapter,
                         ::testing::Values(NoChapterCase{"EmptyStory", true, ""},
                                           NoChapterCase{"SavedChapterNotInTheStory", false,
                                                         "99999999-9999-4999-8999-999999999999"}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(StoryManagerTest, ACutsceneEventIsQueuedOnceWhenTheStoryIsPlayedAgainWhileItLoads) {
  std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
  lEvents.push_back(CutsceneEvent("x.e1", Cutscene("Opening")));
  lEvents.push_back(Tasked("x.e2", {{.name = "first"}}));
  // StartStory is called directly because Start() would step a frame, and the cutscene could be
  // loaded before the story is played again.
  StartStory(Story(Chapter("x", std::move(lEvents))));
  // Still in the frame of the start: the cutscene is loading.
  Manager().PlayCurrentEvent(false);
  // Together with the start, the event has now been played three times while its load is pending.
  // One enqueue must come out of that.
  Manager().PlayCurrentEvent(false);
  Step(3);
  EXPECT_EQ(Playing(), Cutscene("Opening"));
  EXPECT_TRUE(Queue().empty());
  // A cutscene event completes when its cutscene is queued, not when it ends, so the next event is
  // active while Opening still plays.
  EXPECT_EQ(Manager().ActiveEvent()->id, Id("x.e2"));
  int lEnqueued = 0;
  for (const std::string& lLine : Log().Texts(LogLevel::Info))
    if (lLine == "Enqueueing cutscene " + Cutscene("Opening")) ++lEnqueued;
  // The queue alone wouldn't show a duplicate that had been added and dropped again, so the log
  // lines are counted too.
  EXPECT_EQ(lEnqueued, 1);
}

// The story's waits for its cutscenes: a cutscene that can never report its end (its template is
// missing) still answers, so the story goes on and whoever waits for the cutscenes hears the end.
TEST_F(StoryManagerTest, ACutsceneThatCannotLoadStillAnswersAndTheStoryGoesOn) {
  std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
  // This path has no template behind it, so the load fails and no cutscene object ever exists to
  // report an end.
  lEvents.push_back(CutsceneEvent("y.e1", "Test/Cutscenes/Lost"));
  lEvents.push_back(Tasked("y.e2", {{.name = "next", .intro = Cutscene("NextIntro")}}));
  StartStory(Story(Chapter("y", std::move(lEvents))));
  int lAllDone = 0;
  // Connected before the first frame, so an announcement made while the lost cutscene fails would
  // be counted as well.
  auto lListener = Manager().OnAllCutscenesCompleted()->Connect([&] { ++lAllDone; });
  Step(5);
  EXPECT_TRUE(Log().Contains("Cutscene Test/Cutscenes/Lost could not be loaded from Resources"));
  EXPECT_TRUE(Manager().IsStoryPartComplete(Id("y.e1")));
  EXPECT_EQ(Playing(), Cutscene("NextIntro"));
  EndCutscene();
  // The total is 1 for both cutscenes: the failed one must neither hold back the announcement nor
  // add a second.
  EXPECT_EQ(lAllDone, 1);
  EXPECT_FALSE(Manager().IsCutsceneActive());
  EXPECT_TRUE(BackKeyEnabled());
}

TEST_F(StoryManagerTest, AtLevelOneThePrologueIsInsertedUntilItsPartIsComplete) {
  // The prologue depends on this level together with the prologue part still being incomplete. The
  // level stays at 1 for the second start below, so only the completed part can make the
  // difference there.
  Data().currentLevelNumber = 1;
  std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
  lEvents.push_back(Tasked("p.e1", {{.name = "weeds"}, {.name = "later", .prerequisites = {"weeds"}}}));
  auto lStory = Story(Chapter("p", std::move(lEvents)));
  // The manager recognises the prologue part by a fixed id, so the task gets that id before the
  // story is started and its ids are looked up. The prerequisite of the second task has to follow,
  // or it would wait for the id that was just replaced.
  static_cast<TaskedStoryEvent&>(*(*lStory)[0]->events[0]).tasks[0].id = std::string(StoryManager::kPrologueStoryPartId);
  static_cast<TaskedStoryEvent&>(*(*lStory)[0]->events[0]).tasks[1].prerequisiteTaskIds = {
      std::string(StoryManager::kPrologueStoryPartId)};
  StoryScenes::RegisterCutsceneTemplates(*lStory);
  StartStory(lStory);
  EXPECT_TRUE(Log().Contains("INSERTED POST LEVEL 1 CUTSCENE"));
  ASSERT_FALSE(samPlacements.empty());
  // The inserted cutscenes are placed under this label, not under a cutscene path.
  EXPECT_EQ(samPlacements.front().first, "POST LEVEL 1 CUTSCENE");
  Step(3);
  EXPECT_EQ(Playing(), StoryManager::kPrologueEndCutscene);
  EXPECT_EQ(Queue(), (std::vector<std::string>{std::string(StoryManager::kPrologueIntroCutscene)}));
  // Each inserted cutscene plays the current event again: its task is toasted, not introduced again.
  EXPECT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0], (std::vector<std::string>{"weeds"}));

  Data().tickets.SetValue(1);
  StoryTask* lWeeds = nullptr;
  ASSERT_TRUE(Manager().GetStoryPart(std::string(StoryManager::kPrologueStoryPartId), lWeeds));
  ASSERT_TRUE(Manager().Complete(*lWeeds));
  // The old manager has to be gone before a second one starts. Destroy is given a frame to take
  // effect, and the log is cleared so that the message of the first start can't be mistaken for a
  // new one.
  GameObject::Destroy(&Manager().GetGameObject());
  Step();
  Log().Clear();
  // The same story and the same progress are used again, as on a return to the park: the completed
  // part alone keeps the prologue out.
  StartStory(lStory);
  EXPECT_FALSE(Log().Contains("INSERTED POST LEVEL 1 CUTSCENE"));
}

}  // namespace
}  // namespace story_test
