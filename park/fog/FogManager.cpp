/*
 * Keeps the park's fog tiles and object tints in step with story progress. Start-up collects the
 * regions and, once map and story progress are there, runs a refresh that compares each region's
 * ShouldObscure with the list of obscured ones; only a region whose state has changed is fogged or
 * cleared. Clearing happens at once or through one routine per region, which lowers the tile alpha
 * and lightens the objects together. The list is updated before a fade starts, so it records what
 * the story wants, not what can still be seen.
 */
#include "park/fog/FogManager.h"

#include "engine/GameObject.h"
#include "engine/Tilemap.h"
#include "engine/Time.h"
#include "park/fog/FogRegion.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldMap.h"
#include "story/StoryManager.h"

void FogManager::Awake() { InitializeSingleton(false, nullptr); }

Color FogManager::TileTint() {
  _baseTileTint.w = Mathf::Clamp01(fogAlpha);
  return _baseTileTint;
}

Color FogManager::ObjectTint() {
  const float a = TileTint().w;
  // Objects darken as the fog thickens: a fogAlpha of 0.72 gives 1 - 0.72 = 0.28 per channel, and
  // 0 leaves them white.
  _objectTint = {1 - a, 1 - a, 1 - a, 1};
  return _objectTint;
}

GridLayout* FogManager::FogGrid() const { return GetComponent<GridLayout>(); }

Routine FogManager::DoInitialize() {
  if (Tilemap* lMap = fogMap.Get()) lMap->SetColor(TileTint());
  for (FogRegion* lRegion : GetGameObject().GetComponentsInChildren<FogRegion>(false)) {
    allFogRegions.emplace_back(lRegion);
    lRegion->Init();
  }
  while (!OverworldMap::Current()) co_await NextFrame();
  while (!StoryManager::Instance()) co_await NextFrame();
  while (!StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  RefreshFog(false);
}

void FogManager::RefreshFog(bool aFadeOut) {
  // The loop runs on a copy, so a change to allFogRegions during these calls cannot invalidate it.
  const std::vector<Handle<FogRegion>> lRegions = allFogRegions;
  for (const Handle<FogRegion>& lHandle : lRegions) {
    FogRegion* lRegion = lHandle.Get();
    if (!lRegion) continue;
    if (lRegion->ShouldObscure())
      AddObscuredFogRegion(*lRegion);
    else
      RemoveObscuredFogRegion(*lRegion, aFadeOut);
  }
}

bool FogManager::IsObscured(const FogRegion& aRegion) const {
  for (const Handle<FogRegion>& h : obscuredFogRegions)
    if (h.Get() == &aRegion) return true;
  return false;
}

void FogManager::AddObscuredFogRegion(FogRegion& aRegion) {
  if (IsObscured(aRegion)) return;
  obscuredFogRegions.emplace_back(&aRegion);
  ApplyFog(aRegion, true);
}

void FogManager::RemoveObscuredFogRegion(FogRegion& aRegion, bool aFadeOut) {
  if (!IsObscured(aRegion)) return;
  // Handles whose region is gone are swept out in the same pass.
  std::erase_if(obscuredFogRegions, [&aRegion](const Handle<FogRegion>& h) { return h.Get() == &aRegion || !h.Get(); });
  if (aFadeOut)
    StartRoutine(DoFogFadeOut(Handle<FogRegion>(&aRegion)));
  else
    ApplyFog(aRegion, false);
}

void FogManager::ApplyFog(FogRegion& aRegion, bool aIsFogged) {
  if (Tilemap* lMap = fogMap.Get())
    for (int x = aRegion.fogMinCoords.x; x < aRegion.fogMaxCoords.x; ++x)
      for (int y = aRegion.fogMinCoords.y; y < aRegion.fogMaxCoords.y; ++y) lMap->SetTile({x, y, 0}, aIsFogged ? fogTile : std::string());
  aRegion.ApplyObjectColor(aIsFogged ? ObjectTint() : Colors::White);
}

void FogManager::SetTileAlpha(const Vector3Int& aMin, const Vector3Int& aMax, float aAlpha) {
  Tilemap* lMap = fogMap.Get();
  if (!lMap) return;
  for (int x = aMin.x; x < aMax.x; ++x)
    for (int y = aMin.y; y < aMax.y; ++y) {
      if (!lMap->HasTile({x, y, 0})) continue;
      Color lColor = lMap->GetCellColor({x, y, 0});
      lColor.w = Mathf::Clamp01(aAlpha);
      lMap->SetCellColor({x, y, 0}, lColor);
    }
}

Routine FogManager::DoFogFadeOut(Handle<FogRegion> aRegion) {
  float t = 0;
  while (true) {
    // The region may be destroyed between two frames, so it is fetched from the handle on each
    // turn.
    FogRegion* lRegion = aRegion.Get();
    if (!lRegion) co_return;
    if (t >= fadeDuration) {
      // The fade ends through ApplyFog, the same call as a reveal without a fade, so both finish
      // with the same tiles and white objects.
      ApplyFog(*lRegion, false);
      co_return;
    }
    // With a fadeDuration of 5 and t at 2 the share is 0.4: cell alpha falls to 0.6, and an object
    // channel of 0.28 rises to 0.568.
    const float lShare = fadeDuration > 0 ? t / fadeDuration : 1;
    SetTileAlpha(lRegion->fogMinCoords, lRegion->fogMaxCoords, 1 - lShare);
    lRegion->ApplyObjectColor(Vec::LerpColor(ObjectTint(), Colors::White, lShare));
    co_await NextFrame();
    t += Time::DeltaTime();
  }
}

float FogManager::FogOpacityAt(const Vector3Int& aCell) const {
  const Tilemap* lMap = fogMap.Get();
  if (!lMap || !lMap->HasTile(aCell)) return 0;
  return lMap->GetDrawnColor(aCell).w;
}
