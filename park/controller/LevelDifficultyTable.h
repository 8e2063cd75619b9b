#pragma once
// The fixed table of hard and super-hard levels: 38 level-data names, 19 hard (1) and 19 super hard
// (2), matched by exact, case-sensitive equality; any other name, the empty one included, is normal
// (0). The rows are content, "Park/LevelDifficulty" ({"levels": [{"name", "difficulty"}, ...]}),
// keyed to our campaign's level names; rows past the shipped campaign name the levels it grows into.
// A table that breaks the form (not 38 rows, not 19 of each, a name twice, a difficulty other than 1
// or 2) does not load: one error line naming the file, the row and the field, and every level plays
// as normal.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class LevelDifficultyTable {
 public:
  static constexpr std::string_view kResourcePath = "Park/LevelDifficulty";
  static constexpr int kRows = 38;
  static constexpr int kRowsPerDifficulty = 19;

  // 2 super hard, 1 hard, 0 otherwise.
  int Lookup(const std::string& aLevelName) const;
  const std::map<std::string, int>& Rows() const { return rows; }

  static std::optional<LevelDifficultyTable> Load(std::string_view aResourcePath = kResourcePath);
  // The same from a JSON text; aWhere names it in the error line.
  static std::optional<LevelDifficultyTable> Parse(std::string_view aText, std::string_view aWhere);
  // The shipped table, read once in the engine's run (empty when it does not load).
  static const LevelDifficultyTable& Shipped();

 private:
  std::map<std::string, int> rows;
};
