// The board's frame step: moving the tiles, finding groups among the tiles that came to rest, and the
// timed pops with their boosters and adjacent pops.
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioManager.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"

namespace {
constexpr const char* kMatchSequence = "Match3_Match";
constexpr const char* kMatchKey = "TileMatch";
constexpr size_t kGroupSize = 3;

bool Allowed(TileState aState, std::initializer_list<TileState> aStates) {
  return std::find(aStates.begin(), aStates.end(), aState) != aStates.end();
}
}  // namespace

// The order within the frame matters: tiles move first, landed ones are matched next, and the
// preview for a drag is rebuilt from the new positions. Clicks follow, and tiles that survived a
// pop are freed last.
void Match3GameBoard::UpdateTiles() {
  if (!grid || !matchContainerPool) return;
  // The previous frame's preview; lists committed by a release stay with their first tile.
  for (MatchList* lList : slidingMatches)
    if (lList->empty() || !lList->front()->myMatch) GiveBack(lList);
  slidingMatches.clear();

  cascadeTilesToMatch.clear();
  for (auto& lTrack : *tracks) lTrack->UpdateTrack(gravity * Time::DeltaTime(), terminalVelocity, cascadeTilesToMatch);

  if (!cascadeTilesToMatch.empty()) {
    // One list serves the whole loop, as each check empties it first. A pop takes the list over
    // and returns it itself, so a fresh one is needed afterwards.
    MatchList* m = TakeList();
    for (Match3Tile* t : cascadeTilesToMatch) {
      if (!t || t->state == TileState::Destroying) continue;
      // The carrier of a committed group has landed. Its frozen members go back to None, since the
      // check below accepts no other state, and the group is then searched anew on the board as it
      // now stands.
      if (MatchList* lCommitted = t->myMatch) {
        for (Match3Tile* lMember : *lCommitted)
          if (lMember) lMember->state = TileState::None;
        t->myMatch = nullptr;
        GiveBack(lCommitted);
      }
      if (OmnidirectionalMatchCheck(t, *m, {TileState::None})) {
        PopTileMatch(m);
        m = TakeList();
        // The swap is charged only if the landing made a group; the mark is dropped below either
        // way.
        if (t->removeSwapOnRelease)
          if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->AppendSwapCount(-1);
        PlayMatchSound();
      }
      t->removeSwapOnRelease = false;
    }
    GiveBack(m);
  }

  if (slidingTile) {
    PreviewMatches();
  } else {
    for (const auto* lBox : {&selectionBoxStart, &selectionBoxEnd})
      if (GameObject* lObject = lBox->Get()) lObject->GetTransform().SetPosition(Vector3(500, 500, 500));
  }

  if (Match3PublicInterface* lMatch3 = match3.Get()) {
    // Works on a copy, so OnClick cannot change the list being walked. The clear after the loop
    // drops whatever was added meanwhile, and also the clicks of a frame without a facade.
    const auto lClicked = clickedTiles;
    clickedTiles.clear();
    for (const auto& lHandle : lClicked)
      if (Match3Tile* lTile = lHandle.Get()) lTile->OnClick(*grid, *lMatch3);
  }
  clickedTiles.clear();

  // These are the tiles whose OnPop returned false. PopIndividualTile had uncoupled them and set
  // them to Destroying, which keeps them out of further groups until this point.
  for (const auto& lHandle : tilesWithModifiersToReset) {
    Match3Tile* lTile = lHandle.Get();
    if (!lTile) continue;
    lTile->state = TileState::None;
    // A tile off every track (an extra tile) has no chain to rejoin.
    if (lTile->track) lTile->track->Recouple(lTile);
  }
  tilesWithModifiersToReset.clear();
}

// Flood fill over touching tiles of the same id; the shape does not matter, so (2, 2), (3, 2) and
// (3, 3) make a group of three. aTile is placed first, and callers rely on that: the front tile
// receives the booster and carries a committed list. When the result is false the list may still
// hold one or two tiles.
bool Match3GameBoard::OmnidirectionalMatchCheck(Match3Tile* aTile, MatchList& aMatchData,
                                                std::initializer_list<TileState> aAllowedTileStates) {
  aMatchData.clear();
  if (!aTile || aTile->MyTileType() == TileType::Booster) return false;
  if (!Allowed(aTile->state, aAllowedTileStates) || !aTile->IsMatchable()) return false;
  aMatchData.push_back(aTile);
  const Vector2Int c = aTile->coords;
  if (c.y - 1 >= 0) OmnidirectionalMatchCheckRecursive({c.x, c.y - 1}, Direction::YNeg, aMatchData, aAllowedTileStates);
  if (c.x - 1 >= 0) OmnidirectionalMatchCheckRecursive({c.x - 1, c.y}, Direction::XPos, aMatchData, aAllowedTileStates);
  OmnidirectionalMatchCheckRecursive({c.x, c.y + 1}, Direction::YPos, aMatchData, aAllowedTileStates);
  OmnidirectionalMatchCheckRecursive({c.x + 1, c.y}, Direction::XNeg, aMatchData, aAllowedTileStates);
  return aMatchData.size() >= kGroupSize;
}

void Match3GameBoard::OmnidirectionalMatchCheckRecursive(const Vector2Int& v, Direction aIgnoreDirection,
                                                         MatchList& aMatchData,
                                                         std::initializer_list<TileState> aAllowedTileStates) {
  if (v.x < 0 || v.y < 0) return;
  // aIgnoreDirection names the way back: YNeg for a cell above the one it was entered from, and so on.
  bool lOpen = true;
  // The entered cell is asked whether its side toward the previous cell is open; a closed side
  // ends the search this way, though the cell may still be reached from another.
  switch (aIgnoreDirection) {
    case Direction::YNeg: lOpen = grid->CanMatchBottom(v); break;
    case Direction::XPos: lOpen = grid->CanMatchRight(v); break;
    case Direction::YPos: lOpen = grid->CanMatchTop(v); break;
    case Direction::XNeg: lOpen = grid->CanMatchLeft(v); break;
    default: break;
  }
  if (!lOpen) return;
  Match3Tile* lTile = grid->GetTileOnGrid(v);
  // The list doubles as the record of visited tiles. Without this test a 2 by 2 block would be
  // walked in circles without end.
  if (!lTile || std::find(aMatchData.begin(), aMatchData.end(), lTile) != aMatchData.end()) return;
  if (lTile->Id() != aMatchData.front()->Id() || !lTile->IsMatchable()) return;
  if (!Allowed(lTile->state, aAllowedTileStates)) return;
  aMatchData.push_back(lTile);
  if (aIgnoreDirection != Direction::YPos && v.y - 1 >= 0)
    OmnidirectionalMatchCheckRecursive({v.x, v.y - 1}, Direction::YNeg, aMatchData, aAllowedTileStates);
  if (aIgnoreDirection != Direction::XNeg && v.x - 1 >= 0)
    OmnidirectionalMatchCheckRecursive({v.x - 1, v.y}, Direction::XPos, aMatchData, aAllowedTileStates);
  if (aIgnoreDirection != Direction::YNeg)
    OmnidirectionalMatchCheckRecursive({v.x, v.y + 1}, Direction::YPos, aMatchData, aAllowedTileStates);
  if (aIgnoreDirection != Direction::XPos)
    OmnidirectionalMatchCheckRecursive({v.x + 1, v.y}, Direction::XNeg, aMatchData, aAllowedTileStates);
}

// Returns a booster id, or -1 for none. Larger groups reach later table entries, but never the
// last one. With a threshold of 4 and five entries, 4 tiles give index 0, 5 give 1 and 9 give
// min(5, 3) = 3. An entry that is not allowed steps down to the nearest allowed one below it.
int32_t Match3GameBoard::BoosterAward(int32_t aCountedTiles) const {
  if (!tileDataList || aCountedTiles < boosterTileThreshold) return -1;
  const auto& B = tileDataList->boosterTileData;
  const int32_t lLength = static_cast<int32_t>(B.size());
  int32_t i = std::min(aCountedTiles - boosterTileThreshold, lLength - 2);
  if (i < 0) return -1;
  // The first entry, and any index beyond the allowed list, is awarded without consulting that
  // list; an empty list therefore restricts nothing.
  if (i == 0 || i >= static_cast<int32_t>(allowedBoosters.size())) return B[static_cast<size_t>(i)]->id;
  while (i >= 0 && !allowedBoosters[static_cast<size_t>(i)]) --i;
  return i < 0 ? -1 : B[static_cast<size_t>(i)]->id;
}

// Takes over aMatch and gives it back at the end, so the caller must not use it afterwards.
void Match3GameBoard::PopTileMatch(MatchList* aMatch) {
  Match3PublicInterface* lMatch3 = match3.Get();
  if (lMatch3) lMatch3->AddVomitPoints();
  // Tiles under an active modifier that blocks boosters still pop but do not count toward the
  // award: five tiles with one such modifier count as four.
  int32_t n = static_cast<int32_t>(aMatch->size());
  for (const Match3Tile* lTile : *aMatch) {
    const Match3TileModifier* lModifier = lTile->Modifier();
    if (lModifier && lModifier->Active() && lModifier->tileModifierData && lModifier->tileModifierData->blockBoosterSpawn)
      --n;
  }
  adjacentTiles.clear();
  adjacentOrder.clear();
  const int32_t lBooster = BoosterAward(n);
  const MatchList lTiles = *aMatch;  // the pops below must not walk the list they may change
  for (size_t k = 0; k < lTiles.size(); ++k)
    StartPoppingTile(lTiles[k], k == 0 ? lBooster : -1, &adjacentTiles, nullptr);
  // In the order the records were made, so the neighbours hear of the pop in a fixed order.
  const std::vector<Match3Tile*> lOrder = adjacentOrder;
  for (Match3Tile* lTile : lOrder) {
    AdjacentPopData* lRecord = adjacentTiles[lTile];
    if (!lRecord) continue;
    // A member still at rest when its neighbour pops gets a record too. It is popping itself, so
    // it is not told, but its record must still go back to the pool.
    if (lMatch3 && std::find(lTiles.begin(), lTiles.end(), lTile) == lTiles.end())
      lTile->OnAdjacentPop(*grid, *lMatch3, lRecord);
    lRecord->Reset();
    adjacentPopDataPool->CheckIn(lRecord);
  }
  adjacentTiles.clear();
  adjacentOrder.clear();
  GiveBack(aMatch);
}

void Match3GameBoard::StartPoppingTile(Match3Tile* aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                                       std::function<void(Match3Tile*)> aOnTilePopped) {
  if (!aTile) return;
  StartRoutine(PopIndividualTile(aTile, aBoosterId, aAdjacentTiles, std::move(aOnTilePopped)));
}

// Pops one tile over several frames. The tile comes as a handle and is looked up again after each
// wait, because it may be gone by then. aAdjacentTiles is touched only before the first wait, so
// the caller's map need not outlive that step.
Routine Match3GameBoard::PopIndividualTile(Handle<Match3Tile> aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                                           std::function<void(Match3Tile*)> aOnTilePopped) {
  Match3Tile* lTile = aTile.Get();
  Match3PublicInterface* lMatch3 = match3.Get();
  if (!lTile || !lMatch3) co_return;
  ++poppingTiles;
  lTile->state = TileState::Destroying;
  lTile->DecouplePrevious();
  lTile->DecoupleNext();
  if (MatchList* lCommitted = lTile->myMatch) {
    // A tile that carried a committed group pops before it landed: the group's list goes back.
    lTile->myMatch = nullptr;
    slidingMatches.erase(std::remove(slidingMatches.begin(), slidingMatches.end(), lCommitted), slidingMatches.end());
    GiveBack(lCommitted);
  }
  const bool lPopped = lTile->OnPop(*grid, *lMatch3);
  if (!lPopped) {
    --poppingTiles;
    tilesWithModifiersToReset.emplace_back(lTile);
    // A tile that survives ends here, unless it is of the kind that still tells its neighbours.
    if (!lTile->PopsAdjacentWhenNotPopped()) co_return;
  }
  if (NoMatchDetection* lDetector = noMatchDetector.Get()) lDetector->AllowMatchDetection().RemoveLock(noMatchLock);
  if (aAdjacentTiles) {
    const Vector2Int c = lTile->coords;
    struct Side {
      Vector2Int cell;
      void (AdjacentPopData::*set)(bool);
      bool allowed;
    };
    // The flags are named from the neighbour's point of view: the tile above is hit on its bottom,
    // the one on the left on its right.
    const Side lSides[] = {{{c.x, c.y - 1}, &AdjacentPopData::SetBottom, c.y > 0},
                           {{c.x, c.y + 1}, &AdjacentPopData::SetTop, true},
                           {{c.x - 1, c.y}, &AdjacentPopData::SetRight, c.x > 0},
                           {{c.x + 1, c.y}, &AdjacentPopData::SetLeft, true}};
    for (const Side& lSide : lSides) {
      if (!lSide.allowed) continue;
      Match3Tile* lNeighbour = grid->GetTileOnGrid(lSide.cell);
      if (!lNeighbour || lNeighbour->state != TileState::None) continue;
      // One record per neighbour gathers the sides of several pops: a tile touching two popping
      // tiles hears once, with two flags set.
      AdjacentPopData*& lRecord = (*aAdjacentTiles)[lNeighbour];
      if (!lRecord) {
        lRecord = adjacentPopDataPool->CheckOut();
        lRecord->Reset();
        if (aAdjacentTiles == &adjacentTiles) adjacentOrder.push_back(lNeighbour);
      }
      (lRecord->*lSide.set)(true);
    }
  }
  if (!lPopped) co_return;
  // Progress is counted at the start of the pop, before the waits, so an objective can be met
  // while the tile is still on screen.
  lMatch3->SpawnLerperToGoal(lTile->Id(), lTile->GetTransform(), lTile->getTileColor());
  lMatch3->AppendObjectiveAmount(lTile->Id(), 1);
  if (aOnTilePopped) aOnTilePopped(lTile);
  co_await WaitForSeconds(lTile->PrePopTime());
  lTile = aTile.Get();
  if (!lTile) co_return;
  if (aBoosterId == -1) {
    lTile->OnHide();
    // Another tile may have taken the cell during the wait, so the cell is emptied only if it
    // still holds this tile.
    if (grid->GetTileOnGrid(lTile->coords) == lTile) grid->RemoveTileFromGrid(lTile->coords);
    if (lTile->track) lTile->track->RemoveTileFromTrack(lTile);
  } else if (Match3PublicInterface* lFacade = match3.Get()) {
    if (!lFacade->ReplaceTileWithBooster(aBoosterId, lTile->coords)) {
      // No booster came: the tile leaves like a plain pop.
      lTile->OnHide();
      if (grid->GetTileOnGrid(lTile->coords) == lTile) grid->RemoveTileFromGrid(lTile->coords);
      if (lTile->track) lTile->track->RemoveTileFromTrack(lTile);
    }
  }
  co_await WaitForSeconds(lTile->PostPopTime());
  lTile = aTile.Get();
  if (lTile) {
    lTile->OnHide();
    if (lTile->track) lTile->track->RemoveTileFromTrack(lTile);
    // A pooled tile must not keep pointing at its old track.
    lTile->track = nullptr;
    ReturnToPools(lTile);
  }
  --poppingTiles;
}

// Removes a tile at once: no waits, no OnPop and no word to its neighbours. A modifier on it goes
// as well and is counted separately from the tile.
void Match3GameBoard::InstantlyPopTile(Match3Tile* aTile) {
  Match3PublicInterface* lMatch3 = match3.Get();
  if (!aTile || !lMatch3) return;
  aTile->state = TileState::Destroying;
  aTile->DecouplePrevious();
  aTile->DecoupleNext();
  if (Match3TileModifier* lModifier = aTile->RemoveModifier()) {
    lModifier->OnHide();
    const auto& lData = lModifier->tileModifierData;
    const int32_t lGoal = lData ? lData->goalId : -1;
    // The modifier counts for its goal id if the level has that objective, otherwise for its own
    // id. With id 12 and goal 40, it counts as 40 where 40 is an objective and as 12 elsewhere.
    const int32_t lId = (lGoal == -1 || !lMatch3->ContainsObjective(lGoal)) ? (lData ? lData->id : 0) : lGoal;
    lMatch3->AppendObjectiveAmount(lId, 1);
    lMatch3->TriggerObjectiveCounter(lId);
    tilePools->ReturnTileModifier(lModifier);
  }
  aTile->OnHide();
  const Vector2Int lCell = aTile->coords;
  if (grid->GetTileOnGrid(lCell) == aTile) grid->RemoveTileFromGrid(lCell);
  if (aTile->track) aTile->track->RemoveTileFromTrack(aTile);
  aTile->track = nullptr;
  // The id, like the cell above, is read before the tile goes back to the pools, as its contents
  // are not to be relied on after that.
  const int32_t lId = aTile->Id();
  ReturnToPools(aTile);
  if (Match3TrackModifier* lTrackModifier = grid->GetTrackModifierOnGrid(lCell)) lTrackModifier->OnPop(*lMatch3);
  lMatch3->AppendObjectiveAmount(lId, 1);
  lMatch3->TriggerObjectiveCounter(lId);
}

void Match3GameBoard::CheckForMatch(Match3Tile* aTile) {
  if (!aTile || aTile->state != TileState::None || !matchContainerPool) return;
  MatchList* lList = TakeList();
  if (OmnidirectionalMatchCheck(aTile, *lList, {TileState::None})) {
    PopTileMatch(lList);
    PlayMatchSound();
  } else {
    GiveBack(lList);
  }
}

// Returns the records but leaves the map's entries in place, so the caller must not use the
// pointers in it again.
void Match3GameBoard::ReturnAdjacentTiles(AdjacentTiles& aAdjacentTiles) {
  for (auto& [lTile, lRecord] : aAdjacentTiles) {
    if (!lRecord) continue;
    lRecord->Reset();
    adjacentPopDataPool->CheckIn(lRecord);
  }
}

void Match3GameBoard::PlayMatchSound() {
  using Brassfern::Utilities::AudioManager;
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  const int lHash = AudioManager::HashKey(kMatchKey);
  // The key is locked after the first group's sound, so further groups popping under the same lock
  // stay silent instead of stacking the clip.
  if (std::find(lAudio->lockedKeys.begin(), lAudio->lockedKeys.end(), lHash) != lAudio->lockedKeys.end()) return;
  float lVolume = 1.0f;
  if (AudioClipPtr lClip = lAudio->cachedDatabase->GetClipInSequence(kMatchSequence, false, lVolume))
    lAudio->PlaySound(lClip, AudioManager::kSFXChannel, kMatchKey, lVolume);
  lAudio->FrameLockKey(kMatchKey);
}

// Finds the groups a release would commit now and fades their highlights. Each sliding tile is
// checked on its own, so a group with two sliding members is listed twice, each list with a
// different front tile.
void Match3GameBoard::PreviewMatches() {
  Match3Tile* lGrabbed = slidingTile.Get();
  Match3Track* lTrack = lGrabbed ? lGrabbed->track : nullptr;
  if (!lTrack) return;
  MatchList* h = TakeList();
  const Vector2 lTileSize = tileDataList ? tileDataList->tileSize : grid->GetCellSize();
  for (Match3Tile* t : lTrack->TilesOnTrack()) {
    if (!t || t->state != TileState::Sliding) continue;
    if (!OmnidirectionalMatchCheck(t, *h, {TileState::None, TileState::Sliding})) continue;
    Match3Tile* f = h->front();
    Match3Track* lFTrack = f->track ? f->track : lTrack;
    const float L = static_cast<float>(lFTrack->GetTrackLength());
    float b = f->TrackLerpValue();
    // On a track that is not a carousel, a tile beyond the last cell is already wrapping to the
    // first. The group counts only if the tile at index 0 is sliding too; otherwise the list is
    // emptied and reused.
    if (b > L - 1 && f->coords == lFTrack->GetPosition(0) && lFTrack->TrackClass() != TrackClassification::Carousel) {
      Match3Tile* lFirst = lFTrack->TileAt(0);
      if (!lFirst || lFirst->state != TileState::Sliding) {
        h->clear();
        continue;
      }
      if (SpriteRenderer* lHighlight = f->PotentialMatchHighlight())
        lHighlight->GetTransform().SetPosition(grid->GetWorldPosition(lFTrack->GetPosition(0)) +
                                               Vector3(lTileSize.x / 2, -lTileSize.y / 2, 0));
      // Distance past the last cell: length 6 and position 5.25 give 0.25.
      b -= L - 1;
    } else {
      b = std::fabs(b - static_cast<float>(Match3Track::GetCellIndexOnTrack(b)));
    }
    // Full at a cell, zero halfway between two: an offset of 0.1 gives 0.8, 0.25 gives 0.5 and 0.5
    // gives 0.
    const float lAlpha = std::fabs(1 - 2 * b);
    for (Match3Tile* lMember : *h) {
      lMember->SetHighlight(true);
      if (SpriteRenderer* lHighlight = lMember->PotentialMatchHighlight()) lHighlight->SetColor(Color(1, 1, 1, lAlpha));
    }
    slidingMatches.push_back(h);
    h = TakeList();
  }
  GiveBack(h);
  const float L = static_cast<float>(lTrack->GetTrackLength());
  if (GameObject* lStart = selectionBoxStart.Get())
    lStart->GetTransform().SetPosition(
        grid->GetWorldPosition(lTrack->GetPosition(Match3Track::GetCellIndexOnTrack(slidingTileInitialLerpValue))));
  if (GameObject* lEnd = selectionBoxEnd.Get()) {
    // More than half a cell past the last one, the tile belongs to the first cell, so the box goes
    // there instead of following the tile. With length 6, position 5.6 passes (6.1 > 6) and 5.4
    // does not.
    const bool lWrapped = lGrabbed->TrackLerpValue() + 0.5f > L && lGrabbed->cellIndex == 0 &&
                          lTrack->TrackClass() != TrackClassification::Carousel;
    lEnd->GetTransform().SetPosition(lWrapped ? grid->GetWorldPosition(lTrack->GetPosition(0))
                                              : lGrabbed->GetTransform().Position());
  }
}
