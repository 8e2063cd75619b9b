// Replays: a run's seed, inputs and frame times, played again, give the same level state at every
// frame. The bot's recorded play of a whole level is kept as a regression test
// (data/Campaign_07.replay.json; to make it again after a deliberate change of level play or of that level:
// build/tests/bot/joyridge-levelbot --levels 7 --seed 1 --record tests/match3/bot/data/Campaign_07.replay.json).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bot/LevelBot.h"
#include "joyridge/SourcePaths.h"
#include "support/CaseName.h"

namespace {
// The first frame whose hash differs, or -1.
int64_t FirstDifference(const Replay& aReplay, const std::vector<uint64_t>& aHashes) {
  if (aHashes.size() != aReplay.frames.size()) return static_cast<int64_t>(std::min(aHashes.size(), aReplay.frames.size()));
  for (size_t f = 0; f < aHashes.size(); ++f)
    if (aHashes[f] != aReplay.frames[f].hash) return static_cast<int64_t>(f);
  return -1;
}

TEST(Replay, BotPlayOfALevelReplaysFrameForFrame) {
  Replay lReplay;
  BotOptions lOptions;
  lOptions.seed = 4;
  lOptions.record = &lReplay;
  const BotPlay lPlay = LevelBot::Play("LevelSequence", 5, lOptions);
  ASSERT_TRUE(lPlay.stopped.empty()) << lPlay.stopped;
  ASSERT_GT(lPlay.moves, 3);
  ASSERT_EQ(static_cast<int64_t>(lReplay.frames.size()), lPlay.frames);
  // Through its text form, as a kept replay is read.
  std::string lError;
  const std::optional<Replay> lRead = Replay::FromJson(lReplay.ToJson(), "the recording", lError);
  ASSERT_TRUE(lRead) << lError;
  std::vector<uint64_t> lHashes;
  ASSERT_TRUE(LevelBot::PlayBack(*lRead, lHashes, lError)) << lError;
  EXPECT_EQ(FirstDifference(lReplay, lHashes), -1);
  // The hash sees the play: the board changes while it runs, and the level ends where it ended.
  EXPECT_NE(lHashes.front(), lHashes.back());
}

TEST(Replay, ADifferentInputShowsFromItsFrameOn) {
  Replay lReplay;
  BotOptions lOptions;
  lOptions.seed = 2;
  lOptions.record = &lReplay;
  LevelBot::Play("LevelSequence", 0, lOptions);
  // Drop the release of the first drag: the drag never ends there, so the state parts from that frame.
  size_t lRelease = 0;
  for (size_t f = 0; f < lReplay.frames.size() && !lRelease; ++f)
    for (const ReplayInput& i : lReplay.frames[f].inputs)
      if (i.kind == ReplayInput::Kind::Up) lRelease = f;
  ASSERT_GT(lRelease, 0u);
  Replay lChanged = lReplay;
  lChanged.frames[lRelease].inputs.clear();
  std::vector<uint64_t> lHashes;
  std::string lError;
  ASSERT_TRUE(LevelBot::PlayBack(lChanged, lHashes, lError)) << lError;
  const int64_t lFirst = FirstDifference(lReplay, lHashes);
  EXPECT_GE(lFirst, static_cast<int64_t>(lRelease));
  EXPECT_LE(lFirst, static_cast<int64_t>(lRelease) + 2);
}

TEST(Replay, KeptBotPlayOfALevelStillMatches) {
  const std::string lPath = std::string(JOYRIDGE_TEST_DATA) + "/match3/bot/data/Campaign_07.replay.json";
  std::ifstream lIn(lPath);
  ASSERT_TRUE(lIn) << lPath;
  std::stringstream lText;
  lText << lIn.rdbuf();
  std::string lError;
  const std::optional<Replay> lReplay = Replay::FromJson(lText.str(), lPath, lError);
  ASSERT_TRUE(lReplay) << lError;
  ASSERT_GT(lReplay->frames.size(), 100u);
  std::vector<uint64_t> lHashes;
  ASSERT_TRUE(LevelBot::PlayBack(*lReplay, lHashes, lError)) << lError;
  const int64_t lFirst = FirstDifference(*lReplay, lHashes);
  EXPECT_EQ(lFirst, -1) << "level play differs from the kept replay from frame " << lFirst
                        << " on; if level play changed on purpose, record it again (see this file's head)";
}

struct BadReplay {
  const char* name;
  const char* text;
  const char* error;
};
JR_CASE_PRINTS_NAME(BadReplay)
class ReplayText : public ::testing::TestWithParam<BadReplay> {};

TEST_P(ReplayText, IsRefusedWithOneLineNamingIt) {
  std::string lError;
  EXPECT_FALSE(Replay::FromJson(GetParam().text, "kept.json", lError));
  EXPECT_EQ(lError.find('\n'), std::string::npos);
  EXPECT_EQ(lError.rfind("kept.json", 0), 0u) << lError;
  EXPECT_NE(lError.find(GetParam().error), std::string::npos) << lError;
}
INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayText,
    ::testing::Values(BadReplay{"NotJson", "{frames", "not a JSON object"},
                      BadReplay{"NoSeed", R"({"sequence":"LevelSequence","levelIndex":0,"frames":[]})", "seed"},
                      BadReplay{"UnknownInput", R"({"sequence":"S","levelIndex":0,"seed":1,"frames":[[0.016,[[9,0,0]],"0"]]})",
                                "frame 0: input kind 9"},
                      BadReplay{"HashNotText", R"({"sequence":"S","levelIndex":0,"seed":1,"frames":[[0.016,[],5]]})", "kept.json: "}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace
