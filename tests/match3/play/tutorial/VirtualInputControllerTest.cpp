#include "match3/board/VirtualInputController.h"

#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"

namespace {
class VirtualInputControllerTest : public TutorialFixture {
 protected:
  void SetUp() override {
    TutorialFixture::SetUp();
    LoadJson(kFixedLevel, "Level_Test");
    ASSERT_TRUE(StartPlay());
    ASSERT_NE(cursor, nullptr);
  }
};

TEST_F(VirtualInputControllerTest, StartsParkedAndInvisible) {
  EXPECT_FALSE(cursor->isVirtualInputActive);
  EXPECT_FALSE(cursor->cursorSprRend.Get()->IsEnabled());
  EXPECT_EQ(cursor->cursorAnchor.Get()->GetTransform().Position(), Vector3(0, 100, 0));
}

// The cursor's cells are fractional and land on the grid's own world positions.
TEST_F(VirtualInputControllerTest, FractionalCellsMapOntoTheGrid) {
  const Match3Grid& lGrid = *facade->GetGrid();
  const float lCell = lGrid.GetWorldPosition(1, 0).x - lGrid.GetWorldPosition(0, 0).x;
  const Vector3 lWorld = cursor->GridToWorldPointFloat(1.5f, 2.25f);
  EXPECT_FLOAT_EQ(lWorld.x, lGrid.GetWorldPosition(0, 0).x + 1.5f * lCell + 0.6f);
  EXPECT_FLOAT_EQ(lWorld.y, lGrid.GetWorldPosition(0, 0).y - 2.25f * lCell - 0.6f);
}

// What a frame's per-frame step (where the board reads its pointer) sees of the cursor.
class EdgeProbe : public Component {
  JR_COMPONENT(EdgeProbe)
 public:
  EdgeProbe() = default;
  Handle<VirtualInputController> cursor;
  bool down = false, up = false, held = false;

 protected:
  void Update() override {
    down = cursor.Get()->GetVirtualButtonDown();
    up = cursor.Get()->GetVirtualButtonUp();
    held = cursor.Get()->GetVirtualButton();
  }
};

// Fires the cursor's animation events inside a frame, before its late step, as the animation step does.
class EventFirer : public Component {
  JR_COMPONENT(EventFirer)
 public:
  EventFirer() = default;
  Handle<VirtualInputController> cursor;
  bool press = false, release = false;

 protected:
  void Update() override {
    if (press) cursor.Get()->AnimationSetButtonDown();
    if (release) cursor.Get()->AnimationSetButtonUp();
    press = release = false;
  }
};

class CursorEdges : public VirtualInputControllerTest {
 protected:
  void SetUp() override {
    VirtualInputControllerTest::SetUp();
    probe = &GameObject::Create("Probe").AddComponent<EdgeProbe>();
    probe->cursor = cursor;
    firer = &GameObject::Create("Firer").AddComponent<EventFirer>();
    firer->cursor = cursor;
    Step();
    cursor->EnableVirtualInput(3);
  }
  EdgeProbe* probe = nullptr;
  EventFirer* firer = nullptr;
};

// An edge stays set from its event until the late step of the next frame, so the board sees it once.
TEST_F(CursorEdges, AreClearedInTheNextFramesLateStep) {
  firer->press = true;
  Step();
  Step();
  EXPECT_TRUE(probe->down);
  EXPECT_TRUE(probe->held);
  Step();
  EXPECT_FALSE(probe->down) << "cleared in the late step of the frame that saw it";
  EXPECT_TRUE(probe->held);
  firer->release = true;
  Step();
  Step();
  EXPECT_TRUE(probe->up);
  EXPECT_FALSE(probe->held);
  Step();
  EXPECT_FALSE(probe->up);
}

TEST_F(CursorEdges, APressAndAReleaseInOneFrameReportBothEdgesAndNoHold) {
  firer->press = firer->release = true;
  Step();
  Step();
  EXPECT_TRUE(probe->down);
  EXPECT_TRUE(probe->up);
  EXPECT_FALSE(probe->held);
}

// Demonstration 3 does not exist: the cursor is on and shown but never presses, and while it is on
// the real touch screen does not reach the board.
TEST_F(VirtualInputControllerTest, AnUnknownDemonstrationShowsAStillCursorThatHidesTheRealPointer) {
  cursor->EnableVirtualInput(3);
  Step(30);
  EXPECT_TRUE(cursor->isVirtualInputActive);
  EXPECT_TRUE(cursor->cursorSprRend.Get()->IsEnabled());
  EXPECT_FALSE(cursor->GetVirtualButton());
  const int32_t lSwaps = base->Swaps();
  Drag({0, 3}, {0, 2});
  Step(120);
  EXPECT_EQ(base->Swaps(), lSwaps) << "the real drag was not seen";
}

// The first demonstration drags the tile at (0, 4) up a cell with a press and a release, and leaving
// runs out at triple speed with "Animation completed".
TEST_F(VirtualInputControllerTest, TheFirstDemonstrationPressesMovesAndReleasesThenLeaves) {
  cursor->EnableVirtualInput(0);
  EXPECT_EQ(cursor->PlayingDemonstration(), 0);
  bool lSawPress = false, lSawRelease = false;
  float lTopY = 10;
  for (int i = 0; i < 120; ++i) {
    Step();
    lSawPress |= cursor->GetVirtualButtonDown();
    lSawRelease |= cursor->GetVirtualButtonUp();
    lTopY = std::min(lTopY, cursor->animatedCursorGridPosition.y);
  }
  EXPECT_TRUE(lSawPress);
  EXPECT_TRUE(lSawRelease);
  EXPECT_FLOAT_EQ(lTopY, 3.0f);
  cursor->AttemptDisableVirtualInput();
  EXPECT_FLOAT_EQ(cursor->AnimatorSpeed(), 3);
  EXPECT_TRUE(cursor->isVirtualInputActive) << "still driving until the leaving clip ends";
  cursor->EnableVirtualInput(1);
  EXPECT_EQ(cursor->PlayingDemonstration(), 0) << "no new demonstration while leaving";
  ASSERT_TRUE(StepUntil(120, [this] { return !cursor->isVirtualInputActive; }));
  EXPECT_TRUE(Log().Contains("Animation completed"));
  EXPECT_FALSE(cursor->cursorSprRend.Get()->IsEnabled());
}
}  // namespace
