/*
 * Runs a warning that triggerEffect and disableEffect switch on and off, with isEffectActive
 * guarding both. While it is on, Update moves effectTimer along the alpha curve and wraps it at
 * effectThreshold; while it is off, Update fades the vignette out.
 */
#include "match3/play/fx/FXLast3SwapsScript.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "match3/play/Match3Base.h"

using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

namespace {
constexpr float kMusicDrop = 0.5f;
}

void FXLast3SwapsScript::Start() {
  matchBase = GameObject::FindObjectOfType<Match3Base>();
  if (!last3SwapsAudioSrc.Get()) last3SwapsAudioSrc = GetGameObject().GetComponent<AudioSource>();
  effectThreshold = alphaCurve.Keys().empty() ? 0 : alphaCurve.Keys().back().time;
}

void FXLast3SwapsScript::triggerEffect() {
  if (isEffectActive) return;
  Log::Info("Triggered last 3 swaps effect");
  effectTimer = 0;
  isEffectActive = true;
  // Scales the current volume, so 0.8 becomes 0.4, and disableEffect divides by the same factor to
  // get 0.8 back. Without the guard above, each further call would halve it again.
  if (AudioManager* lAudio = AudioManager::Instance())
    lAudio->SetChannelVolumne(AudioManager::kMusicChannel, lAudio->GetChannelVolumne(AudioManager::kMusicChannel) * kMusicDrop);
  if (AudioSource* lSource = last3SwapsAudioSrc.Get()) {
    lSource->SetLoop(true);
    lSource->SetPlaybackTime(0);
    lSource->Play();
  }
}

void FXLast3SwapsScript::disableEffect() {
  if (!isEffectActive) return;
  Log::Info("Disabled last 3 swaps effect");
  isEffectActive = false;
  if (AudioManager* lAudio = AudioManager::Instance())
    lAudio->SetChannelVolumne(AudioManager::kMusicChannel, lAudio->GetChannelVolumne(AudioManager::kMusicChannel) / kMusicDrop);
  if (AudioSource* lSource = last3SwapsAudioSrc.Get()) lSource->Stop();
}

void FXLast3SwapsScript::Update() {
  Image* lVignette = vignetteImage.Get();
  if (isEffectActive) {
    effectTimer += Time::DeltaTime();
    if (effectThreshold > 0 && effectTimer > effectThreshold) {
      // Carries the overshoot into the next cycle: with a threshold of 1, 1.02 becomes 0.02.
      effectTimer -= effectThreshold;
      if (Match3Base* lBase = matchBase.Get()) lBase->pulseObjectiveTiles();
    }
    if (lVignette) lVignette->SetColor(Vec::LerpColor(Colors::Clear, Colors::Black, alphaCurve.Evaluate(effectTimer)));
  } else if (lVignette) {
    // Removes a share of what is left, so the fade slows towards clear: a 0.02 s frame takes 8 %.
    lVignette->SetColor(Vec::LerpColor(lVignette->GetColor(), Colors::Clear, kFadeOutRate * Time::DeltaTime()));
  }
}
