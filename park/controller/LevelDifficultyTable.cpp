#include "park/controller/LevelDifficultyTable.h"

#include <fmt/format.h>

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

std::optional<LevelDifficultyTable> LevelDifficultyTable::Parse(std::string_view aText, std::string_view aWhere) {
  const auto lFail = [&](const std::string& aError) -> std::optional<LevelDifficultyTable> {
    LogOnce::ErrorF("Level difficulty table {}: {}", aWhere, aError);
    return std::nullopt;
  };
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) return lFail(lError);
  if (!lJson->is_object()) return lFail("not a JSON object");
  const auto lLevels = lJson->find("levels");
  if (lLevels == lJson->end() || !lLevels->is_array()) return lFail("field \"levels\" is missing or not a list");
  if (lLevels->size() != static_cast<size_t>(kRows))
    return lFail(fmt::format("field \"levels\": {} rows, the table has {}", lLevels->size(), kRows));
  LevelDifficultyTable lTable;
  int lCounts[3] = {0, 0, 0};
  for (size_t i = 0; i < lLevels->size(); ++i) {
    const OrderedJson& lRow = (*lLevels)[i];
    if (!lRow.is_object()) return lFail(fmt::format("levels[{}]: not an object", i));
    const auto lName = lRow.find("name");
    if (lName == lRow.end() || !lName->is_string() || lName->get<std::string>().empty())
      return lFail(fmt::format("levels[{}]: field \"name\" is missing or not a level name", i));
    const auto lDifficulty = lRow.find("difficulty");
    if (lDifficulty == lRow.end() || !lDifficulty->is_number_integer() || lDifficulty->get<int64_t>() < 1 ||
        lDifficulty->get<int64_t>() > 2)
      return lFail(fmt::format("levels[{}]: field \"difficulty\" is not 1 (hard) or 2 (super hard)", i));
    const std::string lKey = lName->get<std::string>();
    const int lValue = lDifficulty->get<int>();
    if (!lTable.rows.emplace(lKey, lValue).second) return lFail(fmt::format("levels[{}]: \"{}\" is in the table twice", i, lKey));
    ++lCounts[lValue];
  }
  if (lCounts[1] != kRowsPerDifficulty || lCounts[2] != kRowsPerDifficulty)
    return lFail(fmt::format("field \"levels\": {} hard and {} super-hard rows, the table has {} of each", lCounts[1], lCounts[2],
                             kRowsPerDifficulty));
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
  static const LevelDifficultyTable sNone;
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) return sNone;
  const std::optional<LevelDifficultyTable>& lTable = lEngine->Extension<ShippedTable>().table;
  return lTable ? *lTable : sNone;
}
