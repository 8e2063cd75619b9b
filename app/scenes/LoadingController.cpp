/*
 * A scene change runs in two halves: StartLoadToScene shows the screen and starts LoadRoutine, and
 * FinishLoad, called once the target scene is there, fades it out. isLoading spans both halves, so
 * further requests are dropped until FinishLoad clears it. The object is kept across scene loads,
 * which lets its routine go on after the hop through the empty scene.
 */
#include "app/scenes/LoadingController.h"

#include "app/scenes/LoadingTip.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void LoadingController::Awake() {
  if (LoadingController* lLive = sInstance.Get(); lLive && lLive != this) {
    GameObject::Destroy(&GetGameObject());
    return;
  }
  GameObject::DontDestroyOnLoad(GetGameObject());
  sInstance = this;
  loadingAudioSrc = GetComponent<AudioSource>();
  if (AudioSource* lSource = loadingAudioSrc.Get()) {
    lSource->SetClip(loadingSfx);
    lSource->SetLoop(false);
  }
}

// A duplicate destroyed by Awake also ends here; the check keeps it from clearing the live
// screen's handle.
void LoadingController::OnDestroy() {
  if (sInstance.Get() == this) sInstance.Reset();
}

void LoadingController::StartLoadToScene(const std::string& aSceneName) {
  if (isLoading) return;
  if (Animator* lAnimator = loadingAnimator.Get()) {
    // Drops a FadeOut still pending from the last change, so that it can't undo this fade-in.
    lAnimator->ResetTrigger("FadeOut");
    lAnimator->SetTrigger("FadeIn");
    if (auto* lTip = dynamic_cast<LoadingTip*>(tipCtrl.Get())) lTip->ShowNewTip();
    if (AudioSource* lSource = loadingAudioSrc.Get()) {
      if (AudioManager* lAudio = AudioManager::Instance()) {
        lSource->SetMute(lAudio->IsChannelMuted(AudioManager::kSFXChannel));
        lSource->SetVolume(lAudio->GetChannelVolumne(AudioManager::kSFXChannel));
      }
      lSource->Play();
    }
  }
  if (LoadingLocalization* lLoc = loc.Get()) lLoc->ChangeLanguage();
  isLoading = true;
  StartRoutine(LoadRoutine(aSceneName));
}

// Takes the name by value, as the routine outlives the caller's string.
Routine LoadingController::LoadRoutine(std::string aSceneName) {
  co_await WaitForSeconds(fadeInTime);
  // Read before the hop, since afterwards the active scene is the empty one.
  LastMajorScene = SceneManager::GetActiveScene().name;
  std::shared_ptr<AsyncOperation> lHop = SceneManager::LoadSceneAsync(kEmptySceneName);
  if (lHop) co_await WaitFor(lHop);
  // Not awaited: the loading screen is kept across the load, and the arriving scene ends the fade.
  SceneManager::LoadSceneAsync(aSceneName);
}

void LoadingController::FinishLoad() {
  if (!isLoading) return;
  if (Animator* lAnimator = loadingAnimator.Get()) {
    lAnimator->ResetTrigger("FadeIn");
    lAnimator->SetTrigger("FadeOut");
  }
  isLoading = false;
}
