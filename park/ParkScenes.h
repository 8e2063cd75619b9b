#pragma once
// The park's scenes and templates: the map scene "Overworld" (the ground, its chunks, the building
// registry and the buildings of the story's tasks with their task animators, the nav nodes and curves
// of the cutscenes, from content "Park/Overworld"), loaded on top of
// "Park" when the park starts; the menus "SpeedUpBuild" and "BuildMenu" of the park scene.
#include <string_view>

namespace ParkScenes {
constexpr std::string_view kOverworldScene = "Overworld";
constexpr std::string_view kSpeedUpTemplate = "Menus/SpeedUpBuild";
constexpr std::string_view kBuildMenuTemplate = "Menus/BuildMenu";
constexpr const char* kTextFile = "ParkBuildings.xml";
constexpr int kSkinButtons = 4;  // skin positions of the build menu
// Every building's animator: site, construction, completion (ending with "TaskAnimComplete"), finished.
constexpr std::string_view kBuildingAnimator = "Animators/TaskBuilding";

void Register();
}  // namespace ParkScenes

void RegisterParkScenes();
