// Touch input on Reelkit interactables: the touch handler's down, enter, exit and up; buttons, click
// and shake triggers, the actor; and a tutorial script advanced by a tap.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "framework/reelkit/ReelkitButton.h"
#include "framework/reelkit/ReelkitSoundManager.h"
#include "framework/reelkit/ReelkitTouchHandler.h"
#include "ReelkitTestSupport.h"

namespace reelkit_test {
namespace {

// Turns scripted finger positions into calls on interactables and checks which calls arrive, in
// which frame and in what order. A test places objects at world points, queues touches at the
// matching screen points and steps the world; the handler made by the fixture then calls whatever
// lies under each finger. Click and shake triggers pass a text on through the dispatch, which
// moves waiting sequences forward. An ended touch stays visible for one frame, so tests that
// expect an up call step twice after lifting.
class ReelkitTouchTest : public ReelkitFixture {
 protected:
  void SetUp() override {
    ReelkitFixture::SetUp();
    ReelkitInteractable::canInteract() = true;
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    // ScreenOf is worked out for exactly this position; with the camera elsewhere the touches
    // would miss their objects.
    lCamera.GetTransform().SetPosition({0, 0, -10});
    lCamera.AddComponent<Camera>();
    GameObject::Create("Touch").AddComponent<ReelkitTouchHandler>();
  }
  void TearDown() override {
    // The switch is static and outlives the test object. One test leaves it off, which would
    // otherwise carry over into whatever runs next in the process.
    ReelkitInteractable::canInteract() = true;
    ReelkitFixture::TearDown();
  }

  // The collider is what a finger can hit, so an object without one would get no touch calls.
  // Objects lie at z 0, ahead of the camera at z -10.
  template <typename T>
  T& MakeTouchable(const std::string& aName, Vector2 aAt) {
    GameObject& lObject = GameObject::Create(aName);
    lObject.GetTransform().SetPosition({aAt.x, aAt.y, 0});
    lObject.AddComponent<BoxCollider2D>();
    return lObject.AddComponent<T>();
  }
  Animator& AddAnimator(GameObject& aObject) {
    Animator& lAnimator = aObject.AddComponent<Animator>();
    lAnimator.SetController("Animators/ReelkitButton");
    return lAnimator;
  }
};

TEST_F(ReelkitTouchTest, ATapOnAButtonPressesInTheFirstFrameAndReleasesWhenTheFingerIsGone) {
  auto& lButton = MakeTouchable<ReelkitButton>("Play", {0, 0});
  Animator& lAnimator = AddAnimator(lButton.GetGameObject());
  lButton.myAnimator = &lAnimator;
  Step();
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  EXPECT_TRUE(lAnimator.IsTriggerSet("ButtonDown"));
  EXPECT_FALSE(lAnimator.IsTriggerSet("ButtonUp"));
  World().Input().TouchUp(1, ScreenOf({0, 0}));
  Step();  // the touch still shows, ended
  EXPECT_FALSE(lAnimator.IsTriggerSet("ButtonUp"));
  Step();
  EXPECT_TRUE(lAnimator.IsTriggerSet("ButtonUp"));
  // Nothing in the test adds an actor, so the button must have brought it along itself.
  EXPECT_NE(lButton.GetComponent<ReelkitActor>(), nullptr);
}

TEST_F(ReelkitTouchTest, AFingerSlidOffAButtonAndLiftedElsewhereSendsOutButNoUp) {
  auto& lButton = MakeTouchable<ReelkitButton>("Play", {0, 0});
  Animator& lAnimator = AddAnimator(lButton.GetGameObject());
  lButton.myAnimator = &lAnimator;
  Step();
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  // World point (2, 2) is screen point (540 + 384, 960 + 384) = (924, 1344), clear of the button
  // at the centre. The out trigger is set while the finger is still down.
  World().Input().TouchMove(1, ScreenOf({2, 2}));
  Step();
  EXPECT_TRUE(lAnimator.IsTriggerSet("ButtonOut"));
  World().Input().TouchUp(1, ScreenOf({2, 2}));
  Step();
  EXPECT_FALSE(lAnimator.IsTriggerSet("ButtonUp"));
}

// Records every call an interactable receives.
class Recorder : public ReelkitInteractable {
  JR_COMPONENT(Recorder)
 public:
  Recorder() = default;
  // Kept in order of arrival, so a test can compare the whole sequence and also catch calls that
  // should not have come.
  std::vector<std::string> calls;
  void MouseDownAction(Vector2) override { calls.push_back("down"); }
  void MouseUpAction(Vector2) override { calls.push_back("up"); }
  // The flag tells an exit caused by switching touch off from one caused by a finger sliding away,
  // and the two are recorded under different names.
  void MouseExitAction(Vector2, bool aChange) override { calls.push_back(aChange ? "exit(switch)" : "exit"); }
  void MouseEnterAction(Vector2) override { calls.push_back("enter"); }
};

TEST_F(ReelkitTouchTest, AFingerThatLandsElsewhereEntersAndIsLiftedOnAnInteractable) {
  auto& lA = MakeTouchable<Recorder>("A", {0, 0});
  auto& lB = MakeTouchable<Recorder>("B", {2, 0});
  Step();
  // The finger lands on empty space. It can therefore enter A and B later, but neither gets a
  // down.
  World().Input().TouchDown(3, ScreenOf({-2, -2}));
  Step();
  World().Input().TouchMove(3, ScreenOf({0, 0}));
  Step();
  World().Input().TouchMove(3, ScreenOf({2, 0}));
  Step();
  // B gets the up although the press did not begin on it: what counts is where the finger is
  // lifted.
  World().Input().TouchUp(3, ScreenOf({2, 0}));
  Step(2);
  EXPECT_EQ(lA.calls, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(lB.calls, (std::vector<std::string>{"enter", "up"}));
}

TEST_F(ReelkitTouchTest, TwoFingersOnOneInteractableSendTwoDownsAndTwoUps) {
  auto& lA = MakeTouchable<Recorder>("A", {0, 0});
  Step();
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  // The second finger is 0.2 * 192 = 38.4 pixels to the right, still on A. Each finger is followed
  // by its own id, so the calls are not merged.
  World().Input().TouchDown(2, ScreenOf({0.2f, 0}));
  Step();
  World().Input().TouchUp(1, ScreenOf({0, 0}));
  World().Input().TouchUp(2, ScreenOf({0.2f, 0}));
  Step(2);
  EXPECT_EQ(lA.calls, (std::vector<std::string>{"down", "down", "up", "up"}));
}

TEST_F(ReelkitTouchTest, SwitchingTouchOffSendsEveryInteractableAnExitAndIgnoresFingers) {
  auto& lA = MakeTouchable<Recorder>("A", {0, 0});
  Step();
  ReelkitInteractable::canInteract() = false;
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  // Two frames with touch off still give a single exit: it is sent on the change, not repeated
  // while the switch stays off.
  Step(2);
  EXPECT_EQ(lA.calls, std::vector<std::string>{"exit(switch)"});
}

TEST_F(ReelkitTouchTest, ASecondTouchHandlerDestroysItselfAndTheFirstStays) {
  Step();
  GameObject& lSecond = GameObject::Create("Touch 2");
  lSecond.AddComponent<ReelkitTouchHandler>();
  // The first handler already had a frame to itself, so the newcomer is the one that gives way.
  Step(2);
  EXPECT_EQ(GameObject::Find("Touch 2"), nullptr);
  EXPECT_NE(GameObject::Find("Touch"), nullptr);
}

TEST_F(ReelkitTouchTest, AClickTriggerAdvancesEveryScriptWaitingForItsText) {
  auto& lClick = MakeTouchable<ReelkitTriggerOnClick>("Next", {0, 0});
  lClick.aValue = "advance";
  auto& lFirst = MakeSequence("First(Clone)", "Reelkit/Tests/WaitForAdvance");
  auto& lSecond = MakeSequence("Second(Clone)", "Reelkit/Tests/WaitForAdvance");
  // Each script has its own controller, so a single text must reach two sequences that run
  // independently.
  MakeController("A", {&lFirst});
  MakeController("B", {&lSecond});
  Step();
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  World().Input().TouchUp(1, ScreenOf({0, 0}));
  Step(2);
  EXPECT_EQ(lFirst.EventIndex(), 3);
  EXPECT_EQ(lSecond.EventIndex(), 3);
}

TEST_F(ReelkitTouchTest, AShakeSendsItsTextInEveryShakingFrame) {
  auto& lShake = GameObject::Create("Shake").AddComponent<ReelkitTriggerOnShake>();
  lShake.trigger = "again";
  auto& lLoop = MakeSequence("Loop(Clone)", "Reelkit/Tests/TriggerLoop");
  MakeController("Main", {&lLoop});
  Step();
  ReelkitDispatch::GetInstance().Trigger("go", false);
  Step();
  World().Input().SetAcceleration({0, 1.2f, -1.2f});  // 1.7 g
  Step(3);
  // Back to 1 g, as at rest. The further frames let the last text take effect and would reveal any
  // text sent without shaking.
  World().Input().SetAcceleration({0, 0, -1});
  Step(3);
  // The shaking frames each sent "again": the script looped back once per shaking frame.
  auto lInfos = Infos();
  // One pass comes from "go" and three from the shaking frames.
  EXPECT_EQ(std::count(lInfos.begin(), lInfos.end(), "passed"), 4);
}

TEST_F(ReelkitTouchTest, TheActorPlaysOnlySoundClipsFromAnimationEvents) {
  auto& lActor = GameObject::Create("Actor").AddComponent<ReelkitActor>();
  // The event carries a game object instead of a clip, and it is ignored before a channel is made.
  ReelkitAnimationEvent lNotAClip{&lActor.GetGameObject(), "Voice", 0, 1};
  lActor.PlaySound(lNotAClip);
  EXPECT_FALSE(ReelkitSoundManager::GetInstance().HasChannel("Voice"));
  // The third value, 1, asks for looping and the last is the volume.
  ReelkitAnimationEvent lClip{AudioClip::Create("giggle", 1), "Voice", 1, 0.5f};
  lActor.PlaySound(lClip);
  AudioSource* lSource = ReelkitSoundManager::GetInstance().Channel("Voice");
  ASSERT_NE(lSource, nullptr);
  EXPECT_TRUE(lSource->IsPlaying());
  EXPECT_TRUE(lSource->Loop());
  EXPECT_FLOAT_EQ(lSource->Volume(), 0.5f);
}

TEST_F(ReelkitTouchTest, ATutorialScriptPlaysItsVoiceWaitsForATapAndWaitsOutAnAnimation) {
  auto& lNext = MakeTouchable<ReelkitTriggerOnClick>("Next", {0, 0});
  lNext.aValue = "advance";
  // Stands away from the tap at the origin, so a call recorded here comes from the script and not
  // from the finger.
  auto& lRecorder = MakeTouchable<Recorder>("Target", {2, 2});
  GameObject& lHand = GameObject::Create("Hand");
  Animator& lAnimator = AddAnimator(lHand);
  auto lController = AnimatorController::Load("Animators/ReelkitButton");
  ASSERT_TRUE(lController);
  const AnimatorController::State& lWave = lController->layers[0].states[1];

  auto& lSequence = MakeSequence("TapToBegin(Clone)", "TutorialSeq/TapToBegin");
  const std::string kGuid = "2f1e0d9c-8b7a-4695-a4b3-c2d1e0f9000";
  lSequence.cachedObjects.Add(kGuid + "1", "welcome", AudioClip::Create("Tutorial_Voice_Welcome", 6));
  lSequence.cachedObjects.Add(kGuid + "2", "hand", &lAnimator);
  lSequence.cachedObjects.Add(kGuid + "4", "hand", &lAnimator);
  // Points at the state but shares ownership of the controller that contains it, so the state
  // stays valid as long as the sequence holds this pointer.
  lSequence.cachedObjects.Add(kGuid + "5", "wave",
                              std::shared_ptr<const AnimatorController::State>(lController, &lWave));
  lSequence.cachedObjects.Add(kGuid + "6", "button", &lRecorder);
  MakeController("Tutorial", {&lSequence});

  Step();
  EXPECT_TRUE(ReelkitSoundManager::GetInstance().IsPlaying("Voice"));
  EXPECT_TRUE(lAnimator.IsTriggerSet("Expect"));
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  World().Input().TouchUp(1, ScreenOf({0, 0}));
  Step();  // the tap's text arrives in this frame's touch step; the script takes it in the next
  Step();
  EXPECT_FALSE(lAnimator.IsTriggerSet("Expect"));
  EXPECT_EQ(lSequence.EventIndex(), 4);  // waiting out the 0.5 s wave
  // The limit makes a stuck script fail the test instead of hanging it.
  ASSERT_TRUE(StepUntil(60, [&] { return lSequence.EventIndex() == 6; }));
  // A lone up without a down: the script calls the action directly.
  EXPECT_EQ(lRecorder.calls, std::vector<std::string>{"up"});
}

}  // namespace
}  // namespace reelkit_test
