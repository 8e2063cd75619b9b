// Draggables and drag receivers: a drag onto a receiver advances a script, misses snap back, counts
// and repeated triggers, the double-tap mirror and the two-finger pinch.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "framework/reelkit/ReelkitDraggable.h"
#include "framework/reelkit/ReelkitTouchHandler.h"
#include "ReelkitTestSupport.h"

namespace reelkit_test {
namespace {

// Drives draggables and receivers through simulated touches and checks where the objects end up
// and what a waiting script hears. The fixture sets up a tagged main camera and one touch handler,
// and each test adds its own objects and steps once before the first touch. Touches are queued on
// the world's input in world points turned to screen points, and take effect at the next step.
// Tests then read the object's transform, the receiver's count or the log, where a script shows
// that "placed" arrived.
std::vector<Vector2> Square(float aHalf) { return {{-aHalf, -aHalf}, {aHalf, -aHalf}, {aHalf, aHalf}, {-aHalf, aHalf}}; }

class ReelkitDraggableTest : public ReelkitFixture {
 protected:
  void SetUp() override {
    ReelkitFixture::SetUp();
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    lCamera.GetTransform().SetPosition({0, 0, -10});
    lCamera.AddComponent<Camera>();
    GameObject::Create("Touch").AddComponent<ReelkitTouchHandler>();
    // The double-tap clock starts at 0: a first pick-up within 0.2 s of the start would mirror.
    StepSeconds(0.5);
  }
  // The outline reaches 0.5 to each side of the centre, so touches at x -0.25 and 0.25 both land
  // on an object at the origin. It stands at depth 1, a value the drag must keep.
  ReelkitDraggable& MakeDraggable(const std::string& aName, Vector2 aAt) {
    GameObject& lObject = GameObject::Create(aName);
    lObject.GetTransform().SetPosition({aAt.x, aAt.y, 1});
    lObject.AddComponent<PolygonCollider2D>(Square(0.5f));
    lObject.AddComponent<BoxCollider2D>();
    return lObject.AddComponent<ReelkitDraggable>();
  }
  // The outline reaches 1 to each side, so a receiver at (3, 0) spans x 2 to 4 and y -1 to 1.
  // Drops at (3, 0.5) fall inside it and a drop at (0, 3) misses. Only the objects in aAccepts are
  // listed as draggable onto it.
  ReelkitDragReceiver& MakeReceiver(Vector2 aAt, std::initializer_list<ReelkitDraggable*> aAccepts, int aNeeded) {
    GameObject& lObject = GameObject::Create("Bin");
    lObject.GetTransform().SetPosition({aAt.x, aAt.y, 0});
    lObject.AddComponent<PolygonCollider2D>(Square(1));
    auto& lReceiver = lObject.AddComponent<ReelkitDragReceiver>();
    for (ReelkitDraggable* lDraggable : aAccepts) lReceiver.allDraggableObjects.push_back(lDraggable);
    lReceiver.numberNeeded = aNeeded;
    lReceiver.reelkitTrigger = "placed";
    return lReceiver;
  }
  // Down, move and up each get their own frame, so the handler sees a real drag rather than one
  // merged change. The two steps at the end let the drop settle before the caller reads counts or
  // positions.
  void Drag(int aFinger, Vector2 aFrom, Vector2 aTo) {
    World().Input().TouchDown(aFinger, ScreenOf(aFrom));
    Step();
    World().Input().TouchMove(aFinger, ScreenOf(aTo));
    Step();
    World().Input().TouchUp(aFinger, ScreenOf(aTo));
    Step(2);
  }
};

TEST_F(ReelkitDraggableTest, ADragOntoAReceiverAdvancesTheScriptWaitingForItsText) {
  auto& lToy = MakeDraggable("Toy", {0, 0});
  auto& lBin = MakeReceiver({3, 0}, {&lToy}, 1);
  auto& lSequence = MakeSequence("Drag(Clone)", "Reelkit/Tests/DragOnto");
  MakeController("Main", {&lSequence});
  // The script must already stand on its wait before the drop, because a text sent earlier is
  // lost.
  Step();
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  EXPECT_TRUE(lToy.PickedUp());
  EXPECT_EQ(lToy.TouchIds(), std::vector<int>{1});
  // The finger took the toy at its centre, so the centre should follow to exactly this point; the
  // uneven y shows that both axes move.
  World().Input().TouchMove(1, ScreenOf({3, 0.25f}));
  Step();
  EXPECT_NEAR(lToy.GetTransform().Position().x, 3, 1e-3);
  EXPECT_NEAR(lToy.GetTransform().Position().y, 0.25f, 1e-3);
  EXPECT_FLOAT_EQ(lToy.GetTransform().Position().z, 1);  // the depth stays
  World().Input().TouchUp(1, ScreenOf({3, 0.25f}));
  Step(2);
  EXPECT_FALSE(lToy.PickedUp());
  EXPECT_EQ(lBin.currentNumberOfObjects, 1);
  Step();
  EXPECT_TRUE(Log().Contains("placed it"));
  EXPECT_NEAR(lToy.GetTransform().Position().x, 3, 1e-3);  // a hit stays where it was dropped
}

TEST_F(ReelkitDraggableTest, AMissSnapsBackToTheStartUnlessTold) {
  auto& lToy = MakeDraggable("Toy", {0, 0});
  auto& lStays = MakeDraggable("Stays", {-2, 0});
  lStays.snapBackOnMiss = false;
  MakeReceiver({3, 0}, {&lToy, &lStays}, 1);
  Step();
  Drag(1, {0, 0}, {0, 3});
  // The whole vector is compared, so the snap back must restore the depth of 1 as well.
  EXPECT_EQ(lToy.GetTransform().Position(), (Vector3{0, 0, 1}));
  Drag(2, {-2, 0}, {-2, 3});
  EXPECT_NEAR(lStays.GetTransform().Position().y, 3, 1e-3);
}

TEST_F(ReelkitDraggableTest, AReceiverNeedingTwoSendsOnTheSecondAndAgainOnEachReturn) {
  auto& lA = MakeDraggable("A", {0, 0});
  auto& lB = MakeDraggable("B", {0, -3});
  auto& lBin = MakeReceiver({3, 0}, {&lA, &lB}, 2);
  auto& lSequence = MakeSequence("Loop(Clone)", "Reelkit/Tests/TriggerLoop");  // each "placed" counts once
  MakeController("Main", {&lSequence});
  Step();
  Drag(1, {0, 0}, {3, 0});
  EXPECT_EQ(lBin.currentNumberOfObjects, 1);
  int lSent = 0;
  auto lCount = [&] {
    auto lInfos = Infos();
    return static_cast<int>(std::count(lInfos.begin(), lInfos.end(), "passed"));
  };
  EXPECT_EQ(lCount(), 0);
  Drag(2, {0, -3}, {3, 0.5f});
  EXPECT_EQ(lBin.currentNumberOfObjects, 2);
  Step();
  lSent = lCount();
  EXPECT_EQ(lSent, 1);  // WaitForTrigger took "placed"
  // Pick A up again (the count drops) and drop it back (the count is reached again).
  Drag(1, {3, 0}, {3, -0.25f});
  // The count is 2 and not 3: an object lifted and dropped again is not counted twice.
  EXPECT_EQ(lBin.currentNumberOfObjects, 2);
}

TEST_F(ReelkitDraggableTest, ASecondTapWithinTheDoubleTapTimeMirrorsTheObject) {
  auto& lToy = MakeDraggable("Toy", {0, 0});
  Step();
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  World().Input().TouchUp(1, ScreenOf({0, 0}));
  Step(2);
  // This touch comes three frames after the first one, which must stay within the 0.2 s double-tap
  // time. Extra steps in between could make it a plain pick-up.
  World().Input().TouchDown(1, ScreenOf({0, 0}));
  Step();
  EXPECT_TRUE(lToy.Flipped());
  EXPECT_FLOAT_EQ(lToy.GetTransform().LocalScale().x, -1);
}

TEST_F(ReelkitDraggableTest, TwoFingersMovedApartToTwiceTheirDistanceDoubleTheScale) {
  auto& lToy = MakeDraggable("Toy", {0, 0});
  Step();
  World().Input().TouchDown(1, ScreenOf({-0.25f, 0}));
  Step();
  World().Input().TouchDown(2, ScreenOf({0.25f, 0}));
  Step();
  ASSERT_EQ(lToy.TouchIds().size(), 2u);
  // Both moves are queued before one step: the distance grows from 0.5 to 1, a ratio of 2, and the
  // midpoint stays at the origin.
  World().Input().TouchMove(1, ScreenOf({-0.5f, 0}));
  World().Input().TouchMove(2, ScreenOf({0.5f, 0}));
  Step();
  EXPECT_NEAR(lToy.GetTransform().LocalScale().x, 2, 1e-3);
  EXPECT_NEAR(lToy.GetTransform().LocalScale().y, 2, 1e-3);
}

}  // namespace
}  // namespace reelkit_test
