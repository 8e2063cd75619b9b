/*
 * Runs a closed ring of cells on which the tiles turn together and into whose gaps new tiles fly
 * from the centre. Upkeep fills empty cells, SlideTiles turns the ring by rewriting each tile's
 * track value, cell index and coordinates, and UpdateTrack moves the objects and brings the grid
 * back in step. StopDragging only records a target, which UpdateTrack then approaches through
 * SlideTiles. ReleasedTrackLerpValue has two uses: the flight progress of a Falling tile and the
 * target of a released key, with -1 once either is done.
 */
#include "match3/board/tracks/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/Utilities.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/detail/TrackSpawn.h"

namespace {
constexpr int kLerpDecimals = 5;

Direction Toward(const Vector2Int& aFrom, const Vector2Int& aTo) {
  if (aTo.x != aFrom.x) return aTo.x < aFrom.x ? Direction::XNeg : Direction::XPos;
  return aTo.y < aFrom.y ? Direction::YNeg : Direction::YPos;
}
}  // namespace

// The remainder of a negative index is negative, so the length is added before the second
// remainder: with 8 cells, -1 becomes 7 and 8 becomes 0.
int Carousel::Wrap(int aIndex) const {
  const int lLength = GetTrackLength();
  return lLength == 0 ? 0 : ((aIndex % lLength) + lLength) % lLength;
}

Match3Tile* Carousel::RingTile(int aIndex) const { return grid->GetTileOnGrid(GetPosition(Wrap(aIndex))); }

void Carousel::AssembleTrackSceneObjects(const TrackTypeTemplateDictionary& aPieces, GameObject* aStopperHighlight,
                                         const std::string& aMainSortingLayer, const std::string& aTunnelSortingLayer) {
  mainSortingLayer = aMainSortingLayer;
  tunnelSortingLayer = aTunnelSortingLayer;
  if (GameObject* lOld = trackParent.Get()) GameObject::Destroy(lOld);
  Handle<GameObject> lTemplate;
  GameObject* lPiece = nullptr;
  if (aPieces.TryGetValue(TrackType::Carousel3x3, lTemplate) && lTemplate)
    lPiece = &GameObject::Instantiate(*lTemplate);
  if (!lPiece) {
    // No drawn carousel in the dictionary: an undrawn piece with its rotating part keeps the ring working.
    lPiece = &GameObject::Create("Carousel3x3");
    GameObject::Create("Rotating", &lPiece->GetTransform());
  }
  trackParent = lPiece;
  const int lLength = GetTrackLength();
  // One step right and up from cell 0 is the centre, so the ring must start at its corner with the
  // lowest x and y.
  centerWorldPos = lLength > 0 ? grid->GetWorldPosition(GetPosition(0) + Vector2Int(1, 1)) : Vector3(0, 0, 0);
  lPiece->GetTransform().SetPosition(centerWorldPos);
  Transform& lPieceTransform = lPiece->GetTransform();
  rotatingTransform.Reset();
  if (lPieceTransform.ChildCount() > 0) rotatingTransform = lPieceTransform.GetChild(0);

  upperStopperHighlight.Reset();
  lowerStopperHighlight.Reset();
  if (aStopperHighlight) {
    for (int i = 0; i < 2; ++i) {
      GameObject& lCopy = GameObject::Instantiate(*aStopperHighlight, &lPieceTransform);
      SpriteRenderer* lRenderer = lCopy.GetComponent<SpriteRenderer>();
      if (lRenderer) {
        Color lColor = lRenderer->GetColor();
        lColor.w = 0;
        lRenderer->SetColor(lColor);
      }
      (i == 0 ? upperStopperHighlight : lowerStopperHighlight) = lRenderer;
    }
  }
  nextDirections.assign(static_cast<size_t>(lLength), Direction::None);
  previousDirections.assign(static_cast<size_t>(lLength), Direction::None);
  mPieceTypes.assign(static_cast<size_t>(lLength), TrackType::Carousel3x3);
  if (lLength < 2) return;
  for (int i = 0; i < lLength; ++i) {
    const Vector2Int lCell = GetPosition(i);
    nextDirections[static_cast<size_t>(i)] = Toward(lCell, GetPosition(Wrap(i + 1)));
    previousDirections[static_cast<size_t>(i)] = Toward(lCell, GetPosition(Wrap(i - 1)));
  }
}

void Carousel::PopulateTilesOnTrack() {
  tilesOnTrack.clear();
  Match3Tile* lPrevious = nullptr;
  for (int i = 0; i < GetTrackLength(); ++i) {
    Match3Tile* lTile = grid->GetTileOnGrid(GetPosition(i));
    if (!lTile) continue;
    lTile->SetTrackLerpValue(static_cast<float>(i));
    lTile->cellIndex = i;
    lTile->coords = GetPosition(i);
    lTile->track = this;
    tilesOnTrack.emplace_back(lTile);
    // Links skip empty cells: with tiles in cells 0, 1 and 3, the tile in 3 takes the one in 1 as
    // its previous.
    if (lPrevious) lTile->CouplePrevious(lPrevious);
    lPrevious = lTile;
  }
  // The ring closes: the first tile rides behind the last (a lone tile is not its own neighbour).
  if (TileCount() >= 2) TileAt(0)->CouplePrevious(TileAt(TileCount() - 1));
}

void Carousel::MoveAllTilesOffTrack() {
  float w = 0;
  for (Match3Tile* lTile : TilesOnTrack()) {
    if (!lTile || !lTile->RetractsOnStart()) continue;
    TakeOffGrid(lTile);
    lTile->GetTransform().SetPosition(centerWorldPos);
    // Used as flight progress: each further tile starts one kFlightStagger lower and waits at the
    // centre until its value passes zero.
    lTile->SetReleasedTrackLerpValue(w);
    lTile->state = TileState::Falling;
    w -= kFlightStagger;
  }
}

void Carousel::Upkeep() {
  UpdateStopperHighlight();
  const int lLength = GetTrackLength();
  if (TileCount() >= lLength) return;
  float w = 0;
  for (int a = 0; a < lLength; ++a) {
    if (grid->GetTileOnGrid(GetPosition(a))) continue;
    Match3Tile* lTile = board_detail::TakeSpawnTile(forcedSpawnTiles, *tilePools);
    if (!lTile) break;
    lTile->track = this;
    lTile->acceptsInput = allowTileInputOnSpawn;
    lTile->state = TileState::Falling;
    lTile->fallSpeed = 0;
    lTile->SetTrackLerpValue(static_cast<float>(a));
    lTile->SetReleasedTrackLerpValue(w);
    lTile->cellIndex = a;
    lTile->coords = GetPosition(a);
    grid->SetTileOnGrid(lTile, lTile->coords);
    lTile->OnShow();
    GameObject* lAnchor = lTile->TileAnchor();
    if (SpriteRenderer* lHighlight = lTile->PotentialMatchHighlight(); lHighlight && lAnchor)
      lHighlight->GetTransform().SetLocalPosition(lAnchor->GetTransform().LocalPosition());
    if (lAnchor) lAnchor->GetTransform().SetLocalScale(tilePools->DefaultTileScale());
    lTile->SetSortingLayer(mainSortingLayer);
    // Insertion must not pass the end of the list: with 3 tiles listed, cell 5 gives position 3.
    const long lAt = std::min(static_cast<long>(a), static_cast<long>(tilesOnTrack.size()));
    tilesOnTrack.emplace(tilesOnTrack.begin() + lAt, lTile);
    lTile->GetTransform().SetPosition(centerWorldPos);
    // A neighbour cell that is still empty gets no link here; the tile that fills it later makes
    // the link from its side.
    if (Match3Tile* lBefore = RingTile(a - 1); lBefore && lBefore != lTile) lTile->CouplePrevious(lBefore);
    if (Match3Tile* lAfter = RingTile(a + 1); lAfter && lAfter != lTile) lTile->CoupleNext(lAfter);
    w -= kFlightStagger;
  }
}

void Carousel::SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) {
  if (aSlideDistance == 0 || !aKey) {
    if (previousSlideDirection != 0) playedCollisionAudio = false;
    previousSlideDirection = 0;
    return;
  }
  // Turns the drawn part so that its up axis points at the key tile: straight above gives 0
  // degrees, to the right -90. It runs before the blocked test, so a blocked push still updates
  // the angle.
  if (Transform* lRotating = rotatingTransform.Get()) {
    GameObject* lAnchor = aKey->TileAnchor();
    const Vector3 lTo = (lAnchor ? lAnchor->GetTransform().Position() : aKey->GetTransform().Position()) - lRotating->Position();
    if (lTo.x != 0 || lTo.y != 0) {
      const float lDegrees = std::atan2(-lTo.x, lTo.y) * 180.0f / 3.14159265f;
      lRotating->SetEulerAngles(Vector3(0, 0, lDegrees));
    }
  }
  const int lLength = GetTrackLength();
  const float lL = static_cast<float>(lLength);
  // The ring's cells as its tiles hold them (the grid lags behind while the ring turns).
  std::vector<Match3Tile*> lRing(static_cast<size_t>(lLength), nullptr);
  for (Match3Tile* lTile : TilesOnTrack())
    if (lTile && lTile->cellIndex >= 0 && lTile->cellIndex < lLength) lRing[static_cast<size_t>(lTile->cellIndex)] = lTile;
  int lBlocked = -1;
  for (int i = 0; i < lLength; ++i) {
    Match3Tile* lTile = lRing[static_cast<size_t>(i)];
    // One gap, fixed tile or popping tile stops the whole ring, as all cells turn together.
    // Resting tiles up to and including the blocker still take the target state.
    if (!lTile || !lTile->IsSlidable() || lTile->state == TileState::Destroying) {
      lBlocked = i;
      if (lTile && lTile->state == TileState::None) lTile->state = aTargetState;
      break;
    }
    if (lTile->state == TileState::None) lTile->state = aTargetState;
  }
  if (lBlocked >= 0) {
    const bool lBackward = aSlideDistance < 0;
    const int32_t lDirection = lBackward ? -1 : 1;
    if (previousSlideDirection != lDirection) playedCollisionAudio = false;
    previousSlideDirection = lDirection;
    // Half a cell before the blocker on the side the push comes from: blocker 3 gives 2.5 forward
    // and 3.5 backward.
    const float lAt = static_cast<float>(lBlocked) + (lBackward ? 0.5f : -0.5f);
    PushHighlight(lBackward, GetPositionOnTrack(lAt) + HalfCellOffset(), std::fabs(aSlideDistance));
    PlayCollisionSound();
    return;
  }
  // The turning tiles leave the grid where they stand; the next UpdateTrack puts each back in its new cell.
  TakeOffGrid(aKey);
  int lTakeGuard = TileCount();
  for (Match3Tile* t = aKey->nextTile.Get(); t && t != aKey && lTakeGuard-- > 0; t = t->nextTile.Get()) TakeOffGrid(t);
  auto lWrapPosition = [lL](float aValue) {
    // Rounding before wrapping turns 7.999999 into 8 and then 0 on a ring of 8; it also helps
    // UpdateTrack compare a finished key with its target exactly.
    float lValue = Utilities::RoundFloatToDecimal(aValue, kLerpDecimals);
    while (lValue >= lL) lValue -= lL;
    while (lValue < 0) lValue += lL;
    return lValue;
  };
  aKey->SetTrackLerpValue(lWrapPosition(aKey->TrackLerpValue() + aSlideDistance));
  const float lKeyPosition = aKey->TrackLerpValue();
  // The last half cell belongs to cell 0: on a ring of 8, position 7.6 is nearer to 0 than to 7.
  aKey->cellIndex = lKeyPosition + 0.5f >= lL ? 0 : GetCellIndexOnTrack(lKeyPosition);
  aKey->coords = GetPosition(aKey->cellIndex);
  Match3Tile* lPrevious = aKey;
  int lGuard = TileCount();
  // Followers are set from the tile before them, not advanced by the distance, so spacing stays
  // one cell and no rounding drift builds up: a key at 6.5 puts the next at 7.5 and the one after
  // at 0.5.
  for (Match3Tile* t = aKey->nextTile.Get(); t && t != aKey && lGuard-- > 0; t = t->nextTile.Get()) {
    float lPosition = lPrevious->TrackLerpValue() + 1;
    if (lPosition >= lL) lPosition -= lL;
    t->SetTrackLerpValue(lPosition);
    t->cellIndex = lPrevious->cellIndex + 1 >= lLength ? 0 : lPrevious->cellIndex + 1;
    t->coords = GetPosition(t->cellIndex);
    lPrevious = t;
  }
}

bool Carousel::StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) {
  if (!aTile || IndexOf(aTile) < 0) return false;
  // Copied first because the loop also changes the key's own state, after which a comparison with
  // it would miss the rest.
  const TileState lRemembered = aTile->state;
  aTile->SetReleasedTrackLerpValue(aTargetLerpValue);
  releasedTiles.emplace_back(aTile);
  for (Match3Tile* lTile : TilesOnTrack()) {
    if (!lTile || lTile->state != lRemembered) continue;
    lTile->state = aNewState;
    lTile->fallSpeed = 0;
  }
  playedCollisionAudio = false;
  previousSlideDirection = 0;
  return true;
}

// Blends the two cells around the value: on a ring of 8, 7.25 lies a quarter of the way from cell
// 7 to cell 0. Values outside 0 to 8 are clamped, not wrapped.
Vector3 Carousel::GetPositionOnTrack(float aLerpValue) const {
  const int lLength = GetTrackLength();
  if (lLength == 0) return {-500, -500, -500};
  const float lP = std::clamp(aLerpValue, 0.0f, static_cast<float>(lLength));
  const int i = std::max(static_cast<int>(std::floor(lP)), 0);
  const int j = std::min(static_cast<int>(std::ceil(lP)), lLength);
  return Vec::Lerp(grid->GetWorldPosition(GetPosition(Wrap(i))), grid->GetWorldPosition(GetPosition(Wrap(j))),
                   lP - static_cast<float>(i));
}

void Carousel::UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) {
  const float lDelta = Time::DeltaTime();
  const float lL = static_cast<float>(GetTrackLength());
  // Release trips: the ring turns the short way round from the key toward its target.
  const auto lKeys = releasedTiles;
  for (const auto& lHandle : lKeys) {
    Match3Tile* lKey = lHandle.Get();
    if (!lKey) continue;
    lKey->fallSpeed = std::clamp(lKey->fallSpeed + aAcceleration, 0.0f, aTerminalVelocity);
    // g is the backward distance to the target. On a ring of 8, from 7 to 1 it is 6, more than
    // half, so the ring turns forward by at most 2; from 1 to 7 it is 2 and the ring turns back.
    // The min calls stop the last step at the target.
    float g = lKey->TrackLerpValue() - lKey->ReleasedTrackLerpValue();
    if (g < 0) g += lL;
    const float lStep = lKey->fallSpeed * lDelta;
    if (g <= lL / 2)
      SlideTiles(lKey, -std::min(g, lStep), TileState::Released);
    else
      SlideTiles(lKey, std::min(lStep, lL - g), TileState::Released);
  }

  isCascading = false;
  const Vector3 lDefaultScale = tilePools->DefaultTileScale();
  for (Match3Tile* lTile : TilesOnTrack()) {
    if (!lTile) continue;
    TakeOffGrid(lTile);
    lTile->SetHighlight(false);
    if (GameObject* lAnchor = lTile->TileAnchor()) lAnchor->GetTransform().SetLocalScale(lDefaultScale);
    if (lTile->state == TileState::Destroying) isCascading = true;
    if (lTile->state == TileState::Falling) {
      isCascading = true;
      lTile->fallSpeed = std::min(lTile->fallSpeed + aAcceleration, aTerminalVelocity);
      // Negative progress is clamped to the centre below, which produces the staggered start;
      // reaching 1 ends the flight.
      const float lProgress = std::min(lTile->ReleasedTrackLerpValue() + lTile->fallSpeed * lDelta, 1.0f);
      lTile->SetReleasedTrackLerpValue(lProgress);
      lTile->GetTransform().SetPosition(
          Vec::Lerp(centerWorldPos, GetPositionOnTrack(lTile->TrackLerpValue()), std::clamp(lProgress, 0.0f, 1.0f)));
      if (lTile->ReleasedTrackLerpValue() >= 1) {
        lTile->SetReleasedTrackLerpValue(-1);
        lTile->state = TileState::None;
        lTile->fallSpeed = 0;
        aTilesToMatch.push_back(lTile);
      }
    }
    // A tile with a parent is left where that parent puts it. One that has just landed is at rest
    // by now and is set exactly on its cell.
    if (!lTile->GetTransform().GetParent() && lTile->state != TileState::Falling)
      lTile->GetTransform().SetPosition(GetPositionOnTrack(lTile->TrackLerpValue()));
  }
  // A second pass, since a turned tile's new cell may be one that a neighbour still held during
  // the first.
  for (Match3Tile* lTile : TilesOnTrack())
    if (lTile) grid->SetTileOnGrid(lTile, lTile->coords);

  for (size_t k = 0; k < releasedTiles.size();) {
    Match3Tile* lKey = releasedTiles[k].Get();
    if (lKey && lKey->TrackLerpValue() != lKey->ReleasedTrackLerpValue()) {
      ++k;
      continue;
    }
    if (lKey) {
      lKey->SetReleasedTrackLerpValue(-1);
      lKey->state = TileState::None;
      lKey->fallSpeed = 0;
      aTilesToMatch.push_back(lKey);
      // The ring turned as one, so the key's arrival ends the trip for the other Released tiles,
      // and each is offered for matching.
      for (Match3Tile* lTile : TilesOnTrack()) {
        if (!lTile || lTile == lKey || lTile->state != TileState::Released) continue;
        lTile->state = TileState::None;
        aTilesToMatch.push_back(lTile);
      }
    }
    releasedTiles.erase(releasedTiles.begin() + static_cast<long>(k));
  }
}

// Neighbours are looked up on the grid, not in the list, so cellIndex must be current and the
// neighbours in their cells. An empty neighbour cell leaves that link as it was.
void Carousel::Recouple(Match3Tile* aTile) {
  if (!aTile || aTile->track != this) return;
  const int c = aTile->cellIndex;
  if (Match3Tile* lBefore = RingTile(c - 1); lBefore && lBefore != aTile) aTile->CouplePrevious(lBefore);
  if (Match3Tile* lAfter = RingTile(c + 1); lAfter && lAfter != aTile) aTile->CoupleNext(lAfter);
}
