// Every cutscene the story ships, played to its end in the park as the game builds it (the map with
// its buildings, nav nodes and curves, the cast, the menus): each loads, every place, figure and
// building it names is found (no error is logged), its conversations are tapped through and its
// rewards closed, and a scene that plays a building's completion leaves that building begun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../StoryFixture.h"
#include "app/menus/MenuManager.h"
#include "engine/Scene.h"
#include "park/ParkStoryBuildings.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/OverworldCharacter.h"
#include "park/map/OverworldMap.h"
#include "player/SceneRegistry.h"
#include "story/CharacterManager.h"
#include "story/DialogueController.h"
#include "story/StoryContent.h"
#include "joyridge/SourcePaths.h"

namespace story_test {
namespace {

struct ScriptCase {
  std::string path;      // the cutscene's resource path
  std::string building;  // the building asset its completion plays, or empty
};
std::ostream& operator<<(std::ostream& aOut, const ScriptCase& aCase) { return aOut << aCase.path; }

std::vector<ScriptCase> ShippedScripts() {
  std::vector<ScriptCase> lCases;
  const std::filesystem::path lRoot = std::filesystem::path(JOYRIDGE_SOURCE_CONTENT) / StoryContent::kCutsceneScriptFolder;
  for (const auto& lFile : std::filesystem::recursive_directory_iterator(lRoot)) {
    if (lFile.path().extension() != ".json") continue;
    std::stringstream lText;
    lText << std::ifstream(lFile.path()).rdbuf();
    ScriptCase lCase{std::filesystem::relative(lFile.path(), lRoot).replace_extension().generic_string(), ""};
    const std::string lContent = lText.str();
    const std::string lMark = "\"targetTask\": {\"name\": \"";
    if (size_t lAt = lContent.find(lMark); lAt != std::string::npos)
      lCase.building = lContent.substr(lAt + lMark.size(), lContent.find('"', lAt + lMark.size()) - lAt - lMark.size());
    lCases.push_back(lCase);
  }
  std::sort(lCases.begin(), lCases.end(), [](const ScriptCase& a, const ScriptCase& b) { return a.path < b.path; });
  return lCases;
}

class CutsceneScripts : public StoryTest, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    RegisterPlayerScenes();
  }
};

TEST_P(CutsceneScripts, PlaysToItsEndInTheParkWithEverythingItNames) {
  const std::string lPath = GetParam().path;
  ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
  ASSERT_TRUE(StepUntil(10, [&] { return OverworldMap::Current() != nullptr && StoryManager::Instance() != nullptr; }));
  Step(3);
  // The scene plays in its own chapter, so the rewards of the chapter before it can show.
  for (size_t i = 0; i < Manager().Chapters()->size(); ++i) {
    if (lPath.find("Story/" + (*Manager().Chapters())[i]->name + "/") == 0) Progress().SetActiveChapterId((*Manager().Chapters())[i]->id);
  }
  Step();
  Log().Clear();
  int lEnded = 0;
  auto lListener = Cutscenes().OnCutsceneCompleted().Connect([&] { ++lEnded; });
  Cutscenes().PlayEnqueued(lPath);
  int lRewards = 0;
  for (int lFrame = 0; lFrame < 60 * 60 && lEnded == 0; ++lFrame) {
    if (DialogueController* lDialogue = DialogueController::Instance(); lDialogue && lDialogue->IsDialogueInProgress())
      lDialogue->Advance();
    if (MenuManager::Instance()->IsMenuCurrent("RewardPopup")) {
      ++lRewards;
      MenuManager::Instance()->CloseMenuByKey("RewardPopup");
    }
    Step();
  }
  ASSERT_EQ(lEnded, 1) << lPath << " never ended";
  EXPECT_TRUE(Log().Contains("Playing cutscene " + lPath));
  EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{}) << lPath;
  if (lPath.find("2.1_PembertonsWarning") != std::string::npos || lPath.find("3.1.1_Intro") != std::string::npos) {
    EXPECT_EQ(lRewards, 1) << "a chapter's first scene shows the rewards of the chapter before";
  }
  if (lPath == "Story/Chapter1/1.1/1.1.1_Outro") {
    // The weeds' scene: Sam sweeps, and the squirrel has gone to the front of the gate.
    EXPECT_TRUE(Log().Contains("Sweep action with character: Sam"));
    OverworldCharacter* lSquirrel = nullptr;
    ASSERT_TRUE(CharacterManager::Instance()->GetCharacterInstance("Squirrel", lSquirrel));
    EXPECT_EQ(OverworldMap::Current()->WorldToCell(lSquirrel->GetTransform().Position()), (Vector2Int{11, 1}));
  }
  if (!GetParam().building.empty()) {
    OverworldTaskObject* lBuilding = ParkStoryBuildings::BuildingOf(GetParam().building);
    ASSERT_NE(lBuilding, nullptr) << GetParam().building;
    EXPECT_FALSE(ParkStoryBuildings::IsLocked(*lBuilding)) << GetParam().building << " did not begin";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CutsceneScripts, ::testing::ValuesIn(ShippedScripts()), [](const auto& aInfo) {
  std::string lName = aInfo.param.path;
  for (char& c : lName)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return lName;
});

}  // namespace
}  // namespace story_test
