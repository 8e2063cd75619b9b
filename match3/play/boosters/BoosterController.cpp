/*
 * Turns explosion points into rainbow tiles and exchanges board tiles for boosters. Points arrive
 * with the booster lerpers, Upkeep lets the shown fill climb after them, and a full meter starts a
 * routine that flies a rainbow tile onto a plain one. The exchanges go through PlaceTile, which
 * swaps two tiles in both the grid and the track list. Flights finish in callbacks that look their
 * objects up through handles, because frames pass in between. Initialize has to come first, as it
 * supplies the grid, the curve manager and the lerper pools.
 */
#include "match3/play/boosters/BoosterController.h"

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"

#include <glm/geometric.hpp>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "match3/board/CurveManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/TargetPick.h"
#include "match3/board/tracks/Match3Track.h"
#include "match3/board/tracks/TrackTileList.h"
#include "match3/play/boosters/Match3RainbowTile.h"
#include "match3/play/detail/BoosterEffects.h"

using Brassfern::Utilities::AudioManager;

namespace {
constexpr const char* kMeterTextTable = "Match3Level.xml";
constexpr const char* kMeterTextId = "MATCH3_RAINBOW_METER";

// Given to the pools as the set-up for their lerpers: hidden and parked until one is checked out.
void InitializeNewBoosterLerper(SortingLayerWrangler* aLerper) {
  aLerper->DisableAll();
  aLerper->GetTransform().SetPosition(Pool<SortingLayerWrangler>::kParkingPosition);
}

// A missing template gives a null pool, which the code that checks lerpers out tests for before
// falling back to acting without a flight.
std::shared_ptr<Pool<SortingLayerWrangler>> MakePool(const Handle<GameObject>& aTemplate, int aCount) {
  GameObject* lTemplate = aTemplate.Get();
  if (!lTemplate) return nullptr;
  return std::make_shared<Pool<SortingLayerWrangler>>(*lTemplate, aCount, &InitializeNewBoosterLerper);
}

Quaternion RandomViewTurn() { return glm::angleAxis(glm::radians(Random::Range(0.0f, 360.0f)), Vector3(0, 0, 1)); }
}  // namespace

// Clears only the shown fill; the explosion points, timers and in-flight counts are left to
// ResetValues.
void BoosterController::Initialize(Match3PublicInterface* aMatch3, std::shared_ptr<TileDataList> aTileDataList,
                                   Match3TilePool* aTilePools, Match3Grid* aGrid, CurveManager* aCurveManager) {
  match3 = aMatch3;
  tileDataList = std::move(aTileDataList);
  tilePools = aTilePools;
  grid = aGrid;
  curveManager = aCurveManager;
  SetFill(0);
  allTilesOnGridTempList.clear();
  boosterLerperPool = MakePool(boosterLerperPrefab, kBoosterLerpers);
  rainbowLerperPool = MakePool(rainbowLerperPrefab, kRainbowLerpers);
  swapsToBoostersPool = MakePool(swapsToBoostersLerperPrefab, kSwapLerpers);
}

void BoosterController::ResetValues() {
  explosionPoints = 0;
  SetFill(0);
  // Explosions feed the meter again, whichever mode the previous level ended in.
  boosterSpawn = BoosterSpawn::Lerper;
  spawningRainbowTile = 0;
  spawningBoosterLerper = 0;
  swapsToBoostersTimer = 0;
  swapsToBoostersCount = 0;
  popTimer = 0;
}

// Stores the raw fill, which Upkeep continues from; the clamp below affects only the text.
void BoosterController::SetFill(float aFill) {
  fillAmount = aFill;
  if (Image* lMeter = rainbowMeter.Get()) lMeter->SetFillAmount(aFill);
  if (Text* lText = rainbowMeterText.Get()) {
    // Adding 0.5 before the cut rounds to the nearest per cent: 0.126 gives 12.6 + 0.5 = 13.1 and
    // reads 13%.
    const int lPercent = static_cast<int>(std::clamp(aFill, 0.0f, 1.0f) * 100.0f + 0.5f);
    // The caption in the player's language, read again only when the language changes.
    const LocalizationManager* lLocalization = LocalizationManager::Instance();
    const std::string lLanguage = lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string("en");
    if (meterCaption.empty() || meterCaptionLanguage != lLanguage) {
      const TranslationContainer lTexts(kMeterTextTable, lLanguage);
      meterCaption = lTexts.Contains(kMeterTextId) ? lTexts.Item(kMeterTextId) : std::string("Rainbow meter");
      meterCaptionLanguage = lLanguage;
    }
    const std::string lReading = meterCaption + " " + std::to_string(lPercent) + "%";
    // Upkeep comes through here every frame, so the label is written only when its reading
    // changes.
    if (lText->GetText() != lReading) lText->SetText(lReading);
  }
}

// The order of the catalogue matters: a kind added behind the rainbow would become what the meter
// spawns, and WinConversion.cpp takes its swap boosters from indices 0 and 1.
int32_t BoosterController::RainbowId() const {
  if (!tileDataList || tileDataList->boosterTileData.empty()) return 0;
  return tileDataList->boosterTileData.back()->id;
}

// The fill climbs one unit a second however many points are waiting, so an empty meter needs about
// a second to fill, and one call releases at most one rainbow tile.
void BoosterController::Upkeep() {
  float lFill = fillAmount + Time::DeltaTime();
  // The release comes before the clamp: a meter one frame's climb short of full still releases.
  if (lFill >= 1) {
    // Fill and points both lose one unit and keep the rest: a fill of 0.99 with 1.2 points and a
    // 0.02 s frame leaves 0.01 and 0.2.
    lFill -= 1;
    explosionPoints -= 1;
    StartRoutine(SpawnAndPositionRainbowTile());
    if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StopNoMatchDetection();
  }
  // An early release can take the points just below zero, and the fill follows: 0.99 in both with
  // a 0.02 s frame ends at -0.01 in both, which reads 0% and is made up by the next points.
  if (lFill > explosionPoints) lFill = explosionPoints;
  SetFill(lFill);
}

// 25 points add 0.25 of a meter and a negative amount adds nothing. The shown fill moves only with
// later Upkeep calls.
void BoosterController::AddExplosionPoints(int32_t aExplosionPoints) {
  explosionPoints += static_cast<float>(std::max(aExplosionPoints, 0)) * kPointsPerMeter;
}

// Swap lerpers are not part of this test; ConvertSwapsToBoosters waits for those itself.
bool BoosterController::IsStagnant() const {
  return spawningBoosterLerper <= 0 && spawningRainbowTile <= 0 && explosionPoints <= fillAmount;
}

// What an explosion yields depends on boosterSpawn: nothing, a coin counted at once, or a lerper
// whose points count only when it reaches the meter.
void BoosterController::AddBoosterLerper(const Vector3& aStartPos, int32_t aExplosionPoints) {
  switch (boosterSpawn) {
    case BoosterSpawn::Nothing: return;
    case BoosterSpawn::Coin:
      if (GameObject* lCoin = coinFXPrefab.Get()) GameObject::Instantiate(*lCoin, aStartPos, Quaternion(1, 0, 0, 0));
      if (PersistentGameData* lData = PersistentGameData::Instance()) lData->gameStats.coinsCollected += 1;
      return;
    case BoosterSpawn::Lerper: break;
  }
  SortingLayerWrangler* lLerper = boosterLerperPool ? boosterLerperPool->CheckOut() : nullptr;
  if (!lLerper || !curveManager) {
    // Without a lerper to fly, the points arrive at once.
    AddExplosionPoints(aExplosionPoints);
    return;
  }
  // Stays raised until the landing callback lowers it, so IsStagnant is false while points are
  // still on their way.
  ++spawningBoosterLerper;
  lLerper->EnableAll();
  lLerper->SetSpriteColors(Color(1, 1, 1, 1));
  const Vector3 lSpawner = rainbowTileSpawner.Get() ? rainbowTileSpawner.Get()->Position() : Vector3(0, 0, 0);
  curveManager->CreateNewCurve(&lLerper->GetGameObject(), aStartPos, Vector3(lSpawner.x, lSpawner.y, 0));
  // A tangent point straight above the start makes the lerper rise before it bends towards the
  // meter.
  curveManager->SetTangent(aStartPos + Vector3(0, kBoosterLerperRise, 0));
  Handle<BoosterController> lSelf(this);
  Handle<SortingLayerWrangler> lHandle(lLerper);
  curveManager->SetEndDelegate([lSelf, lHandle, aExplosionPoints] {
    BoosterController* lBoosters = lSelf.Get();
    if (!lBoosters) return;
    lBoosters->AddExplosionPoints(aExplosionPoints);
    if (SortingLayerWrangler* lArrived = lHandle.Get()) {
      lArrived->DisableAll();
      lBoosters->boosterLerperPool->CheckIn(lArrived);
    }
    --lBoosters->spawningBoosterLerper;
  });
  curveManager->LaunchCurve();
  lLerper->ClearAllTrailRenderers();
}

// A rainbow learns of each lerper's arrival through IncrementTilesReached, called at landing or,
// when nothing can fly, at once. A path that skipped the call would leave its tally short.
void BoosterController::AddRainbowLerper(const Vector3& aStartPos, const Vector3& aEndPos,
                                         Match3RainbowTile* aRainbowTile) {
  Handle<Match3RainbowTile> lRainbow(aRainbowTile);
  SortingLayerWrangler* lLerper = rainbowLerperPool ? rainbowLerperPool->CheckOut() : nullptr;
  if (!lLerper || !curveManager) {
    if (aRainbowTile) aRainbowTile->IncrementTilesReached();
    return;
  }
  lLerper->EnableAll();
  if (!rainbowColorOptions.empty()) {
    // Successive lerpers walk through the colours: with six options the seventh gets the first
    // again. The remainder taken on reading keeps the index valid if the list has been shortened
    // since.
    lLerper->SetAllColors(rainbowColorOptions[currentRainbowColorOption % rainbowColorOptions.size()]);
    currentRainbowColorOption = (currentRainbowColorOption + 1) % rainbowColorOptions.size();
  }
  lLerper->StartAllParticles();
  const float lDistance = glm::length(aEndPos - aStartPos);
  curveManager->CreateNewCurve(&lLerper->GetGameObject(), aStartPos, aEndPos);
  // World speed over distance, as for the other straight flights: 3 units give 15 / 3 = 5 curve
  // lengths per second.
  curveManager->SetTopSpeed(lDistance > 0 ? kRainbowLerperSpeed / lDistance : 1000.0f);
  Handle<BoosterController> lSelf(this);
  Handle<SortingLayerWrangler> lHandle(lLerper);
  curveManager->SetEndDelegate([lSelf, lHandle, lRainbow, aEndPos] {
    BoosterController* lBoosters = lSelf.Get();
    if (!lBoosters) return;
    if (SortingLayerWrangler* lArrived = lHandle.Get()) {
      lArrived->DisableAll();
      lBoosters->rainbowLerperPool->CheckIn(lArrived);
    }
    if (GameObject* lBurst = lBoosters->hitPieceRainbowFXPrefab.Get()) GameObject::Instantiate(*lBurst, aEndPos, RandomViewTurn());
    if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
      float lVolume = 1;
      lAudio->PlaySound(lAudio->cachedDatabase->GetFirstClip("RainbowLerperPop", lVolume), AudioManager::kSFXChannel, "",
                        lVolume);
    }
    // The tile is looked up by the landing position, so the flag goes to whichever tile occupies
    // that cell now.
    if (lBoosters->grid)
      if (Match3Tile* lTile = lBoosters->grid->GetTileOnGrid(lBoosters->grid->GetCoordinatesOnGrid(aEndPos)))
        if (Animator* lAnimator = lTile->MyAnimator()) lAnimator->SetBool("Rainbow", true);
    if (Match3RainbowTile* lTile = lRainbow.Get()) lTile->IncrementTilesReached();
  });
  curveManager->LaunchCurve();
  play_detail::PlayBoosterSound("Match3_RainbowTrail", false);
  lLerper->ClearAllTrailRenderers();
}

// Makes a limited number of random draws, so null can come back although a free plain tile exists;
// callers have to handle that. The shared list is emptied afterwards so that it holds no pointers
// to tiles that later go back to their pools.
Match3Tile* BoosterController::PickFreePlainTile(bool aFirstWins) {
  if (!grid) return nullptr;
  allTilesOnGridTempList.clear();
  grid->GetAllTilesOnGrid(allTilesOnGridTempList);
  Match3Tile* lPick = board_detail::PickPlainTile(allTilesOnGridTempList, kTargetDraws, aFirstWins);
  allTilesOnGridTempList.clear();
  return lPick;
}

// Spawns a rainbow tile beside the meter, waits, searches for a target and flies there. Giving up
// and landing both have to lower spawningRainbowTile once, because IsStagnant waits for zero.
Routine BoosterController::SpawnAndPositionRainbowTile() {
  ++spawningRainbowTile;
  Match3Tile* lSpawned = tilePools && tileDataList ? tilePools->SpawnSpecificTile(RainbowId(), false) : nullptr;
  if (!lSpawned || !grid || !curveManager) {
    Log::Error("BoosterController.SpawnAndPositionRainbowTile: no rainbow tile could be made");
    --spawningRainbowTile;
    co_return;
  }
  Handle<Match3Tile> lRainbow(lSpawned);
  lSpawned->SetSortingLayer(kLerpersLayer);
  play_detail::PlayBoosterSound("Match3_RainbowSpawn", false);
  const Camera* lCamera = Camera::Main();
  // Works out as the camera size over 5, so the tile keeps its apparent size when the view is
  // zoomed: size 7 gives 1 + 2 / 5 = 1.4. Without a camera the scale is 1.
  const float lScale = 1 + ((lCamera ? lCamera->orthographicSize : 5.0f) - 5) / 5;
  const Vector3 lSpawner = rainbowTileSpawner.Get() ? rainbowTileSpawner.Get()->Position() : Vector3(0, 0, 0);
  const Vector3 p(lSpawner.x - 0.5f * tileDataList->tileSize.x, lSpawner.y + 0.5f * tileDataList->tileSize.y, 0);
  lSpawned->GetTransform().SetPosition(p);
  if (GameObject* lAnchor = lSpawned->TileAnchor()) lAnchor->GetTransform().SetLocalScale(tileDataList->defaultTileScale * lScale);

  co_await WaitForSeconds(kRainbowWait);
  Match3Tile* lTarget = nullptr;
  // Forty searches have 39 pauses between them, so a fruitless hunt lasts about 19.5 s after the
  // first second.
  for (int lSearch = 0;; ++lSearch) {
    lTarget = PickFreePlainTile(false);
    if (lTarget) break;
    if (lSearch + 1 >= kMaxTargetSearches) break;
    co_await WaitForSeconds(kSearchRetry);
  }
  // The waits above span many frames, so the spawned tile is looked up afresh instead of through
  // the earlier pointer.
  Match3Tile* lTile = lRainbow.Get();
  if (!lTarget || !lTile) {
    // A board with no free plain tile for this long has to be able to rest and be shuffled.
    Log::Warning("BoosterController: the rainbow tile found no free plain tile and was given up");
    if (lTile && tilePools) tilePools->ReturnTile(lTile);
    --spawningRainbowTile;
    co_return;
  }
  // Reserves the target before take-off and unlinks it from its neighbours, while the tile itself
  // stays in its cell until the rainbow lands.
  lTarget->state = TileState::Destroying;
  lTarget->DecouplePrevious();
  lTarget->DecoupleNext();
  const Vector3 lEnd = lTarget->GetTransform().Position();
  const float d = glm::length(lEnd - p);
  curveManager->CreateNewCurve(&lTile->GetGameObject(), p, lEnd);
  curveManager->SetTopSpeed(d > 0 ? kRainbowSpeed / d : 1000.0f);
  Handle<BoosterController> lSelf(this);
  Handle<Match3Tile> lOld(lTarget);
  curveManager->SetEndDelegate([lSelf, lOld, lRainbow] {
    BoosterController* lBoosters = lSelf.Get();
    if (!lBoosters) return;
    Match3Tile* lNew = lRainbow.Get();
    Match3Tile* lOldTile = lOld.Get();
    // The target may have been hidden or destroyed during the flight. The rainbow then goes back
    // to its pool instead of taking over a cell that may have changed.
    if (lNew && lOldTile && lOldTile->Visible())
      lBoosters->PlaceTile(*lOldTile, *lNew, true);
    else if (lNew && lBoosters->tilePools)
      lBoosters->tilePools->ReturnTile(lNew);
    --lBoosters->spawningRainbowTile;
  });
  curveManager->LaunchCurve();
  play_detail::PlayBoosterSound("Match3_RainbowMove", false);
  // The scaling gets the flight's own duration, so both end together: 8 units at 20 a second take
  // 0.4 s.
  StartRoutine(RainbowTileScaleLerp(lRainbow, d / kRainbowSpeed));
}

// Doubles the tile's scale over the first 30% of the time, then brings it to the board's default
// over the other 70%: a flight of 0.4 s splits into 0.12 s and 0.28 s. A total of zero skips both
// loops, so neither divides by zero.
Routine BoosterController::RainbowTileScaleLerp(Handle<Match3Tile> aRainbowTile, float aTotalTime) {
  Match3Tile* lTile = aRainbowTile.Get();
  GameObject* lAnchor = lTile ? lTile->TileAnchor() : nullptr;
  if (!lAnchor || !tileDataList) co_return;
  Handle<GameObject> lAnchorHandle(lAnchor);
  const Vector3 S0 = lAnchor->GetTransform().LocalScale();
  const Vector3 lEnd = tileDataList->defaultTileScale;
  const float lFirst = 0.3f * aTotalTime;
  const float lSecond = 0.7f * aTotalTime;
  float t = 0;
  while (t < lFirst) {
    // Capping the time at the phase's end makes the last step land exactly on the target scale,
    // even after a long frame.
    t = std::min(t + Time::DeltaTime(), lFirst);
    if (GameObject* lObject = lAnchorHandle.Get()) lObject->GetTransform().SetLocalScale(S0 + (2.0f * S0 - S0) * (t / lFirst));
    co_await NextFrame();
  }
  t = 0;
  while (t < lSecond) {
    t = std::min(t + Time::DeltaTime(), lSecond);
    if (GameObject* lObject = lAnchorHandle.Get())
      lObject->GetTransform().SetLocalScale(2.0f * S0 + (lEnd - 2.0f * S0) * (t / lSecond));
    co_await NextFrame();
  }
}

// Exchanges two tiles within one call, without a flight or a wait. The order counts: aOld is
// unlinked and taken out of grid and track before aNew goes in, and it returns to its pool only
// after its position has been copied. False means there is no grid and nothing was touched.
bool BoosterController::PlaceTile(Match3Tile& aOld, Match3Tile& aNew, bool aReturnOld) {
  if (!grid) return false;
  const Vector2Int lCell = aOld.coords;
  Match3Track* lTrack = aOld.track;
  // Unchained first: its neighbours' links are cut before the new tile is coupled to them.
  aOld.DecouplePrevious();
  aOld.DecoupleNext();
  aOld.OnHide();
  if (grid->GetTileOnGrid(lCell) == &aOld) grid->RemoveTileFromGrid(lCell);
  // The list index is kept so that aNew goes in where aOld was: removed at 4, inserted at 4, with
  // the tiles behind it in the same order. A negative index leaves aNew without a track, on the
  // grid only.
  const int lIndex = lTrack ? board_detail::RemoveFromTrackList(*lTrack, &aOld) : -1;
  aNew.state = TileState::None;
  aNew.fallSpeed = 0;
  aNew.SetTrackLerpValue(aOld.TrackLerpValue());
  aNew.SetReleasedTrackLerpValue(-1);
  aNew.cellIndex = aOld.cellIndex;
  aNew.coords = lCell;
  aNew.track = lIndex >= 0 ? lTrack : nullptr;
  aNew.OnShow();
  aNew.SetSortingLayer(mainSortingLayerName);
  if (lIndex >= 0) board_detail::InsertIntoTrackList(*lTrack, lIndex, &aNew);
  aNew.myMatch = nullptr;
  if (aNew.track) aNew.track->Recouple(&aNew);
  grid->SetTileOnGrid(&aNew, lCell);
  grid->SnapTileToGrid(lCell);
  if (aReturnOld && tilePools) {
    // A tile waiting in the pool must not keep pointing at a track it has left.
    aOld.track = nullptr;
    tilePools->ReturnTile(&aOld);
  }
  return true;
}

bool BoosterController::ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords, bool aReturnReplaced) {
  Match3Tile* lOld = grid ? grid->GetTileOnGrid(aCoords) : nullptr;
  if (!lOld || !tilePools) return false;
  // Spawned before the old tile is touched, so a failure leaves the board as it was.
  Match3Tile* lBooster = tilePools->SpawnSpecificTile(aBoosterId, false);
  if (!lBooster) return false;
  PlaceTile(*lOld, *lBooster, aReturnReplaced);
  if (GameObject* lBurst = hitPieceFXPrefab.Get())
    if (GameObject* lAnchor = lBooster->TileAnchor())
      GameObject::Instantiate(*lBurst, lAnchor->GetTransform().Position(), RandomViewTurn());
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StopNoMatchDetection();
  return true;
}

bool BoosterController::DebugSpawnDoubleRainbowTiles() {
  if (!grid || !tilePools || !tileDataList) return false;
  allTilesOnGridTempList.clear();
  grid->GetAllTilesOnGrid(allTilesOnGridTempList);
  std::vector<Match3Tile*> lTiles;
  // Moves the tiles into a local list and leaves the shared one empty, so the draws below do not
  // depend on a buffer that other methods refill.
  lTiles.swap(allTilesOnGridTempList);
  if (lTiles.empty()) return false;
  const int lCount = static_cast<int>(lTiles.size());
  for (int i = 0; i < kDoubleRainbowDraws; ++i) {
    Match3Tile* lLeft = lTiles[static_cast<size_t>(Random::Range(0, lCount))];
    if (!board_detail::IsPlainTile(lLeft)) continue;
    // A tile at (3, 4) is paired with the one at (4, 4). A draw that fails either test is used up,
    // and the loop goes on with another random tile.
    Match3Tile* lRight = grid->GetTileOnGrid(lLeft->coords + Vector2Int(1, 0));
    if (!board_detail::IsPlainTile(lRight)) continue;
    for (Match3Tile* lOld : {lLeft, lRight}) {
      Match3Tile* lRainbow = tilePools->SpawnSpecificTile(RainbowId(), false);
      if (!lRainbow) return false;
      PlaceTile(*lOld, *lRainbow, true);
    }
    if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StopNoMatchDetection();
    return true;
  }
  return false;
}

// The target needs no reserving here, unlike in the flights, because it is replaced within the
// same call.
bool BoosterController::ReplaceRandomTileWithBooster(int32_t aBoosterId) {
  Match3Tile* lTarget = PickFreePlainTile(true);
  if (!lTarget || !tilePools) return false;
  Match3Tile* lBooster = tilePools->SpawnSpecificTile(aBoosterId, false);
  if (!lBooster) return false;
  PlaceTile(*lTarget, *lBooster, true);
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StopNoMatchDetection();
  return true;
}
