#include <gtest/gtest.h>

#include <string>

#include "../BoardFixture.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "match3/board/Templates.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/play/boosters/BoosterTemplates.h"
#include "support/CaseName.h"

class TileAnimatorTest : public BoardFixture {
 protected:
  // State info carries a hash and no name, so the name is found by comparing that hash with the
  // states of the same layer. A state that is not in the layer gives a question mark.
  static std::string StateOf(const Match3Tile& aTile, int aLayer = 0) {
    const AnimatorStateInfo lState = aTile.MyAnimator()->GetCurrentAnimatorStateInfo(aLayer);
    for (const auto& lCandidate : aTile.MyAnimator()->GetController()->layers[static_cast<size_t>(aLayer)].states)
      if (lCandidate.hash == lState.shortNameHash) return lCandidate.name;
    return "?";
  }
};

// The parameters the board drives on each controller, with their kinds.
struct ControllerCase {
  const char* name;
  const char* path;
  // The kind matters as well as the name: Health, for one, is listed as Int and is read with
  // GetInteger by the bramble tests.
  std::vector<std::pair<const char*, AnimatorParameterType>> parameters;
};
JR_CASE_PRINTS_NAME(ControllerCase)

class BoardControllers : public EngineFixture, public ::testing::WithParamInterface<ControllerCase> {};

TEST_P(BoardControllers, LoadWithTheParametersTheBoardSets) {
  SetBoosterTemplateRegistration(RegisterBoosterTemplates);  // the booster tiles, as in the game
  RegisterBoardTemplates();  // the board's state behaviours, as at start-up
  auto lController = AnimatorController::Load(GetParam().path);
  ASSERT_NE(lController, nullptr) << GetParam().path;
  for (const auto& [lName, lType] : GetParam().parameters) {
    const int i = lController->ParameterIndex(lName);
    // A missing parameter gives a negative index, and stopping here keeps it from being used to
    // index the parameter list.
    ASSERT_GE(i, 0) << lName;
    EXPECT_EQ(lController->parameters[static_cast<size_t>(i)].type, lType) << lName;
  }
  // Creating each listed behaviour from its type and fields brings out an unknown type or a bad
  // field here, with the state's name in the message.
  for (const auto& lLayer : lController->layers)
    for (const auto& lState : lLayer.states)
      for (const auto& lSpec : lState.behaviours) {
        std::string lError;
        EXPECT_NE(StateMachineBehaviour::Create(lSpec.type, lSpec.fields, lError), nullptr) << lState.name << ": " << lError;
      }
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Content, BoardControllers,
    ::testing::Values(ControllerCase{"Tile", "Animators/Tile",
                                     {{"IsVisible", AnimatorParameterType::Bool},
                                      {"Rainbow", AnimatorParameterType::Bool},
                                      {"Activate", AnimatorParameterType::Trigger},
                                      {"Pulse", AnimatorParameterType::Trigger},
                                      {"Hint", AnimatorParameterType::Trigger}}},
                      ControllerCase{"Brambles", "Animators/Brambles",
                                     {{"Health", AnimatorParameterType::Int},
                                      {"Activate", AnimatorParameterType::Trigger},
                                      {"IsVisible", AnimatorParameterType::Bool},
                                      {"Pulse", AnimatorParameterType::Trigger}}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(TileAnimatorTest, EveryTileTemplateCarriesTheTileController) {
  for (const auto& lPair : catalogue->tileDataById) {
    // The component is read from the template itself, so no tile has to be spawned, and the path
    // in the message tells which template failed.
    const Match3Tile* lTile = lPair.Value->Template()->GetComponent<Match3Tile>();
    ASSERT_NE(lTile->MyAnimator(), nullptr) << lPair.Value->templatePath;
    EXPECT_TRUE(lTile->MyAnimator()->HasController()) << lPair.Value->templatePath;
  }
}

TEST_F(TileAnimatorTest, ShownTilesAreVisibleAndReturnedOnesHiddenWithoutRainbow) {
  Match3Tile* lTile = Spawn(2);
  Animator& lAnimator = *lTile->MyAnimator();
  EXPECT_TRUE(lAnimator.GetBool("IsVisible"));
  Step(2);
  EXPECT_EQ(StateOf(*lTile), "Idle");
  lAnimator.SetBool("Rainbow", true);
  Step(2);
  EXPECT_EQ(StateOf(*lTile), "RainbowGlow");
  // Returning the tile resets both parameters at once, while the Hidden state needs the frames
  // that follow.
  ASSERT_TRUE(pools->ReturnTile(lTile));
  EXPECT_FALSE(lAnimator.GetBool("IsVisible"));
  EXPECT_FALSE(lAnimator.GetBool("Rainbow"));
  Step(2);
  EXPECT_EQ(StateOf(*lTile), "Hidden");
  // The pool hands back the same object, so a Rainbow flag left on it would have shown up on the
  // next tile spawned.
  EXPECT_EQ(Spawn(2), lTile);  // out again: visible
  EXPECT_TRUE(lAnimator.GetBool("IsVisible"));
}

TEST_F(TileAnimatorTest, APopActivatesUnlessTheModifierTakesItWhichClearsTheRainbow) {
  Match3Tile* lTile = Spawn(1);
  Animator& lAnimator = *lTile->MyAnimator();
  lTile->AttachModifier(pools->SpawnTileModifier(300));
  lAnimator.SetBool("Rainbow", true);
  // The modifier takes this pop: the tile does not activate, but it loses its rainbow all the
  // same. The next pop finds the modifier spent and sets the trigger, which leads to the Pop
  // state.
  EXPECT_FALSE(lTile->OnPop(*grid, *match3));
  EXPECT_FALSE(lAnimator.IsTriggerSet("Activate"));
  EXPECT_FALSE(lAnimator.GetBool("Rainbow"));
  EXPECT_TRUE(lTile->OnPop(*grid, *match3));
  EXPECT_TRUE(lAnimator.IsTriggerSet("Activate"));
  Step(2);
  EXPECT_EQ(StateOf(*lTile), "Pop");
}

TEST_F(TileAnimatorTest, AnAttachedModifierFollowsTheTilesVisibility) {
  Match3Tile* lShown = Spawn(1);
  Match3TileModifier* lOnShown = pools->SpawnTileModifier(300);
  // The modifier starts out opposite to its tile, hidden on a shown one here and shown on a hidden
  // one below, so that attaching has something to change.
  lOnShown->OnHide();
  lShown->AttachModifier(lOnShown);
  EXPECT_TRUE(lOnShown->Visible());

  Match3Tile* lHidden = Spawn(2);
  lHidden->OnHide();
  Match3TileModifier* lOnHidden = pools->SpawnTileModifier(301);
  ASSERT_TRUE(lOnHidden->Visible());
  lHidden->AttachModifier(lOnHidden);
  EXPECT_FALSE(lOnHidden->Visible());
}

TEST_F(TileAnimatorTest, EntranceFauxTilePlaysTheWrappingTilesState) {
  Build(R"(1:a0 2:a1 3:a2
           6:a5 5:a4 4:a3)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  lTrack.Upkeep();
  // The last tile on the track, id 6 at a5, is the one that wraps round to the entrance when the
  // track slides forward.
  Match3Tile* lWrapping = lTrack.TileAt(lTrack.TileCount() - 1);
  ASSERT_EQ(lWrapping->Id(), 6);
  // Starting Hint a quarter of the way in gives the wrapping tile a state and a time that a
  // freshly spawned tile would not have.
  lWrapping->MyAnimator()->Play("Hint", 0, 0.25f);
  Match3Tile* lKey = lTrack.TileAt(2);
  ASSERT_TRUE(lTrack.StartDragging(lKey, TileState::Sliding));
  // The drag runs for four frames, each with upkeep, a slide of 0.1 and a track update, so the
  // entrance tile has appeared and been kept in step for a while.
  for (int i = 0; i < 4; ++i) {
    Step();
    lTrack.Upkeep();
    lTrack.SlideTiles(lKey, 0.1f, TileState::Sliding);
    lTrack.UpdateTrack(kGravity * TestWorld::kFrameTime, kTerminalVelocity, tilesToMatch);
  }
  Match3Tile* lFaux = lTrack.EntranceFauxTile();
  ASSERT_NE(lFaux, nullptr) << Picture();
  ASSERT_EQ(lFaux->Id(), 6);
  EXPECT_EQ(StateOf(*lFaux), "Hint");
  const AnimatorStateInfo lWanted = lWrapping->MyAnimator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(lFaux->MyAnimator()->GetCurrentAnimatorStateInfo(0).normalizedTime, lWanted.normalizedTime);
  // The animation must have moved on from 0.25; otherwise equal times would not prove that the
  // copy follows a running animation.
  EXPECT_GT(lWanted.normalizedTime, 0.25f);
}
