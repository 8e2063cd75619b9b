#pragma once
// Builds the living park into the map scene from content "Park/SceneData" and the map's layout: the
// navigation surface (walkable ground: not water, not under a building; cells in the named areas),
// the guest manager with its entry points and points of interest (a scene root of its own, kept
// across scene loads with them), the fog with its regions, the idle manager with its idle points, and
// the seats of the rides. Registers the templates of the guests ("Park/Guests/...") and of the cast's
// park figures ("Story/Figures/<refName>"), and the cutscene actions TovOpenPark and TovRefreshFog.
//
// Places are map cells; a point, spot or seat stands at its cell's centre.
#include <string_view>

#include "engine/Math.h"

class Transform;
struct OverworldLayout;
struct ParkSceneData;

namespace ParkLife {
inline constexpr std::string_view kGuestManagerObject = "GuestManager";
inline constexpr std::string_view kFigureFolder = "Story/Figures/";

void RegisterTemplates();
// Everything above into the map under aMapRoot.
void Build(Transform& aMapRoot, const OverworldLayout& aLayout, const ParkSceneData& aData);
// The world point where a thing standing on a map cell stands.
Vector3 CellCentre(Vector2Int aCell);
}  // namespace ParkLife
