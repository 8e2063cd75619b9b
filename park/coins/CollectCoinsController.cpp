/*
 * Ties one prompt to one building and plays the count-down when that building reports a
 * collection. CollectCoins only asks the building to collect; the building's OnCoinCollection
 * event leads back through HandleCollection to the animation. A collection started elsewhere
 * therefore animates the prompt in the same way. The animation ends by destroying the prompt's
 * object.
 */
#include "park/coins/CollectCoinsController.h"

#include <cmath>
#include <limits>

#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "park/buildings/OverworldTaskObject.h"
#include "story/TaskObject.h"

using Brassfern::Utilities::AudioManager;

float CollectCoinsController::SfxVolume(float aProgress) {
  const float lT = Mathf::Clamp01(aProgress);
  // Smoothstep turned upside down: progress 0.25 gives about 0.84, 0.5 gives 0.5 and 0.75 about
  // 0.16.
  return 1.0f - lT * lT * (3.0f - 2.0f * lT);
}

Canvas* CollectCoinsController::PromptCanvas() const { return GetGameObject().GetComponentInChildren<Canvas>(true); }

OverworldTaskObject* CollectCoinsController::OverworldTask() const { return overworldTask.Get(); }

void CollectCoinsController::SetOverworldTask(OverworldTaskObject* aBuilding) {
  if (aBuilding == overworldTask.Get()) return;
  // Dropped before the new building is bound, so the prompt listens to one building at a time.
  collectionListener.Disconnect();
  overworldTask = Handle<OverworldTaskObject>(aBuilding);
  if (aBuilding) {
    // The callback holds a handle instead of this, so an event after the prompt is gone finds
    // nothing to call.
    Handle<CollectCoinsController> lSelf(this);
    collectionListener = aBuilding->OnCoinCollection.Connect([lSelf] {
      if (CollectCoinsController* lPrompt = lSelf.Get()) lPrompt->HandleCollection();
    });
  }
  Refresh();
}

void CollectCoinsController::Refresh() {
  Text* lText = coinText.Get();
  if (!lText) return;
  const OverworldTaskObject* lBuilding = overworldTask.Get();
  lText->SetText(lBuilding && lBuilding->TaskData() ? std::to_string(lBuilding->TaskData()->coinsPerDay) : std::string());
}

void CollectCoinsController::CollectCoins() {
  if (OverworldTaskObject* lBuilding = overworldTask.Get()) lBuilding->CollectCoins();
}

void CollectCoinsController::HandleCollection() {
  // Further events during the count-down are ignored; the flag is never reset, as the object goes
  // at the end.
  if (!counting) StartRoutine(DoAnimateCollection());
}

Routine CollectCoinsController::DoAnimateCollection() {
  counting = true;
  const OverworldTaskObject* lBuilding = overworldTask.Get();
  const float lPerDay = lBuilding && lBuilding->TaskData() ? static_cast<float>(lBuilding->TaskData()->coinsPerDay) : 0.0f;
  float lValue = lPerDay;
  float lVelocity = 0;
  AudioSource* lSource = GetComponent<AudioSource>();
  AudioManager* lAudio = AudioManager::Instance();
  if (lSource) {
    if (lAudio) lSource->SetMute(lAudio->IsChannelMuted(AudioManager::kSFXChannel));
    lSource->Play();
  }
  // SmoothDamp only creeps towards zero, so the loop stops at 1. An amount of 0 or 1 skips it and
  // the prompt goes without counting.
  while (lValue > 1.0f) {
    co_await NextFrame();
    lValue = Mathf::SmoothDamp(lValue, 0.0f, lVelocity, smoothTime, std::numeric_limits<float>::infinity(), Time::DeltaTime());
    if (Text* lText = coinText.Get()) lText->SetText(std::to_string(static_cast<int>(std::lround(lValue))));
    if (lSource && lPerDay > 0) {
      const float lChannel = lAudio ? lAudio->GetChannelVolumne(AudioManager::kSFXChannel) : 1.0f;
      // With 200 coins a day and 50 left, progress is 0.75 and the fade about 0.16, then scaled by
      // the SFX channel's volume.
      lSource->SetVolume(SfxVolume(1.0f - lValue / lPerDay) * lChannel);
    }
  }
  if (lSource) lSource->Stop();
  if (Canvas* lCanvas = PromptCanvas()) lCanvas->SetEnabled(false);
  GameObject::Destroy(&GetGameObject());
}
