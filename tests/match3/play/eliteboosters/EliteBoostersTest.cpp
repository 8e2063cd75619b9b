// The three elite boosters on a real board: the eagle's row, the freefall's pop, the broom's free
// match and its miss, the shuffle broom, and the broom let go of when a level is decided.
#include <gtest/gtest.h>

#include "../LevelFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/eliteboosters/LaunchedFreefall.h"
#include "match3/play/eliteboosters/SamsBroom.h"
#include "match3/play/eliteboosters/ScreechinEagle.h"

namespace {
// Three columns of four; row 2 is red but for a fountain (not explodable) in its middle.
constexpr const char* kEagleLevel = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[1,0],[1,1]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1],
  "existingTileCoords": [[0,0],[0,1],[0,2],[0,3],[1,0],[1,1],[2,0],[2,1],[2,2],[2,3]],
  "existingTileIds":    [2, 3, 1, 4, 4, 2, 3, 5, 1, 2],
  "extraTileCoords": [[1,2]], "extraTileIds": [202],
  "goalIds": [1], "goalRequirements": [10]})";
}  // namespace

class EliteBoostersTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    elite = base->eliteBoosterController.Get();
    ASSERT_NE(elite, nullptr);
    for (int i = 0; i < 3; ++i) Stock(i).SetValue(3);
  }
  VirtualCurrency& Stock(int aIndex) { return *PersistentGameData::Instance()->eliteBoosters[static_cast<size_t>(aIndex)]; }
  void Tap(Vector2Int aCell) {
    World().Input().PointerDown(ScreenOf(aCell));
    Step();
    World().Input().PointerUp(ScreenOf(aCell));
    Step();
  }
  int32_t Count(int32_t aId) const { return base->Objectives().at(aId).currentCount; }

  EliteBoosterController* elite = nullptr;
};

TEST_F(EliteBoostersTest, TheEagleExplodesItsRowButTheFountainAndHoldsTheShuffleLockUntilItsCleanUp) {
  Play(kEagleLevel);
  Match3Tile* lFountain = board->GetGrid()->GetTileOnGrid(1, 2);
  ASSERT_NE(lFountain, nullptr);
  facade->SpawnEliteBooster(0);
  EXPECT_TRUE(facade->AllowShuffle().IsLocked());
  Step();
  Tap({0, 2});
  EXPECT_EQ(Stock(0).Value(), 2);
  auto lEagles = GameObject::FindObjectsOfType<ScreechinEagle>();
  ASSERT_EQ(lEagles.size(), 1u);
  EXPECT_EQ(lEagles[0]->currentState, ScreechinEagle::State::WaitingToStart);
  StepSeconds(0.55);
  EXPECT_EQ(lEagles[0]->currentState, ScreechinEagle::State::Flying);
  ASSERT_TRUE(StepUntil(600, [] { return GameObject::FindObjectsOfType<ScreechinEagle>().empty(); }));
  EXPECT_FALSE(facade->AllowShuffle().IsLocked());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count(1), 2);  // both reds of the row
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(1, 2), lFountain);
  EXPECT_EQ(lFountain->state, TileState::None);
}

TEST_F(EliteBoostersTest, TheFreefallCarriesItsTileAndPopsItAtOnce) {
  Play(kEagleLevel);
  facade->SpawnEliteBooster(1);
  Step();
  Tap({2, 2});
  auto lRides = GameObject::FindObjectsOfType<LaunchedFreefall>();
  ASSERT_EQ(lRides.size(), 1u);
  Match3Tile* lTile = lRides[0]->launchingTile.Get();
  ASSERT_NE(lTile, nullptr);
  EXPECT_EQ(lTile->state, TileState::Destroying);
  EXPECT_TRUE(lTile->GetTransform().IsChildOf(lRides[0]->GetTransform()));
  EXPECT_EQ(Count(1), 0);
  ASSERT_TRUE(StepUntil(200, [] { return GameObject::FindObjectsOfType<LaunchedFreefall>().empty(); }));
  EXPECT_EQ(Count(1), 1);  // popped at once: counted without a marker's flight
  EXPECT_EQ(Stock(1).Value(), 2);
}

TEST_F(EliteBoostersTest, ABroomMatchCostsNoSwapAndOneBroom) {
  Play(kDragLevel);
  facade->SpawnEliteBoosterNoPlacement(2);
  EXPECT_FALSE(elite->IsPlacing());
  ASSERT_EQ(GameObject::FindObjectsOfType<SamsBroom>().size(), 1u);
  Drag({0, 3}, {0, 2});
  EXPECT_EQ(base->Swaps(), 10);
  EXPECT_EQ(Stock(2).Value(), 2);
  EXPECT_FALSE(facade->IgnoreSwapCount().IsLocked());
  EXPECT_FALSE(elite->eliteBoosterData[2].highlights.front().Get()->ActiveSelf());
  ASSERT_TRUE(StepUntil(300, [] { return GameObject::FindObjectsOfType<SamsBroom>().empty(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(base->Swaps(), 10);
  EXPECT_EQ(Stock(2).Value(), 2);
}

TEST_F(EliteBoostersTest, ABroomMissIsParkedOffScreenAndStaysPicked) {
  Play(kDragLevel);
  facade->SpawnEliteBoosterNoPlacement(2);
  Drag({1, 0}, {1, 1});  // column 1 lines nothing up
  auto lBrooms = GameObject::FindObjectsOfType<SamsBroom>();
  ASSERT_EQ(lBrooms.size(), 1u);
  EXPECT_EQ(lBrooms[0]->parentTile.Get(), nullptr);
  EXPECT_EQ(lBrooms[0]->GetTransform().Position(), Match3EliteBooster::kParkingPosition);
  EXPECT_EQ(Stock(2).Value(), 3);
  EXPECT_EQ(elite->currentEliteBoosterIndex, 2);
  EXPECT_TRUE(facade->IgnoreSwapCount().IsLocked());
}

// A broom picked with placement is paid for once: by the drag that uses it, not by the tap as well.
TEST_F(EliteBoostersTest, ABroomPickedWithPlacementIsChargedOnce) {
  Play(kDragLevel);
  facade->SpawnEliteBooster(2);
  Step();
  Tap({2, 0});
  EXPECT_FALSE(elite->IsPlacing());
  EXPECT_EQ(Stock(2).Value(), 3);
  Drag({0, 3}, {0, 2});
  EXPECT_EQ(Stock(2).Value(), 2);
  EXPECT_EQ(base->Swaps(), 10);
}

TEST_F(EliteBoostersTest, TheShuffleBroomMakesTheLevelReshuffleAndClearsItsRequestWhenDropped) {
  Play(kDragLevel);
  GameObject& lBroom = GameObject::Instantiate(*Resources::LoadTemplate("Match3/EliteBooster/BroomShuffle"));
  auto* lShuffle = lBroom.GetComponent<SamsBroomShuffle>();
  lShuffle->Initialize(facade, board->GetGrid());
  lShuffle->OnPlacement({0, 0});
  EXPECT_TRUE(facade->ForceShuffle());
  Step();
  EXPECT_TRUE(StateIs(GameState::WaitingToShuffle));
  lShuffle->Cleanup();
  EXPECT_FALSE(facade->ForceShuffle());
}

// A broom still picked when the level is decided lets go of the swap count: otherwise play-on (and
// the win conversion) would find swaps frozen.
TEST_F(EliteBoostersTest, ABroomPickedWhenTheLevelIsLostLetsGoSoSwapsCanBeAddedAgain) {
  auto lJson = std::string(kDragLevel);
  lJson.replace(lJson.find("\"swaps\": 10"), 11, "\"swaps\": 1");
  lJson.replace(lJson.find("\"goalRequirements\": [3]"), 23, "\"goalRequirements\": [30]");
  Play(lJson);
  Drag({0, 3}, {0, 2});  // the last swap
  ASSERT_TRUE(StateIs(GameState::WaitingForGameToFinish));
  facade->SpawnEliteBoosterNoPlacement(2);  // picked while the board settles
  ASSERT_TRUE(facade->IgnoreSwapCount().IsLocked());
  ASSERT_TRUE(StepUntil(1200, [this] { return StateIs(GameState::Lost); }));
  EXPECT_FALSE(facade->IgnoreSwapCount().IsLocked());
  Step();
  EXPECT_TRUE(GameObject::FindObjectsOfType<SamsBroom>().empty());
  base->AppendSwapCount(5);  // what play-on does
  EXPECT_EQ(base->Swaps(), 5);
  EXPECT_EQ(Stock(2).Value(), 3);
}

TEST_F(EliteBoostersTest, ABroomPickedWhenTheLevelIsWonLetsGoAndTheLevelPaysOut) {
  Play(kDragLevel);
  facade->SpawnEliteBoosterNoPlacement(2);
  for (auto& [lId, lObjective] : base->Objectives()) base->AppendObjectiveAmount(lId, lObjective.requiredCount);
  const int lTickets = PersistentGameData::Instance()->tickets.Value();
  ASSERT_TRUE(StepUntil(1200, [this] { return StateIs(GameState::Won); }));
  EXPECT_FALSE(facade->IgnoreSwapCount().IsLocked());
  EXPECT_EQ(elite->currentEliteBooster.Get(), nullptr);
  EXPECT_EQ(PersistentGameData::Instance()->tickets.Value(), lTickets + 1);
  EXPECT_EQ(Stock(2).Value(), 3);
}

// A broom placed from its button rides the next drag by itself; one still riding when the level is
// won lets go of the swap count too (the swaps left can be counted again) and costs nothing.
TEST_F(EliteBoostersTest, ABroomRidingADragWhenTheLevelIsWonLetsGoAndCostsNothing) {
  Play(kDragLevel);
  facade->SpawnEliteBooster(2);
  Step();
  Tap({2, 0});
  ASSERT_EQ(elite->currentEliteBooster.Get(), nullptr);
  const auto lBrooms = GameObject::FindObjectsOfType<SamsBroom>();
  ASSERT_EQ(lBrooms.size(), 1u);
  ASSERT_TRUE(facade->IgnoreSwapCount().IsLocked());
  World().Input().PointerDown(ScreenOf({1, 0}));
  Step();
  World().Input().PointerMove((ScreenOf({1, 0}) + ScreenOf({1, 1})) * 0.5f);
  Step(2);
  ASSERT_NE(lBrooms[0]->parentTile.Get(), nullptr) << "the broom rides the held tile";
  for (auto& [lId, lObjective] : base->Objectives()) base->AppendObjectiveAmount(lId, lObjective.requiredCount);
  ASSERT_TRUE(StepUntil(1200, [this] { return StateIs(GameState::Won); }));
  EXPECT_FALSE(facade->IgnoreSwapCount().IsLocked());
  World().Input().PointerUp(ScreenOf({1, 1}));
  Step(2);
  EXPECT_TRUE(GameObject::FindObjectsOfType<SamsBroom>().empty());
  EXPECT_EQ(Stock(2).Value(), 3);
  EXPECT_EQ(base->Swaps(), 0);  // the win's pay-out spent every swap left, the broom's hold gone
}

TEST_F(EliteBoostersTest, APlayOnBoughtWithABroomPickedAddsItsSwaps) {
  LoadJson(kDragLevel);
  base->AppendSwapCount(-base->Swaps());
  facade->SpawnEliteBooster(2);
  ASSERT_TRUE(facade->IgnoreSwapCount().IsLocked());
  PersistentGameData::Instance()->coins.SetValue(1000);
  base->FinishIntro();
  ASSERT_TRUE(StepUntil(600, [this] { return StateIs(GameState::Lost); }));
  EXPECT_FALSE(facade->IgnoreSwapCount().IsLocked());
  base->ProcessPlayOn();
  EXPECT_EQ(base->Swaps(), base->continueData.front().turns);
  EXPECT_TRUE(StateIs(GameState::Standard));
}

