#pragma once
// The start scene: title music, the scene fade, the consent panel on first run, then the login
// objects.
#include <memory>
#include <vector>

#include "app/screens/ConsentMenuController.h"
#include "framework/AudioDatabase.h"

class StartScreenController : public Component {
  JR_COMPONENT(StartScreenController)
 public:
  static constexpr std::string_view kMusicSequence = "Overworld_Music";
  static constexpr std::string_view kMusicKey = "OverworldMusic";

  StartScreenController() = default;

  // Scene data.
  std::shared_ptr<Brassfern::Utilities::AudioDatabase> audioDatabase;
  Handle<Animator> sceneTransitionAnimator;        // trigger "FadeIn"
  Handle<ConsentMenuController> consentMenu;
  std::vector<Handle<GameObject>> objectsToEnable;  // the login's objects
  bool hasConsent = false;
  bool isiOSAndVersion14OrAbove = false;            // not used on Android

  void SkipAndEnable() { EnableObjects(); }
  void EnableObjects();
  void CheckForAppleTracking() {}
  void FinishedAppleTTPopup();

 protected:
  void Start() override;
  void Update() override;
};
