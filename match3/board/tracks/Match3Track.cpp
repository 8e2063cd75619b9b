#include "match3/board/tracks/Match3Track.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"

namespace {
// Where GetPositionOnTrack puts values that are not on the path or in a tunnel mouth.
const Vector3 kOffTrack{-500, -500, -500};
constexpr const char* kLandSequence = "Match3_TileLand";
constexpr const char* kLandKey = "TileLand";
constexpr const char* kFallSequence = "Match3_Fall";
constexpr const char* kFallKey = "TileFall";

// Where cell b lies seen from cell a.
enum class Side { Left, Right, Above, Below };
// A difference in column decides before a difference in row, and smaller y is above: from (2, 3),
// the cell (2, 2) is Above.
Side SideOf(const Vector2Int& aFrom, const Vector2Int& aTo) {
  if (aTo.x != aFrom.x) return aTo.x < aFrom.x ? Side::Left : Side::Right;
  return aTo.y < aFrom.y ? Side::Above : Side::Below;
}
}  // namespace

Match3Track::Match3Track(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools)
    : positions(aData.trackPositions), looping(aData.trackLoops), grid(&aGrid), tilePools(&aTilePools) {
  // Forced tiles are spawned now and wait in forcedSpawnTiles until Upkeep lets them in; an id
  // that yields no tile is skipped.
  for (int32_t lId : aData.forcedSpawnTiles) {
    Match3Tile* lTile = tilePools->SpawnSpecificTile(lId, false);
    if (!lTile) continue;
    lTile->track = this;
    forcedSpawnTiles.emplace_back(lTile);
  }
}

Match3Track::~Match3Track() = default;

std::vector<Match3Tile*> Match3Track::TilesOnTrack() const {
  std::vector<Match3Tile*> lTiles;
  lTiles.reserve(tilesOnTrack.size());
  for (const auto& lTile : tilesOnTrack) lTiles.push_back(lTile.Get());
  return lTiles;
}

// Out-of-range indices give null, so callers can ask for the neighbours at i - 1 and i + 1 without
// checking the ends.
Match3Tile* Match3Track::TileAt(int aIndex) const {
  return aIndex >= 0 && aIndex < TileCount() ? tilesOnTrack[static_cast<size_t>(aIndex)].Get() : nullptr;
}

int Match3Track::IndexOf(const Match3Tile* aTile) const {
  // Without this test, null could match a list entry whose handle is empty.
  if (!aTile) return -1;
  for (size_t i = 0; i < tilesOnTrack.size(); ++i)
    if (tilesOnTrack[i].Get() == aTile) return static_cast<int>(i);
  return -1;
}

Match3Tile* Match3Track::EntranceFauxTile() const { return entranceFauxTile.Get(); }

Vector2Int Match3Track::GetPosition(int aIndex) const {
  // Cells in the tunnels have no board position; {-1, -1} marks them, and TakeTunnelTiles tests
  // for negative coords.
  if (aIndex < 0 || aIndex >= GetTrackLength()) return {-1, -1};
  return positions[static_cast<size_t>(aIndex)];
}

Direction Match3Track::GetNextDirection(int aIndex) const {
  return aIndex >= 0 && aIndex < static_cast<int>(nextDirections.size()) ? nextDirections[static_cast<size_t>(aIndex)]
                                                                         : Direction::None;
}

Direction Match3Track::GetPreviousDirection(int aIndex) const {
  return aIndex >= 0 && aIndex < static_cast<int>(previousDirections.size())
             ? previousDirections[static_cast<size_t>(aIndex)]
             : Direction::None;
}

// Rounds to the nearest cell, halves upward: 2.5 gives 3, -0.5 gives 0 and -0.6 gives -1.
int Match3Track::GetCellIndexOnTrack(float aLerpValue) { return static_cast<int>(std::floor(aLerpValue + 0.5f)); }

// Rebuilds the drawn path and, from the same cell positions, the direction tables that the slide
// code uses to place stopper highlights. It can be called again, as the former parent object is
// destroyed first.
void Match3Track::AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                            const std::string& aMainSortingLayer,
                                            const std::string& aTunnelSortingLayer) {
  if (GameObject* lOld = trackParent.Get()) GameObject::Destroy(lOld);
  GameObject& lParent = GameObject::Create("Track");
  lParent.GetTransform().SetPosition(Vector3(0, 0, 0));
  trackParent = &lParent;
  // Cleared so that a call without a highlight template leaves no handles from an earlier build.
  upperStopperHighlight.Reset();
  lowerStopperHighlight.Reset();
  if (aStopperHighlight) {
    for (int i = 0; i < 2; ++i) {
      GameObject& lCopy = GameObject::Instantiate(*aStopperHighlight, &lParent.GetTransform());
      SpriteRenderer* lRenderer = lCopy.GetComponent<SpriteRenderer>();
      if (lRenderer) {
        Color lColor = lRenderer->GetColor();
        // Starts invisible; PushHighlight raises the alpha.
        lColor.w = 0;
        lRenderer->SetColor(lColor);
      }
      (i == 0 ? upperStopperHighlight : lowerStopperHighlight) = lRenderer;
    }
  }
  mainSortingLayer = aMainSortingLayer;
  tunnelSortingLayer = aTunnelSortingLayer;

  const int lLength = GetTrackLength();
  nextDirections.assign(static_cast<size_t>(lLength), Direction::XPos);
  previousDirections.assign(static_cast<size_t>(lLength), Direction::XPos);
  mPieceTypes.assign(static_cast<size_t>(lLength), TrackType::Horizontal);
  // Directions come from the step between two cells, so a shorter path keeps the defaults above
  // and gets no pieces.
  if (lLength < 2) return;

  // The entrance, from the step between cells 0 and 1.
  previousDirections[0] = Direction::None;
  // An entrance is named after its open side, opposite the next cell: if the path goes on to the
  // left, the piece is EntranceRight.
  switch (SideOf(positions[0], positions[1])) {
    case Side::Left: nextDirections[0] = Direction::XNeg; mPieceTypes[0] = TrackType::EntranceRight; break;
    case Side::Right: nextDirections[0] = Direction::XPos; mPieceTypes[0] = TrackType::EntranceLeft; break;
    case Side::Above: nextDirections[0] = Direction::YNeg; mPieceTypes[0] = TrackType::EntranceBottom; break;
    case Side::Below: nextDirections[0] = Direction::YPos; mPieceTypes[0] = TrackType::EntranceTop; break;
  }
  // The middle pieces, from where the next and the previous cell lie.
  for (int i = 1; i <= lLength - 2; ++i) {
    const Vector2Int lC = positions[static_cast<size_t>(i)];
    // A bend is named after the two sides it joins. With the next cell on the right and the
    // previous one below, the piece is BendBottomRight, with next direction XPos and previous
    // direction YPos.
    const Side lNext = SideOf(lC, positions[static_cast<size_t>(i + 1)]);
    const Side lPrev = SideOf(lC, positions[static_cast<size_t>(i - 1)]);
    TrackType lPiece = TrackType::Horizontal;
    Direction lNextDir = Direction::XPos;
    Direction lPrevDir = Direction::XNeg;
    switch (lNext) {
      case Side::Left:
      case Side::Right: {
        lNextDir = lNext == Side::Left ? Direction::XNeg : Direction::XPos;
        const bool lLeft = lNext == Side::Left;
        if (lPrev == Side::Below) {
          lPiece = lLeft ? TrackType::BendBottomLeft : TrackType::BendBottomRight;
          lPrevDir = Direction::YPos;
        } else if (lPrev == Side::Above) {
          lPiece = lLeft ? TrackType::BendTopLeft : TrackType::BendTopRight;
          lPrevDir = Direction::YNeg;
        } else {
          lPiece = TrackType::Horizontal;
          lPrevDir = lLeft ? Direction::XPos : Direction::XNeg;
        }
        break;
      }
      case Side::Above:
      case Side::Below: {
        const bool lAbove = lNext == Side::Above;
        lNextDir = lAbove ? Direction::YNeg : Direction::YPos;
        if (lPrev == Side::Right) {
          lPiece = lAbove ? TrackType::BendTopRight : TrackType::BendBottomRight;
          lPrevDir = Direction::XPos;
        } else if (lPrev == Side::Left) {
          lPiece = lAbove ? TrackType::BendTopLeft : TrackType::BendBottomLeft;
          lPrevDir = Direction::XNeg;
        } else {
          lPiece = TrackType::Vertical;
          lPrevDir = lAbove ? Direction::YPos : Direction::YNeg;
        }
        break;
      }
    }
    mPieceTypes[static_cast<size_t>(i)] = lPiece;
    nextDirections[static_cast<size_t>(i)] = lNextDir;
    previousDirections[static_cast<size_t>(i)] = lPrevDir;
  }
  // The far end: a stopper, or a second entrance on a looping track.
  const size_t lLast = static_cast<size_t>(lLength - 1);
  nextDirections[lLast] = Direction::None;
  // Here the side is that of the last cell seen from the one before it, so the previous direction
  // points the opposite way.
  switch (SideOf(positions[lLast - 1], positions[lLast])) {
    case Side::Left:
      mPieceTypes[lLast] = looping ? TrackType::EntranceLeft : TrackType::StopperLeft;
      previousDirections[lLast] = Direction::XPos;
      break;
    case Side::Right:
      mPieceTypes[lLast] = looping ? TrackType::EntranceRight : TrackType::StopperRight;
      previousDirections[lLast] = Direction::XNeg;
      break;
    case Side::Above:
      mPieceTypes[lLast] = looping ? TrackType::EntranceTop : TrackType::StopperTop;
      previousDirections[lLast] = Direction::YPos;
      break;
    case Side::Below:
      mPieceTypes[lLast] = looping ? TrackType::EntranceBottom : TrackType::StopperBottom;
      previousDirections[lLast] = Direction::YNeg;
      break;
  }
  for (int i = 0; i < lLength; ++i) {
    Handle<GameObject> lTemplate;
    // A piece type without a template is simply not drawn; its directions are already stored.
    if (!aPieces.TryGetValue(mPieceTypes[static_cast<size_t>(i)], lTemplate) || !lTemplate) continue;
    GameObject& lPiece = GameObject::Instantiate(*lTemplate, &lParent.GetTransform());
    lPiece.GetTransform().SetPosition(grid->GetWorldPosition(positions[static_cast<size_t>(i)]));
  }
}

// Rebuilds the list from the grid in path order. Empty cells get no entry, so a tile's list index
// can be lower than its cellIndex.
void Match3Track::PopulateTilesOnTrack() {
  tilesOnTrack.clear();
  Match3Tile* lPrevious = nullptr;
  for (int i = 0; i < GetTrackLength(); ++i) {
    Match3Tile* lTile = grid->GetTileOnGrid(positions[static_cast<size_t>(i)]);
    if (!lTile) continue;
    lTile->SetTrackLerpValue(static_cast<float>(i));
    lTile->cellIndex = i;
    lTile->coords = positions[static_cast<size_t>(i)];
    lTile->track = this;
    tilesOnTrack.emplace_back(lTile);
    // Only neighbours that touch and can both slide form a chain: a link across an empty cell, or to a
    // tile that cannot slide, would drag a fixed tile along or leave the tiles it pushes sliding.
    lTile->DecouplePrevious();
    lTile->DecoupleNext();
    if (lPrevious && lPrevious->cellIndex == i - 1) lTile->CouplePrevious(lPrevious);
    lPrevious = lTile;
  }
}

// Sends the leading run of tiles that retract into the entrance tunnel, from where gravity brings
// them in. The run stops at the first tile that does not retract, even if later ones would.
void Match3Track::MoveAllTilesOffTrack() {
  const int lCount = TileCount();
  int k = 0;
  while (k < lCount && TileAt(k)->RetractsOnStart()) ++k;
  // Cuts the run from the tiles that stay, so the two groups move separately.
  if (k < lCount) TileAt(k)->DecouplePrevious();
  for (int j = k - 1; j >= 0; --j) {
    Match3Tile* lTile = TileAt(j);
    TakeOffGrid(lTile);
    lTile->GetTransform().SetPosition(Vector3(500, 500, 500));
    // With k = 3, tiles 2, 1 and 0 go to -1, -2 and -3, which keeps their order and spacing.
    lTile->SetTrackLerpValue(static_cast<float>(j - k));
    lTile->coords = {-1, -1};
    lTile->cellIndex = -1;
  }
}

// Refills the list until it has as many tiles as the track has cells, forced tiles first, then
// decides whether the track is one connected chain. New tiles go to the list's front, because they
// enter behind the others.
void Match3Track::Upkeep() {
  UpdateStopperHighlight();
  while (TileCount() < GetTrackLength()) {
    Match3Tile* lTile = nullptr;
    if (!forcedSpawnTiles.empty()) {
      lTile = forcedSpawnTiles.front().Get();
      forcedSpawnTiles.erase(forcedSpawnTiles.begin());
      // A forced tile that no longer exists is dropped, and the loop tries the next one.
      if (!lTile) continue;
    } else {
      lTile = tilePools->SpawnRandomTile(true);
    }
    // No allowed tile to spawn: the refill ends here rather than asking again and again.
    if (!lTile) break;
    lTile->track = this;
    Match3Tile* lFirst = TileAt(0);
    // If the first tile has already left cell 0, the newcomer starts a chain of its own at -1.
    // Otherwise it is coupled one step behind: with the first at 0, new tiles line up at -1, -2
    // and so on.
    if (!lFirst || lFirst->cellIndex >= 1) {
      lTile->SetTrackLerpValue(-1);
      lTile->cellIndex = -1;
    } else {
      lTile->SetTrackLerpValue(lFirst->TrackLerpValue() - 1);
      lTile->cellIndex = lFirst->cellIndex - 1;
      lTile->CoupleNext(lFirst);
    }
    lTile->coords = GetPosition(lTile->cellIndex);
    lTile->acceptsInput = allowTileInputOnSpawn;
    tilesOnTrack.emplace(tilesOnTrack.begin(), lTile);
  }

  Match3Tile* lFirst = TileAt(0);
  if (!lFirst) {
    trackConnected = false;
    return;
  }
  // A track becomes connected only once its first tile is at 0 or below. After that, the first may
  // lie between 0 and 1, as it does while a loop is being turned, without losing the connection.
  if (!trackConnected && lFirst->TrackLerpValue() > 0) return;
  Match3Tile* lEnd = lFirst;
  int lSteps = 0;
  while (lSteps < TileCount() && lEnd->nextTile) {
    lEnd = lEnd->nextTile.Get();
    ++lSteps;
  }
  // Connected means that the links lead from the first listed tile to the last, with at least two
  // tiles. SlideTiles needs this before it moves tiles round the loop.
  trackConnected = lSteps >= 1 && lEnd == TileAt(TileCount() - 1);
}

// Only a resting, slidable tile of this track can be picked up. Just the key changes state here;
// the rest of its chain follows in SlideTiles.
bool Match3Track::StartDragging(Match3Tile* aKeyTile, TileState aTargetState) {
  if (IndexOf(aKeyTile) < 0 || aKeyTile->state != TileState::None || !aKeyTile->IsSlidable()) return false;
  aKeyTile->state = aTargetState;
  return true;
}

Vector3 Match3Track::GetPositionOnTrack(float aLerpValue) const {
  const int lLength = GetTrackLength();
  // The open range from -1 to the length includes both tunnel mouths, where the result is the end
  // cell itself.
  if (lLength == 0 || aLerpValue <= -1 || aLerpValue >= static_cast<float>(lLength)) return kOffTrack;
  const float lP = std::clamp(aLerpValue, 0.0f, static_cast<float>(lLength));
  const int i = std::max(static_cast<int>(std::floor(lP)), 0);
  // Capped at the last cell so that 7.4 on a track of 8 stays on cell 7. Further in, 2.25 lies a
  // quarter of the way from cell 2 to cell 3.
  const int j = std::min(static_cast<int>(std::ceil(lP)), lLength - 1);
  return Vec::Lerp(grid->GetWorldPosition(positions[static_cast<size_t>(i)]),
                   grid->GetWorldPosition(positions[static_cast<size_t>(j)]), lP - static_cast<float>(i));
}

void Match3Track::TakeOffGrid(Match3Tile* aTile) {
  // The cell is cleared only if it still holds this tile, since another one may have been written
  // there. Call this before changing coords.
  if (grid->GetTileOnGrid(aTile->coords) == aTile) grid->RemoveTileFromGrid(aTile->coords);
}

// Sets index and coords together so they cannot disagree; an index off the path gives {-1, -1}.
void Match3Track::PlaceOnPath(Match3Tile* aTile, int aCellIndex) {
  aTile->cellIndex = aCellIndex;
  aTile->coords = GetPosition(aCellIndex);
}

// The order matters: gravity takes the tiles off the grid, the entrance step may still change the
// last tile's cell, and only then are tiles written back. Trips end last, so tiles reported for
// matching have been written with their final coords.
void Match3Track::UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) {
  isCascading = false;
  AdvanceReleaseTrips(aAcceleration, aTerminalVelocity);
  ApplyGravity(aAcceleration, aTerminalVelocity, aTilesToMatch);
  UpdateEntranceFauxTile();
  for (const auto& lHandle : tilesOnTrack)
    if (Match3Tile* lTile = lHandle.Get()) grid->SetTileOnGrid(lTile, lTile->coords);
  ArriveReleaseTrips(aTilesToMatch, false);
}

void Match3Track::AdvanceReleaseTrips(float aAcceleration, float aTerminalVelocity) {
  const float lDelta = Time::DeltaTime();
  const float lL = static_cast<float>(GetTrackLength());
  for (size_t k = 0; k < releasedTiles.size();) {
    Match3Tile* lKey = releasedTiles[k].Get();
    if (!lKey) {
      releasedTiles.erase(releasedTiles.begin() + static_cast<long>(k));
      // k stays as it is, because erasing moves the next entry into this slot.
      continue;
    }
    if (lKey->state == TileState::Released) {
      lKey->fallSpeed = std::clamp(lKey->fallSpeed + aAcceleration, 0.0f, aTerminalVelocity);
      const float lP = lKey->TrackLerpValue();
      // Past lL - 0.5 on a connected track, the way is measured from the position one lap lower:
      // with 8 cells, 7.7 counts as -0.3, so a target of 1 is 1.3 away.
      const float lR = (lP >= lL - 0.5f && trackConnected) ? lKey->ReleasedTrackLerpValue() - (lP - lL)
                                                            : lKey->ReleasedTrackLerpValue() - lP;
      // Capped at the remaining distance, so a fast key does not run past its target.
      const float lStep = std::min(std::fabs(lR), lKey->fallSpeed * lDelta);
      SlideTiles(lKey, lKey->releaseSlideUp ? -lStep : lStep, TileState::Released);
      ++k;
      continue;
    }
    // The trip was cut short (the chain was grabbed or popped): its tiles take the key's state.
    lKey->SetReleasedTrackLerpValue(-1);
    auto lTakeOver = [&](Match3Tile* aTile) {
      // Tiles that already have another state keep it.
      if (aTile->state != TileState::Released) return;
      aTile->state = lKey->state;
      aTile->fallSpeed = lKey->fallSpeed;
      aTile->SetReleasedTrackLerpValue(-1);
    };
    int lGuard = TileCount();
    for (Match3Tile* t = lKey->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) lTakeOver(t);
    lGuard = TileCount();
    for (Match3Tile* t = lKey->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) lTakeOver(t);
    releasedTiles.erase(releasedTiles.begin() + static_cast<long>(k));
  }
}

// Gravity, from the far end back to the entrance.
void Match3Track::ApplyGravity(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) {
  // Working from the far end means the tile ahead has already moved in this pass when a coupled
  // tile copies its state, speed and position.
  const int lCount = TileCount();
  GravityStep lStep{aAcceleration, aTerminalVelocity, Time::DeltaTime(), lCount};
  for (int i = lCount - 1; i >= 0; --i) {
    Match3Tile* lTile = TileAt(i);
    if (!lTile) continue;
    // Runs before any step changes coords, because it also takes the tile off the grid.
    GameObject* lAnchor = ResetTileLook(lTile);
    bool lShown = true;
    switch (lTile->state) {
      case TileState::None:
        lShown = StepRestingTile(lTile, i, lStep);
        break;
      case TileState::Falling:
        StepFallingTile(lTile, i, lStep, aTilesToMatch);
        isCascading = true;
        break;
      case TileState::Destroying:
        isCascading = true;
        break;
      case TileState::Sliding:
      case TileState::Released:
        break;
    }
    // Not shown only when StepRestingTile has just sent the tile on a release trip.
    if (lShown) ShowOnPath(lTile, lAnchor);
  }
  // The steps merely raise flags, so several tiles landing or starting together make one sound.
  if (lStep.landSound) board_detail::PlayRandomSfx(kLandSequence, kLandKey, true);
  if (lStep.fallSound) board_detail::PlayRandomSfx(kFallSequence, kFallKey, true);
}

// Undoes last frame's tunnel look and highlight; ShowOnPath applies the tunnel look again if the
// tile is still in a mouth.
GameObject* Match3Track::ResetTileLook(Match3Tile* aTile) {
  TakeOffGrid(aTile);
  aTile->SetHighlight(false);
  GameObject* lAnchor = aTile->TileAnchor();
  if (SpriteRenderer* lHighlight = aTile->PotentialMatchHighlight(); lHighlight && lAnchor)
    lHighlight->GetTransform().SetLocalPosition(lAnchor->GetTransform().LocalPosition());
  aTile->SetSortingLayer(mainSortingLayer);
  if (lAnchor) lAnchor->GetTransform().SetLocalScale(tilePools->DefaultTileScale());
  return lAnchor;
}

// Decides whether a resting tile starts to fall; its movement begins in the next pass. Returns
// false if the tile was released instead.
bool Match3Track::StepRestingTile(Match3Tile* aTile, int aIndex, GravityStep& aStep) {
  const float lL = static_cast<float>(GetTrackLength());
  const bool lIsLast = aIndex == aStep.count - 1;
  Match3Tile* lAhead = TileAt(aIndex + 1);
  Match3Tile* lNext = aTile->nextTile.Get();
  if (lNext) {
    // A coupled tile starts only when the tile ahead is falling, and takes over its speed so the
    // chain keeps its spacing.
    if (lNext->state == TileState::Falling) {
      aTile->state = TileState::Falling;
      aTile->fallSpeed = lNext->fallSpeed;
      aStep.fallSound = true;
      isCascading = true;
    }
    return true;
  }
  const float lP = aTile->TrackLerpValue();
  // A last tile resting at or beyond the track's length is sent back to the last cell as a release
  // trip.
  if (lP >= lL && lIsLast) {
    StopDragging(aTile, lL - 1, TileState::Released);
    return false;
  }
  bool lFalls = false;
  // A tile at 3 falls if the one ahead is at 5, and stays if it is at 4. The last tile falls as
  // long as it is short of the last cell.
  if (aTile->IsSlidable())
    lFalls = (lIsLast && lP < lL - 1) || (lAhead && lAhead->TrackLerpValue() > lP + 1);
  else  // A tile that cannot slide still comes in out of the tunnel; once on the board it stays put.
    lFalls = lP < 0 && (lIsLast || (lAhead && lAhead->TrackLerpValue() > lP + 1));
  if (lFalls) {
    aTile->state = TileState::Falling;
    // Starts from zero, since a speed left from an earlier fall would make it jump.
    aTile->fallSpeed = 0;
    aStep.fallSound = true;
    isCascading = true;
  }
  return true;
}

// Moves a falling tile by one frame. Coupled, it follows the tile ahead; otherwise it accelerates
// until it hits that tile, reaches the last cell or stays in the air. Tiles that land go into
// aTilesToMatch.
void Match3Track::StepFallingTile(Match3Tile* aTile, int aIndex, GravityStep& aStep,
                                  std::vector<Match3Tile*>& aTilesToMatch) {
  const int lLength = GetTrackLength();
  const float lL = static_cast<float>(lLength);
  Match3Tile* lAhead = TileAt(aIndex + 1);
  auto lLanded = [&] {
    aTilesToMatch.push_back(aTile);
    // A landed tile that cannot slide is cut loose, so a later drag does not carry it along with
    // its neighbours.
    if (!aTile->IsSlidable()) {
      aTile->DecouplePrevious();
      aTile->DecoupleNext();
    }
  };
  if (Match3Tile* lNext = aTile->nextTile.Get()) {
    // Coupled: it moves with the tile ahead of it.
    aTile->state = lNext->state == TileState::Destroying ? TileState::None : lNext->state;
    aTile->fallSpeed = lNext->fallSpeed;
    aTile->SetTrackLerpValue(lNext->TrackLerpValue() - 1);
    PlaceOnPath(aTile, lNext->cellIndex - 1);
    if (aTile->state == TileState::None) lLanded();
    return;
  }
  aTile->fallSpeed = std::clamp(aTile->fallSpeed + aStep.acceleration, 0.0f, aStep.terminalVelocity);
  const float lBefore = aTile->TrackLerpValue();
  aTile->SetTrackLerpValue(lBefore + aTile->fallSpeed * aStep.delta);
  const float lP = aTile->TrackLerpValue();
  // Starting below 0 and ending above it means the tile came out of the tunnel in this frame.
  if (lBefore < 0 && lP > 0) aStep.fallSound = true;
  // Both tiles need a distance of one. With the one ahead at 5, a move to 4.2 is set back to 4.
  if (lAhead && lAhead->TrackLerpValue() <= lP + 1) {
    // It hits the tile ahead and couples to it.
    aTile->SetTrackLerpValue(lAhead->TrackLerpValue() - 1);
    // Taking the state of the tile ahead lets this one rest on a resting tile, or fall on together
    // with a falling one.
    aTile->state = lAhead->state == TileState::Destroying ? TileState::None : lAhead->state;
    aTile->fallSpeed = lAhead->fallSpeed;
    PlaceOnPath(aTile, lAhead->cellIndex - 1);
    aTile->CoupleNext(lAhead);
    aTilesToMatch.push_back(aTile);
    aStep.landSound = true;
    if (aTile->state == TileState::None && !aTile->IsSlidable()) {
      aTile->DecouplePrevious();
      aTile->DecoupleNext();
    }
  } else if (lP < lL - 1) {
    // The cell changes halfway: at 3.6 the tile already counts as being in cell 4.
    PlaceOnPath(aTile, GetCellIndexOnTrack(lP));
  } else {
    // It reaches the far end.
    aTile->SetTrackLerpValue(lL - 1);
    aTile->state = TileState::None;
    aTile->fallSpeed = 0;
    PlaceOnPath(aTile, lLength - 1);
    lLanded();
  }
}

// A tile on its path position; in a tunnel mouth it sits at the end cell, shrunk by how far in it is.
void Match3Track::ShowOnPath(Match3Tile* aTile, GameObject* aAnchor) {
  const float lL = static_cast<float>(GetTrackLength());
  const Vector3 lDefaultScale = tilePools->DefaultTileScale();
  const float lP = aTile->TrackLerpValue();
  // A tile whose transform has a parent is not moved here; in a tunnel mouth, the branches below
  // place it regardless.
  if (!aTile->GetTransform().GetParent()) aTile->GetTransform().SetPosition(GetPositionOnTrack(lP));
  if (lP > -1 && lP < 0) {
    aTile->SetSortingLayer(tunnelSortingLayer);
    aTile->GetTransform().SetPosition(grid->GetWorldPosition(positions.front()));
    // At -0.25 the tile is drawn at 0.75 of its size and reaches full size at 0.
    if (aAnchor) aAnchor->GetTransform().SetLocalScale(lDefaultScale * (lP + 1));
  } else if (lP > lL - 1 && lP < lL) {
    aTile->SetSortingLayer(tunnelSortingLayer);
    aTile->GetTransform().SetPosition(grid->GetWorldPosition(positions.back()));
    if (aAnchor) aAnchor->GetTransform().SetLocalScale(lDefaultScale * (1 - (lP - (lL - 1))));
  }
}

// Ends the trips whose key stands exactly on its target: the key and its chain come to rest and
// are reported for matching. With aDissolveChain, the links between them are cut as well.
void Match3Track::ArriveReleaseTrips(std::vector<Match3Tile*>& aTilesToMatch, bool aDissolveChain) {
  for (size_t k = 0; k < releasedTiles.size();) {
    Match3Tile* lKey = releasedTiles[k].Get();
    // Empty handles are passed over here; AdvanceReleaseTrips removes them.
    if (!lKey || lKey->TrackLerpValue() != lKey->ReleasedTrackLerpValue()) {
      ++k;
      continue;
    }
    auto lArrive = [&](Match3Tile* aTile) {
      aTile->SetReleasedTrackLerpValue(-1);
      aTile->state = TileState::None;
      aTile->fallSpeed = 0;
      aTilesToMatch.push_back(aTile);
    };
    lArrive(lKey);
    int lGuard = TileCount();
    for (Match3Tile* t = lKey->prevTile.Get(); t && lGuard-- > 0;) {
      // The neighbour is read before links may be cut, or the walk would end after one tile.
      Match3Tile* lPrev = t->prevTile.Get();
      lArrive(t);
      if (aDissolveChain) t->DecoupleNext();
      t = lPrev;
    }
    lGuard = TileCount();
    for (Match3Tile* t = lKey->nextTile.Get(); t && lGuard-- > 0;) {
      Match3Tile* lNext = t->nextTile.Get();
      lArrive(t);
      if (aDissolveChain) t->DecouplePrevious();
      t = lNext;
    }
    releasedTiles.erase(releasedTiles.begin() + static_cast<long>(k));
  }
}

void Match3Track::ReturnFauxTile() {
  if (Match3TileModifier* lModifier = entranceFauxTileModifier.Get()) {
    // The modifier is detached before it goes back to the pool, but only if the tile still carries
    // this one.
    if (Match3Tile* lFaux = entranceFauxTile.Get(); lFaux && lFaux->Modifier() == lModifier) lFaux->RemoveModifier();
    tilePools->ReturnTileModifier(lModifier);
  }
  entranceFauxTileModifier.Reset();
  if (Match3Tile* lFaux = entranceFauxTile.Get()) tilePools->ReturnTile(lFaux);
  entranceFauxTile.Reset();
}

// While a connected loop is turned, its last tile leaves through the far end as it comes in at the
// entrance. This keeps a copy of that tile at the entrance, matching its id, modifier and
// animation, and returns it to the pool as soon as the first tile is no longer strictly between 0
// and 1.
void Match3Track::UpdateEntranceFauxTile() {
  Match3Tile* lFirst = TileAt(0);
  Match3Tile* lLast = TileAt(TileCount() - 1);
  const float lL = static_cast<float>(GetTrackLength());
  if (!lFirst || !trackConnected || lFirst->TrackLerpValue() <= 0 || lFirst->TrackLerpValue() >= 1) {
    ReturnFauxTile();
    return;
  }
  // Once at least half of the last tile is over the end, it belongs to cell 0: with 8 cells, from
  // 7.5 on. StopDragging recognises a wrapped key by this cell.
  if (lLast->TrackLerpValue() + 0.5f >= lL && lFirst->state == TileState::Sliding &&
      lLast->state == TileState::Sliding)
    PlaceOnPath(lLast, 0);

  Match3Tile* lFaux = entranceFauxTile.Get();
  // The last tile changes when the loop moves on by one, so a copy with another id is swapped out.
  if (lFaux && lFaux->GetRealId() != lLast->GetRealId()) {
    ReturnFauxTile();
    lFaux = nullptr;
  }
  if (!lFaux) {
    lFaux = tilePools->SpawnSpecificTile(lLast->GetRealId(), false);
    entranceFauxTile = lFaux;
  }
  if (!lFaux) return;
  lFaux->SetSortingLayer(tunnelSortingLayer);
  lFaux->GetTransform().SetPosition(grid->GetWorldPosition(positions.front()));

  Match3TileModifier* lWrapping = lLast->ContainsActiveModifier() ? lLast->Modifier() : nullptr;
  Match3TileModifier* lFauxModifier = entranceFauxTileModifier.Get();
  if (lWrapping) {
    // A modifier with another id is detached and returned first, so that the block below can
    // attach a matching one.
    if (lFauxModifier && lFauxModifier->Id() != lWrapping->Id()) {
      lFaux->RemoveModifier();
      tilePools->ReturnTileModifier(lFauxModifier);
      lFauxModifier = nullptr;
    }
    if (!lFauxModifier) {
      lFauxModifier = tilePools->SpawnTileModifier(lWrapping->Id());
      entranceFauxTileModifier = lFauxModifier;
      if (lFauxModifier) lFaux->AttachModifier(lFauxModifier);
    }
    if (lFauxModifier) {
      // Copies only the sign of the x scale, so a mirrored modifier is mirrored here too while
      // keeping its own size.
      const float lMirror = lWrapping->GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
      Vector3 lScale = lFauxModifier->GetTransform().LocalScale();
      lScale.x = std::fabs(lScale.x) * lMirror;
      lFauxModifier->GetTransform().SetLocalScale(lScale);
      Animator* lFauxAnimator = lFauxModifier->MyAnimator();
      const Animator* lWrappingAnimator = lWrapping->MyAnimator();
      if (lFauxAnimator && lWrappingAnimator && lFauxAnimator->HasController() && lWrappingAnimator->HasController()) {
        const AnimatorStateInfo lState = lWrappingAnimator->GetCurrentAnimatorStateInfo(0);
        // Plays the same state at the same normalized time, so both halves show the same moment of
        // the animation.
        lFauxAnimator->Play(lState.shortNameHash, 0, lState.normalizedTime);
      }
    }
  } else if (lFauxModifier) {
    lFaux->RemoveModifier();
    tilePools->ReturnTileModifier(lFauxModifier);
    entranceFauxTileModifier.Reset();
  }
  // Grows as the last tile shrinks: with the first tile at 0.4, the copy is drawn at 0.4 of full
  // size.
  if (GameObject* lAnchor = lFaux->TileAnchor())
    lAnchor->GetTransform().SetLocalScale(tilePools->DefaultTileScale() * lFirst->TrackLerpValue());
  lFaux->PlayAnimationStateOf(*lLast);
}

// Links a tile to its list neighbours after it was put on the track. A neighbour counts only if it
// is in the directly adjacent cell and at rest, so gaps and moving tiles stay unlinked. The tile's
// track and cellIndex must be set beforehand.
void Match3Track::Recouple(Match3Tile* aTile) {
  if (!aTile || aTile->track != this) return;
  const int i = IndexOf(aTile);
  if (i < 0) return;
  if (Match3Tile* lBefore = TileAt(i - 1);
      lBefore && lBefore->cellIndex == aTile->cellIndex - 1 && lBefore->state == TileState::None)
    aTile->CouplePrevious(lBefore);
  if (Match3Tile* lAfter = TileAt(i + 1);
      lAfter && lAfter->cellIndex == aTile->cellIndex + 1 && lAfter->state == TileState::None)
    aTile->CoupleNext(lAfter);
}

// Gives the scene objects and the pooled tiles back, including forced tiles still waiting and the
// entrance copy. Tiles leave the grid before they are returned, while their coords still lead to
// their cells.
void Match3Track::Cleanup() {
  if (GameObject* lParent = trackParent.Get()) GameObject::Destroy(lParent);
  trackParent.Reset();
  for (const auto& lHandle : tilesOnTrack) {
    if (Match3Tile* lTile = lHandle.Get()) {
      TakeOffGrid(lTile);
      tilePools->ReturnTile(lTile);
    }
  }
  tilesOnTrack.clear();
  for (const auto& lHandle : forcedSpawnTiles)
    if (Match3Tile* lTile = lHandle.Get()) tilePools->ReturnTile(lTile);
  forcedSpawnTiles.clear();
  releasedTiles.clear();
  ReturnFauxTile();
}
