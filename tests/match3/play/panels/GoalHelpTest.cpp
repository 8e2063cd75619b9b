// Goals a player understands: every goal kind the campaign asks for is explained on the intro panel of
// the first level that asks for it, in the player's language; later levels and plain colours say
// nothing more.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "../LevelFixture.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/panels/GoalHelp.h"

namespace {
class GoalHelpTest : public LevelFixture {
 protected:
  // Loads level aIndex of the campaign as the park hands it over, and the line the panel shows.
  std::string LineOf(int32_t aIndex) {
    PersistentGameData::Instance()->SetCurrentLevelInfo(
        std::make_shared<LevelInfo>("LevelSequence", aIndex, LevelInfo::LevelType::LEVEL_STANDARD, ""));
    EXPECT_TRUE(base->LoadLevel(aIndex));
    Step();
    return Line();
  }
  std::string Line() {
    GameObject* lLine = GameObject::Find("GoalHelp");
    Text* lText = lLine ? lLine->GetComponent<Text>() : nullptr;
    return lText ? lText->GetText() : "<no line>";
  }
  static std::string Help(int32_t aId, std::string_view aCode = "en") {
    const TranslationContainer lTable(GoalHelp::kTextFile, aCode);
    return lTable.Contains(GoalHelp::KeyOf(aId)) ? lTable.Item(GoalHelp::KeyOf(aId)) : "<none>";
  }
};

TEST_F(GoalHelpTest, EveryGoalKindOfTheCampaignIsExplainedOnItsFirstLevelOnly) {
  std::set<int32_t> lColours;
  for (const auto& lPrimary : base->Tiles()->primaryTileData) lColours.insert(lPrimary->id);
  std::set<int32_t> lSeen = lColours;
  std::set<int32_t> lExplained;
  for (int32_t i = 0; i < 31; ++i) {
    auto lLevel = LevelData::Load(fmt::format("LevelData/Campaign_{:02}", i + 1));
    ASSERT_TRUE(lLevel);
    SCOPED_TRACE(lLevel->name);
    std::string lExpected;
    for (int32_t lId : lLevel->goalIds) {
      if (!lSeen.insert(lId).second) continue;
      lExpected += (lExpected.empty() ? "" : " ") + Help(lId);
      lExplained.insert(lId);
    }
    EXPECT_EQ(LineOf(i), lExpected);
  }
  // The campaign does ask for boosters, obstacles and modifiers, so the check above is not empty.
  for (int32_t lId : {100, 101, 104, 302, 400}) EXPECT_TRUE(lExplained.count(lId)) << lId;
}

TEST_F(GoalHelpTest, TheLineFollowsTheLanguage) {
  // Level 6 asks for the first jackhammer.
  ASSERT_EQ(LineOf(5), Help(100));
  const std::pair<SystemLanguage, const char*> kLanguages[] = {{SystemLanguage::French, "fr"}, {SystemLanguage::Italian, "it"},
                                                               {SystemLanguage::German, "de"}, {SystemLanguage::Spanish, "es"},
                                                               {SystemLanguage::Dutch, "nl"}, {SystemLanguage::English, "en"}};
  for (const auto& [lLanguage, lCode] : kLanguages) {
    LocalizationManager::Instance()->SetCurrentLanguage(lLanguage);
    Step();
    EXPECT_EQ(Line(), Help(100, lCode)) << lCode;
  }
  EXPECT_NE(Help(100, "fr"), Help(100, "en"));
}

TEST_F(GoalHelpTest, ABoardLoadedByHandExplainsNothing) {
  LineOf(5);
  Play(kDragLevel);
  Step();
  EXPECT_EQ(Line(), "");
}
}  // namespace
