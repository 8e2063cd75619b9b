/*
 * Wins are fed to a bank of four booster slots, and the counts, the next reward, the log and the
 * JSON form are compared with fixed expectations. A win fills the slot that the next reward points
 * to and moves the pointer on, passing over full slots. Filling a slot above the first uses up one
 * booster from the first, so the bank climbs towards 3 in each slot. The cases that read the log
 * use the PlayerDataTest fixture, the others need no game world.
 */
#include <array>

#include "app/playerdata/BoosterBankData.h"
#include "tests/app/PlayerDataFixture.h"

namespace {

using Next = BoosterBankData::BoosterBankNextReward;

// The state expected after a given number of wins since the bank was empty. Slots run in the order
// jackhammer, balloon, fireworks, barrel.
struct WinRow {
  int win;
  std::array<int, 4> slots;
  Next next;
};

TEST(BoosterBank, FillsPerWonLevelAsTheTableSays) {
  // The rows skip wins but must stay in rising order, as the loop below can just add wins. Win 5
  // gives {1,0,0,1}. Win 16 starts with the pointer on the full barrel slot, so it wraps to the
  // first slot and makes {1,0,1,3}. From win 30 on the bank is full and the counts stay put.
  const WinRow lRows[] = {
      {1, {1, 0, 0, 0}, Next::BALLOON},   {2, {0, 1, 0, 0}, Next::FIREWORKS}, {3, {0, 0, 1, 0}, Next::BARREL},
      {4, {0, 0, 0, 1}, Next::JACKHAMMER}, {5, {1, 0, 0, 1}, Next::BALLOON},  {8, {0, 0, 0, 2}, Next::JACKHAMMER},
      {12, {0, 0, 0, 3}, Next::JACKHAMMER}, {15, {0, 0, 1, 3}, Next::BARREL}, {16, {1, 0, 1, 3}, Next::BALLOON},
      {18, {0, 0, 2, 3}, Next::BARREL},   {21, {0, 0, 3, 3}, Next::BARREL},   {22, {1, 0, 3, 3}, Next::BALLOON},
      {24, {1, 1, 3, 3}, Next::BALLOON},  {27, {0, 3, 3, 3}, Next::FIREWORKS}, {28, {1, 3, 3, 3}, Next::BALLOON},
      {29, {2, 3, 3, 3}, Next::BALLOON},  {30, {3, 3, 3, 3}, Next::BALLOON},  {31, {3, 3, 3, 3}, Next::JACKHAMMER},
      {40, {3, 3, 3, 3}, Next::JACKHAMMER}};
  BoosterBankData lBank;
  lBank.SetBoosterBankActive(true);
  int lWins = 0;
  for (const WinRow& lRow : lRows) {
    while (lWins < lRow.win) {
      lBank.IncrementBoosterBank();
      ++lWins;
    }
    EXPECT_EQ(lBank.Booster(), lRow.slots) << "after win " << lRow.win;
    EXPECT_EQ(lBank.NextReward(), lRow.next) << "after win " << lRow.win;
  }
}

TEST_F(PlayerDataTest, AnInactiveBankIgnoresWins) {
  // A new bank starts inactive, so the win must leave no count, no event and no log line.
  BoosterBankData lBank;
  int lEvents = 0;
  lBank.OnDataChanged().AddListener([&] { ++lEvents; });
  lBank.IncrementBoosterBank();
  EXPECT_EQ(lBank.BoostersAmount(), 0);
  EXPECT_EQ(lEvents, 0);
  EXPECT_FALSE(Log().ContainsPart("Booster Bank"));
}

TEST_F(PlayerDataTest, AFullBankPassesThroughItsFullSlotsToTheJackhammer) {
  // The pointer starts at slot 1. With slots 1 to 3 full it wraps to slot 0, which is full too, so
  // it stops there and the total stays 4 * 3 = 12.
  auto lBank = BoosterBankData::FromJson(R"({"boosterBankActive":true,"boosters":[3,3,3,3],"nextReward":1})");
  ASSERT_TRUE(lBank);
  lBank->IncrementBoosterBank();
  EXPECT_EQ(lBank->NextReward(), Next::JACKHAMMER);
  EXPECT_EQ(lBank->BoostersAmount(), 12);
  EXPECT_TRUE(Log().Contains("Booster Bank: [3] [3] [3] [3]"));
}

TEST(BoosterBank, CountsClearAndCycle) {
  auto lBank = BoosterBankData::FromJson(R"({"boosterBankActive":true,"boosters":[0,1,0,3],"nextReward":2})");
  ASSERT_TRUE(lBank);
  // Despite its name this returns a number: how many slots hold something, here 2. BoostersAmount
  // adds up the counts, 1 + 3 = 4.
  EXPECT_EQ(lBank->HasBoostersAvailable(), 2);
  EXPECT_EQ(lBank->BoostersAmount(), 4);
  // Clearing resets the pointer as well: it stood at 2, yet the next win lands in slot 0.
  lBank->ClearBoosters();
  lBank->IncrementBoosterBank();
  EXPECT_EQ(lBank->Jackhammers(), 1);
  // The win left the pointer at 1. Two steps back go 1, 0, 3 (barrel), and one step forward wraps
  // from 3 to 0 (jackhammer).
  lBank->CycleReward(false);
  lBank->CycleReward(false);
  EXPECT_EQ(lBank->NextReward(), Next::BARREL);
  lBank->CycleReward(true);
  EXPECT_EQ(lBank->NextReward(), Next::JACKHAMMER);
  EXPECT_EQ(lBank->ToJson(), R"({"boosterBankActive":true,"boosters":[1,0,0,0],"nextReward":0})");
}

TEST(BoosterBank, TextsThatAreNoBankAreRefused) {
  for (const char* lText : {R"({"boosters":"full"})", R"({"boosters":[0,"x",0,0]})", R"({"boosterBankActive":"yes"})", "[]"}) {
    // A member of the wrong type, or a text that is no object, gives no bank at all and fills the
    // error text.
    std::string lError;
    EXPECT_FALSE(BoosterBankData::FromJson(lText, &lError)) << lText;
    EXPECT_FALSE(lError.empty()) << lText;
  }
  EXPECT_TRUE(BoosterBankData::FromJson(""));
}

// Counts and the slot index out of range read as the nearest valid value, one line each.
TEST(BoosterBank, ValuesOutOfRangeReadAsTheNearestValidOne) {
  // A saved text, the slots and next index it must read as, and the single note it must leave.
  struct Case {
    const char* text;
    std::array<int, 4> slots;
    int next;
    const char* line;
  };
  // Each text has one thing wrong, and the notes are compared as a whole, so a second note would
  // fail too. Members that are absent read as 0 without a note. A count of 4 is cut to 3, whereas
  // a slot index of 4 goes to 0.
  for (const Case& lCase : {
           Case{R"({"boosters":[1,2,3]})", {1, 2, 3, 0}, 0,
                R"(member "boosters": 3 slots instead of 4; the missing read as 0, the extra are left out)"},
           Case{R"({"boosters":[0,0,0,4]})", {0, 0, 0, 3}, 0, R"(member "boosters[3]": 4 is outside 0 to 3; read as 3)"},
           Case{R"({"boosters":[-1,0,0,0],"nextReward":1})", {0, 0, 0, 0}, 1,
                R"(member "boosters[0]": -1 is outside 0 to 3; read as 0)"},
           Case{R"({"nextReward":4})", {0, 0, 0, 0}, 0, R"(member "nextReward": slot 4 is outside 0 to 3; read as 0)"},
       }) {
    SavedRecord::Notes lNotes;
    auto lBank = BoosterBankData::FromJson(lCase.text, nullptr, &lNotes);
    ASSERT_TRUE(lBank) << lCase.text;
    EXPECT_EQ(lBank->Booster(), lCase.slots) << lCase.text;
    EXPECT_EQ(static_cast<int>(lBank->NextReward()), lCase.next) << lCase.text;
    EXPECT_EQ(lNotes, (SavedRecord::Notes{lCase.line}));
  }
}

}  // namespace
