/*
 * Carries a block of shipLength tiles back and forth along the path as one body. Upkeep fills the
 * gaps under the ship with tiles that grow in place instead of falling from the entrance.
 * UpdateTrack moves shipLerpValue, derives each tile's position from it and starts the next swing
 * once nothing is moving, growing or being destroyed. While a tile is Falling, its released lerp
 * value holds its growth from 0 to 1.
 */
#include "match3/board/tracks/SwingingShip.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/detail/TrackSpawn.h"

namespace {
// Holding place for tiles about to grow in; UpdateTrack overwrites it with the position on the
// path.
const Vector3 kParked{500, 500, 500};
}

void SwingingShip::AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                             const std::string& aMainSortingLayer,
                                             const std::string& aTunnelSortingLayer) {
  Match3Track::AssembleTrackSceneObjects(aPieces, aStopperHighlight, aMainSortingLayer, aTunnelSortingLayer);
  // Cleared first, so a rebuild that finds no ship leaves the handle empty and UpdateTrack skips
  // moving it. The ship is the first child of the first piece that has children.
  shipObject.Reset();
  GameObject* lParent = trackParent.Get();
  if (!lParent) return;
  Transform& lTrack = lParent->GetTransform();
  for (int i = 0; i < lTrack.ChildCount(); ++i) {
    Transform* lPiece = lTrack.GetChild(i);
    if (lPiece && lPiece->ChildCount() > 0) {
      shipObject = &lPiece->GetChild(0)->GetGameObject();
      return;
    }
  }
}

void SwingingShip::PopulateTilesOnTrack() {
  tilesOnTrack.clear();
  Match3Tile* lPrevious = nullptr;
  for (int k = 0; k < shipLength; ++k) {
    const int i = ShipCell() + k;
    Match3Tile* lTile = grid->GetTileOnGrid(GetPosition(i));
    // An empty cell does not break the chain: tiles at ship cells 0 and 2 are linked to each
    // other.
    if (!lTile) continue;
    lTile->SetTrackLerpValue(static_cast<float>(i));
    lTile->cellIndex = i;
    lTile->coords = GetPosition(i);
    lTile->track = this;
    tilesOnTrack.emplace_back(lTile);
    if (lPrevious) {
      lTile->prevTile = lPrevious;
      lPrevious->nextTile = lTile;
    }
    lPrevious = lTile;
  }
}

void SwingingShip::MoveAllTilesOffTrack() {
  for (Match3Tile* lTile : TilesOnTrack()) {
    if (!lTile || !lTile->RetractsOnStart()) continue;
    lTile->GetTransform().SetPosition(kParked);
    // Growth 0 together with Falling makes UpdateTrack grow the tile in again. It stays in the
    // tile list throughout.
    lTile->SetReleasedTrackLerpValue(0);
    lTile->state = TileState::Falling;
  }
}

void SwingingShip::Upkeep() {
  UpdateStopperHighlight();
  if (TileCount() >= shipLength) return;
  for (int k = 0; k < shipLength; ++k) {
    const int i = ShipCell() + k;
    const Vector2Int lCell = GetPosition(i);
    if (lCell.x < 0 || grid->GetTileOnGrid(lCell)) continue;
    Match3Tile* lTile = board_detail::TakeSpawnTile(forcedSpawnTiles, *tilePools);
    // With no tile to take, the remaining gaps wait for a later Upkeep.
    if (!lTile) break;
    lTile->state = TileState::Falling;
    lTile->fallSpeed = 0;
    lTile->track = this;
    lTile->SetTrackLerpValue(static_cast<float>(i));
    lTile->SetReleasedTrackLerpValue(0);
    lTile->cellIndex = i;
    lTile->coords = lCell;
    // Goes on the grid right away, so that the next gap in this loop finds it as the neighbour to
    // couple to.
    grid->SetTileOnGrid(lTile, lCell);
    lTile->OnShow();
    GameObject* lAnchor = lTile->TileAnchor();
    if (SpriteRenderer* lHighlight = lTile->PotentialMatchHighlight(); lHighlight && lAnchor)
      lHighlight->GetTransform().SetLocalPosition(lAnchor->GetTransform().LocalPosition());
    if (lAnchor) lAnchor->GetTransform().SetLocalScale(tilePools->DefaultTileScale());
    lTile->SetSortingLayer(mainSortingLayer);
    // Keeps the list in ship order: with cells 0 and 2 filled, the tile for k = 1 goes in at index
    // 1, between them. The cap keeps the insertion point within a list shorter than k.
    const long lAt = std::min(static_cast<long>(k), static_cast<long>(tilesOnTrack.size()));
    tilesOnTrack.emplace(tilesOnTrack.begin() + lAt, lTile);
    lTile->GetTransform().SetPosition(kParked);
    lTile->acceptsInput = allowTileInputOnSpawn;
    // The link to the previous tile matters beyond matching: UpdateTrack takes a tile's cell from
    // it.
    if (Match3Tile* lBefore = grid->GetTileOnGrid(GetPosition(i - 1)); lBefore && lBefore != lTile) lTile->CouplePrevious(lBefore);
    if (Match3Tile* lAfter = grid->GetTileOnGrid(GetPosition(i + 1)); lAfter && lAfter != lTile) lTile->CoupleNext(lAfter);
  }
}

// The end is exclusive: a ship of length 3 at cell 2 covers cells 2, 3 and 4.
bool SwingingShip::IsShipOnPosition(int aIndex) const { return ShipCell() <= aIndex && aIndex < ShipCell() + shipLength; }

bool SwingingShip::StartDragging(Match3Tile* aKeyTile, TileState aTargetState) {
  if (!Match3Track::StartDragging(aKeyTile, aTargetState)) return false;
  // The pressed tile stays at rest, so the next swing still turns it to Sliding along with the
  // others.
  aKeyTile->state = TileState::None;
  return true;
}

bool SwingingShip::StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) {
  (void)aTargetLerpValue;
  (void)aNewState;
  return aTile && IndexOf(aTile) >= 0;
}

// Does nothing: tile positions follow from shipLerpValue every frame, so a dragged offset would be
// overwritten.
void SwingingShip::SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) {
  (void)aKey;
  (void)aSlideDistance;
  (void)aTargetState;
}

void SwingingShip::Arrive(float aPosition, SwingingShipState aState, std::vector<Match3Tile*>& aTilesToMatch) {
  // Snaps to the exact end, discarding any overshoot, and the next swing builds up speed from
  // zero.
  shipLerpValue = aPosition;
  shipAcceleration = 0;
  currentState = aState;
  board_detail::PlayRandomSfx(kEndSequence, kEndSequence, true);
  for (Match3Tile* lTile : TilesOnTrack()) {
    // Tiles still growing are left out here; they are handed over for matching when they reach
    // full size.
    if (!lTile || lTile->state != TileState::Sliding) continue;
    lTile->state = TileState::None;
    aTilesToMatch.push_back(lTile);
  }
}

void SwingingShip::UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) {
  isCascading = false;
  const float lDelta = Time::DeltaTime();
  // The ship's first cell at the far end: a path of 9 cells and a ship of 3 give 6. A ship longer
  // than the path gets 0.
  const float lEndPosition = static_cast<float>(std::max(GetTrackLength() - shipLength, 0));
  if (Moving()) {
    // Used as a speed in cells per second: it gains aAcceleration each frame up to the terminal
    // velocity, and only the distance is scaled by the frame time.
    shipAcceleration = std::clamp(shipAcceleration + aAcceleration, 0.0f, aTerminalVelocity);
    if (currentState == SwingingShipState::SlidingToStart) {
      shipLerpValue -= shipAcceleration * lDelta;
      if (shipLerpValue <= 0) Arrive(0, SwingingShipState::AtStart, aTilesToMatch);
    } else {
      shipLerpValue += shipAcceleration * lDelta;
      if (shipLerpValue >= lEndPosition) Arrive(lEndPosition, SwingingShipState::AtEnd, aTilesToMatch);
    }
    // Also set in the frame of arrival, so a further swing cannot start before the next frame.
    isCascading = true;
  }

  const Vector3 lDefaultScale = tilePools->DefaultTileScale();
  for (int c = 0; c < TileCount(); ++c) {
    Match3Tile* lTile = TileAt(c);
    if (!lTile) continue;
    lTile->SetHighlight(false);
    GameObject* lAnchor = lTile->TileAnchor();
    if (lAnchor) lAnchor->GetTransform().SetLocalScale(lDefaultScale);
    TakeOffGrid(lTile);
    // The list index is the offset from the ship's front: with the ship at 2.4, tile 1 rides at
    // 3.4.
    lTile->SetTrackLerpValue(shipLerpValue + static_cast<float>(c));
    const Match3Tile* lPrevious = lTile->prevTile.Get();
    // Only a tile without a predecessor converts its own lerp value; the others take the next cell
    // along, so linked tiles never share one. This relies on the list order, as the predecessor
    // must already be placed.
    PlaceOnPath(lTile, lPrevious ? lPrevious->cellIndex + 1 : GetCellIndexOnTrack(lTile->TrackLerpValue()));
    if (lTile->state == TileState::Destroying) isCascading = true;
    if (lTile->state == TileState::Falling) {
      isCascading = true;
      lTile->fallSpeed = std::min(lTile->fallSpeed + aAcceleration, aTerminalVelocity);
      // Capped at full size: growth 0.9 with speed 8 and a frame of 0.02 s would give 1.06 and
      // becomes 1.
      const float lGrowth = std::min(lTile->ReleasedTrackLerpValue() + lTile->fallSpeed * lDelta, 1.0f);
      lTile->SetReleasedTrackLerpValue(lGrowth);
      if (lAnchor) lAnchor->GetTransform().SetLocalScale(lDefaultScale * lGrowth);
      if (lGrowth >= 1) {
        lTile->SetReleasedTrackLerpValue(-1);
        // A tile that finishes growing during a swing joins the sliding ones, so that Arrive
        // brings it to rest with them.
        lTile->state = Moving() ? TileState::Sliding : TileState::None;
        lTile->fallSpeed = 0;
        aTilesToMatch.push_back(lTile);
      }
    }
    lTile->GetTransform().SetPosition(GetPositionOnTrack(lTile->TrackLerpValue()));
  }

  // Waits for a quiet frame, so tiles being destroyed or growing in finish before the ship leaves.
  if (swingsToMake > 0 && !isCascading) {
    --swingsToMake;
    currentState = currentState == SwingingShipState::AtStart ? SwingingShipState::SlidingToEnd
                                                               : SwingingShipState::SlidingToStart;
    board_detail::PlayRandomSfx(kSwingSequence, kSwingSequence, true);
    for (Match3Tile* lTile : TilesOnTrack())
      if (lTile && lTile->state == TileState::None) lTile->state = TileState::Sliding;
  }
  // A separate pass after all tiles have been taken off, so none is written to a cell that another
  // has yet to leave.
  for (Match3Tile* lTile : TilesOnTrack())
    if (lTile) grid->SetTileOnGrid(lTile, lTile->coords);
  // The ship shares the lerp value of tile 0, which keeps it aligned with its tiles.
  if (GameObject* lShip = shipObject.Get()) lShip->GetTransform().SetPosition(GetPositionOnTrack(shipLerpValue));
}
