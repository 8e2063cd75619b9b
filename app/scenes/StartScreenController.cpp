/*
 * Start begins the title music, triggers the fade, and then either enables the login objects at
 * once or leaves that to the consent menu's OnAgree. From then on Update only tends the music,
 * starting a clip of the same sequence whenever the music channel is silent.
 */
#include "app/scenes/StartScreenController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void StartScreenController::Start() {
  // The default -1 means nothing is stored yet; a stored value of 0 or more counts as an answer
  // given.
  hasConsent = StoredSettings::GetInt(ConsentMenuController::kConsentKey, -1) >= 0;
  AudioManager* lAudio = AudioManager::Instance();
  // Without an audio manager or a database the scene goes on without music.
  if (lAudio && audioDatabase) {
    lAudio->cachedDatabase = audioDatabase;
    float lVolume = 1;
    auto lClip = audioDatabase->GetRandomClipInSequence(kMusicSequence, lVolume);
    lAudio->PlaySoundUnlessAlreadyPlaying(lClip, AudioManager::kMusicChannel, kMusicKey, lVolume, 0, 0, true);
  }
  if (Animator* lFade = sceneTransitionAnimator.Get()) lFade->SetTrigger("FadeIn");
  Log::Info("Start - Tracking permission is not checked on this platform");
  if (hasConsent) {
    Log::Info("Start - Already have consent, enable immediately");
    EnableObjects();
  } else if (ConsentMenuController* lConsent = consentMenu.Get()) {
    lConsent->OnAgree.AddListener([this] { EnableObjects(); }, Handle<Object>(this));
    lConsent->ShowMenu();
  }
}

void StartScreenController::Update() {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !audioDatabase || lAudio->IsChannelPlaying(AudioManager::kMusicChannel)) return;
  float lVolume = 1;
  auto lClip = audioDatabase->GetSameClipInSequence(kMusicSequence, lVolume);
  lAudio->PlaySound(lClip, AudioManager::kMusicChannel, "", lVolume, 0, 0, true);
}

void StartScreenController::EnableObjects() {
  Log::Info("Start - Loading all objects");
  // Handles whose object is gone are skipped, and a repeated call just activates the same objects
  // again.
  for (const Handle<GameObject>& lObject : objectsToEnable)
    if (GameObject* lObj = lObject.Get()) lObj->SetActive(true);
}

void StartScreenController::FinishedAppleTTPopup() {
  Log::Info("Start - Finished ApplePopup");
  EnableObjects();
}
