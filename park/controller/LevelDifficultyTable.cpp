/*
 * Turns the difficulty list's JSON text into a name-to-number map and answers lookups against it.
 * Loading runs from resource text through the JSON parser to TableReader, whose content reader
 * holds the fault that decides the outcome: either a complete table comes back or one error is
 * logged and nothing is returned. Shipped ties a single load to the current engine and falls back
 * to an empty table, so its callers get a valid reference in both cases.
 */
#include "park/controller/LevelDifficultyTable.h"

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "engine/Resources.h"

int LevelDifficultyTable::Lookup(const std::string& aLevelName) const {
  const auto lIt = rows.find(aLevelName);
  return lIt == rows.end() ? 0 : lIt->second;
}

std::optional<LevelDifficultyTable> LevelDifficultyTable::Load(std::string_view aResourcePath) {
  const std::optional<TextAsset> lText = Resources::LoadText(aResourcePath);
  if (!lText) {
    LogOnce::ErrorF("Level difficulty table {}: missing", aResourcePath);
    return std::nullopt;
  }
  return Parse(lText->text, aResourcePath);
}

namespace {
// Reads the table's rows in named steps; the content reader keeps the first fault.
struct TableReader {
  std::map<std::string, int> rows;
  ContentReader reader;
  // Indexed by the difficulty itself, so slot 0 stays zero: ReadRow returns before the increment
  // when the value is not 1 or 2.
  int counts[3] = {0, 0, 0};

  void ReadAll(const OrderedJson& aJson) {
    if (!reader.RequireObject(aJson, "")) return;
    const OrderedJson* lLevels = reader.FindList(aJson, "levels", "", true);
    if (!lLevels) return;
    if (lLevels->size() != static_cast<size_t>(LevelDifficultyTable::kRows))
      return reader.Fail("levels", fmt::format("{} rows, the table has {}", lLevels->size(), LevelDifficultyTable::kRows));
    reader.ForEach(aJson, "levels", "", true, [&](const OrderedJson& e, const std::string& w) { ReadRow(e, w); });
    // The size check has already fixed the total at 38, so this catches a wrong split, such as 20
    // hard and 18 super-hard rows.
    if (reader.Ok() && (counts[1] != LevelDifficultyTable::kRowsPerDifficulty ||
                        counts[2] != LevelDifficultyTable::kRowsPerDifficulty))
      reader.Fail("levels", fmt::format("{} hard and {} super-hard rows, the table has {} of each", counts[1], counts[2],
                                        LevelDifficultyTable::kRowsPerDifficulty));
  }

  void ReadRow(const OrderedJson& e, const std::string& w) {
    if (!reader.RequireObject(e, w)) return;
    std::string lName;
    int lDifficulty = 0;
    reader.ReadName(e, "name", w, lName);
    reader.ReadInRange(e, "difficulty", w, lDifficulty, 1, 2, true);
    if (reader.Failed()) return;
    // emplace keeps the first row and reports false for a repeated name, so a duplicate becomes a
    // fault instead of silently overwriting the earlier difficulty.
    if (!rows.emplace(lName, lDifficulty).second)
      return reader.Fail(ContentReader::Member(w, "name"), fmt::format("\"{}\" is in the table twice", lName));
    ++counts[lDifficulty];
  }
};
}  // namespace

std::optional<LevelDifficultyTable> LevelDifficultyTable::Parse(std::string_view aText, std::string_view aWhere) {
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) {
    LogOnce::ErrorF("Level difficulty table {}", ContentReader::Line(aWhere, lError));
    return std::nullopt;
  }
  TableReader lRead;
  lRead.ReadAll(*lJson);
  if (lRead.reader.Failed()) {
    LogOnce::ErrorF("Level difficulty table {}", lRead.reader.Line(aWhere));
    return std::nullopt;
  }
  LevelDifficultyTable lTable;
  lTable.rows = std::move(lRead.rows);
  return lTable;
}

namespace {
// The engine's run reads the table once: a table that does not load says so once, and every level
// then plays as normal.
struct ShippedTable {
  explicit ShippedTable(Engine&) : table(LevelDifficultyTable::Load()) {}
  std::optional<LevelDifficultyTable> table;
};
}  // namespace

const LevelDifficultyTable& LevelDifficultyTable::Shipped() {
  // A static, because the method returns a reference that must outlive the call. Lookup on it
  // gives 0 for any name.
  static const LevelDifficultyTable sNone;
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) return sNone;
  const std::optional<LevelDifficultyTable>& lTable = lEngine->Extension<ShippedTable>().table;
  return lTable ? *lTable : sNone;
}
