/*
 * Plays cutscenes through a CutsceneController on a scene with menus and checks what is left
 * behind after each one. A path is enqueued or played directly, its template is loaded over some
 * frames and mounted, and the instance is switched on behind the letterbox. Its end raises the
 * completed event and moves the queue on; once nothing is left, the second event follows and the
 * park menu and back key return. The fixture counts both events, so each test can compare them
 * with the active key, the queue and the mounted instances.
 */
#include "story/CutsceneController.h"

#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace story_test {
namespace {

class CutsceneControllerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    AddMenus();
    auto& lObject = GameObject::Create("Cutscenes");
    mController = &lObject.AddComponent<CutsceneController>();
    mCompletedListener = mController->OnCutsceneCompleted().Connect([this] { ++mCompleted; });
    mAllListener = mController->OnAllCutscenesCompleted().Connect([this] {
      ++mAllCompleted;
      // The queue's length is taken inside the event, since a look at it after the frame could not
      // show whether it was already empty when the event was raised.
      mQueueLeftAtAll = mController->QueuedCutscenes().size();
    });
  }
  CutsceneController& Controller() { return *mController; }
  std::string Playing() { return Controller().ActiveCutsceneKey().value_or(""); }

  CutsceneController* mController = nullptr;
  int mCompleted = 0;
  int mAllCompleted = 0;
  size_t mQueueLeftAtAll = 0;
  EventConnection mCompletedListener, mAllListener;
};

TEST_F(CutsceneControllerTest, QueuedCutscenesPlayOneAtATimeBehindTheLetterbox) {
  Controller().PlayEnqueued(Cutscene("First"));
  Controller().PlayEnqueued(Cutscene("Second"));
  // The key is set within the call, before anything is loaded, and the back key is locked from
  // that moment too.
  EXPECT_EQ(Playing(), Cutscene("First"));
  EXPECT_FALSE(BackKeyEnabled());
  Step(2);
  GameObject* lFirst = Controller().MountedCutscene(Cutscene("First"));
  ASSERT_NE(lFirst, nullptr);
  EXPECT_TRUE(lFirst->ActiveSelf());
  EXPECT_EQ(BaseMenu(), "LetterBox");
  // The playing cutscene is no longer counted in the queue: First plays, Second waits, which
  // leaves one.
  EXPECT_EQ(Controller().QueuedCutscenes().size(), 1u);

  EndCutscene();
  // The second was not loaded yet: between the two the park menu is back, the back key stays off.
  EXPECT_EQ(mCompleted, 1);
  EXPECT_EQ(mAllCompleted, 0);
  // Second is active although it is not mounted yet. That is why the event for all cutscenes has
  // not been raised at this point.
  EXPECT_EQ(Playing(), Cutscene("Second"));
  EXPECT_FALSE(BackKeyEnabled());
  EXPECT_FALSE(Controller().IsMounted(Cutscene("First")));
  Step(2);
  EXPECT_EQ(BaseMenu(), "LetterBox");

  EndCutscene();
  EXPECT_EQ(mCompleted, 2);
  EXPECT_EQ(mAllCompleted, 1);
  EXPECT_FALSE(Controller().IsCutsceneActive());
  EXPECT_EQ(BaseMenu(), "ParkUI");
  EXPECT_TRUE(BackKeyEnabled());
  // One camera stop for each of the two cutscenes.
  EXPECT_EQ(cameraStops, 2);
}

TEST_F(CutsceneControllerTest, AMountedCutsceneStartsInTheCallThatEndsTheOneBefore) {
  Controller().PreLoad(Cutscene("Ready"));
  Controller().PlayEnqueued(Cutscene("First"));
  Controller().PlayEnqueued(Cutscene("Ready"));
  Step(2);
  ASSERT_TRUE(Controller().IsMounted(Cutscene("Ready")));
  // The sequence is advanced by hand and followed by a single frame. The other tests give a load
  // two frames, so Ready can be active and switched on here only because it was mounted
  // beforehand.
  ReelkitDispatch::GetInstance().Trigger("advance", false);
  Step();
  EXPECT_EQ(Playing(), Cutscene("Ready"));
  EXPECT_TRUE(Controller().MountedCutscene(Cutscene("Ready"))->ActiveSelf());
  EXPECT_EQ(BaseMenu(), "LetterBox");
}

TEST_F(CutsceneControllerTest, AnEmptyPathIsIgnoredAndAMountedPathAnswersAtOnce) {
  Controller().PlayEnqueued("");
  EXPECT_FALSE(Controller().IsCutsceneActive());
  EXPECT_FALSE(Log().ContainsPart("Enqueueing cutscene"));

  std::vector<std::string> lCalls;
  RoutineHandle lLoad = Controller().PreLoad(Cutscene("Early"), [&](const std::string& aPath) { lCalls.push_back(aPath); });
  // A load that has to wait returns a running routine and calls back in a later frame. For a
  // mounted path the handle is empty and the callback has already run when PreLoad returns, so the
  // count goes from 1 to 2 without a Step.
  EXPECT_FALSE(lLoad.IsEmpty());
  EXPECT_TRUE(lCalls.empty());
  Step(2);
  EXPECT_EQ(lCalls.size(), 1u);
  EXPECT_TRUE(Controller().PreLoad(Cutscene("Early"), [&](const std::string& aPath) { lCalls.push_back(aPath); }).IsEmpty());
  EXPECT_EQ(lCalls.size(), 2u);

  // An empty path still calls back, with the empty path, so a caller waiting for the answer is not
  // left hanging.
  Controller().PreLoad("", [&](const std::string& aPath) { lCalls.push_back("empty:" + aPath); });
  EXPECT_EQ(lCalls.back(), "empty:");
  EXPECT_TRUE(Log().Contains("Attempted to load cutscenePrefab from empty path"));
}

TEST_F(CutsceneControllerTest, TwoLoadsOfOnePathKeepTheFirstInstance) {
  // Both loads start before either has mounted, so the check for a mounted path cannot stop the
  // second. It is settled when the second instance arrives.
  Controller().PreLoad(Cutscene("Twice"));
  Controller().PreLoad(Cutscene("Twice"));
  Step(2);
  EXPECT_TRUE(Log().Contains("Cutscene " + Cutscene("Twice") + " is already present in the mounted cutscenes"));
  int lCopies = 0;
  // The objects are counted by name, because a lookup by path returns one instance and would not
  // reveal a spare copy left in the scene.
  for (GameObject* lObject : GameObject::AllObjects(true))
    if (lObject->GetName() == "Twice(Clone)") ++lCopies;
  EXPECT_EQ(lCopies, 1);
}

struct BrokenCutsceneCase {
  const char* name;
  // A function instead of a string: the cases are built when the tests are registered, while the
  // path is asked for inside the test body, after the fixture has been set up.
  std::string (*path)();
  // A format string whose {} takes the path. It is known only at run time, hence fmt::runtime
  // where it is used.
  const char* line;
};

class CutsceneThatCannotPlay : public CutsceneControllerTest, public ::testing::WithParamInterface<BrokenCutsceneCase> {};

// Nothing would ever report the end of such a cutscene: it ends at once with its events, and the
// cutscenes queued after it still play.
TEST_P(CutsceneThatCannotPlay, EndsAtOnceAndTheQueueMovesOn) {
  const BrokenCutsceneCase& lCase = GetParam();
  const std::string lBroken = lCase.path();
  Controller().PlayEnqueued(lBroken);
  Controller().PlayEnqueued(Cutscene("After"));
  Step(4);
  EXPECT_TRUE(Log().Contains(fmt::format(fmt::runtime(lCase.line), lBroken))) << lCase.line;
  // The broken cutscene counts as completed like any other. The total is 1 while After plays and 2
  // once After has ended.
  EXPECT_EQ(mCompleted, 1);
  EXPECT_EQ(Playing(), Cutscene("After"));
  Step(2);
  EXPECT_EQ(BaseMenu(), "LetterBox");
  EndCutscene();
  EXPECT_EQ(mCompleted, 2);
  EXPECT_EQ(mAllCompleted, 1);
  EXPECT_TRUE(BackKeyEnabled());
  EXPECT_EQ(BaseMenu(), "ParkUI");
}

TEST_P(CutsceneThatCannotPlay, AloneItLeavesNeitherLetterboxNorALockedBackKey) {
  Controller().PlayEnqueued(GetParam().path());
  Step(4);
  EXPECT_FALSE(Controller().IsCutsceneActive());
  EXPECT_EQ(mCompleted, 1);
  EXPECT_EQ(mAllCompleted, 1);
  // Zero here means that the queue had already been emptied when the event was raised.
  EXPECT_EQ(mQueueLeftAtAll, 0u);
  EXPECT_TRUE(BackKeyEnabled());
  EXPECT_EQ(BaseMenu(), "ParkUI");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutsceneThatCannotPlay,
    ::testing::Values(BrokenCutsceneCase{"MissingTemplate", [] { return std::string("Test/Cutscenes/Missing"); },
                                         "Failed to PreLoad cutscene {}. It will not be played."},
                      BrokenCutsceneCase{"NoSequenceController", [] { return CutsceneWithoutController(); },
                                         "Cutscene {} has nothing to play its sequences. It ends at once."}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(CutsceneControllerTest, DirectPlayCutsOffThePlayingCutsceneWithoutItsEvents) {
  Controller().PlayEnqueued(Cutscene("Long"));
  Controller().PlayEnqueued(Cutscene("Waiting"));
  Step(2);
  // Play also throws away the queue, so Waiting does not follow. Neither Long nor Waiting is
  // counted: the one completion at the end belongs to Urgent.
  Controller().Play(Cutscene("Urgent"));
  Step(2);
  EXPECT_EQ(Playing(), Cutscene("Urgent"));
  EXPECT_TRUE(Controller().QueuedCutscenes().empty());
  EXPECT_FALSE(Controller().IsMounted(Cutscene("Long")));
  EXPECT_EQ(mCompleted, 0);
  EndCutscene();
  EXPECT_EQ(mCompleted, 1);
  EXPECT_EQ(mAllCompleted, 1);
}

TEST_F(CutsceneControllerTest, LeavingTheSceneUnloadsEverythingWithoutEvents) {
  Controller().PreLoad(Cutscene("Spare"));
  Controller().PlayEnqueued(Cutscene("Long"));
  Step(2);
  // Spare is mounted but was not played, Long is playing. Both instances must go with the
  // controller, and the frame that follows gives the destruction time to happen before the scene
  // is searched.
  GameObject::Destroy(&Controller().GetGameObject());
  Step();
  for (GameObject* lObject : GameObject::AllObjects(true)) {
    EXPECT_NE(lObject->GetName(), "Spare(Clone)");
    EXPECT_NE(lObject->GetName(), "Long(Clone)");
  }
  EXPECT_EQ(mCompleted, 0);
  EXPECT_EQ(mAllCompleted, 0);
}

TEST_F(CutsceneControllerTest, TheStartOfChapterCardFillsTheLabelsItHas) {
  auto& lCard = GameObject::Create("Card").AddComponent<StartOfChapterController>();
  auto& lSubtitle = GameObject::Create("Subtitle").AddComponent<Text>("");
  // Just the subtitle label is connected. The chapter title has no label on this card, and
  // OnActivate has to cope with that.
  lCard.subtitleText = &lSubtitle;
  lCard.OnActivate("Chapter 2", "Sweet Treats");
  EXPECT_EQ(lSubtitle.GetText(), "Sweet Treats");
}

}  // namespace
}  // namespace story_test
