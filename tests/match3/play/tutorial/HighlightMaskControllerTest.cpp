/*
 * The tests pin the arithmetic that turns a region's size in pixels into the scales and positions
 * of a highlight frame made of corner, edge and centre pieces. Each one spawns a fresh frame from
 * the registered template, sizes it, and reads the pieces' local transforms back. The expected
 * numbers fit one rule: 40 pixels are added to the size, then 128 is taken off and the rest
 * divided by 100. The last two tests step the world as well, because start-up sizing and the
 * pulsing happen over frames.
 */
#include "framework/tutorial/HighlightMaskController.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "match3/play/tutorial/TutorialScenes.h"
#include "support/TestWorld.h"

namespace {
class HighlightMaskControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The templates must be registered before Spawn, which looks the highlight up by its path.
    TutorialScenes::RegisterTutorialTemplates();
  }
  HighlightMaskController& Spawn() {
    GameObject* lTemplate = Resources::LoadTemplate(TutorialScenes::kHighlightTemplate);
    EXPECT_NE(lTemplate, nullptr);
    return *GameObject::Instantiate(*lTemplate).GetComponent<HighlightMaskController>();
  }
  static Vector3 Scale(const Handle<GameObject>& aPiece) { return aPiece.Get()->GetTransform().LocalScale(); }
  static Vector3 At(const Handle<GameObject>& aPiece) { return aPiece.Get()->GetTransform().LocalPosition(); }
};

TEST_F(HighlightMaskControllerTest, ASingleTileGivesAFrameOf190Pixels) {
  HighlightMaskController& lMask = Spawn();
  lMask.setHighlightSingleTile();
  EXPECT_FLOAT_EQ(lMask.desiredWidth, 190);
  EXPECT_FLOAT_EQ(lMask.desiredHeight, 190);
  // (190 - 128) / 100 = 0.62. The corners and edges sit at half of that from the centre, hence the
  // 0.31 further down.
  EXPECT_FLOAT_EQ(lMask.widthFactor, 0.62f);
  EXPECT_FLOAT_EQ(lMask.heightFactor, 0.62f);
  EXPECT_FLOAT_EQ(Scale(lMask.cornerTLMask).x, -0.64f);
  EXPECT_FLOAT_EQ(Scale(lMask.cornerBRMask).y, -0.64f);
  EXPECT_FLOAT_EQ(At(lMask.cornerTRMask).x, 0.31f);
  EXPECT_FLOAT_EQ(At(lMask.edgeMaskB).y, -0.31f);
  EXPECT_FLOAT_EQ(Scale(lMask.edgeMaskL).x, 0.62f);
  EXPECT_FLOAT_EQ(Scale(lMask.centerMask).y, 0.62f);
}

TEST_F(HighlightMaskControllerTest, TheSignIsIgnoredAndRepeatedSizingGivesTheSameFrame) {
  HighlightMaskController& lMask = Spawn();
  // A width of -150 counts as 150, so the frame is again 190 wide.
  lMask.setHighlightRegionDimensions(-150, 150);
  const Vector3 lCorner = At(lMask.cornerBLMask);
  lMask.setHighlightRegionDimensions(150, 150);
  // Sizing twice shows that nothing accumulates: the corner is placed from the region's size and
  // not from where it last stood.
  lMask.setHighlightRegionDimensions(150, 150);
  EXPECT_EQ(At(lMask.cornerBLMask), lCorner);
  EXPECT_FLOAT_EQ(lMask.widthFactor, 0.62f);
}

TEST_F(HighlightMaskControllerTest, ANarrowRegionTakesNegativeCentreScales) {
  HighlightMaskController& lMask = Spawn();
  lMask.setHighlightRegionDimensions(40, 300);
  // 40 + 40 = 80, which is below 128, so the factor turns negative: (80 - 128) / 100 = -0.48. It
  // is passed to the edge's scale without being clamped to zero. The height gives (340 - 128) /
  // 100 = 2.12.
  EXPECT_FLOAT_EQ(lMask.desiredWidth, 80);
  EXPECT_FLOAT_EQ(lMask.widthFactor, -0.48f);
  EXPECT_FLOAT_EQ(Scale(lMask.edgeMaskT).x, -0.48f);
  EXPECT_FLOAT_EQ(lMask.heightFactor, 2.12f);
}

// A template that sizes itself before its first frame ends at 130 x 130 whatever its creator asked.
TEST_F(HighlightMaskControllerTest, StartEnabledSizingRunsAfterTheCreators) {
  HighlightMaskController& lMask = Spawn();
  lMask.shouldStartEnabled = true;
  lMask.setHighlightRegionDimensions(400, 400);
  Step();
  // The 400 x 400 request is overwritten in the first frame by 130 x 130: 130 + 40 = 170, and (170
  // - 128) / 100 = 0.42.
  EXPECT_FLOAT_EQ(lMask.desiredWidth, 170);
  EXPECT_FLOAT_EQ(lMask.widthFactor, 0.42f);
}

TEST_F(HighlightMaskControllerTest, TheFrameBreathesAroundItsStartScale) {
  HighlightMaskController& lMask = Spawn();
  // Both start outside the expected range, so the first sample replaces them.
  float lLow = 10;
  float lHigh = 0;
  // The run must be long enough for the scale to reach both its smallest and its largest value; a
  // shorter one could miss an extreme.
  for (int i = 0; i < 200; ++i) {
    Step();
    const float s = lMask.GetTransform().LocalScale().x;
    lLow = std::min(lLow, s);
    lHigh = std::max(lHigh, s);
  }
  EXPECT_NEAR(lLow, 0.98f, 0.002f);
  EXPECT_NEAR(lHigh, 1.06f, 0.002f);
}
}  // namespace
