// The table of hard and super-hard levels (content/Park/LevelDifficulty.json): a table that loads
// keeps its form (38 rows, 19 of each difficulty, every difficulty 1 or 2).
#include "park/controller/LevelDifficultyTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::optional<LevelDifficultyTable> lTable = LevelDifficultyTable::Parse(Fuzz::Text(aData, aSize), "Park/Fuzz");
  if (!lTable) return 0;
  if (lTable->Rows().size() != static_cast<size_t>(LevelDifficultyTable::kRows)) Fuzz::Fail("difficulty table", "a table of another size loaded");
  int lHard = 0;
  for (const auto& [lName, lDifficulty] : lTable->Rows()) {
    if (lDifficulty != 1 && lDifficulty != 2) Fuzz::Fail("difficulty table", "a difficulty other than 1 or 2 loaded");
    if (lTable->Lookup(lName) != lDifficulty) Fuzz::Fail("difficulty table", "a row does not look up as it loaded");
    lHard += lDifficulty == 1;
  }
  if (lHard != LevelDifficultyTable::kRowsPerDifficulty) Fuzz::Fail("difficulty table", "uneven rows loaded");
  lTable->Lookup("");
  return 0;
}
