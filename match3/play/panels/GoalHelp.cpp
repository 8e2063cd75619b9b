/*
 * Puts together the sentences that explain a level's new goal kinds and writes them into one text.
 * Update polls the loaded level, the language and the place in the sequence, and rebuilds the line
 * only when one of them changes. NewGoalKinds replays the sequence from its first level to find
 * which goals are new, and each id found becomes a key into the text table.
 */
#include "match3/play/panels/GoalHelp.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/Match3Base.h"

std::vector<int32_t> GoalHelp::NewGoalKinds(const std::string& aSequence, int32_t aIndex, const TileDataList& aTiles) {
  std::vector<int32_t> lNew;
  auto lDocument = Resources::LoadXml(aSequence);
  if (!lDocument || aIndex < 0) return lNew;
  std::vector<int32_t> lSeen;
  // Seeding the seen list with the primary tiles keeps their ids from ever counting as new.
  for (const auto& lPrimary : aTiles.primaryTileData) lSeen.push_back(lPrimary->id);
  for (int32_t i = 0; i <= aIndex; ++i) {
    const Xml::Node lNode = lDocument->document_element().child(fmt::format("Level_{}", i).c_str());
    // A gap in the numbering up to aIndex empties the whole result, unlike a level file that fails
    // to load, which is passed over.
    if (!lNode) return {};
    const auto lLevel = LevelData::Load(std::string("LevelData/") + lNode.text().get());
    if (!lLevel) continue;
    for (int32_t lId : lLevel->goalIds) {
      if (std::find(lSeen.begin(), lSeen.end(), lId) != lSeen.end()) continue;
      lSeen.push_back(lId);
      // With goals {7} at level 0 and {7, 9} at level 1, index 1 gives {9}, as 7 was seen earlier.
      if (i == aIndex) lNew.push_back(lId);
    }
  }
  return lNew;
}

void GoalHelp::Update() {
  Match3Base* lLevel = level.Get();
  Text* lText = text.Get();
  LocalizationManager* lLanguage = LocalizationManager::Instance();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lLevel || !lText || !lLevel->LevelLoaded() || !lLevel->Tiles()) return;
  const std::string lCode = lLanguage ? lLanguage->CurrentLanguageAbbreviation : std::string("en");
  const std::shared_ptr<LevelInfo> lInfo = lData ? lData->CurrentLevelInfo() : nullptr;
  const std::string lFor = lLevel->LevelName() + "|" + lCode + "|" +
                           (lInfo ? lInfo->LevelSequence() + "|" + std::to_string(lInfo->Level()) : std::string());
  if (lFor == shownFor) return;
  // Stored before the line is built, so a failed load or missing text is not tried again at every
  // update.
  shownFor = lFor;
  std::string lLine;
  if (lInfo) {
    // Only the level the sequence names at that place: a board loaded by hand is not that level.
    auto lDocument = Resources::LoadXml(lInfo->LevelSequence());
    const Xml::Node lNode =
        lDocument ? lDocument->document_element().child(fmt::format("Level_{}", lInfo->Level()).c_str()) : Xml::Node();
    if (lNode && lLevel->LevelName() == lNode.text().get()) {
      const TranslationContainer lTable(kTextFile, std::string_view(lCode));
      for (int32_t lId : NewGoalKinds(lInfo->LevelSequence(), lInfo->Level(), *lLevel->Tiles())) {
        if (!lTable.Contains(KeyOf(lId))) {
          Log::ErrorF("{}: no text for the id {}", kTextFile, KeyOf(lId));
          continue;
        }
        lLine += (lLine.empty() ? "" : " ") + lTable.Item(KeyOf(lId));
      }
    }
  }
  lText->SetText(lLine);
}
