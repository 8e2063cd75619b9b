#pragma once
// Lays fog over the parts of the park the story has not opened: dark translucent tiles on its own
// tile layer (one per fog cell of each fogged region) and a grey tint on the buildings and props
// inside. At start-up every region whose story part is not complete is fogged at once; a refresh with
// fade-out (the cutscene action, or the story completing a part while the park is shown) fades the
// newly revealed regions away over fadeDuration seconds.
//
// The fog grid is the GridLayout on the manager's own object; the tile layer a Tilemap whose cells are
// those fog cells.
#include <vector>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/Singleton.h"

class FogRegion;
class GridLayout;
class Tilemap;

class FogManager : public Brassfern::Utilities::Singleton<FogManager> {
  JR_COMPONENT(FogManager)
 public:
  FogManager() = default;

  // Scene data.
  Handle<Tilemap> fogMap;           // the fog tile layer
  std::string fogTile = "Fog";      // the tile placed on fogged cells
  float fogAlpha = 0.72f;           // opacity of the fog layer, clamped to 0..1
  Color _baseTileTint{0, 0, 0, 1};  // colour of the fog layer
  bool includeSprites = true;       // not consulted
  bool includeMeshes = true;        // not consulted
  float fadeDuration = 5;           // seconds of a reveal

  Color TileTint();
  Color ObjectTint();
  GridLayout* FogGrid() const;
  void RefreshFog(bool aFadeOut);
  void AddObscuredFogRegion(FogRegion& aRegion);
  void RemoveObscuredFogRegion(FogRegion& aRegion, bool aFadeOut);
  void ApplyFog(FogRegion& aRegion, bool aIsFogged);
  void SetTileAlpha(const Vector3Int& aMin, const Vector3Int& aMax, float aAlpha);

  bool IsObscured(const FogRegion& aRegion) const;
  const std::vector<Handle<FogRegion>>& AllFogRegions() const { return allFogRegions; }
  // The visible opacity of the fog over a fog cell: 0 for a cell without fog.
  float FogOpacityAt(const Vector3Int& aCell) const;

 protected:
  void Awake() override;
  Routine DoInitialize() override;

 private:
  Routine DoFogFadeOut(Handle<FogRegion> aRegion);

  Color _objectTint{0.28f, 0.28f, 0.28f, 1};
  std::vector<Handle<FogRegion>> allFogRegions;
  std::vector<Handle<FogRegion>> obscuredFogRegions;
};
