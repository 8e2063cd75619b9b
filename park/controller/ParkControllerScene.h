#pragma once
// The park scene's own parts, built into "Park" by the app's park builder: the HUD's play button
// ("PlayLevel": the puzzle-setup panel, or the first level at once), and after the other modules' HUD
// parts the level number, the task glow, the bank, booster-bank, coin-collector, random-level,
// event-list and special-offer buttons, the research indicators' and coin prompts' managers, the park
// controller itself and the puzzle-setup panel "PuzzleSetup" (objective slots "PuzzleGoal1".., carry-in
// boosters "Booster1".."Booster5", "PuzzlePlay"); the templates of the prompts over buildings
// ("Park/CoinPrompt", "Park/ResearchIndicator", "Park/BuildTimer"), the menu "CoinCollectorMenu", and
// the research panel inside the build menu ("Research1".."Research3").
#include <string_view>

class GameObject;
class MenuManager;
class MenuTranslator;
class Transform;

namespace ParkControllerScene {
constexpr const char* kTextFile = "ParkPlay.xml";
constexpr std::string_view kCoinCollectorTemplate = "Menus/CoinCollectorMenu";
constexpr int kObjectiveSlots = 5;

// Templates and the park's menu table; once.
void Register();
// Into the HUD before the other modules' parts: the play button.
void BuildHudStart(GameObject& aHud, MenuTranslator& aTranslator);
// Into the HUD after them: everything else, the park controller included.
void BuildHudEnd(GameObject& aHud, MenuTranslator& aTranslator);
// The scene's own menus, once the menu manager exists: "PuzzleSetup".
void AddSceneMenus(MenuManager& aMenus);
// The research panel of the build menu under aPanel (shown by the menu for the researched looks); the
// controller goes on the menu's root.
void BuildResearchPanel(GameObject& aMenuRoot, Transform& aPanel, MenuTranslator& aTranslator);
}  // namespace ParkControllerScene
