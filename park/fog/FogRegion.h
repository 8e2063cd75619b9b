#pragma once
// One rectangle of the park's fog, below the fog manager: the story part that reveals it, its corners
// on the fog grid, and the sprite and mesh renderers of the map that stand inside it (collected once,
// when the manager initialises), which the manager tints grey under fog and white once revealed.
//
// The object area has the same bounds as the fog tiles: from fogMinCoords up to but not including
// fogMaxCoords, so an object one cell past the drawn fog is never greyed.
#include <vector>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GameObject;
class MeshRenderer;
class OverworldChunk;
class SpriteRenderer;

class FogRegion : public Component {
  JR_COMPONENT(FogRegion)
 public:
  FogRegion() = default;

  // Scene data.
  std::string revealAfterStoryPartId;  // empty: never fogged
  Vector3Int fogMinCoords{0, 0, 0};    // fog-grid cell, inclusive
  Vector3Int fogMaxCoords{1, 1, 0};    // fog-grid cell, exclusive

  std::vector<Handle<SpriteRenderer>> spriteRenderers;  // each once
  std::vector<Handle<MeshRenderer>> meshRenderers;      // each once

  void Init();
  bool ShouldObscure() const;
  void ApplyObjectColor(const Color& aColor);
  // Inside when lowest <= cell < highest in x and y (the cell's z is not looked at).
  static bool IsObjectInGlobalArea(const GameObject& aObject, const Vector3Int& aLowest, const Vector3Int& aHighest);
  void AddComponentsForChunk(OverworldChunk& aChunk, const Vector3Int& aLowest, const Vector3Int& aHighest);
};
