#pragma once
// Builds the living park into the map scene from content "Park/SceneData" and the map's layout: the
// navigation surface (walkable ground: not water, not under a building; cells in the named areas),
// the guest manager with its entry points and points of interest (a scene root of its own, kept
// across scene loads with them), the fog with its regions, the idle manager with its idle points, and
// the seats of the rides. Registers the templates of the guests ("Park/Guests/...") and of the cast's
// park figures ("Story/Figures/<refName>"), and, each time the park is built, the
// cutscenes' hooks that open the park to guests and refresh the fog (CutsceneNeighbours).
//
// Places are map cells; a point, spot or seat stands at its cell's centre.
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "story/StoryNeighbours.h"

class Transform;
struct OverworldLayout;
struct ParkSceneData;

// What the story reads of the park's map (its root and global grid), on the map's object; it fills
// the story's map seam (StoryNeighbours::currentMap) when enabled, unless something else filled it.
class OverworldMapStoryView : public Component, public ParkMapView {
  JR_COMPONENT(OverworldMapStoryView)
 public:
  OverworldMapStoryView() = default;
  Transform& Root() override;
  Vector3Int WorldToCell(const Vector3& aWorld) const override;
  Vector3 CellToWorld(const Vector3Int& aCell) const override;
  // The live view, or null.
  static ParkMapView* Live() { return Stored().Get(); }

 protected:
  void OnEnable() override;

 private:
  static Handle<OverworldMapStoryView>& Stored();
};

namespace ParkLife {
inline constexpr std::string_view kGuestManagerObject = "GuestManager";
inline constexpr std::string_view kFigureFolder = "Story/Figures/";

void RegisterTemplates();
// Everything above into the map under aMapRoot.
void Build(Transform& aMapRoot, const OverworldLayout& aLayout, const ParkSceneData& aData);
// The world point where a thing standing on a map cell stands.
Vector3 CellCentre(Vector2Int aCell);
}  // namespace ParkLife
