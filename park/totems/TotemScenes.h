#pragma once
// The totems' parts of the park: the totem manager (made with the park's HUD when there is none; it
// then stays for the run), the menu "TotemBuildMenu" with its totem button template, and the totem
// plots of the map scene, read from content "Park/TotemPlots" ({"plots":[{"id","taskObject","cell"}]}).
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

class Transform;

namespace TotemScenes {
inline constexpr const char* kMenuTemplate = "Menus/TotemBuildMenu";
inline constexpr const char* kButtonTemplate = "Menus/Totems/TotemButton";
inline constexpr const char* kPlotsPath = "Park/TotemPlots";
inline constexpr const char* kTextFile = "Totems.xml";

struct PlotPlacement {
  std::string id;
  std::string taskObject;  // building asset path
  Vector2Int cell;
};
// The plots of a layout; none (aError set) when it is broken.
std::optional<std::vector<PlotPlacement>> PlotsFromJson(const OrderedJson& aJson, std::string& aError);

void Register();
// Makes the manager when there is none.
void EnsureManager();
// The plots, under the map (the map scene's builder calls it after its buildings).
void BuildPlots(Transform& aMap);
}  // namespace TotemScenes
