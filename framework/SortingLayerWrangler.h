#pragma once
// Switches all the renderers of one visual (a tile, a tile modifier, a flying effect) together:
// sorting layer, order, colour, visibility, particles and trails. Each operation walks the four lists
// in order; an empty list is skipped, and so is an entry whose object has gone.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

class SortingLayerWrangler : public Component {
  JR_COMPONENT(SortingLayerWrangler)
 public:
  SortingLayerWrangler() = default;

  // Scene data; any list may be left empty.
  std::vector<Handle<SpriteRenderer>> allSprites;
  std::vector<Handle<Renderer>> allParticleRenderers;  // the renderers that draw the particle systems
  std::vector<Handle<ParticleSystem>> allParticles;
  std::vector<Handle<TrailRenderer>> allTrailRenderers;

  const std::vector<Handle<SpriteRenderer>>& GetAllSprites() const { return allSprites; }
  const std::vector<Handle<Renderer>>& GetAllParticleRenderers() const { return allParticleRenderers; }
  const std::vector<Handle<ParticleSystem>>& GetAllParticleSystems() const { return allParticles; }
  const std::vector<Handle<TrailRenderer>>& GetAllTrailRenderers() const { return allTrailRenderers; }

  // Sorting layer (by name) of every sprite, particle and trail renderer.
  void SetAllSortingLayers(std::string_view aLayer);
  // Sorting order of the same three groups.
  void SetOrderInLayer(int aOrder);
  // Sprite colours, particle start colours, and the colour (not the alpha) of both ends of every trail.
  void SetAllColors(const Color& aColor);
  void SetSpriteColors(const Color& aColor);
  void SetParticleColors(const Color& aColor);
  void StartAllParticles();
  void StopAllParticles();
  void ClearAllTrailRenderers();
  // Sprite and trail renderers on, particle systems playing (particle renderers untouched).
  void EnableAll();
  // Sprite and trail renderers off, particle systems stopped.
  void DisableAll();
};
