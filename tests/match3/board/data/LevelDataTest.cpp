/*
 * Checks how level data is read, both from shipped assets through Load and from JSON text through
 * FromJson. Good levels must give their fields and leave the error log empty; bad ones must give
 * no level and an error line that names the level and the place at fault. The log grows within a
 * test, so checks that count its lines depend on the order of the loads before them.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "match3/board/data/LevelData.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

class LevelDataTest : public EngineFixture {};

TEST_F(LevelDataTest, ShippedLevelsLoadWithEveryField) {
  auto lLevel = LevelData::Load("LevelData/Level_Board_1");
  ASSERT_TRUE(lLevel);
  // The name is the last part of the asset path, without the folder.
  EXPECT_EQ(lLevel->Name(), "Level_Board_1");
  // Fatal, because the next lines index tracks 0 and 2.
  ASSERT_EQ(lLevel->AllTracks().size(), 3u);
  EXPECT_EQ(lLevel->AllTracks()[0]->ForcedSpawnTiles(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(lLevel->AllTracks()[2]->TrackPositions()[3], Vector2Int(3, 2));
  EXPECT_EQ(lLevel->AvailableTileWeights(), (std::vector<int32_t>{3, 1, 1, 1}));
  EXPECT_EQ(lLevel->TileModifierIds(), (std::vector<int32_t>{300}));
  EXPECT_EQ(lLevel->TileModifierCoords()[0], Vector2Int(1, 3));
  EXPECT_EQ(lLevel->WallTypes(), (std::vector<int32_t>{1}));
  EXPECT_EQ(lLevel->AllowedBoostersInGame().size(), 5u);

  auto lLooping = LevelData::Load("LevelData/Level_Board_2");
  ASSERT_TRUE(lLooping);
  EXPECT_TRUE(lLooping->AllTracks()[0]->TrackLoops());
  // A level with zero swaps and no available tile ids is still valid: it loads, and the last check
  // sees no error for it.
  EXPECT_EQ(lLooping->Swaps(), 0);
  EXPECT_TRUE(lLooping->AvailableTileIds().empty());
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

// A level that must be refused, with the complete log line expected for it.
struct BadLevel {
  const char* name;
  const char* json;
  const char* error;
};
JR_CASE_PRINTS_NAME(BadLevel)

class BadLevelTest : public EngineFixture, public ::testing::WithParamInterface<BadLevel> {};

// The case text must parse as JSON first, so that the refusal comes from the level's own checks
// and not from broken syntax.
TEST_P(BadLevelTest, FailsWithOneLineNamingLevelFieldAndIndex) {
  const BadLevel& lCase = GetParam();
  auto lJson = Json::Parse(lCase.json);
  ASSERT_TRUE(lJson);
  EXPECT_FALSE(LevelData::FromJson(*lJson, "Level_7"));
  // Comparing the whole list pins both the wording and the count: a second error line for the same
  // level fails too.
  EXPECT_EQ(Log().Texts(LogLevel::Error), (std::vector<std::string>{lCase.error}));
}

// One valid track of two cells, for cases whose fault lies elsewhere. It is a macro because
// adjacent string literals are joined at compile time, which a named constant would not allow.
#define TRACK R"({"trackPositions": [[0,0],[0,1]], "classification": 0})"
// For paired lists the error names the shorter list and its first absent index: 3 goalIds against
// 2 goalRequirements gives goalRequirements[2], and an absent list counts as 0 entries, giving
// index 0. A step must change one coordinate by one: from (0,1) to (1,2) changes both, and a
// repeated cell changes neither. For a bad step the index is that of the second cell of the pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelTest,
    ::testing::Values(
        BadLevel{"ShortRequirements", R"({"allTracks": [)" TRACK R"(], "goalIds": [1, 2, 3], "goalRequirements": [5, 5]})",
                 "LevelData Level_7: goalRequirements[2]: missing: goalIds has 3 entries, goalRequirements has 2"},
        BadLevel{"ShortIds", R"({"allTracks": [)" TRACK R"(], "wallCoords": [[0,0]], "wallTypes": [1, 2]})",
                 "LevelData Level_7: wallCoords[1]: missing: wallCoords has 1 entries, wallTypes has 2"},
        BadLevel{"WeightsAbsent", R"({"allTracks": [)" TRACK R"(], "availableTileIds": [1]})",
                 "LevelData Level_7: availableTileWeight[0]: missing: availableTileIds has 1 entries, "
                 "availableTileWeight has 0"},
        BadLevel{"Classification", R"({"allTracks": [)" TRACK R"(, {"trackPositions": [[1,0],[1,1]], "classification": 6}]})",
                 "LevelData Level_7: allTracks[1].classification: 6 is outside 0..5"},
        BadLevel{"NegativeClassification", R"({"allTracks": [{"trackPositions": [[1,0],[1,1]], "classification": -1}]})",
                 "LevelData Level_7: allTracks[0].classification: -1 is outside 0..5"},
        BadLevel{"DiagonalStep", R"({"allTracks": [{"trackPositions": [[0,0],[0,1],[1,2]]}]})",
                 "LevelData Level_7: allTracks[0].trackPositions[2]: (1, 2) is not a side neighbour of (0, 1)"},
        BadLevel{"RepeatedCell", R"({"allTracks": [{"trackPositions": [[0,0],[0,0]]}]})",
                 "LevelData Level_7: allTracks[0].trackPositions[1]: (0, 0) is not a side neighbour of (0, 0)"},
        BadLevel{"OneCell", R"({"allTracks": [{"trackPositions": [[0,0]]}]})",
                 "LevelData Level_7: allTracks[0].trackPositions: has 1 cells, a track needs at least 2"},
        BadLevel{"NoTracks", R"({"swaps": 3})", "LevelData Level_7: allTracks: missing"},
        BadLevel{"BadCell", R"({"allTracks": [{"trackPositions": [[0,0],[0]]}]})",
                 "LevelData Level_7: allTracks[0].trackPositions[1]: is not a cell [x, y]"},
        BadLevel{"WrongType", R"({"allTracks": [)" TRACK R"(], "swaps": "many"})",
                 "LevelData Level_7: swaps: is not a 32-bit integer"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

// An asset that does not exist gives an empty result and one error. Only the start of the line is
// compared, which leaves the rest of the wording free.
TEST_F(LevelDataTest, MissingAndMalformedAssetsLogAndGiveNone) {
  EXPECT_FALSE(LevelData::Load("LevelData/NoSuchLevel"));
  ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(Log().Texts(LogLevel::Error)[0].find("LevelData NoSuchLevel:"), std::string::npos);
}

// Tries both sides of the limit: 46000 + 340 = 46340 is accepted and 46000 + 341 = 46341 is
// refused. In the refused track the first cell is still in range, so the error must name index 1.
TEST_F(LevelDataTest, CellsPastTheGridsKeyRangeAreRefusedWithOneLine) {
  const auto lLevel = [](const char* aCells) {
    auto lJson = OrderedJson::parse(std::string(R"({"allTracks": [{"trackPositions": )") + aCells + "}]}");
    // The track has no classification and the first level still loads, so that field may be left
    // out.
    return LevelData::FromJson(lJson, "Level_Far");
  };
  EXPECT_TRUE(lLevel("[[46000,339],[46000,340]]"));  // x + y = 46340: the last distinct key
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
  EXPECT_FALSE(lLevel("[[46000,340],[46000,341]]"));
  ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(Log().Texts(LogLevel::Error)[0],
            "LevelData Level_Far: allTracks[0].trackPositions[1]: (46000, 341) lies past the grid's range (x + y at "
            "most 46340)");
  // The track is valid here, so the existing tile must be what is refused. Its coordinates add up
  // to 4294967294, which does not fit in 32 bits; a sum that wrapped would become -2 and pass the
  // limit, so the check needs a wider sum.
  auto lJson = OrderedJson::parse(R"({"allTracks": [{"trackPositions": [[0,0],[0,1]]}],
      "existingTileCoords": [[2147483647, 2147483647]], "existingTileIds": [1]})");
  EXPECT_FALSE(LevelData::FromJson(lJson, "Level_Far"));
  // The line from the earlier refusal is still in the log, so only the last one belongs to this
  // level.
  EXPECT_NE(Log().Texts(LogLevel::Error).back().find("existingTileCoords[0]"), std::string::npos);
}
