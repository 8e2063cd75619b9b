// The drag command on a board: the held tile is taken along its track to the cell named, however many
// frames the board needs, and the player is told where it went and what the board made of it.
//
// A real finger leads the tile: the board slides nothing until the finger has left the tile by the
// slide buffer, and a track can bend where the finger cannot follow it. So the command does not just
// move the pointer from one cell to the other: it steers it, frame by frame, along the line the board
// projects the finger onto, by as much as the tile still has to go, spreading the tile's trip evenly
// over the drag's time, and holds on (moving on as the tile can) until the tile stands on the cell
// named. A tile that stops short (the track ends, a tile ahead does not slide) is let go where it
// stands, and the report says why it stopped.
#include <cmath>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"
#include "player/CommandRunner.h"
#include "player/TerminalView.h"

namespace {
constexpr float kArrived = 0.01f;     // track cells: the tile stands on its cell
constexpr float kMoving = 0.001f;     // track cells a frame: the tile still moves
constexpr int kStuckFrames = 12;      // frames without moving: the tile can go no further

std::string CellText(Vector2Int aCell) { return fmt::format("{},{}", aCell.x, aCell.y); }

// The world vector of a track direction (track directions count rows downward).
Vector3 OnScreen(Direction aDirection) {
  Vector3 lV = Utilities::GetDirectionVector(aDirection);
  lV.y = -lV.y;
  return lV;
}

int PathIndex(const Match3Track& aTrack, Vector2Int aCell) {
  for (int i = 0; i < aTrack.GetTrackLength(); ++i)
    if (aTrack.GetPosition(i) == aCell) return i;
  return -1;
}

Vector3 CellCentre(const Match3Grid& aGrid, Vector2Int aCell) {
  const Vector2 lSize = aGrid.GetCellSize();
  return aGrid.GetWorldPosition(aCell) + Vector3(lSize.x / 2, -lSize.y / 2, 0);
}

// The path cell a track position stands on (a looping track's positions come round).
Vector2Int CellAt(const Match3Track& aTrack, float aLerp) {
  const int lLength = aTrack.GetTrackLength();
  int lIndex = Match3Track::GetCellIndexOnTrack(aLerp);
  if (aTrack.Looping() && lLength > 0) lIndex = ((lIndex % lLength) + lLength) % lLength;
  if (lIndex < 0) lIndex = 0;
  if (lIndex >= lLength) lIndex = lLength - 1;
  return aTrack.GetPosition(lIndex);
}
}  // namespace

std::string CommandRunner::WhyItStopped(const Match3Grid& aGrid, const Match3Tile& aTile, int aStep) const {
  const Match3Track* lTrack = aTile.track;
  if (!lTrack) return "the board held it there";
  // The special kinds move their tiles by rules of their own (a ship swings, a carousel turns).
  switch (lTrack->TrackClass()) {
    case TrackClassification::SwingingShip: return "the swinging ship swings its tiles only so far";
    case TrackClassification::Carousel: return "the carousel turns its tiles only so far";
    case TrackClassification::Water: return "the water floats its tiles only so far";
    case TrackClassification::Queue: return "the queue moves its guests only so far";
    case TrackClassification::IceCream:
    case TrackClassification::Standard: break;
  }
  const Match3Grid& lGrid = aGrid;
  const int lLength = lTrack->GetTrackLength();
  int lIndex = PathIndex(*lTrack, aTile.coords);
  if (lIndex < 0) return "the board held it there";
  // Walk ahead over the tiles the drag pushes, to what stops them.
  for (int lSeen = 0; lSeen < lLength; ++lSeen) {
    int lNext = lIndex + aStep;
    if (lNext < 0 || lNext >= lLength) {
      if (!lTrack->Looping())
        return fmt::format("the track ends at {} and does not loop", CellText(lTrack->GetPosition(lIndex)));
      lNext = (lNext + lLength) % lLength;
    }
    const Vector2Int lCell = lTrack->GetPosition(lNext);
    const Match3Tile* lAhead = lGrid.GetTileOnGrid(lCell);
    if (lAhead && lAhead != &aTile && lAhead->state != TileState::Sliding && !lAhead->IsSlidable()) {
      const Glyph& lGlyph = mView.Glyphs().For(lAhead->Icon());
      return fmt::format("the {} at {} does not slide", lGlyph.name.empty() ? std::string("tile") : lGlyph.name,
                         CellText(lCell));
    }
    lIndex = lNext;
  }
  return "the board held it there";
}

CommandRunner::Outcome CommandRunner::DragOnBoard(const BoardCells::Shown& aBoard, Vector2Int aFrom, Vector2Int aTo,
                                                  float aSeconds) {
  Match3GameBoard* lBoard = aBoard.board;
  const Match3Grid* lGrid = lBoard->GetGrid();
  const Camera* lCamera = Camera::Main();
  Match3Tile* lTile = lGrid->GetTileOnGrid(aFrom);
  const Handle<Match3GameBoard> lBoardHandle(lBoard);
  const Handle<Match3Tile> lTileHandle(lTile);
  const std::map<std::string, int32_t> lPoppedBefore = aBoard.popped ? aBoard.popped() : std::map<std::string, int32_t>{};
  const int lFromIndex = lTile && lTile->track ? PathIndex(*lTile->track, aFrom) : -1;
  const int lToIndex = lTile && lTile->track ? PathIndex(*lTile->track, aTo) : -1;
  std::vector<std::string> lLines;  // said before what popped

  const auto ScreenOf = [](const Vector3& aWorld) {
    const Camera* lNow = Camera::Main();  // read at each use: the view may change during the drag
    const Vector3 lScreen = lNow ? lNow->WorldToScreenPoint(aWorld) : Vector3(0, 0, 0);
    return Vector2(lScreen.x, lScreen.y);
  };
  InputInjector& lInput = mEngine.GetInput();
  const int lMoves = std::max(1, static_cast<int>(std::ceil(aSeconds / kFrameSeconds - 1e-3f)));

  if (!lCamera || !lTile || lFromIndex < 0 || lToIndex < 0 || lFromIndex == lToIndex) {
    // Not a trip along a track (an empty cell, a tile off every track, a cell of another track, the
    // same cell): the finger moves straight from one cell to the other, as the player typed it.
    std::string lError;
    const auto lFromScreen = BoardCells::ToScreen(aFrom, lError);
    const auto lToScreen = BoardCells::ToScreen(aTo, lError);
    if (!lFromScreen || !lToScreen) return {Outcome::Kind::Failed, "drag: " + lError};
    if (!DragStraight(*lFromScreen, *lToScreen, lMoves)) return Finished();
    if (!lTile)
      lLines.push_back(fmt::format("There is no tile at {} to drag.", CellText(aFrom)));
    else if (lTile->track && lToIndex < 0)
      lLines.push_back(fmt::format("The tile at {} could not get to {}: that cell is not on its track.", CellText(aFrom),
                                   CellText(aTo)));
    if (lBoardHandle && aBoard.popped) ReportDrag(lBoardHandle, aBoard.popped, lPoppedBefore, lLines, false);
    return Finished();
  }

  Match3Track& lTrack = *lTile->track;
  const int lDistance = lToIndex - lFromIndex;
  const int lStep = lDistance > 0 ? 1 : -1;
  // The way the finger goes: toward the next path cell for a trip forward, the previous one back.
  const int k = static_cast<int>(std::floor(lTile->TrackLerpValue()));
  Vector3 lNext = OnScreen(lTrack.GetNextDirection(k));
  Vector3 lPrevious = OnScreen(lTrack.GetPreviousDirection(k));
  if (glm::length(lNext) == 0) lNext = -lPrevious;
  if (glm::length(lPrevious) == 0) lPrevious = -lNext;
  const Vector3 lWay = lStep > 0 ? lNext : lPrevious;
  const Vector3 lStart = CellCentre(*lGrid, aFrom);

  // The board still holds the tile (re-read each frame: the board or the tile may go meanwhile).
  const auto Holding = [&] {
    const Match3GameBoard* lLive = lBoardHandle.Get();
    return lLive && lTileHandle && lLive->SlidingTile() == lTileHandle.Get();
  };
  lInput.PointerDown(ScreenOf(lStart));
  if (!StepFrames(1)) return Finished();
  if (!Holding()) {
    lInput.PointerUp(ScreenOf(lStart));
    StepFrames(1);
    const Match3Tile* lStill = lTileHandle.Get();
    const char* lWhy = !lStill                  ? "it left the board"
                       : !lStill->acceptsInput  ? "it takes no drag now (the board or a lesson holds it)"
                       : !lStill->IsSlidable()  ? "it does not slide"
                                                : "the board is busy";
    mOut << fmt::format("The tile at {} cannot be dragged: {}.\n", CellText(aFrom), lWhy);
    return Finished();
  }

  // Steer: each frame the finger moves on by what the tile still lacks of where it should be by now.
  const float lLength = static_cast<float>(lTrack.GetTrackLength());
  const bool lLooping = lTrack.Looping();
  float lLastLerp = lTile->TrackLerpValue();
  float lGone = 0;      // track cells the tile has moved, signed
  float lTravel = 0;    // world units the finger has moved along its way
  const auto Follow = [&] {
    const Match3Tile* lLive = lTileHandle.Get();
    if (!lLive) return;
    float lDelta = lLive->TrackLerpValue() - lLastLerp;
    if (lLooping && std::fabs(lDelta) > lLength / 2) lDelta -= std::copysign(lLength, lDelta);
    lGone += lDelta;
    lLastLerp = lLive->TrackLerpValue();
  };
  const auto MoveToward = [&](float aWanted) {
    lTravel += (aWanted - lGone) * static_cast<float>(lStep);
    lInput.PointerMove(ScreenOf(lStart + lWay * lTravel));
    return StepFrames(1);
  };
  const float lTarget = static_cast<float>(lDistance);
  for (int i = 1; i <= lMoves; ++i) {
    if (!MoveToward(lTarget * static_cast<float>(i) / static_cast<float>(lMoves))) return Finished();
    Follow();
    if (!Holding()) break;
  }
  int lStill = 0;
  for (int i = 0; i < kMaxSettleFrames && Holding(); ++i) {
    if (std::fabs(lTarget - lGone) < kArrived || lStill >= kStuckFrames) break;
    const float lBefore = lGone;
    if (!MoveToward(lTarget)) return Finished();
    Follow();
    lStill = std::fabs(lGone - lBefore) < kMoving ? lStill + 1 : 0;
  }

  Match3Tile* lLive = lTileHandle.Get();
  const Vector2Int lReached = lLive && lLive->track ? CellAt(*lLive->track, lLive->TrackLerpValue()) : aFrom;
  if (lReached == aTo) {
    lLines.push_back(fmt::format("The tile went from {} to {}.", CellText(aFrom), CellText(aTo)));
  } else {
    lLines.push_back(fmt::format("The tile at {} could not get to {}: it stopped at {}, as {}.", CellText(aFrom),
                                 CellText(aTo), CellText(lReached),
                                 lLive && lBoardHandle && lBoardHandle.Get()->GetGrid()
                                     ? WhyItStopped(*lBoardHandle.Get()->GetGrid(), *lLive, lStep)
                                     : std::string("it left the board")));
  }
  lInput.PointerUp(ScreenOf(lStart + lWay * lTravel));
  if (!StepFrames(1)) return Finished();
  if (lBoardHandle && aBoard.popped) ReportDrag(lBoardHandle, aBoard.popped, lPoppedBefore, lLines, true);
  return Finished();
}

bool CommandRunner::DragStraight(Vector2 aFrom, Vector2 aTo, int aMoves) {
  InputInjector& lInput = mEngine.GetInput();
  lInput.PointerDown(aFrom);
  if (!StepFrames(1)) return false;
  for (int i = 1; i <= aMoves; ++i) {
    const float lT = static_cast<float>(i) / static_cast<float>(aMoves);
    lInput.PointerMove(aFrom + (aTo - aFrom) * lT);
    if (!StepFrames(1)) return false;
  }
  lInput.PointerUp(aTo);
  return StepFrames(1);
}
