/*
 * A level's win event is invoked by hand and the player data is checked afterwards. Without a
 * handler of its own, a level on the main sequence advances the main progress; a level given a
 * handler runs that instead.
 */
#include "app/playerdata/LevelInfo.h"
#include "tests/app/PlayerDataFixture.h"

namespace {

TEST_F(PlayerDataTest, WinningAMainLevelAdvancesAndPaysATicket) {
  AddAnalytics();
  Data().currentLevelNumber = 7;
  Data().gameStats.turnsRemaining = 4;
  // 81.5 has an exact float form, so it still compares equal once it is widened to double.
  Data().gameStats.matchTime = 81.5f;
  Data().isSkippingTicketAnimation = true;
  const int lTickets = Data().tickets.Value();
  // No handler is passed, so the default win action applies: level 7 becomes 8, one ticket is
  // added, the skip flag is cleared and one event is sent.
  LevelInfo lInfo(std::string(PersistentGameData::MAIN_LEVEL_SEQUENCE), 7, LevelInfo::LevelType::LEVEL_STANDARD, "");
  lInfo.OnLevelWin().Invoke();
  EXPECT_EQ(Data().currentLevelNumber, 8);
  EXPECT_EQ(Data().tickets.Value(), lTickets + 1);
  EXPECT_FALSE(Data().isSkippingTicketAnimation);
  const auto lEvents = EventsNamed("complete_level");
  ASSERT_EQ(lEvents.size(), 1u);
  ASSERT_EQ(lEvents[0].eventParams.size(), 3u);
  EXPECT_EQ(lEvents[0].eventParams[0].paramString, "7");
  EXPECT_EQ(lEvents[0].eventParams[1].paramLong, 4);
  EXPECT_DOUBLE_EQ(lEvents[0].eventParams[2].paramDouble, 81.5);
}

TEST_F(PlayerDataTest, ALevelWithItsOwnHandlerLeavesTheMainProgressAlone) {
  int lWins = 0;
  LevelInfo lInfo("SideSequence", 2, LevelInfo::LevelType::LEVEL_SIDE, "SideTiles", [&] { ++lWins; });
  const int lTickets = Data().tickets.Value();
  lInfo.OnLevelWin().Invoke();
  EXPECT_EQ(lWins, 1);
  EXPECT_EQ(Data().currentLevelNumber, 0);
  EXPECT_EQ(Data().tickets.Value(), lTickets);
  EXPECT_EQ(lInfo.TileModifierData(), "SideTiles");
}

}  // namespace
