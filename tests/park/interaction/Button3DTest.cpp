// Taps, long presses, aborted and slid-off presses on the park's 3D buttons, through the tap
// dispatcher, and the long-press ring that fills between the tap time-out and the long press.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "park/interaction/Button3D.h"
#include "park/interaction/InteractionController.h"
#include "park/interaction/LongPressIndicator.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {
constexpr Vector2 kOnButton{540, 960};   // the screen's centre: the button
constexpr Vector2 kOffButton{100, 100};  // bare ground

// A camera looking along +z at a 2 x 2 x 2 button at the origin, and the dispatcher.
class Button3DTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    lCamera.GetTransform().SetPosition({0, 0, -10});
    lCamera.AddComponent<Camera>();
    mController = &lCamera.AddComponent<InteractionController>();
    mButton = &MakeButton("Button", {0, 0, 0});
  }
  Button3D& MakeButton(const std::string& aName, Vector3 aAt) {
    GameObject& lObject = GameObject::Create(aName);
    lObject.GetTransform().SetPosition(aAt);
    lObject.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    auto& lButton = lObject.AddComponent<Button3D>();
    Record(lButton, aName == "Button" ? "" : aName + ".");
    return lButton;
  }
  void Record(Button3D& aButton, const std::string& aPrefix) {
    auto lAdd = [this, aPrefix](const char* aWhat) { return [this, aPrefix, aWhat] { mSeen.push_back(aPrefix + aWhat); }; };
    aButton.onPress.AddSceneListener(lAdd("press"));
    aButton.onTap.AddSceneListener(lAdd("tap"));
    aButton.onLongPress.AddSceneListener(lAdd("longpress"));
    aButton.onRelease.AddSceneListener(lAdd("release"));
    aButton.onInteractionAborted.AddSceneListener(lAdd("aborted"));
    aButton.onTapTimedOut.AddSceneListener(lAdd("timedout"));
  }
  std::string Seen() const {
    std::string lOut;
    for (const std::string& lName : mSeen) lOut += (lOut.empty() ? "" : " ") + lName;
    return lOut;
  }
  // Down on the button, held aFrames frames (drifting aPixels to the right a frame), then up at aUp.
  void Press(int aFrames, float aPixels, Vector2 aUp) {
    InputInjector& lIn = World().Input();
    Vector2 lAt = kOnButton;
    lIn.PointerDown(lAt);
    Step();
    for (int i = 0; i < aFrames; ++i) {
      lAt.x += aPixels;
      if (aPixels != 0) lIn.PointerMove(lAt);
      Step();
    }
    lIn.PointerUp(aUp == kOnButton ? lAt : aUp);
    Step();
  }

  InteractionController* mController = nullptr;
  Button3D* mButton = nullptr;
  std::vector<std::string> mSeen;
};

struct PressCase {
  const char* name;
  int heldFrames;       // frames of 1/60 s between down and up
  float pixelsPerFrame; // drift while held
  bool releaseOff;      // released over bare ground
  const char* expected;
};
JR_CASE_PRINTS_NAME(PressCase)
class ButtonPress : public Button3DTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, RaisesTheNotificationsOfItsGesture) {
  const PressCase& lCase = GetParam();
  Press(lCase.heldFrames, lCase.pixelsPerFrame, lCase.releaseOff ? kOffButton : kOnButton);
  EXPECT_EQ(Seen(), lCase.expected);
  EXPECT_EQ(mController->Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonPress,
    ::testing::Values(PressCase{"QuickTap", 6, 0, false, "press tap release"},
                      PressCase{"TapWithASlowDrift", 6, 1.5f, false, "press tap release"},  // 90 px/s
                      PressCase{"ReleasedAfterTheTapTimeOut", 18, 0, false, "press timedout"},
                      PressCase{"HeldForALongPress", 90, 0, false, "press timedout longpress"},
                      PressCase{"MovedTooFast", 6, 3, false, "press aborted"},  // 180 px/s
                      PressCase{"DraggedPastALongPress", 90, 3, false, "press aborted"},
                      PressCase{"SlidOffBeforeTheRelease", 6, 0, true, "press"}),
    CaseName());

TEST_F(Button3DTest, AButtonThatIsNotInteractableIsNeverStarted) {
  mButton->SetInteractable(false);
  Press(6, 0, kOnButton);
  EXPECT_EQ(Seen(), "");
}

TEST_F(Button3DTest, TurnedOffDuringAPressItRaisesNothingMore) {
  World().Input().PointerDown(kOnButton);
  Step();
  mButton->SetInteractable(false);
  StepSeconds(1.2);
  World().Input().PointerUp(kOnButton);
  Step();
  EXPECT_EQ(Seen(), "press");
}

TEST_F(Button3DTest, ANearerColliderThatIsNotAButtonIsLookedPast) {
  GameObject& lWall = GameObject::Create("Wall");
  lWall.GetTransform().SetPosition({0, 0, -4});
  lWall.AddComponent<BoxCollider>(Vector3{2, 2, 1});
  Press(3, 0, kOnButton);
  EXPECT_EQ(Seen(), "press tap release");
}

TEST_F(Button3DTest, APressEndedOverAnotherButtonIsNoTap) {
  MakeButton("Other", {-4, 0, 0});
  const Vector2 lOverOther{540 - 4 * 192, 960};  // 4 units left: 192 px a unit at size 5
  Press(3, 0, lOverOther);
  EXPECT_EQ(Seen(), "press");
}

TEST_F(Button3DTest, DisablingTheDispatcherEndsThePressWithoutItsEvent) {
  int lEnds = 0;
  mController->OnInteractionEnd().AddListener([&](IInteractable3D*) { ++lEnds; });
  World().Input().PointerDown(kOnButton);
  Step(2);
  mController->SetEnabled(false);
  EXPECT_EQ(mController->Current(), nullptr);
  World().Input().PointerUp(kOnButton);
  Step();
  EXPECT_EQ(Seen(), "press");
  EXPECT_EQ(lEnds, 0);
}

// Switches the dispatcher on in the frame the pointer goes down, as the tap that ends a conversation
// makes the park's menu current again.
class SwitchOnWhenPressed : public Component {
  JR_COMPONENT(SwitchOnWhenPressed)
 public:
  Handle<InteractionController> controller;
  int ExecutionOrder() const override { return -1; }  // steps before the dispatcher, as the bad case needs

 protected:
  void Update() override {
    if (Input::GetMouseButtonDown(0))
      if (InteractionController* lController = controller.Get()) lController->SetEnabled(true);
  }
};

TEST_F(Button3DTest, ATapThatSwitchesTheDispatcherOnIsNotTakenByTheMapButTheNextIs) {
  mController->SetEnabled(false);
  GameObject::Create("Dialogue").AddComponent<SwitchOnWhenPressed>().controller = mController;
  Step();
  Press(0, 0, kOnButton);
  EXPECT_EQ(Seen(), "");
  Press(0, 0, kOnButton);
  EXPECT_EQ(Seen(), "press tap release");
}

TEST_F(Button3DTest, AHeldFrameOfNoTimeHasNoSpeed) {
  Time::SetTimeScale(0);
  Press(4, 40, kOnButton);  // 40 px a frame, but no time passes
  EXPECT_EQ(Seen(), "press tap release");
}

TEST_F(Button3DTest, TheSceneConfigurationSetsTheTimes) {
  mController->config.tapTimeout = 0.5f;
  mController->config.longPressDuration = 0.6f;
  Press(24, 0, kOnButton);  // 0.4 s: a tap under the longer time-out
  Press(42, 0, kOnButton);  // 0.7 s: timed out and long-pressed
  EXPECT_EQ(Seen(), "press tap release press timedout longpress");
}

// ---- the long-press ring ----

class LongPressRingTest : public Button3DTest {
 protected:
  void SetUp() override {
    Button3DTest::SetUp();
    GameObject& lIndicatorObject = GameObject::Create("LongPressIndicator");
    mIndicator = &lIndicatorObject.AddComponent<LongPressIndicatorController>();
    GameObject& lRing = GameObject::Create("Ring", &lIndicatorObject.GetTransform());
    mIndicator->ring = &lRing;
    mIndicator->ringText = &lRing.AddComponent<Text>();
    lIndicatorObject.AddComponent<InteractionUIController>().longPressIndicator = mIndicator;
    Step();
  }
  bool RingShown() const { return mIndicator->IsShowing() && mIndicator->ring.Get()->ActiveSelf(); }
  LongPressIndicatorController* mIndicator = nullptr;
};

TEST_F(LongPressRingTest, FillsFromTheTapTimeOutToTheLongPressThenHides) {
  World().Input().PointerDown(kOnButton);
  Step();
  StepSeconds(0.15);
  EXPECT_FALSE(RingShown());
  StepSeconds(0.45);  // 0.6 s held: half full
  EXPECT_TRUE(RingShown());
  EXPECT_NEAR(mIndicator->Progress(), 0.5f, 0.05f);
  EXPECT_EQ(mIndicator->ringText.Get()->GetText(), "[#####.....]");
  StepSeconds(0.5);  // past 1 s: the long press fired, and the full ring hid itself
  EXPECT_EQ(Seen(), "press timedout longpress");
  EXPECT_FALSE(RingShown());
  World().Input().PointerUp(kOnButton);
  Step();
  EXPECT_FALSE(RingShown());
}

TEST_F(LongPressRingTest, ReleasingOrDraggingStopsIt) {
  World().Input().PointerDown(kOnButton);
  StepSeconds(0.5);
  ASSERT_TRUE(RingShown());
  World().Input().PointerUp(kOnButton);
  Step();
  EXPECT_FALSE(RingShown());
  EXPECT_EQ(mIndicator->Progress(), 0.0f);
  // Aborted by speed after the time-out.
  World().Input().PointerDown(kOnButton);
  StepSeconds(0.4);
  ASSERT_TRUE(RingShown());
  World().Input().PointerMove(kOnButton + Vector2{50, 0});
  Step();
  EXPECT_FALSE(RingShown());
}

TEST_F(LongPressRingTest, AButtonWithoutALongPressGetsNoRing) {
  Button3D& lPlain = MakeButton("Plain", {0, 0, 0});
  mButton->GetGameObject().SetActive(false);
  lPlain.onLongPress = Event<>();  // nothing bound
  World().Input().PointerDown(kOnButton);
  StepSeconds(0.6);
  EXPECT_FALSE(RingShown());
}

TEST_F(LongPressRingTest, AnInterruptEndsThePressAtTheNextHeldFrame) {
  World().Input().PointerDown(kOnButton);
  Step(2);
  mIndicator->GetComponent<InteractionUIController>()->InterruptPressBegin();
  Step();
  EXPECT_EQ(mController->Current(), nullptr);
  EXPECT_EQ(Seen(), "press tap release");  // ended over the button, inside the tap time
}

}  // namespace
