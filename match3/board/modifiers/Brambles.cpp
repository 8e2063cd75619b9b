/*
 * Drives the animator from the health counter on each pop and runs the clearing steps once, on the
 * hit that brings health to 0.
 */
#include "match3/board/modifiers/Brambles.h"

#include <string>

#include "engine/Transform.h"
#include "framework/AudioManager.h"
#include "match3/board/Match3PublicInterface.h"

namespace {
constexpr const char* kHealthParameter = "Health";
constexpr const char* kActivateParameter = "Activate";
constexpr const char* kIsVisibleParameter = "IsVisible";
constexpr int32_t kNoGoal = -1;
}  // namespace

void Brambles::Awake() {
  // Shows the template's health from the start, before the first hit updates the parameter.
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetInteger(kHealthParameter, health);
}

void Brambles::OnPop(Match3PublicInterface& aMatch3) {
  // Keeps a cleared bramble from being credited again by later pops in its cell.
  if (health <= 0) return;
  --health;
  if (Animator* lAnimator = MyAnimator()) {
    lAnimator->SetInteger(kHealthParameter, health);
    lAnimator->SetTrigger(kActivateParameter);
  }
  PlayHitSound();
  if (health > 0) return;

  const Color lColor = trackModifierData ? trackModifierData->primaryColor : Color(1, 1, 1, 1);
  aMatch3.SpawnLerperToGoal(Id(), GetTransform(), lColor);
  aMatch3.SpawnLerperToGoal(GoalId(), GetTransform(), lColor);
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetBool(kIsVisibleParameter, false);

  // The goal is tried first, and a true answer ends the method. With no goal, or a false answer,
  // the credit goes to the bramble's own id, so one clearing is not credited to both.
  if (GoalId() != kNoGoal && aMatch3.AppendObjectiveAmount(GoalId(), 1)) return;
  aMatch3.AppendObjectiveAmount(Id(), 1);
}

void Brambles::PlayHitSound() const {
  using Brassfern::Utilities::AudioManager;
  AudioManager* lAudio = AudioManager::Instance();
  if (!trackModifierData || !lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1.0f;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(trackModifierData->popSoundKey, lVolume);
  if (!lClip) return;
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, std::to_string(lClip->GetInstanceID()), lVolume);
}
