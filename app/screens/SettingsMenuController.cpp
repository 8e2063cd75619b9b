/*
 * Runs the gear menu: opening and closing it, muting channels, leaving for the home scene, and one
 * entry with two roles. The music and sound toggles change the stored state first and then redraw
 * the sprites from it, so the pictures follow the audio manager rather than a copy kept here.
 * Opening or closing also decides the entry's role through isHintOptionVisible, which
 * InitiateSettingsMenu later reads.
 */
#include "app/screens/SettingsMenuController.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/SceneFlow.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIGraphic.h"
#include "framework/AudioManager.h"
#include "framework/AudioManagerUI.h"
#include "framework/Utilities.h"

namespace {
using Brassfern::Utilities::AudioManager;

constexpr Color kHintOffColor{0.5f, 0.5f, 0.5f, 1.0f};

// Without an audio manager the channel counts as not muted, so the buttons show their enabled
// sprites.
bool IsMuted(std::string_view aChannel) {
  const AudioManager* lAudio = AudioManager::Instance();
  return lAudio && lAudio->IsChannelMuted(aChannel);
}

// Whether the scene holds the level controller.
bool InsideLevel() {
  // Walks every object's components and compares class names, so the cost grows with the scene; it
  // runs once per toggle, not per frame.
  for (GameObject* lObject : GameObject::AllObjects())
    for (const auto& lComponent : lObject->Components())
      if (lComponent->ClassName() == SettingsMenuController::kLevelControllerClass) return true;
  return false;
}

void SetSprite(const Handle<Image>& aImage, const std::string& aSprite) {
  if (Image* lImage = aImage.Get()) lImage->SetSprite(aSprite);
}
}  // namespace

void SettingsMenuController::Awake() {
  RefreshImages();
  // Matches the content to the isOpen set in the scene data, without the sound or the animator
  // change of a toggle.
  if (GameObject* lContent = openContent.Get()) lContent->SetActive(isOpen);
}

void SettingsMenuController::RefreshImages() {
  SetSprite(musicButtonImage, IsMuted(AudioManager::kMusicChannel) ? musicDisabledSprite : musicEnabledSprite);
  SetSprite(sfxButtonImage, IsMuted(AudioManager::kSFXChannel) ? sfxDisabledSprite : sfxEnabledSprite);
  RefreshHomeButton();
}

void SettingsMenuController::RefreshHomeButton() {
  Button* lHome = homeButton.Get();
  if (!lHome) return;
  SetSprite(homeButtonImage, homeButtonEnabled ? homeEnabledSprite : homeDisabledSprite);
  lHome->SetInteractable(homeButtonEnabled);
}

void SettingsMenuController::RefreshHintColor() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  // No game data counts as hints off, which tints the image grey.
  const bool lHintsOn = lData && lData->isHintSystemEnabled;
  if (Image* lImage = superSettingsImage.Get()) lImage->SetColor(lHintsOn ? Colors::White : kHintOffColor);
}

void SettingsMenuController::ToggleSettingsMenu() {
  isOpen = !isOpen;
  if (Animator* lAnimator = settingsAnimator.Get()) lAnimator->SetBool(kIsOpenParam, isOpen);
  if (GameObject* lContent = openContent.Get()) lContent->SetActive(isOpen);
  if (AudioManagerUI* lSound = audioManagerUI.Get()) lSound->Play(isOpen ? kOpenSound : kCloseSound);
  Button* lSettings = settingsButton.Get();
  if (!lSettings) return;
  // The role is chosen on closing as well as opening; until the first toggle isHintOptionVisible
  // keeps its scene value, false by default.
  if (InsideLevel()) {
    SetSprite(superSettingsImage, hintEnabledSprite);
    isHintOptionVisible = true;
    RefreshHintColor();
  } else {
    SetSprite(superSettingsImage, superSettingsEnabledSprite);
    lSettings->SetInteractable(true);
    isHintOptionVisible = false;
    if (Image* lImage = superSettingsImage.Get()) lImage->SetColor(Colors::White);
  }
}

void SettingsMenuController::Update() {
  // Acts only on a press while open. With no clickBounds, any press closes the menu.
  if (!isOpen || !::Utilities::SinglePointerDown()) return;
  const Vector3 lPointer = ::Utilities::SinglePointerPosition();
  const RectTransform* lBounds = clickBounds.Get();
  if (!lBounds || !lBounds->ContainsScreenPoint({lPointer.x, lPointer.y})) ToggleSettingsMenu();
}

void SettingsMenuController::InitiateSettingsMenu() {
  if (!isHintOptionVisible) {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("SuperSettings");
    return;
  }
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    lData->isHintSystemEnabled = !lData->isHintSystemEnabled;
    // The player's choice is saved late in this frame, not left for a save that may never come.
    lData->MarkDirty();
  }
  RefreshHintColor();
}

void SettingsMenuController::GoToMainMenu() {
  // A disabled home button blocks the scene load here too, whatever calls this method.
  if (!homeButtonEnabled) return;
  SceneFlow::StartLoadToScene(sceneName);
}

void SettingsMenuController::ToggleHomeButton(bool aValue) {
  homeButtonEnabled = aValue;
  RefreshHomeButton();
}

void SettingsMenuController::ToggleMusic() {
  if (AudioManager* lAudio = AudioManager::Instance()) {
    if (lAudio->IsChannelMuted(AudioManager::kMusicChannel))
      lAudio->SetChannelUnmutePref(AudioManager::kMusicChannel);
    else
      lAudio->SetChannelMutePref(AudioManager::kMusicChannel);
  }
  RefreshImages();
}

void SettingsMenuController::ToggleSFX() {
  if (AudioManager* lAudio = AudioManager::Instance()) {
    // The UI channel follows the SFX channel, whose state alone picks the branch: SFX muted and UI
    // audible ends with both unmuted.
    if (lAudio->IsChannelMuted(AudioManager::kSFXChannel)) {
      lAudio->SetChannelUnmutePref(AudioManager::kSFXChannel);
      lAudio->SetChannelUnmutePref(AudioManager::kUIChannel);
    } else {
      lAudio->SetChannelMutePref(AudioManager::kSFXChannel);
      lAudio->SetChannelMutePref(AudioManager::kUIChannel);
    }
  }
  RefreshImages();
}
