// The campaign proven by the level bot: the greedy player wins every level of "LevelSequence" in one
// of a few seeds, through the real level scene; the random player loses most of the last ten. The
// full table over many seeds is the joyridge-levelbot tool's (see docs/level-bot.md).
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "bot/LevelBot.h"
#include "support/TestWorld.h"

namespace {
constexpr int32_t kCampaignLevels = 31;
constexpr int32_t kGreedySeeds = 3;  // a level the greedy player cannot win in any of these fails
constexpr int32_t kLastLevels = 10;
constexpr int32_t kRandomSeeds = 3;

std::string Summary(const BotPlay& aPlay) {
  return fmt::format("{} {} seed {}: {}, {} of {} swaps left, {} moves, {} failed moves, {} frames{}\n", aPlay.level,
                     PolicyName(aPlay.policy), aPlay.seed, aPlay.won ? "won" : "lost", aPlay.swapsLeft, aPlay.swaps,
                     aPlay.moves, aPlay.failedMoves, aPlay.frames, aPlay.stopped.empty() ? "" : " (" + aPlay.stopped + ")");
}

TEST(CampaignBot, CoversTheWholeCampaign) {
  TestWorld lWorld;
  EXPECT_EQ(static_cast<int32_t>(LevelBot::Sequence("LevelSequence").size()), kCampaignLevels)
      << "the bot's test names every campaign level: change kCampaignLevels with the campaign";
}

class CampaignLevel : public ::testing::TestWithParam<int> {};

TEST_P(CampaignLevel, GreedyPlayerWinsInOneOfTheSeeds) {
  std::string lTried;
  bool lWon = false;
  for (uint32_t s = 1; s <= static_cast<uint32_t>(kGreedySeeds) && !lWon; ++s) {
    BotOptions lOptions;
    lOptions.seed = s;
    const BotPlay lPlay = LevelBot::Play("LevelSequence", GetParam(), lOptions);
    lTried += Summary(lPlay);
    lWon = lPlay.won;
    // A win is a real one: the goals were met with swaps spent on the way.
    if (lWon) {
      EXPECT_GT(lPlay.moves, 0) << lTried;
      EXPECT_GE(lPlay.swapsLeft, 0) << lTried;
      EXPECT_LT(lPlay.swapsLeft, lPlay.swaps) << lTried;
    }
  }
  EXPECT_TRUE(lWon) << "the greedy player wins this level in none of its seeds: change the level, not the bot\n"
                    << lTried;
}
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevel, ::testing::Range(0, kCampaignLevels),
                         [](const auto& aInfo) { return fmt::format("Level_{}", aInfo.param); });

TEST(CampaignBot, RandomPlayerLosesMostOfTheLastTenLevels) {
  int32_t lWins = 0;
  std::string lPlays;
  for (int32_t i = kCampaignLevels - kLastLevels; i < kCampaignLevels; ++i)
    for (uint32_t s = 1; s <= static_cast<uint32_t>(kRandomSeeds); ++s) {
      BotOptions lOptions;
      lOptions.policy = BotPolicy::Random;
      lOptions.seed = s;
      const BotPlay lPlay = LevelBot::Play("LevelSequence", i, lOptions);
      lWins += lPlay.won ? 1 : 0;
      lPlays += Summary(lPlay);
      EXPECT_TRUE(lPlay.stopped.empty()) << Summary(lPlay);
    }
  EXPECT_LT(lWins * 2, kLastLevels * kRandomSeeds) << lPlays;
}
}  // namespace
