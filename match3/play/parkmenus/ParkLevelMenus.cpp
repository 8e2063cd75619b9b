/*
 * Builds the park's level popups and its random-level button in code, and registers them so that
 * other code can open them by key. Each popup builder lays out a panel, adds the controller
 * component to the same root and binds the button to a method of that controller. Register hands
 * over the builder functions, the park's menu entries and the HUD extension.
 */
#include "match3/play/parkmenus/ParkLevelMenus.h"

#include <string>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/scenes/BuildExtensions.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "match3/play/parkmenus/FreeBoostersController.h"
#include "match3/play/parkmenus/NewLevelsPromptMenuController.h"
#include "match3/play/parkmenus/RandomLevelController.h"

namespace {

using MenuBuilder::Call;
constexpr const char* kTextFile = "ParkLevels.xml";
constexpr const char* kPromptTemplate = "Menus/NewLevelsPrompt";
constexpr const char* kFreeBoostersTemplate = "Menus/FreeBoosters";
constexpr int kMenuOrder = 20;
constexpr float kUnloadAfterSeconds = 30;

void BuildPrompt(GameObject& aRoot) {
  MenuTranslator& lText = MenuBuilder::Panel(aRoot, kTextFile, kMenuOrder);
  // The controller is added before the button, because Call binds the press to this very instance.
  auto& lPrompt = aRoot.AddComponent<NewLevelsPromptMenuController>();
  Transform& lT = aRoot.GetTransform();
  MenuBuilder::Label("Title", lT, {0, 300}, &lText, "NEW_LEVELS_TITLE");
  MenuBuilder::Label("Message", lT, {0, 100}, &lText, "NEW_LEVELS_MESSAGE");
  MenuBuilder::LabelledButton("NewLevelsClose", lT, {0, -200}, &lText, "NEW_LEVELS_OK",
                              Call(lPrompt, &NewLevelsPromptMenuController::ClosePrompt));
}

void BuildFreeBoosters(GameObject& aRoot) {
  MenuTranslator& lText = MenuBuilder::Panel(aRoot, kTextFile, kMenuOrder);
  auto& lGift = aRoot.AddComponent<FreeBoostersController>();
  Transform& lT = aRoot.GetTransform();
  MenuBuilder::Label("Title", lT, {0, 300}, &lText, "FREE_BOOSTERS_TITLE");
  MenuBuilder::Label("Message", lT, {0, 150}, &lText, "FREE_BOOSTERS_MESSAGE");
  MenuBuilder::Label("Gift", lT, {0, 0}, &lText, "FREE_BOOSTERS_GIFT");
  MenuBuilder::LabelledButton("FreeBoostersConfirm", lT, {0, -200}, &lText, "FREE_BOOSTERS_CONFIRM",
                              Call(lGift, &FreeBoostersController::ReportConfirmButtonPressed));
}

// The HUD button is no menu, so it does not go through MenuBuilder::Panel. It therefore adds its
// own MenuTranslator and points it at the same text file as the popups.
void AddToParkHud(GameObject& aHud) {
  GameObject& lObject = MenuBuilder::Element("RandomLevelButton", aHud.GetTransform(), {0, -820}, {300, 80});
  auto& lText = lObject.AddComponent<MenuTranslator>();
  lText.fileName = kTextFile;
  auto& lRandom = lObject.AddComponent<RandomLevelController>();
  MenuBuilder::LabelledButton("RandomLevel", lObject.GetTransform(), {0, 0}, &lText, "RANDOM_LEVEL_BUTTON",
                              Call(lRandom, &RandomLevelController::OpenRandomPuzzleSetup));
}
}  // namespace

namespace ParkLevelMenus {
void Register() {
  // The flag makes later calls return early, so the templates, menu entries and HUD extension are
  // handed over once per run.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kPromptTemplate, BuildPrompt);
  Resources::RegisterTemplate(kFreeBoostersTemplate, BuildFreeBoosters);
  // The menu key is the constant that RandomLevelController passes to ShowMenu, so the entry and
  // the lookup cannot drift apart. The template name must likewise be the one registered above.
  SceneMenuTable::Add("Park", RandomLevelController::kPromptMenu, kPromptTemplate, kUnloadAfterSeconds);
  SceneMenuTable::Add("Park", FreeBoostersController::kMenuKey, kFreeBoostersTemplate, kUnloadAfterSeconds);
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddToParkHud);
}
}  // namespace ParkLevelMenus
