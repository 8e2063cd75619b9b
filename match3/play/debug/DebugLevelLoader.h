#pragma once
// The developer panel of the level scene (only with the program's development option): a button per
// level of the main sequence, loading by index or by name into the running scene, next and previous,
// and keys that change the player's currencies and boosters. Every level it loads plays as a test
// level: its win pays no base coins and is not saved at the win, until the win's tap clears it.
// The level editor is not part of this game, so the panel has no button for it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class BoosterController;
class Button;
class GameObject;
class InputField;
class Match3Base;
class Text;
class Transform;

class DebugLevelLoader : public Component {
  JR_COMPONENT(DebugLevelLoader)
 public:
  static constexpr const char* kPanelTemplate = "Menus/Debug/DebugLevelLoaderUI";
  static constexpr int32_t kRainbowPoints = 150;
  static constexpr int32_t kTicketStep = 10;
  static constexpr int32_t kCoinStep = 10000;

  DebugLevelLoader() = default;

  // Scene data.
  Handle<GameObject> openPanel;
  Handle<GameObject> closedPanel;
  Handle<Transform> loadLevelButtonContainer;
  Handle<Button> loadLevelButtonTemplate;  // its child "Label" names the level
  Handle<Text> levelNameText;
  Handle<Text> levelNumberText;
  Handle<InputField> levelField;  // a level's index or name

  void Initialize(Match3Base* aBase, BoosterController* aBoosters);
  void OpenMenu();
  void CloseMenu();
  void LoadNextLevel();
  void LoadPreviousLevel();
  void LoadLevel(int32_t aIndex);
  // An integer loads by index, any other text by name.
  void LoadLevel(const std::string& aText);
  // The text field's level.
  void LoadLevelFromField();
  void TriggerRainbowTileSpawn();
  // Two rainbow tiles side by side on free plain tiles (BoosterController::DebugSpawnDoubleRainbowTiles).
  void DoubleRainbowTileSpawn();
  void AddEliteBooster(int32_t aIndex);

  int32_t CurrentLevelNumber() const { return currentLevelNumber; }
  const std::string& LoadedLevelName() const { return loadedLevelName; }
  const std::vector<std::string>& IntegratedLevelNames() const { return integratedLevelNames; }
  bool IsInitialized() const { return initialized; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine AddButtonListener(Handle<Button> aButton, int32_t aIndex);
  void ShowLoaded(int32_t aNumber, const std::string& aName);

  Handle<Match3Base> match3Base;
  Handle<BoosterController> boosterController;
  int32_t currentLevelNumber = 0;
  std::string loadedLevelName;
  std::vector<std::string> integratedLevelNames;
  bool resetLock = false;
  bool initialized = false;
};
