#pragma once
// The menu "SaveSync": the save on this device and the backend's copy side by side ("NAME:", "LEVEL:"
// with the level number + 1, "COINS:"), each with its button; the choice loads one, saves it (only to
// the local file while the choice is pending), clears MergedAccounts and closes the menu in "Start" or
// goes on to the configured scene elsewhere. A failed load or save leaves the menu open.
//
// Choices: with no backend copy the backend column says so ("SAVESYNC_NO_CLOUD") and its button cannot
// be pressed, so an empty save never loads over the local one.
#include "engine/Component.h"
#include "engine/Handle.h"

class Button;
class MenuTranslator;
class NavigateToScene;
class Text;

class SaveSyncMenuController : public Component {
  JR_COMPONENT(SaveSyncMenuController)
 public:
  SaveSyncMenuController() = default;
  Handle<Text> localNameText, localLevelText, localCoinText;
  Handle<Text> cloudNameText, cloudLevelText, cloudCoinText;
  Handle<Button> cloudButton;
  Handle<NavigateToScene> loadScene;
  Handle<MenuTranslator> translator;

  void LoadLocal();
  void LoadCloud();
  void OnLoad();
  // Fills the six labels from the two saves.
  void FillLabels();

 protected:
  void Start() override;
};
