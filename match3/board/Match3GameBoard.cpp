/*
 * Builds a level from its data, keeps the pools and lists the board works with, and takes the
 * level apart again. Initialize has to run first, because AssembleLevel refuses to work without
 * the grid and the pools. AssembleLevel empties the old board, builds the tracks, places the fixed
 * tiles, fills the gaps with draws that avoid groups, adds modifiers and walls, and finally lets
 * the tracks adopt what lies on the grid. Match lists are borrowed with TakeList and handed back
 * with GiveBack, or by ReturnToPools when a tile carries one. The cells and the corner recorded
 * during a build tell the next CleanGrid which area to empty.
 */
#include "match3/board/Match3GameBoard.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/MultiLock.h"
#include "framework/Utilities.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/Carousel.h"
#include "match3/board/tracks/IceCream.h"
#include "match3/board/tracks/QueueLine.h"
#include "match3/board/tracks/SwingingShip.h"
#include "match3/board/tracks/WaterTrack.h"

namespace {
// A spot far from the origin where Initialize puts the selection boxes and drag guides, moving
// them rather than disabling them.
const Vector3 kParked{500, 500, 500};

void Park(const Handle<GameObject>& aObject, const Vector3& aWhere) {
  if (GameObject* lObject = aObject.Get()) lObject->GetTransform().SetPosition(aWhere);
}
}  // namespace

void Match3GameBoard::Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid,
                                 std::shared_ptr<const TileDataList> aTileData, Match3TilePool* aTilePool,
                                 CurveManager* aCurveManager) {
  match3 = aMatch3;
  grid = aGrid;
  tileDataList = std::move(aTileData);
  curveManager = aCurveManager;
  tilePools = aTilePool;
  cascadeTilesToMatch.clear();
  slidingMatches.clear();
  clickedTiles.clear();
  tilesWithModifiersToReset.clear();
  for (const auto* lVisual : {&selectionBoxEnd, &selectionBoxStart, &dragLine, &dragDot}) Park(*lVisual, kParked);
  bottomRightCoords = {0, 0};
  if (SpriteRenderer* lDark = boardDarkeningSprite.Get()) lDark->SetEnabled(false);
  // Must exist before the detector is initialized below, since both sides have to use the same
  // lock id.
  noMatchLock = MultiLock::GetUniqueLock();
  matchContainerPool = std::make_shared<PoolNonComponent<MatchList>>(kMatchListsUpFront);
  adjacentPopDataPool = std::make_shared<PoolNonComponent<AdjacentPopData>>(kAdjacentRecordsUpFront);
  adjacentTiles.clear();
  NoMatchDetection* lDetector = GetComponent<NoMatchDetection>();
  // Added only when the object has none, so a second Initialize reuses the detector already there.
  if (!lDetector) lDetector = &GetGameObject().AddComponent<NoMatchDetection>();
  noMatchDetector = lDetector;
  lDetector->Initialize(grid, noMatchLock);
  cachedTileAllows.clear();
  cachedTileWeights.clear();
}


void Match3GameBoard::OnDestroy() {
  // The pools may already be gone with the scene, so the tiles are left where they are.
  if (tracks) tracks->clear();
  // The detector was given a bare pointer to the track list, which must not outlast the board.
  if (NoMatchDetection* lDetector = noMatchDetector.Get()) lDetector->SetTracks(nullptr);
}

// The list is emptied on the way out as well as on the way in, so a borrower starts with nothing
// in it. Each list taken needs one GiveBack.
Match3GameBoard::MatchList* Match3GameBoard::TakeList() {
  MatchList* lList = matchContainerPool->CheckOut();
  lList->clear();
  return lList;
}

// Null is accepted. After the call the list may be lent to someone else, so the caller must drop
// its pointer.
void Match3GameBoard::GiveBack(MatchList* aList) {
  if (!aList) return;
  aList->clear();
  matchContainerPool->CheckIn(aList);
}

// Touches neither grid nor track: a tile that lies on the grid has to be removed there first, or
// the cell would point to a pooled tile.
void Match3GameBoard::ReturnToPools(Match3Tile* aTile) {
  if (!aTile) return;
  // A committed group travels with its first tile; it goes back with it.
  if (MatchList* lMatch = aTile->myMatch) {
    // Cleared before the list goes back, so the pooled tile keeps no pointer to a list that
    // another borrower may be filling.
    aTile->myMatch = nullptr;
    GiveBack(lMatch);
  }
  tilePools->ReturnTile(aTile);
}

// Grows each axis on its own: (2, 5) and then cell (4, 1) give (4, 5). The corner bounds the board
// and need not be a cell of it.
void Match3GameBoard::RaiseBottomRight(const Vector2Int& aCell) {
  bottomRightCoords.x = std::max(bottomRightCoords.x, aCell.x);
  bottomRightCoords.y = std::max(bottomRightCoords.y, aCell.y);
}

// A cell shared by two tracks, or by a track and an extra tile, is recorded once.
void Match3GameBoard::AddBoardCell(const Vector2Int& aCell) {
  if (std::find(boardCells.begin(), boardCells.end(), aCell) == boardCells.end()) boardCells.push_back(aCell);
}

// Takes the smallest x and y separately, never below 0: cells (3, 1) and (1, 4) give (1, 1).
// Without cells the result is (0, 0).
Vector2Int Match3GameBoard::TopLeftCoords() const {
  if (boardCells.empty()) return {0, 0};
  Vector2Int lMin = boardCells.front();
  for (const Vector2Int& c : boardCells) {
    lMin.x = std::min(lMin.x, c.x);
    lMin.y = std::min(lMin.y, c.y);
  }
  return {std::max(lMin.x, 0), std::max(lMin.y, 0)};
}

void Match3GameBoard::GetBoard(std::vector<Match3Tile*>& aTempList) const {
  if (grid) grid->GetAllTilesOnGrid(aTempList);
}

// Returns false, with nothing built, when Initialize has not run or when CleanGrid refuses because
// tiles are still popping. A single entry that cannot be placed is skipped, and the rest of the
// level is still built.
bool Match3GameBoard::AssembleLevel(const LevelData& aLevelData) {
  if (!grid || !tilePools || !matchContainerPool) {
    Log::Error("Match3GameBoard.AssembleLevel: the board was not initialized");
    return false;
  }
  if (!CleanGrid()) return false;
  NoMatchDetection* lDetector = noMatchDetector.Get();
  if (lDetector) lDetector->AllowMatchDetection().RemoveLock(noMatchLock);
  // The corner and the cells may be reset only now, as CleanGrid has just used the old values to
  // find the area to empty.
  bottomRightCoords = {0, 0};
  boardCells.clear();
  borderParent = &GameObject::Create("Borders");

  BuildTracks(aLevelData);
  if (lDetector) lDetector->SetTracks(tracks.get());

  if (!fountainData) fountainData = std::make_shared<FountainTileData>();
  // The object is kept and only its list emptied, so whoever shares the pointer sees the new
  // level's ids.
  fountainData->availableIds.clear();
  ApplyAllowedTiles(aLevelData);

  // Extra tiles: fixed tiles that need no track.
  for (size_t j = 0; j < aLevelData.extraTileIds.size(); ++j) {
    const Vector2Int lCell = aLevelData.extraTileCoords[j];
    RaiseBottomRight(lCell);
    // The cell gets its ground and joins the board even if its tile cannot be spawned or is
    // refused.
    PlaceAsphalt(lCell);
    AddBoardCell(lCell);
    Match3Tile* lTile = tilePools->SpawnSpecificTile(aLevelData.extraTileIds[j], false);
    if (!lTile) continue;
    lTile->coords = lCell;
    if (!grid->SetTileOnGrid(lTile, lCell)) {
      ReturnToPools(lTile);  // the cell was taken: the refused tile goes back
      continue;
    }
    grid->SnapTileToGrid(lCell);
  }

  FitCamera();

  // Listed tiles, before the random fill.
  for (size_t j = 0; j < aLevelData.existingTileIds.size(); ++j) {
    const Vector2Int lCell = aLevelData.existingTileCoords[j];
    Match3Tile* lTile = tilePools->SpawnSpecificTile(aLevelData.existingTileIds[j], false);
    if (!lTile) continue;
    // No track is set here; FillTracks does that when its walk reaches the cell.
    lTile->coords = lCell;
    if (!grid->SetTileOnGrid(lTile, lCell)) {
      ReturnToPools(lTile);
      continue;
    }
    grid->SnapTileToGrid(lCell);
  }

  // One list serves all the match checks of the fill and of the modifiers, instead of one being
  // borrowed per cell.
  MatchList* lMatchList = TakeList();
  FillTracks(*lMatchList);
  lMatchList->clear();
  PlaceTileModifiers(aLevelData, *lMatchList);
  GiveBack(lMatchList);
  PlaceTrackModifiers(aLevelData);
  PlaceWalls(aLevelData);
  PlaceBorders();

  std::vector<Match3Tile*> lAll;
  grid->GetAllTilesOnGrid(lAll);
  containsPopcorn = std::any_of(lAll.begin(), lAll.end(), [this](Match3Tile* aTile) { return aTile->Id() == popcornId; });
  popcornCounter = 1;

  // Comes after the fill and the modifiers, because both can still put tiles on the grid that the
  // tracks have to pick up.
  for (auto& lTrack : *tracks) {
    lTrack->PopulateTilesOnTrack();
    lTrack->MoveAllTilesOffTrack();
  }
  allowedBoosters = aLevelData.allowedBoostersInGame;
  return true;
}

// Dereferences grid and tilePools, which AssembleLevel has checked. A classification without a
// case of its own becomes a plain Match3Track.
std::unique_ptr<Match3Track> Match3GameBoard::MakeTrack(const TrackData& aData) {
  switch (aData.Classification()) {
    case TrackClassification::Queue:
      return std::make_unique<QueueLine>(aData, *grid, *tilePools, specialGuestId, match3.Get());
    case TrackClassification::Carousel: return std::make_unique<Carousel>(aData, *grid, *tilePools);
    case TrackClassification::Water: return std::make_unique<WaterTrack>(aData, *grid, *tilePools);
    case TrackClassification::SwingingShip: return std::make_unique<SwingingShip>(aData, *grid, *tilePools);
    case TrackClassification::IceCream:
      return std::make_unique<IceCream>(aData, *grid, *tilePools, iceCreamConeId, match3.Get());
    default: return std::make_unique<Match3Track>(aData, *grid, *tilePools);
  }
}

void Match3GameBoard::BuildTracks(const LevelData& aLevelData) {
  tracks->clear();
  GameObject* lStopper = stopperHighlightTemplate.Get();
  for (const auto& lData : aLevelData.allTracks) {
    if (!lData) continue;
    const TrackTypeTemplateDictionary* lPieces = &trackTemplates;
    switch (lData->Classification()) {
      case TrackClassification::Queue: lPieces = &queueTemplates; break;
      case TrackClassification::Carousel: lPieces = &carouselTemplates; break;
      case TrackClassification::Water: lPieces = &waterTemplates; break;
      case TrackClassification::SwingingShip: lPieces = &swingingShipTemplates; break;
      case TrackClassification::IceCream: lPieces = &iceCreamTemplates; break;
      default: break;
    }
    // A kind with no templates of its own is drawn with the ordinary track pieces.
    if (lPieces->Count() == 0) lPieces = &trackTemplates;
    auto lTrack = MakeTrack(*lData);
    lTrack->AssembleTrackSceneObjects(*lPieces, lStopper, mainSortingLayerName, tunnelSortingLayerName);
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack->GetPosition(i);
      RaiseBottomRight(lCell);
      PlaceAsphalt(lCell);
    }
    tracks->push_back(std::move(lTrack));
  }
}

void Match3GameBoard::ApplyAllowedTiles(const LevelData& aLevelData) {
  // The tutorial weight aids restore this level's weights, never those of a level built before it.
  cachedTileAllows.clear();
  cachedTileWeights.clear();
  // A level that lists no ids leaves the pools' settings as they are, with the cache and the
  // fountain list empty.
  if (aLevelData.availableTileIds.empty() || !tileDataList) return;
  for (const auto& lData : tileDataList->primaryTileData) {
    const int32_t d = lData->id;
    const auto lIt = std::find(aLevelData.availableTileIds.begin(), aLevelData.availableTileIds.end(), d);
    if (lIt == aLevelData.availableTileIds.end()) {
      tilePools->SetTileAllowed(d, false);
      tilePools->SetTileWeight(d, 0);
      continue;
    }
    // Weights belong to ids by position, and a missing one counts as 1: ids {4, 7, 9} with weights
    // {10, 5} give 4 a weight of 10, 7 a weight of 5 and 9 a weight of 1.
    const size_t k = static_cast<size_t>(lIt - aLevelData.availableTileIds.begin());
    const int32_t lWeight = k < aLevelData.availableTileWeight.size() ? aLevelData.availableTileWeight[k] : 1;
    // The two caches grow together, so one index fits both; ApplyCachedWeights depends on that.
    cachedTileAllows.push_back(d);
    cachedTileWeights.push_back(lWeight);
    tilePools->SetTileAllowed(d, true);
    tilePools->SetTileWeight(d, lWeight);
    fountainData->availableIds.push_back(d);
  }
}

// Walks each track from position 0, adopting tiles already placed and drawing new ones for the
// gaps. All cells are recorded as board cells, including those left empty.
void Match3GameBoard::FillTracks(MatchList& aMatchList) {
  for (auto& lTrackPtr : *tracks) {
    Match3Track* lTrack = lTrackPtr.get();
    const TrackClassification lKind = lTrack->TrackClass();
    bool lBlocked = false;
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack->GetPosition(i);
      RaiseBottomRight(lCell);
      AddBoardCell(lCell);
      // Only positions 0 to 2 of a ship track get tiles at the start.
      if (lKind == TrackClassification::SwingingShip && i > 2) continue;
      Match3Tile* lTile = grid->GetTileOnGrid(lCell);
      if (lKind == TrackClassification::Water) {
        // Gaps are part of a water track: an empty cell stays empty by chance, and a listed blank
        // makes it empty for certain.
        if (!lTile && Utilities::WeightedCoinFlip(kWaterEmptyChance)) continue;
        if (lTile && lTile->GetRealId() == blankId) {
          grid->RemoveTileFromGrid(lCell);
          ReturnToPools(lTile);
          continue;
        }
      } else if (lTile && lTile->GetRealId() == blankId) {
        grid->RemoveTileFromGrid(lCell);
        ReturnToPools(lTile);
        // Elsewhere a blank only marks a free cell. With the pointer cleared, the code below
        // treats the cell as empty and draws a tile for it, unless the track is already blocked.
        lTile = nullptr;
      }
      if (lBlocked) {
        if (lTile) lTile->track = lTrack;
      } else if (!lTile) {
        if (Match3Tile* lNew = SpawnTileWithoutMatch(lCell, aMatchList)) lNew->track = lTrack;
      } else {
        lTile->track = lTrack;
        // A tile that does not retract closes the track behind it. If one is listed at position 2
        // of 5, positions 0 and 1 are filled, while 3 and 4 keep only tiles that were listed for
        // them.
        lBlocked = !lTile->RetractsOnStart() && lKind != TrackClassification::Water;
      }
    }
  }
}

void Match3GameBoard::PlaceTileModifiers(const LevelData& aLevelData, MatchList& aMatchList) {
  for (size_t j = 0; j < aLevelData.modifierIds.size(); ++j) {
    const Vector2Int lCell = aLevelData.modifierCoords[j];
    Match3Tile* lTile = grid->GetTileOnGrid(lCell);
    // Cells can still be empty after the fill, such as water gaps or those behind a blocking tile.
    // A modifier needs a tile to sit on, so one is drawn.
    if (!lTile) {
      lTile = SpawnTileWithoutMatch(lCell, aMatchList);
      if (!lTile) continue;
      // The new tile missed the walk in FillTracks, so the first track holding this cell is looked
      // up here. A cell on no track leaves the tile without one.
      for (auto& lTrack : *tracks) {
        bool lFound = false;
        for (int i = 0; i < lTrack->GetTrackLength() && !lFound; ++i) {
          if (lTrack->GetPosition(i) != lCell) continue;
          lTile->track = lTrack.get();
          lTile->cellIndex = i;
          lFound = true;
        }
        if (lFound) break;
      }
    }
    Match3TileModifier* lModifier = tilePools->SpawnTileModifier(aLevelData.modifierIds[j]);
    if (lModifier) lTile->AttachModifier(lModifier);
  }
}

void Match3GameBoard::PlaceTrackModifiers(const LevelData& aLevelData) {
  if (!tileDataList) return;
  for (size_t j = 0; j < aLevelData.trackModifierIds.size(); ++j) {
    std::shared_ptr<const TrackModifierData> lData;
    if (!tileDataList->trackModifierDataById.TryGetValue(aLevelData.trackModifierIds[j], lData) || !lData) {
      Log::Error(fmt::format("Match3GameBoard.AssembleLevel: no track modifier of id {} (trackModifierIds[{}])",
                             aLevelData.trackModifierIds[j], j));
      continue;
    }
    GameObject* lTemplate = Resources::LoadTemplate(lData->templatePath);
    if (!lTemplate) continue;
    GameObject& lCopy = GameObject::Instantiate(*lTemplate);
    Match3TrackModifier* lModifier = lCopy.GetComponent<Match3TrackModifier>();
    const Vector2Int lCell = aLevelData.trackModifierCoords[j];
    // The copy already exists in the scene at this point, so one that lacks the component or is
    // refused by the grid has to be destroyed again.
    if (!lModifier || !grid->SetTrackModifierOnGrid(lModifier, lCell)) {
      GameObject::Destroy(&lCopy);
      continue;
    }
    lModifier->Initialize(lCell);
    grid->SnapTrackModifierToGrid(lCell);
  }
}

void Match3GameBoard::PlaceWalls(const LevelData& aLevelData) {
  GameObject& lWalls = GameObject::Create("Walls");
  wallParent = &lWalls;
  for (size_t j = 0; j < aLevelData.wallTypes.size(); ++j) {
    const auto lType = static_cast<WallType>(aLevelData.wallTypes[j]);
    const Vector2Int lCell = aLevelData.wallCoords[j];
    Handle<GameObject> lTemplate;
    // A missing template costs only the visible piece; the wall still takes effect through the
    // matchability set below.
    if (wallTemplates.TryGetValue(lType, lTemplate) && lTemplate) {
      // Pieces hang under the common parent, so CleanGrid removes them all by destroying that one
      // object.
      GameObject& lPiece = GameObject::Instantiate(*lTemplate, &lWalls.GetTransform());
      lPiece.GetTransform().SetPosition(grid->GetWorldPosition(lCell));
    }
    grid->SetCellMatchability(lType, lCell);
  }
}

// Refuses, before changing anything, while tiles are popping. Otherwise it empties the board, but
// leaves the recorded cells and corner for AssembleLevel to reset.
bool Match3GameBoard::CleanGrid() {
  if (poppingTiles > 0) return false;
  if (NoMatchDetection* lDetector = noMatchDetector.Get()) {
    // The order matters: the lock bars a new search, the stop ends a running one, and only then is
    // the track list withdrawn, before it is emptied below.
    lDetector->AllowMatchDetection().AddLock(noMatchLock);
    lDetector->StopNoMatchDetection();
    lDetector->SetTracks(nullptr);
  }
  if (SpriteRenderer* lDark = boardDarkeningSprite.Get()) lDark->SetEnabled(false);
  if (boardDarkeningRoutine.IsRunning()) StopRoutine(boardDarkeningRoutine);
  boardDarkeningRoutine = RoutineHandle();
  if (GameObject* lBorders = borderParent.Get()) GameObject::Destroy(lBorders);
  if (GameObject* lWalls = wallParent.Get()) GameObject::Destroy(lWalls);
  borderParent.Reset();
  wallParent.Reset();
  // Committed groups belong to their first tiles; they go back before the tracks return the tiles.
  for (auto& lTrack : *tracks)
    for (Match3Tile* lTile : lTrack->TilesOnTrack())
      if (lTile && lTile->myMatch) {
        GiveBack(lTile->myMatch);
        lTile->myMatch = nullptr;
      }
  for (auto& lTrack : *tracks) lTrack->Cleanup();
  tracks->clear();
  slidingTile.Reset();
  for (MatchList* lList : slidingMatches) {
    if (!lList->empty() && lList->front()->myMatch == lList) lList->front()->myMatch = nullptr;
    GiveBack(lList);
  }
  slidingMatches.clear();
  for (auto& [lTile, lRecord] : adjacentTiles) {
    // Reset before check-in, so the next user does not meet the old contents.
    lRecord->Reset();
    adjacentPopDataPool->CheckIn(lRecord);
  }
  adjacentTiles.clear();
  // The tracks have dealt with their own tiles by now; this sweep takes what is left on the grid,
  // such as extra tiles and track modifiers. Corners (1, 0) and (3, 2) make it visit nine cells.
  const Vector2Int lTopLeft = TopLeftCoords();
  for (int y = lTopLeft.y; y <= bottomRightCoords.y; ++y)
    for (int x = lTopLeft.x; x <= bottomRightCoords.x; ++x) {
      Match3Tile* lTile = nullptr;
      Match3TrackModifier* lTrackModifier = nullptr;
      grid->RemoveAllItemsFromGrid(x, y, lTile, lTrackModifier);
      if (lTile) ReturnToPools(lTile);
      if (lTrackModifier) GameObject::Destroy(&lTrackModifier->GetGameObject());
    }
  // Walls act through this grid state as well, and without the reset they would carry over into
  // the next level.
  grid->ClearMatchability();
  tilesWithModifiersToReset.clear();
  return true;
}

// Replaces whatever is in the cell with a random allowed tile. Only neighbours already placed can
// count against a draw, so each cell is checked against those filled before it. Null means nothing
// could be drawn and the cell is empty.
Match3Tile* Match3GameBoard::SpawnTileWithoutMatch(const Vector2Int& aCoords, MatchList& aMatchCheck) {
  Match3Tile* lOld = grid->GetTileOnGrid(aCoords);
  Match3Tile* lTile = nullptr;
  // A level with too few ids for a cell could draw for ever; after the cap the last draw stays.
  for (int lDraw = 0; lDraw < kMaxNoMatchDraws; ++lDraw) {
    // In the first round this clears the former tile, in later rounds the draw just rejected. It
    // leaves the grid before it goes to the pools.
    grid->RemoveTileFromGrid(aCoords);
    if (lOld) ReturnToPools(lOld);
    lOld = nullptr;
    lTile = tilePools->SpawnRandomTile(true);
    if (!lTile) {
      Log::Error(fmt::format("Match3GameBoard.SpawnTileWithoutMatch: no allowed tile to put in ({}, {})", aCoords.x,
                             aCoords.y));
      return nullptr;
    }
    lTile->coords = aCoords;
    // The draw is put on the grid before the check, so the group test sees it in its place.
    grid->SetTileOnGrid(lTile, aCoords);
    grid->SnapTileToGrid(aCoords);
    lOld = lTile;
    const bool lGroup = OmnidirectionalMatchCheck(lTile, aMatchCheck, {TileState::None});
    // Emptied after each check, so a group found for one draw does not leak into the next or back
    // to the caller.
    aMatchCheck.clear();
    if (!lGroup) break;
  }
  return lTile;
}

// Switches the pools between equal and level weights without changing the cache, so the two calls
// below can alternate freely. The fountain's ids are rebuilt along the way.
void Match3GameBoard::ApplyCachedWeights(bool aNormalized) {
  if (!tileDataList || !tilePools) return;
  if (fountainData) fountainData->availableIds.clear();
  for (const auto& lData : tileDataList->primaryTileData) {
    const int32_t d = lData->id;
    const auto lIt = std::find(cachedTileAllows.begin(), cachedTileAllows.end(), d);
    if (lIt == cachedTileAllows.end()) {
      tilePools->SetTileAllowed(d, false);
      tilePools->SetTileWeight(d, 0);
      continue;
    }
    const size_t k = static_cast<size_t>(lIt - cachedTileAllows.begin());
    tilePools->SetTileAllowed(d, true);
    // With cached ids {4, 9} and weights {10, 3}, both get 1 when normalized and 10 and 3
    // otherwise. Primary ids outside the cache were barred above.
    tilePools->SetTileWeight(d, aNormalized ? 1 : cachedTileWeights[k]);
    if (fountainData) fountainData->availableIds.push_back(d);
  }
}

void Match3GameBoard::NormalizeTilePoolWeights() {
  Log::Info("Normalized tile pools");
  ApplyCachedWeights(true);
}

void Match3GameBoard::ResetTilePoolsToCachedWeights() {
  Log::Info("Reset tile pools to cache");
  ApplyCachedWeights(false);
}
