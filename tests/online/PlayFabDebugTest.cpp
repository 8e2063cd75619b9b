// The backend developer panel: its keys act only in development runs.
#include "online/PlayFabDebug.h"

#include <gtest/gtest.h>

#include "app/PlayerDataFixture.h"
#include "app/scenes/DevelopmentMode.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"
#include "services/BackendClient.h"

namespace {

class DeveloperPanel : public PlayerDataTest {
 protected:
  // Analytics is added so that the tests can read back the currency events that follow a change of
  // coins.
  void SetUp() override {
    PlayerDataTest::SetUp();
    AddAnalytics();
    Data().LoadLocalSave();
    Step();
  }
  void TearDown() override {
    // Development mode is a global switch, so it is turned off here to keep it from reaching later
    // tests.
    DevelopmentMode::SetEnabled(false);
    OnlineNeighbours::Reset();
    PlayerDataTest::TearDown();
  }
  void AddPanel(bool aDevelopment) {
    // The mode is set before either component is created, so both start under it.
    DevelopmentMode::SetEnabled(aDevelopment);
    GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
    GameObject::Create("PlayFabDebug").AddComponent<PlayFabDebug>();
    Step();
  }
  int Coins() { return Data().Coins().Value(); }
};

TEST_F(DeveloperPanel, F3AddsCoinsOnTheFrameItGoesDownOnly) {
  AddPanel(true);
  const int lStart = Coins();
  World().Input().KeyDown(KeyCode::F3);
  Step();
  World().Input().KeyUp(KeyCode::F3);
  // The release and the new press fall between the same two steps, and the press still counts.
  // Each press gives 1500 coins, so the two together make 3000.
  World().Input().KeyDown(KeyCode::F3);
  Step();
  EXPECT_EQ(Coins(), lStart + 3000) << "pressed in two frames";
  Step(10);  // held down
  EXPECT_EQ(Coins(), lStart + 3000);
  World().Input().KeyUp(KeyCode::F3);
  Step();
  ASSERT_FALSE(EventsNamed("coins_earned").empty()) << "the usual currency event follows";
  // The event carries the amount of one press, 1500, not the sum of both.
  EXPECT_EQ(EventsNamed("coins_earned").back().eventParams[0].paramLong, 1500);
}

TEST_F(DeveloperPanel, WithoutTheDevelopmentOptionThePanelNeitherLogsInNorGivesCoins) {
  AddPanel(false);
  const int lStart = Coins();
  World().Input().KeyPress(KeyCode::F3);
  World().Input().KeyPress(KeyCode::DownArrow);
  Step(3);
  EXPECT_EQ(Coins(), lStart);
  EXPECT_EQ(BackendClient::Current().PendingCount(), 0u);
}

TEST_F(DeveloperPanel, ATitleDataAnswerWithoutActiveEventsReachesNobody) {
  AddPanel(true);
  int lHanded = 0;
  OnlineNeighbours::Current().liveEventTitleData = [&](const nlohmann::json&) { ++lHanded; };
  PlayFabDebug& lPanel = *GameObject::FindObjectOfType<PlayFabDebug>();
  Log().Clear();
  lPanel.GetTitleDataSuccess({{"data", {{"minVersion", "1.0"}}}});
  // Without activeEvents the answer is dropped silently: no handler is called and no line is
  // logged.
  EXPECT_EQ(lHanded, 0);
  EXPECT_TRUE(Log().Lines().empty());
  // The member's presence is what counts. Even the text of an empty list is logged and handed on.
  lPanel.GetTitleDataSuccess({{"data", {{"activeEvents", "[]"}}}});
  EXPECT_EQ(lHanded, 1);
  EXPECT_TRUE(Log().Contains("[]"));
}

}  // namespace
