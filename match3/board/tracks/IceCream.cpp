/*
 * Builds a stack from tiles already on the board, puts a cone tile in the last cell, and pops the
 * last remaining tile once the list is down to one. Upkeep does not call the base version, so the
 * refill there never runs for this track. Drag calls are answered, but they leave the tiles at
 * rest.
 */
#include "match3/board/tracks/IceCream.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"

IceCream::IceCream(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools, int32_t aIceCreamConeId,
                   Match3PublicInterface* aMatch3)
    : Match3Track(aData, aGrid, aTilePools), iceCreamConeId(aIceCreamConeId), match3(aMatch3) {}

// The base call is still needed for trackParent and the direction tables. Only the children it
// created, path pieces and stopper highlights alike, are switched off.
void IceCream::AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                         const std::string& aMainSortingLayer, const std::string& aTunnelSortingLayer) {
  Match3Track::AssembleTrackSceneObjects(aPieces, aStopperHighlight, aMainSortingLayer, aTunnelSortingLayer);
  GameObject* lParent = trackParent.Get();
  if (!lParent) return;
  Transform& lTrack = lParent->GetTransform();
  for (int i = 0; i < lTrack.ChildCount(); ++i) lTrack.GetChild(i)->GetGameObject().SetActive(false);
}

void IceCream::PopulateTilesOnTrack() {
  tilesOnTrack.clear();
  const int lLength = GetTrackLength();
  Match3Tile* lPrevious = nullptr;
  for (int i = 0; i < lLength; ++i) {
    Match3Tile* lTile = grid->GetTileOnGrid(GetPosition(i));
    if (!lTile) continue;
    lTile->SetTrackLerpValue(static_cast<float>(i));
    lTile->cellIndex = i;
    lTile->coords = GetPosition(i);
    lTile->track = this;
    lTile->EnableIceCreamSprite();
    // Earlier cells are drawn above later ones: a stack seen from the side.
    for (Renderer* lRenderer : lTile->GetGameObject().GetComponentsInChildren<Renderer>(true))
      lRenderer->SetSortingOrder(lLength + 2 - i);
    tilesOnTrack.emplace_back(lTile);
    // Links consecutive listed tiles even across an empty cell, whereas the base version couples
    // only when cellIndex differs by one.
    if (lPrevious) {
      lTile->prevTile = lPrevious;
      lPrevious->nextTile = lTile;
    }
    lPrevious = lTile;
  }
  if (tilesOnTrack.empty()) return;
  const Vector2Int lLast = GetPosition(lLength - 1);
  if (Match3Tile* lTile = grid->GetTileOnGrid(lLast); lTile && IndexOf(lTile) >= 0) {
    // The link, the grid entry and the list slot are all given up before the pool gets the tile
    // back.
    lTile->DecouplePrevious();
    grid->RemoveTileFromGrid(lLast);
    tilesOnTrack.erase(tilesOnTrack.begin() + IndexOf(lTile));
    lTile->track = nullptr;
    tilePools->ReturnTile(lTile);
  }
  Match3Tile* lCone = tilePools->SpawnSpecificTile(iceCreamConeId, false);
  if (!lCone) {
    Log::Error(fmt::format("IceCream.PopulateTilesOnTrack: no cone of tile id {}", iceCreamConeId));
    return;
  }
  lCone->SetTrackLerpValue(static_cast<float>(lLength - 1));
  lCone->cellIndex = lLength - 1;
  lCone->coords = lLast;
  lCone->track = this;
  grid->SetTileOnGrid(lCone, lLast);
  grid->SnapTileToGrid(lLast);
  tilesOnTrack.emplace_back(lCone);
  // Recouple compares track and cellIndex, so both are set above. It links the cone only to a
  // resting tile in the cell right before it.
  Recouple(lCone);
}

void IceCream::Upkeep() {
  if (TileCount() != 1) return;
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StartPoppingTile(TileAt(0), -1, nullptr, nullptr);
  tilesOnTrack.clear();
}

bool IceCream::StartDragging(Match3Tile* aKeyTile, TileState aTargetState) {
  if (!Match3Track::StartDragging(aKeyTile, aTargetState)) return false;
  // The base call has just stored the drag state; restoring None keeps the tile in gravity's
  // resting branch.
  aKeyTile->state = TileState::None;
  return true;
}

bool IceCream::StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) {
  (void)aTargetLerpValue;
  (void)aNewState;
  return aTile && IndexOf(aTile) >= 0;
}
