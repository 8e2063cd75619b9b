// The player's move: press a tile, drag its chain along the track, release to commit the groups the
// drag lined up (or to send the chain back); a short press is a tap.
#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/VirtualInputController.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"

namespace {
constexpr const char* kReleaseSequence = "Match3_TileRelease";
constexpr float kCandidateLength = 10000.0f;
const Vector3 kGuideParking{-500, -500, -500};

// World vector of a track direction; track directions count y in rows, which grow downward.
Vector3 DirectionOnScreen(Direction aDirection) {
  Vector3 lV = Utilities::GetDirectionVector(aDirection);
  lV.y = -lV.y;
  return lV;
}
}  // namespace

Match3GameBoard::Pointer Match3GameBoard::ReadPointer() const {
  // The scene's pointer source: the first touch (the primary button follows it as finger 0).
  Pointer lPointer;
  Vector2 lScreen{0, 0};
  // The virtual cursor, when there is one, takes the place of touch input altogether.
  if (const VirtualInputController* lCursor = virtualInput.Get()) {
    lScreen = lCursor->GetVirtualMousePosition();
    lPointer.down = lCursor->GetVirtualButtonDown();
    lPointer.up = lCursor->GetVirtualButtonUp();
    lPointer.held = lCursor->GetVirtualButton() && !lPointer.up;
  } else if (Input::TouchCount() > 0) {
    const Touch lTouch = Input::GetTouch(0);
    lScreen = lTouch.position;
    lPointer.down = lTouch.phase == TouchPhase::Began;
    // A canceled touch counts as a release, so a drag the system interrupts still ends through
    // ReleaseTile.
    lPointer.up = lTouch.phase == TouchPhase::Ended || lTouch.phase == TouchPhase::Canceled;
    lPointer.held = !lPointer.up;
  }
  if (Camera* lCamera = Camera::Main()) {
    const Vector3 w = lCamera->ScreenToWorldPoint(Vector3(lScreen.x, lScreen.y, 0));
    lPointer.world = Vector3(w.x, w.y, GetTransform().Position().z);
  }
  return lPointer;
}

// A press runs on into DragTile in the same frame. A drag also ends when the pointer is no longer
// held without an up event having been seen. aAllowMouseDown blocks new presses only; a drag under
// way can still move and be released.
void Match3GameBoard::HandleInput(bool aAllowMouseDown) {
  if (!grid) return;
  const Pointer lPointer = ReadPointer();
  if (lPointer.down && !slidingTile && aAllowMouseDown) {
    PressTile(lPointer);
  } else if (lPointer.up || (!lPointer.held && slidingTile) || forceReleaseSlidingTile) {
    ReleaseTile();
    return;
  }
  DragTile(lPointer);
}

void Match3GameBoard::PressTile(const Pointer& aPointer) {
  const Vector2Int lCell = grid->GetCoordinatesOnGrid(aPointer.world);
  // Keeps where inside the cell the press fell. DragTile subtracts it, so the drag measures
  // movement from the press and not the distance to the cell's own position.
  mouseOffset = aPointer.world - grid->GetWorldPosition(lCell);
  Match3Tile* lTile = lCell.x >= 0 && lCell.y >= 0 ? grid->GetTileOnGrid(lCell) : nullptr;
  slidingTile.Reset();
  // The track may refuse the drag; slidingTile then stays empty and the press has no effect.
  if (lTile && lTile->track && lTile->acceptsInput && lTile->track->StartDragging(lTile, TileState::Sliding)) {
    slidingTile = lTile;
    slidingTileInitialLerpValue = lTile->TrackLerpValue();
  }
}

// Commits what PreviewMatches gathered in the last UpdateTiles. The first tile of a group carries
// the list in myMatch, which keeps the next UpdateTiles from giving it back; that tile's landing
// or pop returns it.
void Match3GameBoard::ReleaseTile() {
  for (MatchList* lList : slidingMatches) {
    if (lList->empty()) {
      Log::Warning("List in slidingMatches is empty somehow...");
      continue;
    }
    Match3Tile* lFirst = lList->front();
    lFirst->myMatch = lList;
    lFirst->reportPop = true;
    for (Match3Tile* lTile : *lList) {
      if (lTile->state == TileState::Sliding) continue;
      // Group members on other tracks freeze where they are until the group lands.
      lTile->state = TileState::Destroying;
      lTile->DecouplePrevious();
      lTile->DecoupleNext();
      lTile->fallSpeed = 0;
    }
  }
  if (Match3Tile* lTile = slidingTile.Get()) {
    if (!slidingBufferAchieved) clickedTiles.emplace_back(lTile);
    if (lTile->track) {
      // Without a group the chain returns to where the drag began, at no cost. With groups it
      // settles on the current cell and the release costs one swap, however many groups there are.
      if (slidingMatches.empty()) {
        lTile->track->StopDragging(lTile, slidingTileInitialLerpValue, TileState::Released);
        if (slidingBufferAchieved) board_detail::PlayRandomSfx(kReleaseSequence, "", false);
      } else {
        lTile->track->StopDragging(lTile, static_cast<float>(lTile->cellIndex), TileState::Released);
        if (Match3PublicInterface* lMatch3 = match3.Get()) {
          lMatch3->AppendSwapCount(-1);
          lMatch3->ResetShuffleCount();
        }
      }
    }
  }
  slidingTileInitialLerpValue = -1;
  slidingTile.Reset();
  slidingBufferAchieved = false;
  forceReleaseSlidingTile = false;
}

void Match3GameBoard::DragTile(const Pointer& aPointer) {
  Match3Tile* lTile = slidingTile.Get();
  Match3Track* lTrack = lTile ? lTile->track : nullptr;
  if (!lTile || !lTrack || lTile->isTutorialOverridingSlidable) {
    for (const auto* lGuide : {&dragLine, &dragDot})
      if (GameObject* lObject = lGuide->Get()) lObject->GetTransform().SetPosition(kGuideParking);
    return;
  }
  const Vector3 lPointer = Vector3(aPointer.world.x, aPointer.world.y, 0) - mouseOffset;
  if (!slidingBufferAchieved) {
    // Until the pull is longer than slideBuffer nothing moves, and a release counts as a tap.
    const int k = static_cast<int>(std::floor(lTile->TrackLerpValue()));
    const Vector3 c = grid->GetWorldPosition(lTrack->GetPosition(k));
    Vector3 n = DirectionOnScreen(lTrack->GetNextDirection(k));
    Vector3 p = DirectionOnScreen(lTrack->GetPreviousDirection(k));
    // At an end of the track one direction is zero, so it is taken as the opposite of the other.
    if (glm::length(n) == 0) n = -p;
    if (glm::length(p) == 0) p = -n;
    // v is the ray tested and direction is the way forward along the track on that line. On a
    // track running right, a pull to the left matches {-n, n}: the direction stays right and the
    // slide distances come out negative.
    const struct {
      Vector3 v;
      Vector3 direction;
    } lCandidates[] = {{n, n}, {-n, n}, {p, -p}, {-p, -p}};
    for (const auto& lCandidate : lCandidates) {
      const Vector3 e = Utilities::NearestPointOnLineSegment(c, c + lCandidate.v * kCandidateLength, lPointer);
      if (glm::length(e - c) < slideBuffer) continue;
      slidingBufferAchieved = true;
      // The slide starts from the pointer's present place on the line, not from the cell, so the
      // chain does not jump by the buffer length.
      slidingOrigin = e;
      previousPointOnLine = e;
      slidingDirection = lCandidate.direction;
      if (GameObject* lLine = dragLine.Get()) {
        lLine->GetTransform().SetPosition(e);
        if (Transform* lChild = lLine->GetTransform().GetChild(0)) {
          const bool lVertical = std::fabs(e.x - c.x) <= std::fabs(e.y - c.y);
          lChild->SetLocalEulerAngles(lVertical ? Vector3(0, 0, 90) : Vector3(0, 0, 0));
        }
      }
      break;
    }
    return;
  }
  const Vector3 e = Utilities::NearestPointOnLine(slidingOrigin, slidingDirection, lPointer);
  const Vector3 d = e - previousPointOnLine;
  const float lLength = glm::length(d);
  // Signed distance since the last frame: from x = 2.0 to 1.7 with direction (1, 0) it is -0.3. A
  // pointer at rest gives 0 and avoids dividing by zero.
  const float s = lLength > 0 ? glm::dot(d / lLength, slidingDirection) * lLength : 0.0f;
  lTrack->SlideTiles(lTile, s, TileState::Sliding);
  previousPointOnLine = e;
  if (GameObject* lDot = dragDot.Get()) lDot->GetTransform().SetPosition(e);
}
