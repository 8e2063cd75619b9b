// Running scripts: the runner's loop, the built-in triggers and branches, lost trigger texts, broken
// entries and the runaway-loop guard.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/StoredSettings.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "ReelkitTestSupport.h"
#include "support/CaseName.h"

namespace reelkit_test {
namespace {

// Runs small test scripts frame by frame and checks their progress through the log lines they
// write and the index of the event they stand on. Most tests hand sequences to a controller, which
// runs them in turn as the world steps; a few call Initialize and SequenceUpdate directly. Texts
// go in through the dispatcher, or straight to a sequence, and count only while a sequence stands
// on a trigger that takes them. So the order of stepping and sending is what many of these tests
// are about.
class ReelkitSequenceTest : public ReelkitFixture {
 protected:
  // Whole lines are compared, so counting "after" does not pick up a line such as "after the
  // text".
  int CountInfo(const std::string& aText) {
    auto lInfos = Infos();
    return static_cast<int>(std::count(lInfos.begin(), lInfos.end(), aText));
  }
};

TEST_F(ReelkitSequenceTest, ThreeActionsFinishInTheFirstStepAndTheNextSequenceStepsInTheNextFrame) {
  auto& lFirst = MakeSequence("First(Clone)", "Reelkit/Tests/ThreeActions");
  auto& lSecond = MakeSequence("Second(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lController = MakeController("Main", {&lFirst, &lSecond});

  Step();
  EXPECT_EQ(Infos(), (std::vector<std::string>{"one", "two", "three"}));
  // The controller has already moved on to the second sequence, yet the log holds only the first
  // one's lines: the next sequence does not get its first update until the next frame.
  EXPECT_EQ(lController.SequenceIndex(), 1);
  Step();
  EXPECT_EQ(Infos().back(), "before");
  EXPECT_EQ(lSecond.EventIndex(), 1);
}

TEST_F(ReelkitSequenceTest, WaitForStringPassesOnlyOnItsExactText) {
  auto& lSequence = MakeSequence("Wait(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lController = MakeController("Main", {&lSequence});
  Step();
  // Differs from the awaited text only in its capital letter, and must not pass the wait.
  ReelkitDispatch::GetInstance().Trigger("Advance", false);
  Step(3);
  EXPECT_EQ(CountInfo("after"), 0);
  ReelkitDispatch::GetInstance().Trigger("advance", "Main");
  Step();
  EXPECT_EQ(CountInfo("after"), 1);
  EXPECT_TRUE(lController.HasCompleted());
}

TEST_F(ReelkitSequenceTest, ATextSentBeforeTheScriptWaitsForItIsLost) {
  auto& lSequence = MakeSequence("Timing(Clone)", "Reelkit/Tests/Timing");
  MakeController("Main", {&lSequence});
  Step();  // standing on WaitForNextFrame
  ReelkitDispatch::GetInstance().Trigger("skip", false);
  // Run on to the WaitForStringOrClick that waits for "skip": the early text did not count.
  ASSERT_TRUE(StepUntil(120, [&] { return lSequence.EventIndex() == 6; }));
  Step(5);
  // Still waiting after five more frames, so the early "skip" was not stored for later.
  EXPECT_EQ(lSequence.EventIndex(), 6);
  ReelkitDispatch::GetInstance().Trigger("skip", false);
  Step();
  EXPECT_EQ(CountInfo("tapped"), 1);
}

TEST_F(ReelkitSequenceTest, ATextSentFromAnActionIsLostForItsOwnSequence) {
  auto& lSequence = MakeSequence("Send(Clone)", "Reelkit/Tests/SendThenWait");
  MakeController("Main", {&lSequence});
  Step(3);
  // The action at index 0 sends the text while the sequence still stands on it. The wait at index
  // 1 begins only afterwards and so stays unanswered.
  EXPECT_EQ(lSequence.EventIndex(), 1);
  EXPECT_FALSE(Log().Contains("heard it"));
}

TEST_F(ReelkitSequenceTest, TimedTriggersCountTheReachingFrameAndATapPassesWaitForStringOrClick) {
  auto& lSequence = MakeSequence("Timing(Clone)", "Reelkit/Tests/Timing");
  MakeController("Main", {&lSequence});
  // A quarter is exact in binary, so two frames add up to exactly 0.5 and no rounding can shift
  // the wait by a frame.
  const float kQuarter = 0.25f;
  World().Step(1, kQuarter);  // reaches WaitForNextFrame
  EXPECT_EQ(lSequence.EventIndex(), 0);
  World().Step(1, kQuarter);  // passes it; WaitForSeconds(0.5) counts this frame's 0.25
  EXPECT_EQ(Infos(), std::vector<std::string>{"next frame"});
  EXPECT_EQ(lSequence.EventIndex(), 2);
  World().Step(1, kQuarter);  // 0.5 reached: on through the zero wait and the no-jump to the tap wait
  EXPECT_EQ(Infos().back(), "half a second");
  EXPECT_EQ(lSequence.EventIndex(), 6);

  World().Input().PointerDown({100, 100});
  World().Step(1, kQuarter);
  // Pressing alone does not pass the wait; the tap counts when the pointer is released.
  EXPECT_EQ(lSequence.EventIndex(), 6);
  World().Input().PointerUp({100, 100});
  World().Step(1, kQuarter);
  EXPECT_EQ(Infos().back(), "tapped");
}

TEST_F(ReelkitSequenceTest, AWaitNothingEndsIsPassedOverAfterTenMinutesWithOneLine) {
  auto& lSequence = MakeSequence("Forever(Clone)", "Reelkit/Tests/WaitsForEver");
  MakeController("Main", {&lSequence});
  // With frames of one second, the number of steps is also the number of seconds waited.
  const float kSecond = 1.0f;
  World().Step(1, kSecond);  // reaches the text nobody sends
  World().Step(599, kSecond);
  // 599 seconds have passed since the wait was reached, one short of the limit of 600, so the
  // script still stands here with no error logged.
  EXPECT_EQ(lSequence.EventIndex(), 1);
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
  World().Step(1, kSecond);  // ten minutes after it was reached
  EXPECT_EQ(Infos().back(), "after the text");
  ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(Log().Texts(LogLevel::Error)[0],
            "Reelkit Error: Sequence on object Forever(Clone) waited 600 s at event 1 (WaitForString) for what never "
            "came; the script goes on.");

  // A wait of 1e30 seconds waits ten minutes too (the step that reached it counted one second of it).
  World().Step(599, kSecond);
  EXPECT_EQ(lSequence.EventIndex(), 3);
  World().Step(1, kSecond);
  EXPECT_EQ(Infos().back(), "after the long wait");
  ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 2u);
  EXPECT_NE(Log().Texts(LogLevel::Error)[1].find("at event 3 (WaitForSeconds)"), std::string::npos);

  // A wait within the bound ends on its own, with no line; one the player's click ends waits for it.
  World().Step(589, kSecond);
  // With the one second counted by the step that reached it, this wait has had at most 590
  // seconds, so it ended below the limit.
  EXPECT_EQ(Infos().back(), "after its own wait");
  World().Step(2000, kSecond);
  // 2000 seconds is well past the limit, yet a wait for the player's click is neither passed over
  // nor reported.
  EXPECT_EQ(lSequence.EventIndex(), 7);
  EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 2u);
  World().Input().PointerDown({100, 100});
  World().Step(1, kSecond);
  World().Input().PointerUp({100, 100});
  World().Step(1, kSecond);
  EXPECT_EQ(Infos().back(), "clicked");
}

TEST_F(ReelkitSequenceTest, ABranchBackPassesAWaitForTriggerAgainButAWaitForStringWaitsAnew) {
  auto& lSequence = MakeSequence("Loop(Clone)", "Reelkit/Tests/TriggerLoop");
  MakeController("Main", {&lSequence});
  Step();
  ReelkitDispatch::GetInstance().Trigger("NOTHING", false);
  Step();
  // WaitForTrigger takes any text, even one the script does not mention.
  EXPECT_EQ(CountInfo("passed"), 1);
  Step(3);
  // The loop now stands on the WaitForString, so frames alone do not bring another round.
  EXPECT_EQ(CountInfo("passed"), 1);
  // Each "again" passes the WaitForString and branches back. The WaitForTrigger there stays passed
  // and lets the script through to log "passed" at once, while the WaitForString needs a new text
  // every round: 1 + 3 = 4 lines.
  for (int lRound = 0; lRound < 3; ++lRound) {
    ReelkitDispatch::GetInstance().Trigger("again", false);
    Step();
  }
  EXPECT_EQ(CountInfo("passed"), 4);
  EXPECT_EQ(lSequence.EventIndex(), 2);
}

TEST_F(ReelkitSequenceTest, StoredSettingJumpBranchesOnWhatAnEarlierRunStored) {
  auto& lFirstRun = MakeSequence("FirstRun(Clone)", "Reelkit/Tests/StoredFlag");
  auto& lSecondRun = MakeSequence("SecondRun(Clone)", "Reelkit/Tests/StoredFlag");
  MakeController("Main", {&lFirstRun, &lSecondRun});
  Step();
  EXPECT_EQ(Infos(), (std::vector<std::string>{"first visit", "done"}));
  EXPECT_EQ(StoredSettings::GetInt("ReelkitTest_Seen"), 1);
  // Clearing the log leaves only the second run's lines, which must lack "first visit" because the
  // first run stored a 1.
  Log().Clear();
  Step();
  EXPECT_EQ(Infos(), std::vector<std::string>{"done"});

  // A stored 0 does not jump.
  StoredSettings::SetInt("ReelkitTest_Seen", 0);
  Log().Clear();
  auto& lThirdRun = MakeSequence("ThirdRun(Clone)", "Reelkit/Tests/StoredFlag");
  MakeController("Other", {&lThirdRun});
  Step();
  EXPECT_EQ(Infos(), (std::vector<std::string>{"first visit", "done"}));
}

TEST_F(ReelkitSequenceTest, ABranchLoopWithoutAWaitIsStoppedInsteadOfHangingTheFrame) {
  auto& lLoop = MakeSequence("Loop(Clone)", "Reelkit/Tests/RunawayLoop");
  auto& lAfter = MakeSequence("After(Clone)", "Reelkit/Tests/ThreeActions");
  auto& lController = MakeController("Main", {&lLoop, &lAfter});
  Step();
  EXPECT_EQ(Log().Texts(LogLevel::Error),
            std::vector<std::string>{"Reelkit Error: Sequence on object Loop(Clone) ran 10000 events in one frame "
                                     "without waiting; stopping it at event 0."});
  // A round is two events, the log line and the branch back, so the limit of 10000 events gives
  // 5000 lines. The stop then falls on event 0, the start of a round.
  EXPECT_EQ(CountInfo("round"), ReelkitSequence::kMaxEventsPerStep / 2);
  // Stopping the loop ends only that sequence; the controller goes on to the next one, which runs
  // in the following frame.
  EXPECT_EQ(lController.SequenceIndex(), 1);
  Step();
  EXPECT_EQ(Infos().back(), "three");
}

TEST_F(ReelkitSequenceTest, ABrokenEntryIsReportedAtInitializationAndPassedOver) {
  auto& lSequence = MakeSequence("Broken(Clone)", "Reelkit/Tests/BrokenEntry");
  MakeController("Main", {&lSequence});
  Step();
  EXPECT_TRUE(Log().Contains("There is a broken event in the Reelkit script! It is at position 1"));
  // The broken entry still takes up index 1 as a null action, so the events after it keep the
  // indexes that jumps refer to.
  EXPECT_EQ(lSequence.ActionCount(), 3u);
  EXPECT_EQ(lSequence.ActionAt(1), nullptr);
  EXPECT_EQ(Infos(), (std::vector<std::string>{"before the gap", "after the gap"}));
}

TEST_F(ReelkitSequenceTest, AMissingScriptFinishesAtTheFirstStep) {
  auto& lSequence = MakeSequence("Missing(Clone)", "Reelkit/Tests/NoSuchScript");
  auto& lController = MakeController("Main", {&lSequence});
  Step();
  // With nothing to run, the sequence counts as finished, so a missing script cannot block its
  // controller.
  EXPECT_FALSE(lSequence.HasActions());
  EXPECT_TRUE(lController.HasCompleted());
}

TEST_F(ReelkitSequenceTest, ASecondInitializationOnlyWarns) {
  auto& lSequence = MakeSequence("Twice", "Reelkit/Tests/ThreeActions");
  lSequence.Initialize();
  lSequence.Initialize();
  EXPECT_EQ(Log().Texts(LogLevel::Warning),
            std::vector<std::string>{"Reelkit Warning: Sequence on object Twice has already been initialized."});
  // Three and not six: the second call must not add the script's events again.
  EXPECT_EQ(lSequence.ActionCount(), 3u);
}

TEST_F(ReelkitSequenceTest, AFinishedSequenceStaysFinishedAndIgnoresTexts) {
  auto& lSequence = MakeSequence("Done", "Reelkit/Tests/WaitForAdvance");
  lSequence.Initialize();
  lSequence.Trigger("advance");  // on an action: lost
  // No controller is involved here, so the test calls the update itself. False means the sequence
  // is still waiting, now at index 1, and true below means it has finished.
  EXPECT_FALSE(lSequence.SequenceUpdate());
  lSequence.Trigger("advance");
  EXPECT_TRUE(lSequence.SequenceUpdate());
  lSequence.Trigger("advance");
  EXPECT_TRUE(lSequence.SequenceUpdate());
  // The index rests at 3, the number of events, and neither the extra text nor the extra update
  // moves it.
  EXPECT_EQ(lSequence.EventIndex(), 3);
}

struct NameCase {
  const char* objectName;
  const char* logged;
};
JR_CASE_PRINTS(NameCase, objectName)

class ReelkitCompletionNameTest : public ReelkitFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ReelkitCompletionNameTest, DropsTheCopySuffixAndNeverCrashesOnShortNames) {
  auto& lSequence = MakeSequence(GetParam().objectName, "Reelkit/Tests/ThreeActions");
  EXPECT_EQ(lSequence.CompletionName(), GetParam().logged);
}

// A name of seven or more characters loses its last seven, the length of "(Clone)", whatever they
// are: "TutorialSequence" has 16 and keeps 9, "TutorialS", while "Seven77" has exactly 7 and
// becomes empty. Shorter names such as "Intro" stay whole, since cutting them would run past their
// start.
INSTANTIATE_TEST_SUITE_P(Reelkit, ReelkitCompletionNameTest,
                         ::testing::Values(NameCase{"ParkIntro(Clone)", "ParkIntro"},
                                           NameCase{"TutorialSequence", "TutorialS"}, NameCase{"Seven77", ""},
                                           NameCase{"Intro", "Intro"}, NameCase{"", ""}),
                         [](const auto& aInfo) {
                           const std::string lName = CaseName::Sanitized(aInfo.param.objectName);
                           // GoogleTest does not accept an empty test name, so the row with the
                           // empty object name needs one of its own.
                           return lName.empty() ? std::string("EmptyName") : lName;
                         });

}  // namespace
}  // namespace reelkit_test
