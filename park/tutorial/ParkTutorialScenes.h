#pragma once
// The park tutorials' parts of the park scene: the object "ParkTutorialManager" with the director, the
// taps redirect and the overlay (canvas "ParkTutorialCanvas": darkeners, glow, prompt, arrows), the
// arrow template, and one sequence template "TutorialSeq/ParkTutorialST_<suffix>" for each of the 13
// tutorials (the template runs the script of the same resource path, with the text table
// "ParkTutorial.xml" bound as "menuTranslator" for each of its events).
#include <string>

class GameObject;

namespace ParkTutorialScenes {
inline constexpr const char* kTextFile = "ParkTutorial.xml";
inline constexpr const char* kArrowTemplate = "Menus/ParkTutorial/CurvedArrow";
inline constexpr const char* kControllerIdentifier = "ParkTutorial";
inline constexpr const char* kCanvasName = "ParkTutorialCanvas";
inline constexpr int kOverlayOrder = 30;  // over the park's menus

// Registers the templates, the script events and the park scene's part (once).
void Register();
// Builds the manager object into the scene being built (the park's HUD extension calls it).
GameObject& BuildManager();
}  // namespace ParkTutorialScenes
