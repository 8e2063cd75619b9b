// The win's pay-out on the board: every swap left flies, one at a time, onto a free plain tile and
// turns it into a booster; then the boosters pop one by one, each explosion dropping coins.
#include <glm/geometric.hpp>

#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "match3/board/CurveManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/boosters/Match3RainbowTile.h"
#include "match3/play/detail/BoosterEffects.h"

using Brassfern::Utilities::AudioManager;

namespace {
// With counts running from 7 down to 1, the swaps at 6 and 3 leave no remainder and take booster
// index 1; the other five take index 0.
constexpr int32_t kEveryThirdSwap = 3;        // these swaps become the second booster kind
const Vector3 kRainbowCoinOffset{0.75f, -0.75f, -1};
constexpr float kFullTurn = 360.0f;
}  // namespace

// A swap is spent as soon as its lerper is started, before it is known whether a tile can be
// found. The in-flight count is what keeps the result false after the last swap has been spent.
bool BoosterController::ConvertSwapsToBoosters(int32_t aCurrentSwaps) {
  // The frame that fills the timer still returns false, and the next call acts: at 0.1 s a frame
  // and an interval of 0.2 s, two calls wait and the third converts.
  if (swapsToBoostersTimer < swapsToBoostersInterval) {
    swapsToBoostersTimer += Time::DeltaTime();
    return false;
  }
  // The timer is left as it is: the test repeats every frame until the last lerper has landed.
  if (aCurrentSwaps <= 0) return swapsToBoostersCount <= 0;
  swapsToBoostersTimer = 0;
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->AppendSwapCount(-1);
  // Raised before the routine starts, so the zero test above cannot pass while a lerper is still
  // waiting or flying.
  ++swapsToBoostersCount;
  StartRoutine(SpawnAndPositionSwapBoosterTile(aCurrentSwaps % kEveryThirdSwap == 0 ? 1 : 0));
  return false;
}

// The routine shows a lerper at the swap counter, waits, reserves a plain tile and flies to it.
// Each finished path has to lower swapsToBoostersCount once, or ConvertSwapsToBoosters would never
// return true.
Routine BoosterController::SpawnAndPositionSwapBoosterTile(int32_t aBoosterTileIndex) {
  SortingLayerWrangler* lLerper = swapsToBoostersPool ? swapsToBoostersPool->CheckOut() : nullptr;
  Handle<SortingLayerWrangler> lHandle(lLerper);
  Vector3 p = swapsMarker.Get() ? swapsMarker.Get()->Position() : GetTransform().Position();
  p.z = 0;
  if (lLerper) {
    lLerper->EnableAll();
    lLerper->GetTransform().SetPosition(p);
    // Clears the trail that the jump from the parking position would otherwise draw.
    lLerper->ClearAllTrailRenderers();
  }
  co_await WaitForSeconds(kSwapLerperWait);

  // Chosen after the wait, from the board as it stands now, since tiles may have changed in the
  // meantime.
  Match3Tile* lTarget = PickFreePlainTile(true);
  auto lPutBack = [this, lHandle] {
    if (SortingLayerWrangler* lBack = lHandle.Get()) {
      lBack->DisableAll();
      lBack->GetTransform().SetPosition(Pool<SortingLayerWrangler>::kParkingPosition);
      if (swapsToBoostersPool) swapsToBoostersPool->CheckIn(lBack);
    }
  };
  // The index test matters for short catalogues: index 1 needs at least two booster kinds.
  if (!lTarget || !tileDataList || static_cast<size_t>(aBoosterTileIndex) >= tileDataList->boosterTileData.size()) {
    // No free plain tile in the draws: that swap is spent without a booster.
    lPutBack();
    --swapsToBoostersCount;
    co_return;
  }
  play_detail::PlayBoosterSound("EndOfRound_LerperSpawn", false);
  // Reserves the tile for the length of the flight and cuts its links. If the landing gets no
  // booster, it sets the state back to None.
  lTarget->state = TileState::Destroying;
  lTarget->DecouplePrevious();
  lTarget->DecoupleNext();
  GameObject* lAnchor = lTarget->TileAnchor();
  const Vector3 lEnd = lAnchor ? lAnchor->GetTransform().Position() : lTarget->GetTransform().Position();
  const int32_t lBoosterId = tileDataList->boosterTileData[static_cast<size_t>(aBoosterTileIndex)]->id;
  Handle<BoosterController> lSelf(this);
  Handle<Match3Tile> lOld(lTarget);
  // Runs at landing, frames later, so the controller and the old tile are looked up again through
  // handles. The booster is spawned only now, which leaves no spare tile to return if the target
  // has gone.
  auto lLand = [lSelf, lOld, lBoosterId, lEnd, lPutBack] {
    BoosterController* lBoosters = lSelf.Get();
    if (!lBoosters) return;
    lPutBack();
    Match3Tile* lOldTile = lOld.Get();
    Match3Tile* lNew = lOldTile && lBoosters->tilePools ? lBoosters->tilePools->SpawnSpecificTile(lBoosterId, false) : nullptr;
    if (lNew) {
      // PlaceTile sends the old tile back to its pool, so the burst below uses the captured end
      // point instead of asking that tile for its position.
      lBoosters->PlaceTile(*lOldTile, *lNew, true);
      if (GameObject* lBurst = lBoosters->hitPieceFXPrefab.Get())
        GameObject::Instantiate(*lBurst, lEnd, glm::angleAxis(glm::radians(Random::Range(0.0f, kFullTurn)), Vector3(0, 0, 1)));
    } else if (lOldTile) {
      lOldTile->state = TileState::None;  // no booster came: the tile plays on as it was
    }
    if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
      float lVolume = 1;
      lAudio->PlaySound(lAudio->cachedDatabase->GetFirstClip("EndOfRound_LerperEndPop", lVolume), AudioManager::kSFXChannel,
                        "", lVolume);
    }
    --lBoosters->swapsToBoostersCount;
  };
  // Without a flight the landing runs at once, so the booster still appears and the count still
  // falls.
  if (!lLerper || !curveManager) {
    lLand();
    co_return;
  }
  const float d = glm::length(lEnd - p);
  curveManager->CreateNewCurve(&lLerper->GetGameObject(), p, lEnd);
  // Dividing by the distance turns world units per second into curve lengths per second: 6 units
  // give 30 / 6 = 5, a flight of about 0.2 s. A distance of zero takes the fixed value and avoids
  // the division.
  curveManager->SetTopSpeed(d > 0 ? kSwapLerperSpeed / d : 1000.0f);
  curveManager->SetEndDelegate(lLand);
  curveManager->LaunchCurve();
  lLerper->ClearAllTrailRenderers();
}

bool BoosterController::HandlePoppingBoosters() {
  // The pause reports true, so a caller that stops on false keeps calling until the board has been
  // looked at again.
  if (popTimer < kPopInterval) {
    popTimer += Time::DeltaTime();
    return true;
  }
  popTimer = 0;
  if (!grid) return false;
  allTilesOnGridTempList.clear();
  grid->GetAllTilesOnGrid(allTilesOnGridTempList);
  bool lRemaining = false;
  Match3Tile* lTaken = nullptr;
  // A booster that is busy counts as remaining but is passed over in favour of the first resting
  // one. If every one found is busy, nothing pops this time and the result is still true.
  for (Match3Tile* lTile : allTilesOnGridTempList) {
    if (!lTile || lTile->MyTileType() != TileType::Booster || lTile->ContainsActiveModifier()) continue;
    lRemaining = true;
    if (lTile->state == TileState::None) {
      lTaken = lTile;
      break;
    }
  }
  allTilesOnGridTempList.clear();
  Match3PublicInterface* lMatch3 = match3.Get();
  if (lTaken && lMatch3) {
    if (lTaken->Id() == RainbowId() && tileDataList && !tileDataList->primaryTileData.empty()) {
      const auto& lColours = tileDataList->primaryTileData;
      // The integer form of Random::Range has to exclude its upper bound, or the index could run
      // one past the list.
      const int32_t lColour = lColours[static_cast<size_t>(Random::Range(0, static_cast<int>(lColours.size())))]->id;
      // Read before the pop, which may move or recycle the tile.
      const Vector3 lAt = lTaken->GetTransform().Position();
      if (auto* lRainbow = dynamic_cast<Match3RainbowTile*>(lTaken)) lRainbow->ForcePopId(lColour, *grid, *lMatch3);
      Log::Info("Rainbow pop");
      if (GameObject* lCoin = coinFXPrefab.Get()) GameObject::Instantiate(*lCoin, lAt + kRainbowCoinOffset, Quaternion(1, 0, 0, 0));
      // AddBoosterLerper counts the coins it drops in Coin mode; the rainbow's own coin is counted
      // here.
      if (PersistentGameData* lData = PersistentGameData::Instance()) lData->gameStats.coinsCollected += 1;
    } else {
      lMatch3->StartPoppingTile(lTaken, -1, nullptr, nullptr);
    }
  }
  // Still true on the call that pops the last booster; false needs a later look that finds none.
  return lRemaining;
}
