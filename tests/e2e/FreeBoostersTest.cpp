// The park opens the free-boosters gift once the player is past level fourteen, and never again
// once it is given.
#include <string>

#include <gtest/gtest.h>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Scene.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "support/TestWorld.h"
#include "support/ParkRoad.h"

namespace {
class FreeBoostersRoad : public ParkRoadFixture {
 protected:
  void SetUp() override {
    ParkRoadFixture::SetUp();
    EnterThePark();
  }
  std::string Ui() {
    mView.Render();
    return ParkRoadFixture::Ui();
  }
  void ToThePark() {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
    Step(5);
  }
};

TEST_F(FreeBoostersRoad, TheGiftOpensOnceAndIsGivenOnConfirm) {
  EXPECT_EQ(Ui().find("[FreeBoosters]"), std::string::npos);  // a new player is not past level 14
  PersistentGameData* lData = PersistentGameData::Instance();
  lData->currentLevelNumber = 15;
  const int lJackhammers = lData->boosters[0]->Value();
  ToThePark();
  EXPECT_NE(Ui().find("[FreeBoosters]\n  A gift for you!\n"), std::string::npos) << Ui();
  std::string lError;
  ASSERT_TRUE(UiButtons::Press("FreeBoostersConfirm", lError)) << lError;
  Step(2);
  EXPECT_EQ(lData->boosters[0]->Value(), lJackhammers + 2);
  EXPECT_TRUE(lData->hasReceivedFreeBoosters);
  EXPECT_EQ(Ui().find("[FreeBoosters]"), std::string::npos) << Ui();
  ToThePark();
  EXPECT_EQ(Ui().find("[FreeBoosters]"), std::string::npos) << Ui();
}
}  // namespace
