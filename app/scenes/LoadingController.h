#pragma once
// The one loading screen of the run: fades in with a new tip and the loading sound, hops through the
// empty scene "Nothing", then loads the target scene in the background; the arriving scene's
// NavigateToScene fades it out.
#include <memory>
#include <string>
#include <string_view>

#include "app/localization/LoadingLocalization.h"
#include "engine/Animator.h"
#include "engine/Audio.h"

class LoadingController : public Component {
  JR_COMPONENT(LoadingController)
 public:
  static constexpr std::string_view kEmptySceneName = "Nothing";

  LoadingController() = default;

  // Scene data.
  float fadeInTime = 2;   // seconds of game time between the fade-in and the scene switch
  float fadeOutTime = 2;  // not read by the sequence
  Handle<Animator> loadingAnimator;  // triggers "FadeIn" and "FadeOut"; may be absent
  AudioClipPtr loadingSfx;
  Handle<LoadingLocalization> loc;
  Handle<Component> tipCtrl;  // the tip line; a component that is a LoadingTip
  // Run-time state.
  Handle<AudioSource> loadingAudioSrc;
  bool isLoading = false;
  std::string LastMajorScene;

  static LoadingController* Instance() { return sInstance.Get(); }
  // Begins a scene change; ignored while one is under way.
  void StartLoadToScene(const std::string& aSceneName);
  // Ends the fade; nothing when no change is under way.
  void FinishLoad();
  bool IsLoading() const { return isLoading; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine LoadRoutine(std::string aSceneName);
  static inline Handle<LoadingController> sInstance;
};
