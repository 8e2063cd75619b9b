/*
 * Runs a board by itself for testing, with a small facade standing in for the full match. Begin
 * calls Initialize, which builds the catalogue, pools, grid and curve manager and wires them to
 * the board, and then Assemble, which lays out a level. Update then drives each frame, but does
 * nothing until a level has been built. The facade tallies what was popped, and StatusText turns
 * that tally and the grid into text.
 */
#include "match3/board/detail/BoardTestScene.h"


#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match3/play/CurveManager.h"
#include "match3/board/LevelData.h"
#include "match3/board/Match3Grid.h"
#include "match3/board/Match3Tile.h"
#include "match3/board/Match3TilePool.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/Templates.h"
#include "match3/board/TileDataList.h"
#include "match3/board/VomitController.h"

namespace board_detail {
namespace {
// Instance counts handed to the pools per kind: ten for each primary tile, one for each booster,
// extra tile and modifier.
constexpr int kPrimaryInstances = 10;
constexpr int kOtherInstances = 1;
}  // namespace

// An id seen for the first time starts from 0; the running totals are summed by StatusText.
bool BoardTestMatch3::AppendObjectiveAmount(int32_t aId, int32_t aAmount) {
  popped[aId] += aAmount;
  return false;
}

// Puts a booster in the old tile's cell and, if that tile rides a track, in its place on the
// track. Every refusal comes before the old tile is hidden, so false leaves grid and track as they
// were.
bool BoardTestMatch3::ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords) {
  Match3GameBoard* lBoard = gameBoard.Get();
  Match3Grid* lGrid = lBoard ? lBoard->GetGrid() : nullptr;
  if (!lGrid || !tilePools) return false;
  Match3Tile* lOld = lGrid->GetTileOnGrid(aCoords);
  if (!lOld) return false;
  Match3Tile* lBooster = tilePools->SpawnSpecificTile(aBoosterId, false);
  if (!lBooster) return false;
  // The track, lerp value and cell index of lOld are still read below, so hiding and grid removal
  // must leave them intact.
  lOld->OnHide();
  lGrid->RemoveTileFromGrid(aCoords);
  lBooster->coords = aCoords;
  if (Match3Track* lTrack = lOld->track) {
    lBooster->state = TileState::None;
    lBooster->fallSpeed = 0;
    // Taking over the lerp value and cell index makes the booster carry on from the exact spot of
    // the tile it replaces.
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
  // A search under way was started on the layout before the swap.
  lBoard->StopNoMatchDetection();
  return true;
}

// The catalogue comes first because the pools need its tile scale and the grid its cell size. The
// board and facade receive raw pointers to objects this controller owns, so it must outlive their
// use of them.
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
  aBoard.Initialize(&aFacade, grid.get(), catalogue, pools.get(), curveManager.get());
  VomitController* lVomit = aBoard.GetGameObject().GetComponent<VomitController>();
  // A controller already on the board object is reused, so a repeated call does not add a second
  // one.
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
  // Swaps below 1 become 100, so a level with 0 can still be played, while 25 stays 25.
  lFacade->swaps = aLevel.swaps < 1 ? 100 : aLevel.swaps;
  if (VomitController* lVomit = vomit.Get()) {
    // Runs even when the build failed, clearing the last level's values; the goals are looked at
    // only for a built level.
    lVomit->ResetValues();
    if (levelBuilt) lVomit->CheckForVomitId(aLevel.GoalIds());
  }
  return levelBuilt;
}

bool BoardTestController::Begin(Match3GameBoard& aBoard, BoardTestMatch3& aFacade, const std::string& aLevelName) {
  // Initialize runs before the name is tested, so an empty name returns false but leaves a wired
  // board that Assemble can still fill.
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
  if (lVomit && lVomit->vomitEnabled)
    lText += fmt::format("  Vomit: {}%", static_cast<int>(lVomit->FillAmount() * 100.0f + 0.5f));
  // The corner is itself a cell, hence the inclusive loops: (6, 8) prints 9 rows of 7.
  const Vector2Int lMax = lBoard->BottomRightCoords();
  for (int y = 0; y <= lMax.y; ++y) {
    lText += fmt::format("\nRow {}:", y);
    for (int x = 0; x <= lMax.x; ++x) {
      Match3Tile* lTile = lBoard->GetGrid()->GetTileOnGrid(x, y);
      lText += lTile ? fmt::format(" {}", lTile->Id()) : std::string(" .");
    }
  }
  return lText;
}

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
  // The search for a move starts only once board and vomit have both settled; with no vomit
  // controller the board alone decides.
  if (lBoard->BoardIsStagnant()) {
    if (lVomit) lVomit->ResetVomitBonus();
    if (!lVomit || lVomit->IsStagnant()) lDetector->StartNoMatchDetection();
  }
  if (lDetector->NoMatchDetected()) {
    // Cleared before the shuffle so that this result cannot set off another one next frame.
    lDetector->ClearResult();
    ++shuffles;
    Log::Info("BoardTest: no move left, shuffling");
    lBoard->Shuffle();
    lBoard->AllowNoMatchDetection(true);
  }
}

}  // namespace board_detail
