/*
 * Runs the broom as a cycle of presses and releases. Update attaches it to the sliding tile under
 * a press, and OnRelease judges the drag: a failed one parks the broom for the next press, a
 * successful one sets matchFound and takes one from the stock. After that Update only waits for
 * the ridden track to finish and then destroys the object. The shuffle kind just switches the
 * facade's force-shuffle flag on at placement and off at cleanup.
 */
#include "match3/play/eliteboosters/SamsBroom.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/MultiLock.h"
#include "framework/Utilities.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/TileType.h"
#include "match3/board/tracks/Match3Track.h"

void SamsBroom::Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) {
  Match3EliteBooster::Initialize(aMatch3, aGrid);
  // A key of its own lets Cleanup remove this broom's lock without touching locks held by others.
  myLock = MultiLock::GetUniqueLock();
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->IgnoreSwapCount().AddLock(myLock);
}

// Gives back the lock and the highlight but leaves the object alive, because a used broom still
// rides its tile.
void SamsBroom::Cleanup() {
  Match3PublicInterface* lMatch3 = match3.Get();
  if (lMatch3) lMatch3->IgnoreSwapCount().RemoveLock(myLock);
  if (lMatch3) lMatch3->EnableEliteBoosterButtonHighlight(kBarIndex, false);
}

// Clearing parentTile is what makes Update look for a new press.
void SamsBroom::ParkOffScreen() {
  GetTransform().SetParent(nullptr, true);
  GetTransform().SetPosition(kParkingPosition);
  parentTile.Reset();
}

void SamsBroom::Update() {
  if (matchFound) {
    // Gone once a tile of the track it rode pops or settles.
    Match3Tile* lParent = parentTile.Get();
    Match3Track* lTrack = lParent ? lParent->track : nullptr;
    // A ridden tile that is gone or has lost its track also ends the ride.
    bool lDone = !lTrack;
    if (lTrack) {
      for (Match3Tile* lTile : lTrack->TilesOnTrack()) {
        if (!lTile) continue;
        if (lTile->state == TileState::Destroying || lTile->ReleasedTrackLerpValue() == lTile->TrackLerpValue()) {
          lDone = true;
          break;
        }
      }
    }
    if (lDone) {
      GetTransform().SetParent(nullptr, true);
      GameObject::Destroy(&GetGameObject());
    }
    return;
  }
  Match3Tile* lParent = parentTile.Get();
  if (!lParent) {
    if (!Utilities::SinglePointerDown() || !grid) return;
    Camera* lCamera = Camera::Main();
    if (!lCamera) return;
    const Vector2Int lCell = grid->GetCoordinatesOnGrid(lCamera->ScreenToWorldPoint(Utilities::SinglePointerPosition()));
    // Negative coordinates are turned away before the grid is asked for a tile.
    Match3Tile* lTile = lCell.x >= 0 && lCell.y >= 0 ? grid->GetTileOnGrid(lCell) : nullptr;
    if (!lTile || lTile->state != TileState::Sliding) return;
    GetTransform().SetParent(&lTile->GetTransform(), false);
    GetTransform().SetLocalPosition(Vector3(0, 0, 0));
    parentTile = lTile;
    return;
  }
  if (Utilities::SinglePointerUp()) OnRelease(*lParent);
}

void SamsBroom::OnRelease(Match3Tile& aTile) {
  // A booster tile set off by the drag counts as use even without a match.
  bool lUsed = aTile.MyTileType() == TileType::Booster && aTile.state == TileState::Destroying;
  if (!lUsed && aTile.track) {
    // A tile of the track belongs to a match: it still holds its group's list, or, when the board
    // took the group in this same frame (its list handed back), it is popping.
    for (Match3Tile* lTile : aTile.track->TilesOnTrack())
      if (lTile && (lTile->myMatch || lTile->state == TileState::Destroying)) lUsed = true;
  }
  if (!lUsed) {
    ParkOffScreen();
    return;
  }
  // parentTile stays set, since Update's matchFound branch reads the track through it.
  matchFound = true;
  Cleanup();
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->AddEliteBoosterCount(kBarIndex, -1);
}

void SamsBroomShuffle::OnPlacement(Vector2Int aGridClickCoordinates) {
  (void)aGridClickCoordinates;
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->SetForceShuffle(true);
}

void SamsBroomShuffle::Cleanup() {
  Match3EliteBooster::Cleanup();
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->SetForceShuffle(false);
}
