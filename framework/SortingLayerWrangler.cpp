/*
 * Applies one setting or command to whole groups of renderers and particle systems. The public
 * methods pass a small lambda to one shared list walker, which resolves the handles and skips dead
 * ones, so the lambdas can work on plain references. SetAllColors, EnableAll and DisableAll build
 * on the narrower particle and sprite methods, so a change to those reaches them too.
 */
#include "framework/SortingLayerWrangler.h"

#include <string>

namespace {
// T is deduced from the list, so a lambda taking Renderer& also serves the sprite and trail lists.
// The callback must not add to or remove from the list being walked, since that could invalidate
// the loop's iterators.
template <typename T, typename F>
void ForEach(const std::vector<Handle<T>>& aList, F&& aDo) {
  for (const auto& lHandle : aList)
    if (T* lItem = lHandle.Get()) aDo(*lItem);
}

// A trail's colour runs from startColor to endColor; the colour changes, the alpha fade stays.
Color WithAlphaOf(const Color& aColor, const Color& aAlphaFrom) { return {aColor.x, aColor.y, aColor.z, aAlphaFrom.w}; }
}  // namespace

void SortingLayerWrangler::SetAllSortingLayers(std::string_view aLayer) {
  const std::string lLayer(aLayer);
  ForEach(allSprites, [&](Renderer& aR) { aR.SetSortingLayerName(lLayer); });
  ForEach(allParticleRenderers, [&](Renderer& aR) { aR.SetSortingLayerName(lLayer); });
  ForEach(allTrailRenderers, [&](Renderer& aR) { aR.SetSortingLayerName(lLayer); });
}

void SortingLayerWrangler::SetOrderInLayer(int aOrder) {
  ForEach(allSprites, [&](Renderer& aR) { aR.SetSortingOrder(aOrder); });
  ForEach(allParticleRenderers, [&](Renderer& aR) { aR.SetSortingOrder(aOrder); });
  ForEach(allTrailRenderers, [&](Renderer& aR) { aR.SetSortingOrder(aOrder); });
}

// Sprites and particles receive aColor whole, alpha included. Trails take its x, y and z only:
// with aColor alpha 1 and an endColor alpha of 0, the tail still fades to 0.
void SortingLayerWrangler::SetAllColors(const Color& aColor) {
  SetSpriteColors(aColor);
  SetParticleColors(aColor);
  ForEach(allTrailRenderers, [&](TrailRenderer& aTrail) {
    aTrail.startColor = WithAlphaOf(aColor, aTrail.startColor);
    aTrail.endColor = WithAlphaOf(aColor, aTrail.endColor);
  });
}

void SortingLayerWrangler::SetSpriteColors(const Color& aColor) {
  ForEach(allSprites, [&](SpriteRenderer& aSprite) { aSprite.SetColor(aColor); });
}

void SortingLayerWrangler::SetParticleColors(const Color& aColor) {
  ForEach(allParticles, [&](ParticleSystem& aSystem) { aSystem.SetStartColor(aColor); });
}

void SortingLayerWrangler::StartAllParticles() {
  ForEach(allParticles, [](ParticleSystem& aSystem) { aSystem.Play(); });
}

void SortingLayerWrangler::StopAllParticles() {
  ForEach(allParticles, [](ParticleSystem& aSystem) { aSystem.Stop(); });
}

void SortingLayerWrangler::ClearAllTrailRenderers() {
  ForEach(allTrailRenderers, [](TrailRenderer& aTrail) { aTrail.Clear(); });
}

void SortingLayerWrangler::EnableAll() {
  ForEach(allSprites, [](SpriteRenderer& aSprite) { aSprite.SetEnabled(true); });
  ForEach(allTrailRenderers, [](TrailRenderer& aTrail) { aTrail.SetEnabled(true); });
  StartAllParticles();
}

// Mirrors EnableAll. Trails are switched off without being cleared; that takes a separate
// ClearAllTrailRenderers call.
void SortingLayerWrangler::DisableAll() {
  ForEach(allSprites, [](SpriteRenderer& aSprite) { aSprite.SetEnabled(false); });
  ForEach(allTrailRenderers, [](TrailRenderer& aTrail) { aTrail.SetEnabled(false); });
  StopAllParticles();
}
