/*
 * Drives a VomitController without the level controller: the points a pop event earns, the bar
 * that climbs toward them, and the throws that replace plain tiles once it passes full. Setup
 * order matters: Initialize, then ResetValues, then CheckForVomitId with the level's goals. Where
 * no frames run, the tests clear foundVomitThisFrame themselves.
 */
#include <gtest/gtest.h>

#include "../SpecialFixture.h"
#include "engine/Transform.h"
#include "match3/board/tiles/VomitController.h"

namespace {
constexpr int32_t kVomit = 204;

class VomitControllerTest : public SpecialFixture {
 protected:
  void SetUp() override {
    SpecialFixture::SetUp();
    meter = &GameObject::Create("Vomit").AddComponent<VomitController>();
    meter->Initialize(facade, catalogue, pools.get(), grid.get(), &curves);
    meter->ResetValues();
    meter->CheckForVomitId({kVomit});
  }
  // A frame of the level controller: curves, the meter's upkeep, then the board's tracks.
  void MeterFrame() {
    meter->Upkeep();
    SpecialFrame();
  }
  VomitController* meter = nullptr;
};

TEST_F(VomitControllerTest, CascadeEventsAddMoreUpToTheCapAndTwoPopsInAFrameCountOnce) {
  // The gain starts at 0.10, grows by 0.05 per event and stops at 0.30, so the fifth and sixth
  // events earn the same.
  const float kExpected[] = {0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.30f};
  float lBefore = 0;
  for (float lGain : kExpected) {
    meter->AddVomitPoints();
    meter->AddVomitPoints();  // the same frame
    EXPECT_NEAR(meter->vomitPoints - lBefore, lGain, 1e-5f);
    lBefore = meter->vomitPoints;
    // Stands in for the start of a new frame; while the flag is set, further pops belong to the
    // event already counted.
    meter->foundVomitThisFrame = false;
  }
  meter->ResetVomitBonus();
  meter->AddVomitPoints();
  EXPECT_NEAR(meter->vomitPoints - lBefore, 0.10f, 1e-5f);
}

TEST_F(VomitControllerTest, ALevelWithoutTheVomitGoalCountsNothing) {
  meter->ResetValues();
  // Setup has already accepted the vomit goal, so the flag is lowered by hand before a goal list
  // without that id is checked.
  meter->allowVomitSpawn = false;
  meter->CheckForVomitId({1, 2});
  meter->AddVomitPoints();
  EXPECT_EQ(meter->vomitPoints, 0);
}

TEST_F(VomitControllerTest, AFullBarThrowsThreeTilesThatReplacePlainTiles) {
  Build(R"(1:A0 2:B0 3:C0
           4:A1 5:B1 1:C1
           2:A2 3:B2 4:C2)");
  // The 0.2 above a full bar shows that a throw costs exactly 1.0 and the surplus is kept.
  meter->vomitPoints = 1.2f;
  int lFrames = 0;
  while (meter->FillAmount() < 0.99f && lFrames++ < 120) MeterFrame();
  EXPECT_TRUE(meter->IsStagnant() == false);
  MeterFrame();  // the bar passes full
  EXPECT_NEAR(meter->vomitPoints, 0.2f, 1e-4f);
  EXPECT_EQ(meter->spawningVomit, 3);
  EXPECT_GE(facade->stops, 1);
  EXPECT_FALSE(meter->IsStagnant());
  for (int i = 0; i < 240 && meter->spawningVomit > 0; ++i) MeterFrame();
  // The pending count must reach zero, because the meter is not stagnant while throws are
  // outstanding.
  EXPECT_EQ(meter->spawningVomit, 0);
  int lVomit = 0;
  std::vector<Match3Tile*> lAll;
  grid->GetAllTilesOnGrid(lAll);
  for (Match3Tile* lTile : lAll) lVomit += lTile->Id() == kVomit ? 1 : 0;
  EXPECT_EQ(lVomit, 3);
  EXPECT_EQ(facade->checked.size(), 3u);
  for (const auto& lTrack : tracks) EXPECT_EQ(Problems(*lTrack), "") << Picture();
}

TEST_F(VomitControllerTest, AThrowWithNoPlainTileGivesUpAndCountsAsLanded) {
  // No board is built here, so a throw finds no tile to replace. It must still lower
  // spawningVomit, or the meter would never come to rest.
  meter->vomitPoints = 1.0f;
  meter->vomitFillBar.Reset();
  for (int i = 0; i < 90; ++i) MeterFrame();
  EXPECT_EQ(meter->spawningVomit, 0);
  EXPECT_EQ(curves.ActiveCurves(), 0);
  EXPECT_TRUE(meter->IsStagnant());
}

TEST_F(VomitControllerTest, AThrownTileStartsAtTwiceItsScaleAndShrinksBackOverItsFlight) {
  Match3Tile* lTile = Spawn(kVomit);
  const Vector3 lNormal = lTile->TileAnchor()->GetTransform().LocalScale();
  meter->StartRoutine(meter->VomitTileScaleLerp(lTile, 0.5f));
  // The doubled scale is already there before any time is stepped, so the routine sets it as soon
  // as it starts.
  EXPECT_NEAR(lTile->TileAnchor()->GetTransform().LocalScale().x, lNormal.x * 2, 1e-4f);
  StepSeconds(0.25);
  const float lMiddle = lTile->TileAnchor()->GetTransform().LocalScale().x;
  EXPECT_LT(lMiddle, lNormal.x * 2);
  EXPECT_GT(lMiddle, lNormal.x);
  // 0.25 + 0.3 = 0.55 s, just past the 0.5 s flight, so the scale must be back to the one read
  // before the start.
  StepSeconds(0.3);
  EXPECT_NEAR(lTile->TileAnchor()->GetTransform().LocalScale().x, lNormal.x, 1e-5f);
}
}  // namespace
