/*
 * Keeps earned points apart from the displayed fill: AddVomitPoints raises the first, and Upkeep
 * moves the second toward it at one bar per second. When the fill reaches a full bar, Upkeep
 * spends one bar of points and starts the throw routines, which wait, pick a target and hand the
 * flight to the curve manager. Initialize must come first, because it stores the collaborators and
 * measures the bar. spawningVomit spans a throw from its start to its landing, which IsStagnant
 * relies on.
 */
#include "match3/board/tiles/VomitController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "match3/board/CurveManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/detail/ClipKeySound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/TargetPick.h"
#include "match3/board/tiles/detail/TakeTilePlace.h"

namespace {
constexpr float kHundredths = 0.01f;

RectTransform* BarRect(Image* aBar) { return aBar ? aBar->GetRectTransform() : nullptr; }

// The upper-right corner of the rectangle relative to its upper anchor.
Vector2 OffsetMax(const RectTransform& aRect) {
  return aRect.AnchoredPosition() + aRect.SizeDelta() * (Vector2(1, 1) - aRect.Pivot());
}
// Moves the upper-right corner while the lower-left stays put. With position 0, size 100 and pivot
// 0.5 on one axis, the minimum is -50; an offset of 0 then gives size 50 and position -25.
void SetOffsetMax(RectTransform& aRect, const Vector2& aOffset) {
  const Vector2 lMin = aRect.AnchoredPosition() - aRect.SizeDelta() * aRect.Pivot();
  const Vector2 lSize = aOffset - lMin;
  aRect.SetSizeDelta(lSize);
  aRect.SetAnchoredPosition(lMin + lSize * aRect.Pivot());
}
}  // namespace

void VomitController::Initialize(Match3PublicInterface* aMatch3, std::shared_ptr<const TileDataList> aTileDataList,
                                 Match3TilePool* aTilePools, Match3Grid* aGrid, CurveManager* aCurveManager) {
  match3 = aMatch3;
  tileDataList = std::move(aTileDataList);
  tilePools = aTilePools;
  grid = aGrid;
  curveManager = aCurveManager;
  allTilesOnGridTempList.clear();
  // The bar's present extent is taken as full, so it must still be undiminished when this runs.
  if (RectTransform* lRect = BarRect(vomitFillBar.Get())) {
    vomitFillMax = OffsetMax(*lRect);
    vomitFillMin = vomitFillMax - Vector2(lRect->Size().x, 0);
  }
}

float VomitController::FillAmount() const {
  const Image* lBar = vomitFillBar.Get();
  return lBar ? lBar->FillAmount() : mFill;
}

void VomitController::SetFill(float aFill) {
  mFill = std::clamp(aFill, 0.0f, 1.0f);
  if (Image* lBar = vomitFillBar.Get()) lBar->SetFillAmount(aFill);
}

void VomitController::ShowDisplay(bool aShown) {
  if (GameObject* lDisplay = vomitBarParent.Get()) lDisplay->SetActive(aShown);
}

void VomitController::ResetValues() {
  vomitEnabled = false;
  SetFill(0);
  SetFillAmount();
  vomitPoints = 0;
  ShowDisplay(false);
  spawningVomit = 0;
}

void VomitController::CheckForVomitId(const std::vector<int32_t>& aGoalIds) {
  if (std::find(aGoalIds.begin(), aGoalIds.end(), vomitTileId) == aGoalIds.end()) return;
  allowVomitSpawn = true;
  vomitEnabled = true;
  ShowDisplay(true);
}

void VomitController::SetFillAmount() {
  if (RectTransform* lRect = BarRect(vomitFillBar.Get())) {
    const float t = FillAmount();
    SetOffsetMax(*lRect, vomitFillMin + (vomitFillMax - vomitFillMin) * t);
  }
}

// The count can drop below zero when a throw outlives ResetValues, so zero or less counts as none
// in flight.
bool VomitController::IsStagnant() const { return spawningVomit <= 0 && vomitPoints <= FillAmount(); }

void VomitController::AddVomitPoints() {
  if (!vomitEnabled || !allowVomitSpawn || foundVomitThisFrame) return;
  foundVomitThisFrame = true;
  // With the default values, successive events gain 10, 15, 20, 25 and then 30 hundredths; the
  // bonus keeps growing but the cap holds the gain.
  vomitPoints += std::min(vomitMaxPoints, minVomitPointGain + currentVomitBonus) * kHundredths;
  currentVomitBonus += vomitCascadeBonusModifier;
}

void VomitController::Upkeep() {
  foundVomitThisFrame = false;
  float f = std::min(FillAmount() + Time::DeltaTime(), vomitPoints);
  if (f >= 1) {
    // f is capped by vomitPoints, so at least one whole bar is there to spend. With 1.25 points
    // and f at 1.0, 0.25 points remain and the fill restarts at 0.
    vomitPoints -= 1;
    for (int i = 0; i < vomitTilesToSpawn; ++i) StartRoutine(VomitAction());
    if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StopNoMatchDetection();
    f -= 1;
  }
  SetFill(f);
  SetFillAmount();
}

Routine VomitController::VomitAction() {
  ++spawningVomit;
  co_await WaitForSeconds(kThrowDelay);
  if (!tilePools || !grid || !curveManager || !tileDataList) {
    Log::Error("VomitController.VomitAction: the meter was not initialized");
    --spawningVomit;
    co_return;
  }
  Match3Tile* lVomit = tilePools->SpawnSpecificTile(vomitTileId, false);
  if (!lVomit) {
    --spawningVomit;
    co_return;
  }
  lVomit->SetSortingLayer(kLerpersLayer);
  if (GameObject* lAnchor = lVomit->TileAnchor()) lAnchor->GetTransform().SetLocalScale(tileDataList->defaultTileScale);

  // The list is shared by the throws, but it is filled, used and cleared with no wait in between,
  // so they cannot mix.
  allTilesOnGridTempList.clear();
  grid->GetAllTilesOnGrid(allTilesOnGridTempList);
  Match3Tile* lTarget = board_detail::PickPlainTile(allTilesOnGridTempList, board_detail::kTargetDraws, false);
  allTilesOnGridTempList.clear();
  if (!lTarget) {
    tilePools->ReturnTile(lVomit);
    --spawningVomit;
    co_return;
  }

  const Vector3 lSpawner = vomitTileSpawner.Get() ? vomitTileSpawner.Get()->Position() : GetTransform().Position();
  const Vector2 lSize = tileDataList->tileSize;
  const Vector3 lStart(lSpawner.x - lSize.x * 0.5f, lSpawner.y + lSize.y * 0.5f, 0);
  // Takes the target out of the draw for the other throws of this bar.
  lTarget->state = TileState::Destroying;
  lTarget->DecouplePrevious();
  lTarget->DecoupleNext();

  const Vector3 lEnd = lTarget->GetTransform().Position();
  const float lDistance = glm::length(lEnd - lStart);
  const float lFlight = lDistance / vomitSpeed;
  curveManager->CreateNewCurve(&lVomit->GetGameObject(), lStart, lEnd);
  // Top speed is in flights per second: 5 units at speed 10 give 2, matching the 0.5 s of lFlight.
  // A zero distance must not divide.
  curveManager->SetTopSpeed(lDistance > 0 ? vomitSpeed / lDistance : 1000.0f);
  Handle<Match3Tile> lOld = lTarget;
  Handle<Match3Tile> lNew = lVomit;
  Handle<VomitController> lSelf = this;
  curveManager->SetEndDelegate([lOld, lNew, lSelf] {
    VomitController* lMeter = lSelf.Get();
    Match3Tile* lNewTile = lNew.Get();
    if (!lMeter || !lNewTile) return;
    if (Match3Tile* lOldTile = lOld.Get())
      board_detail::TakeTilePlace(*lOldTile, *lNewTile, *lMeter->grid, *lMeter->tilePools, lMeter->match3.Get(),
                                  lMeter->mainSortingLayerName);
    else
      lMeter->tilePools->ReturnTile(lNewTile);
    --lMeter->spawningVomit;
  });
  curveManager->LaunchCurve();
  board_detail::PlayClipKeyedSfx(kSpawnSequence, false);
  StartRoutine(VomitTileScaleLerp(lVomit, lFlight));
}

// Shrinks the thrown tile from double size to the scale its anchor has at the call, so that scale
// must be set before. Halfway through, the factor is 1.5; a zero flight time skips the loop and
// leaves the end scale.
Routine VomitController::VomitTileScaleLerp(Match3Tile* aTile, float aTotalTime) {
  GameObject* lAnchorObject = aTile ? aTile->TileAnchor() : nullptr;
  if (!lAnchorObject) co_return;
  Handle<GameObject> lAnchor = lAnchorObject;
  const Vector3 lEnd = lAnchorObject->GetTransform().LocalScale();
  const Vector3 lStart = lEnd * 2.0f;
  float lElapsed = 0;
  lAnchorObject->GetTransform().SetLocalScale(lStart);
  while (lElapsed < aTotalTime) {
    co_await NextFrame();
    GameObject* lObject = lAnchor.Get();
    if (!lObject) co_return;
    lElapsed += Time::DeltaTime();
    lObject->GetTransform().SetLocalScale(lStart + (lEnd - lStart) * std::min(1.0f, lElapsed / aTotalTime));
  }
  if (GameObject* lObject = lAnchor.Get()) lObject->GetTransform().SetLocalScale(lEnd);
}
