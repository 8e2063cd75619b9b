// Every special level of the pack assembles in the board-test scene and plays a few seconds on its own
// (refills, cascades, searches and shuffles) without an error; each builds its own track kinds.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/BoardTestScene.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/SpecialTemplates.h"
#include "match3/board/Templates.h"
#include "match3/board/data/FountainTileData.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/play/boosters/BoosterTemplates.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {
// One row of the table: the level to load and the track kind that must turn up among its tracks.
// The name must keep the Level_Special_ prefix, because the test's own name is cut from it.
struct SpecialLevel {
  const char* name;
  TrackClassification kind;  // a track of this kind is built
};
JR_CASE_PRINTS_NAME(SpecialLevel)

const SpecialLevel kLevels[] = {
    {"Level_Special_Crates", TrackClassification::Standard},
    {"Level_Special_Ice", TrackClassification::Standard},
    {"Level_Special_Squirrel", TrackClassification::Standard},
    {"Level_Special_Brambles", TrackClassification::Standard},
    {"Level_Special_Popcorn", TrackClassification::Standard},
    {"Level_Special_CandyApple", TrackClassification::Standard},
    {"Level_Special_Fountains", TrackClassification::Standard},
    {"Level_Special_Rubbish", TrackClassification::Standard},
    {"Level_Special_Vomit", TrackClassification::Standard},
    {"Level_Special_Carousel", TrackClassification::Carousel},
    {"Level_Special_Water", TrackClassification::Water},
    {"Level_Special_Ship", TrackClassification::SwingingShip},
    {"Level_Special_Queue", TrackClassification::Queue},
    {"Level_Special_IceCream", TrackClassification::IceCream},
};

// Each level runs as its own test on a new fixture object, so a level that fails does not stop the
// others.
class SpecialLevelTest : public EngineFixture, public ::testing::WithParamInterface<SpecialLevel> {};

TEST_P(SpecialLevelTest, AssemblesAndPlaysWithoutError) {
  const SpecialLevel& lCase = GetParam();
  SetBoosterTemplateRegistration(RegisterBoosterTemplates);  // the booster tiles, as in the game
  RegisterBoardScenes();
  // The level name reaches the scene through state set outside it, so it must be set before the
  // load that builds the board.
  SetBoardTestLevel(lCase.name);
  ASSERT_TRUE(SceneManager::LoadSceneNow(kBoardTestSceneName));
  Step();
  auto* lController = GameObject::FindObjectOfType<board_detail::BoardTestController>();
  ASSERT_NE(lController, nullptr);
  // Fatal, because the lines below read the board and its tracks and mean nothing when no level
  // was built.
  ASSERT_TRUE(lController->LevelBuilt()) << lCase.name;
  Match3GameBoard* lBoard = lController->Board();
  bool lKindBuilt = false;
  // One matching track is enough, since a level may mix kinds. For the rows marked Standard this
  // asks only that at least one standard track exists; the special tiles of those levels are
  // exercised by the run below.
  for (const auto& lTrack : lBoard->Tracks()) lKindBuilt = lKindBuilt || lTrack->TrackClass() == lCase.kind;
  EXPECT_TRUE(lKindBuilt) << lCase.name;
  StepSeconds(6);
  // The streamed message is evaluated only when the expectation fails, that is when the list is
  // not empty, so front() has an element to return.
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty()) << lCase.name << ": " << Log().Texts(LogLevel::Error).front();
  SetBoardTestLevel("");
}

// The prefix Level_Special_ is 14 characters long, so Level_Special_Crates gives the test name
// Crates. A name shorter than that would make substr throw.
INSTANTIATE_TEST_SUITE_P(Pack, SpecialLevelTest, ::testing::ValuesIn(kLevels),
                         [](const auto& aInfo) { return std::string(aInfo.param.name).substr(14); });

// Loads assets directly, with no scene or board.
class SpecialContent : public EngineFixture {};

// Checks that the assets load and carry the parameter names looked up here, so that renaming one
// in an asset shows up as a failure.
TEST_F(SpecialContent, AnimatorsAndFountainAssetLoad) {
  for (const char* lPath : {"Animators/TileModifier", "Animators/Popcorn", "Animators/CandyApple"}) {
    auto lController = AnimatorController::Load(lPath);
    ASSERT_NE(lController, nullptr) << lPath;
  }
  // An index of 0 is a valid find, hence the comparison with 0 instead of a test for non-zero. The
  // results are dereferenced unchecked because the loop above ends the test if one of these paths
  // gives null.
  EXPECT_GE(AnimatorController::Load("Animators/TileModifier")->ParameterIndex("Health"), 0);
  EXPECT_GE(AnimatorController::Load("Animators/Popcorn")->ParameterIndex("SpriteIndex"), 0);
  EXPECT_GE(AnimatorController::Load("Animators/CandyApple")->ParameterIndex("ChompType"), 0);
  auto lFountain = FountainTileData::Load(kFountainDataPath);
  ASSERT_NE(lFountain, nullptr);
  // The two lists must be equally long; an entry added to only one of them fails here.
  EXPECT_EQ(lFountain->ids.size(), lFountain->fountainSprites.size());
}
}  // namespace
