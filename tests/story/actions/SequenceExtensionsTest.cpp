// The story's additions to the sequence engine: a trigger that arrives one frame later (and never
// from a sequence that has gone), the animator state that sends a trigger when it is left, and the
// two small actions that rewind a sound and place an object.
#include <gtest/gtest.h>

#include "ActionsFixture.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "story/actions/ReelkitSequenceExt.h"
#include "story/actions/SequenceExtensions.h"

namespace story_test {
namespace {

// Checks how triggers reach a running script, and how two actions change a sound and an object, by
// reading the lines the scripts log. The trigger tests first wait until the sequence has a current
// event, then send "ping" directly or through an animator state, and look for "pinged" frame by
// frame. The dispatch tests build their animator controllers from inline JSON, one valid and one
// malformed. The last test registers its own template, because its script works on objects bound
// to the sequence.
class SequenceExtTest : public ActionsTest {
 protected:
  ReelkitSequence& WaitingSequence(GameObject& aScene) {
    // Having a current event means the script has started and can be waiting for a trigger. EXPECT
    // is used because ASSERT cannot return from a function that has a result.
    EXPECT_TRUE(StepUntil(5, [&] {
      auto* lSequence = aScene.GetComponentInChildren<ReelkitSequence>();
      return lSequence && lSequence->CurrentEvent() != nullptr;
    }));
    return *aScene.GetComponentInChildren<ReelkitSequence>();
  }
};

TEST_F(SequenceExtTest, ADelayedTriggerReachesTheWaitingScriptOneFrameLater) {
  ReelkitSequence& lSequence = WaitingSequence(Play("Ping"));
  ReelkitSequenceExt::DelayedTrigger(lSequence, "ping");
  // The two single steps pin the delay: after the first the trigger must still be pending, after
  // the second it must have arrived.
  Step();
  EXPECT_FALSE(Log().Contains("pinged"));
  Step();
  EXPECT_TRUE(Log().Contains("pinged"));
}

TEST_F(SequenceExtTest, ADelayedTriggerDiesWithItsSequence) {
  GameObject& lScene = Play("Ping");
  ReelkitSequence& lSequence = WaitingSequence(lScene);
  ReelkitSequenceExt::DelayedTrigger(lSequence, "ping");
  // The immediate destroy removes the sequence before any frame runs, while the trigger is still
  // pending. Three steps then outlast the two that delivery takes in the test above.
  GameObject::DestroyImmediate(&lScene);
  Step(3);
  EXPECT_FALSE(Log().Contains("pinged"));
}

TEST_F(SequenceExtTest, LeavingAStateWithADispatchSendsItsTriggerToTheRunningScripts) {
  std::string lError;
  // Closed loops and its one transition needs Go, so the state is left just when the test asks for
  // it, and the exit trigger cannot come from the clip running out.
  auto lJson = Json::Parse(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Closed",
      "states": [{"name": "Closed", "length": 1, "loop": true,
                  "behaviours": [{"type": "StateMachineReelkitDispatch", "onExitTrigger": "ping"}]},
                 {"name": "Open", "length": 1, "loop": true}],
      "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})");
  ASSERT_TRUE(lJson);
  auto lController = AnimatorController::FromJson(*lJson, "Gate", lError);
  ASSERT_TRUE(lController) << lError;
  auto& lAnimator = GameObject::Create("Gate").AddComponent<Animator>();
  lAnimator.SetController(std::make_shared<const AnimatorController>(std::move(*lController)));
  // The returned sequence is not needed; the call is there so that the script is already waiting
  // when the trigger is sent.
  WaitingSequence(Play("Ping"));
  // Three frames spent in Closed show that being in the state sends nothing; leaving it does.
  Step(3);
  EXPECT_FALSE(Log().Contains("pinged"));
  lAnimator.SetTrigger("Go");
  ASSERT_TRUE(StepUntil(3, [&] { return Log().Contains("pinged"); }));
}

TEST_F(SequenceExtTest, ADispatchOfTheWrongShapeNamesTheBehaviourAndTheField) {
  std::string lError;
  // stopOnFirst is given as a string where a boolean is required, so loading returns no controller
  // and fills lError. The message gives the path with zero-based indexes, then the field.
  auto lJson = Json::Parse(R"({"layers": [{"name": "Base Layer", "defaultState": "Closed",
      "states": [{"name": "Closed", "length": 1, "loop": true,
                  "behaviours": [{"type": "StateMachineReelkitDispatch", "stopOnFirst": "yes"}]}]}]})");
  ASSERT_TRUE(lJson);
  EXPECT_FALSE(AnimatorController::FromJson(*lJson, "Gate", lError));
  EXPECT_EQ(lError, "layers[0].states[0].behaviours[0]: stopOnFirst: is not true or false");
}

TEST_F(SequenceExtTest, RestartAudioRewindsAndSetsTheVolumeAndSetPositionPlacesTheTarget) {
  const std::string lPath = "Test/Actions/RewindAndPlace";
  Resources::RegisterTemplate(lPath, [](GameObject& aRoot) {
    // Play is not used here, since the sequence needs a sound and a marker added to cachedObjects,
    // each under its id and name, before the script runs.
    auto& lSequence = GameObject::Create("Sequence", &aRoot.GetTransform()).AddComponent<ReelkitSequence>();
    lSequence.resourcePath = "Reelkit/StoryTests/Actions/RewindAndPlace";
    GameObject& lMusic = GameObject::Create("Music", &aRoot.GetTransform());
    auto& lSource = lMusic.AddComponent<AudioSource>();
    lSequence.cachedObjects.Add("7d1c0a52-0000-4000-8000-000000000001", "music", &lSource);
    GameObject& lMarker = GameObject::Create("Marker", &aRoot.GetTransform());
    lSequence.cachedObjects.Add("7d1c0a52-0000-4000-8000-000000000002", "marker", &lMarker);
    auto& lController = aRoot.AddComponent<ReelkitController>();
    lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::DontDestroy});
  });
  GameObject& lScene = GameObject::Instantiate(*Resources::LoadTemplate(lPath));
  auto* lSource = lScene.GetComponentInChildren<AudioSource>();
  lSource->SetClip(AudioClip::Create("Tune", 10));
  lSource->Play();
  // The sound must have moved off its start first, or a position near zero later would prove no
  // rewind. The clip's length of 10 leaves it plenty to play.
  StepSeconds(0.5);
  ASSERT_GT(lSource->PlaybackTime(), 0);
  ASSERT_TRUE(StepUntil(60, [&] { return Log().Contains("placed"); }));
  // The limit is 0.1 and not exactly zero because the sound plays on between the rewind and this
  // check.
  EXPECT_LT(lSource->PlaybackTime(), 0.1f);
  EXPECT_FLOAT_EQ(lSource->Volume(), 0.4f);
  EXPECT_TRUE(lSource->IsPlaying());
  GameObject* lMarker = nullptr;
  // The template puts Marker directly under the root, so looking through the root's own children
  // is enough and stays within this scene.
  for (int i = 0; i < lScene.GetTransform().ChildCount(); ++i)
    if (lScene.GetTransform().GetChild(i)->GetGameObject().GetName() == "Marker") lMarker = &lScene.GetTransform().GetChild(i)->GetGameObject();
  ASSERT_NE(lMarker, nullptr);
  EXPECT_EQ(lMarker->GetTransform().Position(), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace story_test
