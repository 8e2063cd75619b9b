// The one-time gift of carried-in boosters.
#include "match3/play/parkmenus/FreeBoostersController.h"

#include <gtest/gtest.h>

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

namespace {
// The fixture gives each test the player data and one of each of the four boosters, so a gift can
// be read from the final stock alone.
class FreeBoostersTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    EnsureGameManagers();
    Step();
    // With a stock of 1, an expected 3 means a gift of two and an expected 2 a gift of one.
    for (size_t i = 0; i < 4; ++i) Data().boosters[i]->SetValue(1);
  }
  PersistentGameData& Data() const { return *PersistentGameData::Instance(); }
  FreeBoostersController& Popup() { return GameObject::Create("FreeBoosters").AddComponent<FreeBoostersController>(); }
};

TEST_F(FreeBoostersTest, ConfirmingTwiceGivesTheGiftOnce) {
  FreeBoostersController& lPopup = Popup();
  lPopup.ReportConfirmButtonPressed();
  // The second press must change nothing. A repeated gift would leave 5 of the first two boosters
  // and 3 of the others.
  lPopup.ReportConfirmButtonPressed();
  EXPECT_EQ(Data().boosters[0]->Value(), 3);
  EXPECT_EQ(Data().boosters[1]->Value(), 3);
  EXPECT_EQ(Data().boosters[2]->Value(), 2);
  EXPECT_EQ(Data().boosters[3]->Value(), 2);
  EXPECT_TRUE(Data().hasReceivedFreeBoosters);
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_TRUE(lPopup.isConfirmed);
}

TEST_F(FreeBoostersTest, AStockAtItsMaximumKeepsItsValueAndTheGiftCountsAsGiven) {
  VirtualCurrency& lFull = *Data().boosters[0];
  // The stock starts at its limit, so the two added boosters have no room. The other boosters must
  // still grow and the gift must still be marked as received.
  lFull.SetValue(lFull.Max());
  Popup().GiveFreeBoosters();
  EXPECT_EQ(lFull.Value(), lFull.Max());
  EXPECT_EQ(Data().boosters[1]->Value(), 3);
  EXPECT_TRUE(Data().hasReceivedFreeBoosters);
}

TEST_F(FreeBoostersTest, TheGiftIsDueAboveLevelFourteenUntilItIsGiven) {
  // Level 14 is the last one without the gift and 15 the first with it, so both sides of the limit
  // are checked.
  Data().currentLevelNumber = 14;
  EXPECT_FALSE(FreeBoostersController::IsGiftDue());
  Data().currentLevelNumber = 15;
  EXPECT_TRUE(FreeBoostersController::IsGiftDue());
  Popup().GiveFreeBoosters();
  EXPECT_FALSE(FreeBoostersController::IsGiftDue());
}
}  // namespace
