// The building's completion as the story drives it: played and answered one frame after it ends,
// answered at once when already complete, a frame after the call during a timed build, skipped to the
// finished state, and the park's load putting buildings into the latest state the story reached.
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "story/TaskObjectData.h"

namespace story_test {
namespace {

// Answers are collected by name in the order they arrive, so a test can check who was answered, in
// which order and in which frame.
class TaskAnimatorTest : public BuildingTest {
 protected:
  std::function<void()> Note(const std::string& aName) {
    // The name is captured by value because the callback may run frames later, when the caller's
    // string is gone.
    return [this, aName] { answers.push_back(aName); };
  }
  std::vector<std::string> answers;
};

// Both callers ask before the animation has ended, so they share one completion and wait in a
// queue.
TEST_F(TaskAnimatorTest, AnInstantBuildingAnswersEveryCallerInOrderOneFrameAfterItsCompletionEnds) {
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate");
  TaskAnimatorController& lAnimator = AnimatorOf(lGate);
  Step();
  lAnimator.Complete(Note("first"));
  lAnimator.Complete(Note("second"));
  EXPECT_TRUE(lGate.GetComponent<Animator>()->IsTriggerSet("CompleteTask"));
  // The loop stops in the very frame the building becomes complete, which is what allows the next
  // check to show that nobody has been answered yet.
  ASSERT_TRUE(StepUntil(60, [&] { return lAnimator.IsComplete(); })) << "the completion never ended";
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(lGate.SkinIsActive());
  EXPECT_TRUE(lGate.TaskAnimComplete());
  // This one frame is the whole delay between the end of the completion and the answers.
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
  // Complete again: answered at once, nothing played.
  lAnimator.Complete(Note("again"));
  EXPECT_EQ(answers.back(), "again");
  // The trigger is still unset, so the second request did not start the animation over.
  EXPECT_FALSE(lGate.GetComponent<Animator>()->IsTriggerSet("CompleteTask"));
}

// The answer to BeginTask means that the build has started and not that it has ended, so a script
// can go on while the timer runs.
TEST_F(TaskAnimatorTest, DuringATimedBuildTheCallerHearsAFrameLaterAndTheBuildingIsNotYetComplete) {
  OverworldTaskObject& lSign = MakeBuilding("Story/TaskObjects/WelcomeSign");
  Step();
  lSign.BeginTask(Note("started"));
  EXPECT_TRUE(lSign.IsInProgress());
  EXPECT_TRUE(answers.empty());
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"started"}));
  EXPECT_TRUE(lSign.GetComponent<Animator>()->GetBool("IsInProgress"));
  EXPECT_FALSE(AnimatorOf(lSign).IsComplete());
  // A second start keeps the running build's start time.
  DateTime lStart;
  ASSERT_TRUE(Data().TaskObjectData()->TryGetBuildTime(*lSign.taskObject, lStart));
  // Two seconds pass so that a start time written anew would differ from the first one; without
  // the gap, equal times would prove nothing.
  StepSeconds(2);
  // The callback is optional: a null one must be accepted.
  lSign.BeginTask(nullptr);
  DateTime lAgain;
  ASSERT_TRUE(Data().TaskObjectData()->TryGetBuildTime(*lSign.taskObject, lAgain));
  EXPECT_EQ(lAgain, lStart);
  // The build ends (here: the clock runs past it): the completion plays and the building is done.
  World().Clock().Advance(TimeSpan::FromSeconds(1800));
  // The clock's jump only makes the build due. The completion still has to play out frame by
  // frame, hence the generous limit.
  ASSERT_TRUE(StepUntil(180, [&] { return AnimatorOf(lSign).IsComplete(); }));
  EXPECT_FALSE(lSign.GetComponent<Animator>()->GetBool("IsInProgress"));
  EXPECT_TRUE(lSign.SkinIsActive());
}

// Skip settles the building's state but not its callers: those stay queued until
// TaskAnimComplete() reports the end of the animation.
TEST_F(TaskAnimatorTest, SkipFinishesAtOnceButLeavesWaitingCallersForTheAnimationsEnd) {
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate");
  TaskAnimatorController& lAnimator = AnimatorOf(lGate);
  int lEnds = 0;
  lAnimator.onTaskAnimComplete.AddListener([&] { ++lEnds; });
  Step();
  lAnimator.Complete(Note("waiting"));
  lAnimator.Skip();
  EXPECT_TRUE(lAnimator.IsComplete());
  EXPECT_TRUE(lGate.SkinIsActive());
  // Listeners to the event hear of the end from Skip itself, unlike the queued caller.
  EXPECT_EQ(lEnds, 1);
  // Two frames is more than the usual delay of one, so the caller is truly still waiting and not
  // just about to be answered.
  Step(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(lAnimator.PendingCallbackCount(), 1u);
  // Called by hand in place of the animation's end; it releases the queue, and the answer follows
  // one frame later as usual.
  lAnimator.TaskAnimComplete();
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"waiting"}));
}

// The last argument, false, leaves the building without a completion animation. Waiting for an end
// that never comes would hang the caller, so the building completes within the call.
TEST_F(TaskAnimatorTest, ABuildingWithNoCompletionToPlayIsFinishedAtOnce) {
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate", -1, "", false);
  Step();
  AnimatorOf(lGate).Complete(Note("done"));
  EXPECT_TRUE(AnimatorOf(lGate).IsComplete());
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"done"}));
  EXPECT_TRUE(Log().Contains("FrontGate has no completion animation to play; it is finished at once."));
}

// The tasks already completed and the state the building must load into. When exists is false, the
// last two fields are not looked at.
struct KeyFrameCase {
  std::string name;
  std::vector<std::string> completed;  // of t1, t2, t3
  bool exists;
  bool active;
  bool complete;
};
std::ostream& operator<<(std::ostream& aOut, const KeyFrameCase& aCase) { return aOut << aCase.name; }

class KeyFrames : public TaskAnimatorTest, public ::testing::WithParamInterface<KeyFrameCase> {};

// The progress is recorded before the loader wakes, because the loader puts the building into its
// state from what the story has reached by then.
TEST_P(KeyFrames, TheLatestCompletedPartWinsSearchedFromTheLast) {
  for (const std::string& lTask : GetParam().completed) Progress().RecordTaskCompletion(Id(lTask));
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate");
  GameObject& lObject = lGate.GetGameObject();
  // The handle turns null when the object is destroyed, whereas the plain reference could no
  // longer be used to ask.
  Handle<GameObject> lHandle(&lObject);
  // The object is inactive while the loader is added, so the loader wakes at SetActive(true) with
  // its key frames already filled in.
  lObject.SetActive(false);
  auto& lLoader = lObject.AddComponent<TaskAnimatorStoryProgressLoader>();
  // After the task come three flags: destroy, active, finished. With t1 and t2 completed, the
  // search from the end passes over t3 and stops at t2, so the building is hidden and finished; t1
  // is not applied.
  lLoader.keyFrames = {{Id("t1"), false, true, false}, {Id("t2"), false, false, true}, {Id("t3"), true, true, true}};
  lObject.SetActive(true);
  Step(3);
  ASSERT_EQ(lHandle.Get() != nullptr, GetParam().exists);
  // The object is gone in this case, so nothing below may touch it.
  if (!GetParam().exists) return;
  EXPECT_EQ(lObject.ActiveSelf(), GetParam().active);
  EXPECT_EQ(AnimatorOf(lGate).IsComplete(), GetParam().complete);
}

// The case with only t2 shows that a part counts without the ones before it being complete.
INSTANTIATE_TEST_SUITE_P(TaskAnimators, KeyFrames,
                         ::testing::Values(KeyFrameCase{"NoneComplete", {}, true, true, false},
                                           KeyFrameCase{"FirstOnly", {"t1"}, true, true, false},
                                           KeyFrameCase{"FirstTwoHideAndFinish", {"t1", "t2"}, true, false, true},
                                           KeyFrameCase{"SecondOnlyStillWins", {"t2"}, true, false, true},
                                           KeyFrameCase{"AllDestroy", {"t1", "t2", "t3"}, false, false, false}),
                         [](const auto& aInfo) { return aInfo.param.name; });

// The key frame for t1 asks for a finished building, but the build time marked below is still
// running and takes precedence.
TEST_F(TaskAnimatorTest, AKeyFrameLeavesABuildingWhoseBuildStillRunsToFinishWithItsBuild) {
  Progress().RecordTaskCompletion(Id("t1"));
  OverworldTaskObject& lSign = MakeBuilding("Story/TaskObjects/WelcomeSign");
  Data().TaskObjectData()->MarkBuildTimeNow(*lSign.taskObject);
  GameObject& lObject = lSign.GetGameObject();
  lObject.SetActive(false);
  lObject.AddComponent<TaskAnimatorStoryProgressLoader>().keyFrames = {{Id("t1"), false, true, true}};
  lObject.SetActive(true);
  Step(3);
  EXPECT_TRUE(lSign.IsInProgress());
  EXPECT_FALSE(AnimatorOf(lSign).IsComplete());
  EXPECT_FALSE(lSign.IsComplete());
  // No coins may be offered yet: the running build must not be treated as done in any respect.
  EXPECT_EQ(lSign.CoinsAvailable(), 0);
  EXPECT_TRUE(lSign.GetComponent<Animator>()->GetBool("IsInProgress"));
}

TEST_F(TaskAnimatorTest, AnEffectOnACompletedBuildingRemovesItsHolderInsteadOfPlaying) {
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate");
  // The building has to be complete before the effect wakes, since the effect looks at its
  // building at that moment.
  AnimatorOf(lGate).Skip();
  GameObject& lHolder = GameObject::Create("Sparkles", &lGate.GetTransform());
  Handle<GameObject> lHandle(&lHolder);
  lHolder.SetActive(false);
  lHolder.AddComponent<TaskAnimatorParticle>().prefab = "Story/Figures/Sam";
  lHolder.SetActive(true);
  Step();
  // The holder itself is destroyed, not only the effect that would have been under it.
  EXPECT_EQ(lHandle.Get(), nullptr);
}

TEST_F(TaskAnimatorTest, AnEffectOnAnUnfinishedBuildingPlaysAndGoesAfterItsTime) {
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate");
  GameObject& lHolder = GameObject::Create("Sparkles", &lGate.GetTransform());
  Handle<GameObject> lHandle(&lHolder);
  lHolder.SetActive(false);
  auto& lParticle = lHolder.AddComponent<TaskAnimatorParticle>();
  lParticle.prefab = "Story/Figures/Sam";
  lParticle.destroyAfterSeconds = 1;
  lHolder.SetActive(true);
  // The effect appears as a child during SetActive(true), before any frame has passed.
  EXPECT_EQ(lHolder.GetTransform().ChildCount(), 1);
  StepSeconds(0.5);
  EXPECT_NE(lHandle.Get(), nullptr);
  // The two waits add up to 1.1 seconds against a life of 1 second: still there at 0.5, gone by
  // 1.1.
  StepSeconds(0.6);
  EXPECT_EQ(lHandle.Get(), nullptr);
}

}  // namespace
}  // namespace story_test
