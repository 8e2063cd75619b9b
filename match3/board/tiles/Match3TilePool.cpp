/*
 * Keeps one pool per tile id and per modifier id and hands out items by id or, for tiles, at
 * random. allTileIds is split by allowedTilesIndex: entries before it take part in the random
 * draw, entries from it on do not, and repeating an id raises its share. Pools have to be created
 * before spawning, since an id without one yields null. Spawning resets a tile's play state, and
 * returning it strips its modifier, chain links and visuals back to a neutral condition.
 */
#include "match3/board/tiles/Match3TilePool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

Match3TilePool::Match3TilePool(const Vector3& aDefaultTileScale, Match3PublicInterface* aMatch3)
    : defaultTileScale(aDefaultTileScale), match3(aMatch3) {}

namespace {
// True when the pool made the item and has it handed out. The pools themselves count a second
// check-in of a free item twice, so a return must never reach them for an item already back.
template <typename T>
bool IsCheckedOut(const Pool<T>& aPool, const T* aItem) {
  const auto& lItems = aPool.Items();
  // Handed-out items sit from index Available() on: with 5 items and 2 available, indices 2, 3 and
  // 4 are searched.
  for (size_t i = static_cast<size_t>(std::max(aPool.Available(), 0)); i < lItems.size(); ++i)
    if (lItems[i].Get() == aItem) return true;
  return false;
}
}  // namespace

int Match3TilePool::FirstIndexOf(int32_t aId) const {
  auto lIt = std::find(allTileIds.begin(), allTileIds.end(), aId);
  return lIt == allTileIds.end() ? -1 : static_cast<int>(lIt - allTileIds.begin());
}

bool Match3TilePool::CreateTilePool(const std::shared_ptr<const TileData>& aTileData, int aInitialSize, bool aAllowed) {
  if (!aTileData || FirstIndexOf(aTileData->id) >= 0) return false;
  GameObject* lTemplate = aTileData->Template();
  if (!lTemplate || !lTemplate->GetComponent<Match3Tile>()) return false;
  // The callback captures this, so the Match3TilePool must stay at the same address for as long as
  // its pools can make tiles.
  tilePools[aTileData->id] = std::make_unique<Pool<Match3Tile>>(
      *lTemplate, std::max(aInitialSize, 1), [this](Match3Tile* aTile) { OnNewTileSpawn(aTile); });
  if (aAllowed) {
    // Inserting at the front moves the boundary by one: ids 5 | 9 with index 1 become 7, 5 | 9
    // with index 2 after allowing 7.
    allTileIds.insert(allTileIds.begin(), aTileData->id);
    ++allowedTilesIndex;
  } else {
    allTileIds.push_back(aTileData->id);
  }
  return true;
}

bool Match3TilePool::CreateModifierPool(const std::shared_ptr<const TileModifierData>& aModifierData, int aInitialSize) {
  if (!aModifierData || modifierPools.count(aModifierData->id)) return false;
  GameObject* lTemplate = aModifierData->Template();
  if (!lTemplate || !lTemplate->GetComponent<Match3TileModifier>()) return false;
  modifierPools[aModifierData->id] = std::make_unique<Pool<Match3TileModifier>>(
      *lTemplate, std::max(aInitialSize, 1), [this](Match3TileModifier* aModifier) { OnNewModifierSpawn(aModifier); });
  return true;
}

bool Match3TilePool::SetTileAllowed(int32_t aId, bool aAllowed) {
  const int lFirst = FirstIndexOf(aId);
  if (lFirst < 0) return false;
  const auto lRemoved = std::erase(allTileIds, aId);
  const int32_t lCount = static_cast<int32_t>(lRemoved);
  // All entries of an id lie on the same side of the boundary, so the first one's position speaks
  // for the rest. The weight survives the move: an id with 3 entries gets 3 on the other side.
  if (lFirst < allowedTilesIndex) allowedTilesIndex -= lCount;
  if (aAllowed) {
    allTileIds.insert(allTileIds.begin(), lRemoved, aId);
    allowedTilesIndex += lCount;
  } else {
    allTileIds.insert(allTileIds.end(), lRemoved, aId);
  }
  return true;
}

bool Match3TilePool::SetTileWeight(int32_t aId, int32_t aWeight) {
  const int lFirst = FirstIndexOf(aId);
  if (lFirst < 0) return false;
  // A weight of 0 or less still gives one entry, so this method cannot take an id out of the draw;
  // SetTileAllowed does that.
  const int32_t lShares = std::max(1, aWeight);
  if (lFirst >= allowedTilesIndex) {
    allTileIds.insert(allTileIds.end(), static_cast<size_t>(lShares), aId);
    return true;
  }
  // The old entries go before the new ones come in: raising an id from 2 entries to 5 moves the
  // boundary by -2 + 5 = 3.
  allowedTilesIndex -= static_cast<int32_t>(std::erase(allTileIds, aId));
  allTileIds.insert(allTileIds.begin(), static_cast<size_t>(lShares), aId);
  allowedTilesIndex += lShares;
  return true;
}

Match3Tile* Match3TilePool::SpawnSpecificTile(int32_t aId, bool aAllowedOnly) {
  // Without this flag, an id outside the random draw can still be spawned as long as it has a
  // pool.
  if (aAllowedOnly) {
    const int lFirst = FirstIndexOf(aId);
    if (lFirst < 0 || lFirst >= allowedTilesIndex) return nullptr;
  }
  auto lPool = tilePools.find(aId);
  if (lPool == tilePools.end()) {
    Log::Error(fmt::format("Match3TilePool.SpawnSpecificTile: no pool for tile id {}", aId));
    return nullptr;
  }
  Match3Tile* lTile = lPool->second->CheckOut();
  if (!lTile) return nullptr;
  // OnShow runs before the resets below, so they override whatever a tile kind's OnShow puts in
  // those fields.
  lTile->OnShow();
  lTile->myMatch = nullptr;
  lTile->state = TileState::None;
  lTile->fallSpeed = 0;
  if (SpriteRenderer* lHighlight = lTile->PotentialMatchHighlight())
    if (GameObject* lAnchor = lTile->TileAnchor()) lHighlight->GetTransform().SetPosition(lAnchor->GetTransform().Position());
  lTile->reportPop = false;
  lTile->acceptsInput = true;
  return lTile;
}

Match3Tile* Match3TilePool::SpawnRandomTile(bool aAllowedOnly) {
  // With no allowed id there is nothing to draw: answer none and take nothing out of any pool.
  if (allowedTilesIndex <= 0) return nullptr;
  // Weights act through repeated entries: with 7, 7, 5 allowed, id 7 holds two of the three slots.
  const int lIndex = Random::Range(0, allowedTilesIndex);
  return SpawnSpecificTile(allTileIds[static_cast<size_t>(lIndex)], aAllowedOnly);
}

bool Match3TilePool::ReturnTile(Match3Tile* aTile) {
  if (!aTile) return false;
  // Looked up by GetRealId because Id can differ from it: a fountain's Id is the colour it shows
  // and could lead to another kind's pool.
  auto lPool = tilePools.find(aTile->GetRealId());
  // A tile of another pool, or one already returned, is refused here before any of its state is
  // touched.
  if (lPool == tilePools.end() || !IsCheckedOut(*lPool->second, aTile) || !lPool->second->CheckIn(aTile))
    return false;
  ReturnTileModifier(aTile->RemoveModifier());
  aTile->OnHide();
  aTile->EnableStandardSprite();
  aTile->SetHighlight(false);
  if (GameObject* lAnchor = aTile->TileAnchor()) lAnchor->GetTransform().SetLocalScale(defaultTileScale);
  // Its neighbours let go of it too, so no chain keeps a link to a tile in the pool.
  aTile->DecouplePrevious();
  aTile->DecoupleNext();
  aTile->removeSwapOnRelease = false;
  aTile->isTutorialOverridingSlidable = false;
  return true;
}

Match3TileModifier* Match3TilePool::SpawnTileModifier(int32_t aId) {
  auto lPool = modifierPools.find(aId);
  if (lPool == modifierPools.end()) {
    Log::Error(fmt::format("Match3TilePool.SpawnTileModifier: no pool for modifier id {}", aId));
    return nullptr;
  }
  Match3TileModifier* lModifier = lPool->second->CheckOut();
  if (!lModifier) return nullptr;
  lModifier->OnShow();
  lModifier->GetTransform().SetLocalScale(Vector3(1, 1, 1));
  return lModifier;
}

bool Match3TilePool::ReturnTileModifier(Match3TileModifier* aModifier) {
  if (!aModifier) return false;
  auto lPool = modifierPools.find(aModifier->Id());
  if (lPool == modifierPools.end() || !IsCheckedOut(*lPool->second, aModifier) ||
      !lPool->second->CheckIn(aModifier))
    return false;
  aModifier->OnHide();
  aModifier->ResetData();
  // RemoveModifier clears the tile's link and calls OnUnattach itself. When the call comes from
  // ReturnTile, the tile has already let go, so the else branch runs and OnUnattach is called a
  // second time; it must tolerate that.
  if (Match3Tile* lParent = aModifier->ParentTile(); lParent && lParent->Modifier() == aModifier)
    lParent->RemoveModifier();
  else
    aModifier->OnUnattach();
  aModifier->GetTransform().SetLocalScale(Vector3(1, 1, 1));
  return true;
}

// Leaves a new tile hidden and at the default scale, as ReturnTile does, until SpawnSpecificTile
// shows it.
void Match3TilePool::OnNewTileSpawn(Match3Tile* aTile) {
  aTile->OnTileSpawn(match3.Get());
  aTile->OnHide();
  aTile->SetHighlight(false);
  if (GameObject* lAnchor = aTile->TileAnchor()) lAnchor->GetTransform().SetLocalScale(defaultTileScale);
}

void Match3TilePool::OnNewModifierSpawn(Match3TileModifier* aModifier) { aModifier->OnHide(); }

// Answers 0 both for an unknown id and for a pool with nothing free.
int Match3TilePool::FreeTiles(int32_t aId) const {
  const auto lIt = tilePools.find(aId);
  return lIt == tilePools.end() ? 0 : lIt->second->Available();
}

int Match3TilePool::MadeTiles() const {
  int lCount = 0;
  // Items() holds free and handed-out tiles alike, so both are counted.
  for (const auto& [lId, lPool] : tilePools) lCount += static_cast<int>(lPool->Items().size());
  return lCount;
}
