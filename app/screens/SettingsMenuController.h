#pragma once
// The gear menu: music and sound toggles, the home button, and an entry that opens the settings
// screen ("SuperSettings") or, inside a level, switches the match hints.
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

class Animator;
class AudioManagerUI;
class Button;
class GameObject;
class Image;
class RectTransform;

class SettingsMenuController : public Component {
  JR_COMPONENT(SettingsMenuController)
 public:
  static constexpr std::string_view kIsOpenParam = "IsOpen";
  static constexpr std::string_view kOpenSound = "Gear_Open";
  static constexpr std::string_view kCloseSound = "Gear_Close";
  static constexpr std::string_view kLevelControllerClass = "Match3Base";

  SettingsMenuController() = default;

  // Scene data.
  Handle<Animator> settingsAnimator;        // boolean "IsOpen"; may be absent
  Handle<GameObject> openContent;           // shown while open: the open animation's stand-in; may be absent
  Handle<AudioManagerUI> audioManagerUI;    // the menu's sound player
  Handle<RectTransform> clickBounds;        // the open menu's rectangle; a touch outside closes it
  Handle<Button> homeButton;
  Handle<Image> homeButtonImage;
  Handle<Image> musicButtonImage;
  Handle<Image> sfxButtonImage;
  std::string homeEnabledSprite, homeDisabledSprite;
  std::string musicEnabledSprite, musicDisabledSprite;
  std::string sfxEnabledSprite, sfxDisabledSprite;
  std::string hintEnabledSprite, hintDisabledSprite;  // the second is not used
  Handle<Image> superSettingsImage;
  std::string superSettingsEnabledSprite, superSettingsDisabledSprite;  // the second is not used
  Handle<Button> settingsButton;            // opens the settings screen, or switches hints in a level
  std::string sceneName;                    // the home scene
  bool homeButtonEnabled = true;
  bool isOpen = false;
  bool isHintOptionVisible = false;

  void ToggleSettingsMenu();
  void InitiateSettingsMenu();
  void GoToMainMenu();
  void ToggleMusic();
  void ToggleSFX();
  void ToggleHomeButton(bool aValue);
  bool IsOpen() const { return isOpen; }
  bool HomeButtonEnabled() const { return homeButtonEnabled; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RefreshImages();
  void RefreshHomeButton();
  void RefreshHintColor();
};
