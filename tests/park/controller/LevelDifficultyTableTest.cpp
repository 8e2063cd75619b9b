/*
 * Checks how the level difficulty table is parsed and searched: the counts in the shipped table,
 * lookup by exact name, and the single error line logged for each kind of broken text. The parse
 * tests take most of their input from Table(), which names its rows Level_0 upward with the hard
 * ones first. Each test creates a TestWorld before it touches the table, and the refusal test
 * reads the error from that world's log.
 */
#include "park/controller/LevelDifficultyTable.h"

#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {

// A table text of aHard hard and aSuperHard super-hard rows, then aExtra.
std::string Table(int aHard, int aSuperHard, const std::string& aExtra = "") {
  std::string lRows;
  for (int i = 0; i < aHard + aSuperHard; ++i) {
    if (!lRows.empty()) lRows += ",";
    // Table(19, 18) makes Level_0 to Level_18 hard and Level_19 to Level_36 super-hard, so an
    // extra row lands at index 37.
    lRows += "{\"name\":\"Level_" + std::to_string(i) + "\",\"difficulty\":" + (i < aHard ? "1" : "2") + "}";
  }
  if (!aExtra.empty()) lRows += (lRows.empty() ? "" : ",") + aExtra;
  return "{\"levels\":[" + lRows + "]}";
}

TEST(LevelDifficultyTable, TheShippedTableHasNineteenHardAndNineteenSuperHardCampaignLevels) {
  TestWorld lWorld;
  const std::optional<LevelDifficultyTable> lTable = LevelDifficultyTable::Load();
  ASSERT_TRUE(lTable);
  int lHard = 0, lSuperHard = 0;
  for (const auto& [lName, lDifficulty] : lTable->Rows()) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(lName.rfind("Campaign_", 0), 0u) << lName;
    (lDifficulty == 1 ? lHard : lSuperHard)++;
  }
  EXPECT_EQ(lHard, 19);
  EXPECT_EQ(lSuperHard, 19);
}

struct BadTable {
  const char* name;
  std::string text;
  const char* error;
};
JR_CASE_PRINTS_NAME(BadTable)

class LevelDifficultyTableRefuses : public ::testing::TestWithParam<BadTable> {};

TEST_P(LevelDifficultyTableRefuses, ABrokenTableWithOneLineNamingTheFault) {
  TestWorld lWorld;
  EXPECT_FALSE(LevelDifficultyTable::Parse(GetParam().text, "Park/Test"));
  const std::vector<std::string> lErrors = lWorld.Log().Texts(LogLevel::Error);
  // Stops the test here on a wrong count, as the next line reads lErrors[0].
  ASSERT_EQ(lErrors.size(), 1u);
  EXPECT_TRUE(lErrors[0].starts_with(std::string("Level difficulty table Park/Test: ") + GetParam().error)) << lErrors[0];
}

// The extra row brings 19 + 18 up to the required 38, so the count is right and the fault reported
// is the row's own.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelDifficultyTableRefuses,
    ::testing::Values(BadTable{"NotJson", "{levels", ""}, BadTable{"NoLevels", "{}", "levels: missing"},
                      BadTable{"TooFewRows", Table(19, 18), "levels: 37 rows, the table has 38"},
                      BadTable{"UnevenRows", Table(20, 18), "levels: 20 hard and 18 super-hard rows, the table has 19 of each"},
                      BadTable{"DifficultyThree", Table(19, 18, "{\"name\":\"X\",\"difficulty\":3}"), "levels[37].difficulty: is not from 1 to 2"},
                      BadTable{"NameTwice", Table(19, 18, "{\"name\":\"Level_0\",\"difficulty\":2}"), "levels[37].name: \"Level_0\" is in the table twice"},
                      BadTable{"EmptyName", Table(19, 18, "{\"name\":\"\",\"difficulty\":2}"), "levels[37].name: is empty"},
                      BadTable{"RowNotAnObject", Table(19, 18, "\"Level_9\""), "levels[37]: is not an object"},
                      BadTable{"NotAnObject", "[]", "is not an object"}),
    CaseName());

TEST(LevelDifficultyTable, LooksNamesUpExactly) {
  TestWorld lWorld;
  const auto lTable = LevelDifficultyTable::Parse(Table(19, 19), "Park/Test");
  ASSERT_TRUE(lTable);
  EXPECT_EQ(lTable->Lookup("Level_0"), 1);
  EXPECT_EQ(lTable->Lookup("Level_37"), 2);
  // A wrong case and an index one past the last row, 37, both give 0.
  EXPECT_EQ(lTable->Lookup("level_37"), 0);
  EXPECT_EQ(lTable->Lookup("Level_38"), 0);
}

}  // namespace
