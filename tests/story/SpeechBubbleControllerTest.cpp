// The chatter bubble: its tail hangs under or over the box and mirrors towards the target, the box
// follows the target's screen point, and stays inside its parent's rectangle.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "story/SpeechBubbleController.h"
#include "support/TestWorld.h"

namespace {

// Builds a camera, a canvas and a bubble with box, text and tail, and wires the controller's
// fields by hand. Tests move the target and call Refresh or RefreshPoint themselves, so each step
// of the layout is driven explicitly.
class BubbleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lCameraObject = GameObject::Create("Main Camera");
    lCameraObject.SetTag("MainCamera");
    camera = &lCameraObject.AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    lCameraObject.GetTransform().SetPosition({0, 0, -10});
    GameObject& lCanvasObject = GameObject::Create("Canvas");
    lCanvasObject.AddComponent<Canvas>();
    GameObject& lRoot = GameObject::Create("Bubble", &lCanvasObject.GetTransform());
    // Root and box share one size, so the expected values below work from a half width of 200 and
    // a half height of 100.
    lRoot.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    bubble = &lRoot.AddComponent<SpeechBubbleController>();
    GameObject& lBox = GameObject::Create("Box", &lRoot.GetTransform());
    lBox.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    bubble->dialogueBox = lBox.GetComponent<RectTransform>();
    bubble->text = &GameObject::Create("Text", &lBox.GetTransform()).AddComponent<Text>();
    GameObject& lPoint = GameObject::Create("Point", &lRoot.GetTransform());
    lPoint.AddComponent<RectTransform>().SetSizeDelta({40, 40});
    bubble->point = lPoint.GetComponent<RectTransform>();
    // With the half height of 100 these offsets give a tail at local y -110 under the box and at
    // 90 when it is flipped to the top.
    bubble->pointOffsetTop = 10;
    bubble->pointOffsetBottom = -10;
    bubble->pointPaddingLeft = 30;
    bubble->pointPaddingRight = 30;
    bubble->targetOffset = {0, 0, 0};
    target = &GameObject::Create("Figure");
    bubble->target = &target->GetTransform();
  }
  // Puts the target at a screen point (pixels).
  void TargetAt(Vector2 aScreen) {
    // Depth 10 cancels the camera's z of -10, which puts the target on the plane z = 0.
    target->GetTransform().SetPosition(camera->ScreenToWorldPoint({aScreen.x, aScreen.y, 10}));
  }
  Vector3 TailScale() const { return bubble->point.Get()->GetTransform().LocalScale(); }
  Vector3 TailLocal() const { return bubble->point.Get()->GetTransform().LocalPosition(); }
  Camera* camera = nullptr;
  SpeechBubbleController* bubble = nullptr;
  GameObject* target = nullptr;
};

TEST_F(BubbleTest, ATargetBelowTheBoxHangsTheTailFromTheBottomAndTheTailTouchesIt) {
  TargetAt({540, 600});
  bubble->Refresh();
  bubble->Refresh();  // a second frame: the box has moved to the target
  EXPECT_TRUE(bubble->bottomPoint);
  EXPECT_EQ(TailScale().y, 1.0f);
  EXPECT_FLOAT_EQ(TailLocal().y, -100 - 10);
  // The tail's position is compared with the target's screen point in the same pixel numbers; half
  // a pixel absorbs the rounding of the trip through world space.
  const Vector3 lTail = bubble->point.Get()->GetTransform().Position();
  EXPECT_NEAR(lTail.x, 540, 0.5f);
  EXPECT_NEAR(lTail.y, 600, 0.5f);
}

TEST_F(BubbleTest, ATargetAboveTheBoxFlipsTheTailUnderTheTopEdge) {
  // RefreshPoint turns the tail without moving the bubble, so the box stays where it is put here
  // and the target is plainly above it.
  bubble->GetTransform().SetPosition({540, 900, 0});
  TargetAt({540, 1500});
  bubble->RefreshPoint();
  EXPECT_FALSE(bubble->bottomPoint);
  EXPECT_EQ(TailScale().y, -1.0f);
  EXPECT_FLOAT_EQ(TailLocal().y, 100 - 10);
}

TEST_F(BubbleTest, ATargetRightOfTheBoxMirrorsTheTail) {
  bubble->GetTransform().SetPosition({540, 900, 0});
  TargetAt({640, 600});
  bubble->RefreshPoint();
  EXPECT_FALSE(bubble->pointLeft);
  EXPECT_EQ(TailScale().x, -1.0f);
  // The same bubble is used again with the target 100 pixels to the left, to show that the
  // mirroring is undone and not just set once.
  TargetAt({440, 600});
  bubble->RefreshPoint();
  EXPECT_TRUE(bubble->pointLeft);
  EXPECT_EQ(TailScale().x, 1.0f);
}

TEST_F(BubbleTest, NearTheScreensLeftEdgeTheBoxStopsAndTheTailKeepsItsPadding) {
  TargetAt({20, 600});
  // Repeated refreshes let the position settle. The target at x = 20 would pull the centre past
  // the edge, so the centre stops 200 from it. The tail would then want local x 20 - 200 = -180,
  // but the padding of 30 holds it at -170.
  for (int i = 0; i < 3; ++i) bubble->Refresh();
  const Rect lScreen = bubble->Bounds()->GetRect();
  EXPECT_FLOAT_EQ(bubble->GetTransform().LocalPosition().x, lScreen.x + 200);
  EXPECT_FLOAT_EQ(TailLocal().x, -200 + 30);
}

TEST_F(BubbleTest, WithoutATargetTheBubbleAndItsTailStayAsTheyWere) {
  bubble->GetTransform().SetPosition({540, 900, 0});
  // Right of the box and above it, so both flags become false before the target is taken away.
  TargetAt({640, 1500});
  bubble->RefreshPoint();
  bubble->target = Handle<Transform>();
  // A displaced box shows what Refresh still does without a target: it puts the box back to local
  // zero, while the bubble's position and the tail's flags are left alone.
  bubble->dialogueBox.Get()->GetTransform().SetLocalPosition({5, 5, 0});
  bubble->Refresh();
  EXPECT_EQ(bubble->GetTransform().Position(), (Vector3{540, 900, 0}));
  EXPECT_FALSE(bubble->pointLeft);
  EXPECT_FALSE(bubble->bottomPoint);
  EXPECT_EQ(bubble->dialogueBox.Get()->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
}

}  // namespace
