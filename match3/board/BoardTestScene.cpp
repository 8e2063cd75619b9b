/*
 * Runs a board without the game's level controller. Initialize loads the catalogue and makes the
 * pools, grid and curve manager that the board, the facade and the vomit meter then share;
 * Assemble builds a level on them and can be repeated. Update does nothing until a level has been
 * built, then moves the board on each frame and shuffles it when no move is left. Pops reported to
 * the facade collect in its maps, from which the goal checks and the status text are worked out.
 */
#include "match3/board/BoardTestScene.h"


#include <bit>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match3/board/CurveManager.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/Templates.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Brambles.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/CandyAppleTile.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/VomitController.h"

namespace board_detail {
namespace {
// Instance counts passed on when the pools are made: the first for primary tiles, the second for
// boosters, extra tiles and modifiers.
constexpr int kPrimaryInstances = 10;
constexpr int kOtherInstances = 1;
}  // namespace

// Counts under the given id whether or not the level has it as a goal; a new id starts from zero.
// GoalProgress reads the totals from here.
bool BoardTestMatch3::AppendObjectiveAmount(int32_t aId, int32_t aAmount) {
  popped[aId] += aAmount;
  return false;
}

bool BoardTestMatch3::ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords) {
  Match3GameBoard* lBoard = gameBoard.Get();
  Match3Grid* lGrid = lBoard ? lBoard->GetGrid() : nullptr;
  if (!lGrid || !tilePools) return false;
  Match3Tile* lOld = lGrid->GetTileOnGrid(aCoords);
  if (!lOld) return false;
  // The booster is spawned before the old tile is touched, so a failed spawn leaves the cell as it
  // was.
  Match3Tile* lBooster = tilePools->SpawnSpecificTile(aBoosterId, false);
  if (!lBooster) return false;
  lOld->OnHide();
  lGrid->RemoveTileFromGrid(aCoords);
  lBooster->coords = aCoords;
  // On a track, the booster takes over the old tile's progress and cell index, so it carries on
  // from the same spot. These are copied before the swap, and the old tile's track pointer is
  // cleared after it, so the two never both claim the place.
  if (Match3Track* lTrack = lOld->track) {
    lBooster->state = TileState::None;
    lBooster->fallSpeed = 0;
    lBooster->SetTrackLerpValue(lOld->TrackLerpValue());
    lBooster->cellIndex = lOld->cellIndex;
    lBooster->SetReleasedTrackLerpValue(-1);
    lBooster->myMatch = nullptr;
    lBooster->SetSortingLayer(lBoard->mainSortingLayerName);
    lTrack->ReplaceTileOnTrack(lOld, lBooster);
    lOld->track = nullptr;
  }
  lGrid->SetTileOnGrid(lBooster, aCoords);
  lGrid->SnapTileToGrid(aCoords);
  // The board has just changed, so a search begun on the earlier layout could no longer be relied
  // on.
  lBoard->StopNoMatchDetection();
  return true;
}

// Must succeed before Assemble can build a level. If the catalogue does not load, it stops with
// the board and facade remembered but no pools or grid made.
bool BoardTestController::Initialize(Match3GameBoard& aBoard, BoardTestMatch3& aFacade) {
  board = &aBoard;
  facade = &aFacade;
  catalogue = TileDataList::Load(kBaseTileDataListPath);
  if (!catalogue) return false;
  pools = std::make_shared<Match3TilePool>(catalogue->defaultTileScale, &aFacade);
  for (const auto& lData : catalogue->primaryTileData) pools->CreateTilePool(lData, kPrimaryInstances, true);
  for (const auto* lList : {&catalogue->boosterTileData, &catalogue->extraTileData})
    for (const auto& lData : *lList) pools->CreateTilePool(lData, kOtherInstances, false);
  for (const auto& lData : catalogue->tileModifierData) pools->CreateModifierPool(lData, kOtherInstances);
  grid = std::make_shared<Match3Grid>(aBoard.GetTransform().Position(), catalogue->tileSize);
  aFacade.gameBoard = &aBoard;
  aFacade.tilePools = pools.get();
  curveManager = std::make_shared<CurveManager>(2);
  // The board gets plain pointers to the grid, pools and curve manager, while this controller
  // holds the owning ones. It must therefore live as long as the board uses them.
  aBoard.Initialize(&aFacade, grid.get(), catalogue, pools.get(), curveManager.get());
  VomitController* lVomit = aBoard.GetGameObject().GetComponent<VomitController>();
  if (!lVomit) lVomit = &aBoard.GetGameObject().AddComponent<VomitController>();
  lVomit->Initialize(&aFacade, catalogue, pools.get(), grid.get(), curveManager.get());
  lVomit->ResetValues();
  vomit = lVomit;
  aFacade.vomitController = lVomit;
  return true;
}

bool BoardTestController::Assemble(const LevelData& aLevel) {
  Match3GameBoard* lBoard = board.Get();
  BoardTestMatch3* lFacade = facade.Get();
  if (!lBoard || !lFacade) return false;
  levelBuilt = lBoard->AssembleLevel(aLevel);
  // A level with fewer than one swap gets 100, so the board can be played: 0 becomes 100, while 25
  // stays 25.
  lFacade->swaps = aLevel.swaps < 1 ? 100 : aLevel.swaps;
  // Cleared after the build, so anything counted while the board was being assembled is dropped.
  // The shuffle count is not reset here and runs on across builds.
  lFacade->popped.clear();
  lFacade->goalsRaised.clear();
  goalIds = aLevel.GoalIds();
  goalRequirements = aLevel.GoalRequirements();
  if (VomitController* lVomit = vomit.Get()) {
    // The meter is reset even when the build failed, so nothing carries over from the previous
    // level; it looks for its goal id only after a successful build.
    lVomit->ResetValues();
    if (levelBuilt) lVomit->CheckForVomitId(aLevel.GoalIds());
  }
  return levelBuilt;
}

bool BoardTestController::Begin(Match3GameBoard& aBoard, BoardTestMatch3& aFacade, const std::string& aLevelName) {
  // Initialize runs first in this test, so an empty level name still leaves a set-up board, and no
  // error line is logged for it.
  if (!Initialize(aBoard, aFacade) || aLevelName.empty()) return false;
  auto lLevel = LevelData::Load("LevelData/" + aLevelName);
  if (!lLevel) {
    Log::Error(fmt::format("BoardTest: the level \"{}\" did not load", aLevelName));
    return false;
  }
  return Assemble(*lLevel);
}

std::string BoardTestController::StatusText() const {
  Match3GameBoard* lBoard = board.Get();
  BoardTestMatch3* lFacade = facade.Get();
  if (!lBoard || !lFacade || !lBoard->GetGrid()) return "";
  int32_t lPopped = 0;
  for (const auto& [lId, lCount] : lFacade->popped) lPopped += lCount;
  std::string lText = fmt::format("Swaps: {}  Popped: {}  Shuffles: {}", lFacade->swaps, lPopped, shuffles);
  const VomitController* lVomit = vomit.Get();
  // Adding 0.5 before the cast rounds to the nearest percent: a fill of 0.376 gives 38.1 and shows
  // as 38%.
  if (lVomit && lVomit->vomitEnabled)
    lText += fmt::format("  Vomit: {}%", static_cast<int>(lVomit->FillAmount() * 100.0f + 0.5f));
  if (!goalIds.empty()) {
    lText += "\nGoals:";
    for (int32_t lId : goalIds) {
      const auto [lCount, lNeeded] = GoalProgress(lId);
      lText += fmt::format(" {} {}/{}", lId, lCount, lNeeded);
    }
  }
  // Only the board's own cells: a board far from (0, 0) is not walked from there.
  const Vector2Int lMin = lBoard->TopLeftCoords();
  const Vector2Int lMax = lBoard->BottomRightCoords();
  std::string lApples;
  std::string lModifiers;
  for (int y = lMin.y; y <= lMax.y; ++y) {
    lText += fmt::format("\nRow {}:", y);
    for (int x = lMin.x; x <= lMax.x; ++x) {
      Match3Tile* lTile = lBoard->GetGrid()->GetTileOnGrid(x, y);
      lText += lTile ? fmt::format(" {}", lTile->Id()) : std::string(" .");
      // The cast gives null for an empty cell as well as for other tiles. The low four bits of
      // permanentIndex stand for one side each, so a value of 5 (binary 0101) reads "2/4".
      if (const auto* lApple = dynamic_cast<const CandyAppleTile*>(lTile))
        lApples += fmt::format(" ({}, {}) {}/4", x, y, std::popcount(static_cast<uint32_t>(lApple->permanentIndex & 15)));
      if (const Match3TileModifier* lModifier = lTile ? lTile->Modifier() : nullptr; lModifier && lModifier->Active())
        lModifiers += fmt::format(" ({}, {}) {} health {};", x, y, lModifier->Id(), lModifier->health);
      if (const auto* lBrambles = dynamic_cast<const Brambles*>(lBoard->GetGrid()->GetTrackModifierOnGrid(x, y)))
        lModifiers += fmt::format(" ({}, {}) {} health {};", x, y, lBrambles->Id(), std::max(lBrambles->health, 0));
    }
  }
  if (!lApples.empty()) lText += "\nApples:" + lApples;
  // Each modifier entry ends in ";", and the substr cuts off the last one.
  if (!lModifiers.empty()) lText += "\nModifiers:" + lModifiers.substr(0, lModifiers.size() - 1);
  return lText;
}

std::pair<int32_t, int32_t> BoardTestController::GoalProgress(int32_t aId) const {
  const BoardTestMatch3* lFacade = facade.Get();
  for (size_t i = 0; i < goalIds.size() && lFacade; ++i) {
    if (goalIds[i] != aId) continue;
    const auto lCount = lFacade->popped.find(aId);
    const auto lRaised = lFacade->goalsRaised.find(aId);
    // The requirement is the level's amount plus what the board added: with 2 asked for, 1 added
    // and 1 popped, the result is (1, 3). A goal without a matching requirement entry counts as 0.
    const int32_t lNeeded = (i < goalRequirements.size() ? goalRequirements[i] : 0) +
                            (lRaised == lFacade->goalsRaised.end() ? 0 : lRaised->second);
    return {lCount == lFacade->popped.end() ? 0 : lCount->second, lNeeded};
  }
  return {0, 0};
}

bool BoardTestController::GoalsReached() const {
  if (goalIds.empty()) return false;
  for (int32_t lId : goalIds) {
    const auto [lCount, lNeeded] = GoalProgress(lId);
    if (lCount < lNeeded) return false;
  }
  return true;
}

// The read-out is set before the board's upkeep, so pops from this frame's board work appear in
// the next one.
void BoardTestController::Update() {
  Match3GameBoard* lBoard = board.Get();
  if (!lBoard || !levelBuilt) return;
  if (curveManager) curveManager->UpdateCurves();
  if (Text* lStatus = status.Get()) lStatus->SetText(StatusText());
  VomitController* lVomit = vomit.Get();
  if (lVomit) lVomit->Upkeep();
  lBoard->Upkeep();
  lBoard->HandleInput(true);
  lBoard->UpdateTiles();
  NoMatchDetection* lDetector = lBoard->NoMatchDetector();
  if (!lDetector) return;
  if (lBoard->BoardIsStagnant()) {
    if (lVomit) lVomit->ResetVomitBonus();
    // The search starts only when the board and the meter, if there is one, are both at rest.
    // Tiles still to be thrown could open a new move.
    if (!lVomit || lVomit->IsStagnant()) lDetector->StartNoMatchDetection();
  }
  // The shuffle waits for the board to rest: never under a tile the player holds.
  if (lDetector->NoMatchDetected() && lBoard->BoardIsStagnant()) {
    // The result is cleared before the shuffle, so one finding cannot set off a second shuffle in
    // the next frame. Detection is then allowed again for the new layout.
    lDetector->ClearResult();
    ++shuffles;
    Log::Info("BoardTest: no move left, shuffling");
    lBoard->Shuffle();
    lBoard->AllowNoMatchDetection(true);
  }
}

}  // namespace board_detail
