/*
 * Flies a coin along a straight line plus a wobble and tells the level when its time is up. Start
 * plays the creation sound and sets both ends of the flight, so setTravelPoints has effect only
 * when called after it. Update then moves the coin, reports through TriggerCoinCounter and sets
 * destroyTimer, which later frames count down to the coin's destruction.
 */
#include "match3/play/fx/FXCoinScript.h"

#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "match3/board/Match3PublicInterface.h"

using Brassfern::Utilities::AudioManager;

void FXCoinScript::Start() {
  publicInterface = GameObject::FindObjectOfType<Match3PublicInterface>();
  animated = GetGameObject().GetComponent<Animator>() != nullptr;
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase && !createClip.empty()) {
    float lVolume = 1;
    if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(createClip, lVolume)) {
      // Many coins made in one frame sound once.
      const std::string lKey = std::to_string(lClip->GetInstanceID());
      lAudio->PlaySound(lClip, AudioManager::kSFXChannel, lKey, 1.0f);
      lAudio->FrameLockKey(lKey);
    }
  }
  startWorldPos = GetTransform().Position();
  endWorldPos = startWorldPos;
  // Without a holder the end stays equal to the start: the coin keeps its place but still reports.
  if (GameObject* lHolder = GameObject::Find(kCoinHolder)) {
    Vector3 t = lHolder->GetTransform().Position();
    const RectTransform* lRect = lHolder->GetComponent<RectTransform>();
    if (const Camera* lCamera = Camera::Main(); lRect && lCamera) {
      const Vector2 lScreen = lRect->WorldRect().Center();
      t = lCamera->ScreenToWorldPoint({lScreen.x, lScreen.y, 0});
    }
    t += kHolderOffset;
    endWorldPos = Vector3(t.x, t.y, startWorldPos.z);
  }
}

void FXCoinScript::DestroyAfter(float aSeconds) {
  hasTriggeredEndAnim = true;  // it reports nothing any more
  // A negative destroyTimer means no end is set, so the delay is held at 0 or above. The earlier
  // end wins: with 0.1 s left, DestroyAfter(0.5) changes nothing.
  if (destroyTimer < 0 || aSeconds < destroyTimer) destroyTimer = std::max(aSeconds, 0.0f);
}

void FXCoinScript::Update() {
  const float lDelta = Time::DeltaTime();
  if (destroyTimer >= 0) {
    destroyTimer -= lDelta;
    if (destroyTimer <= 0) {
      destroyTimer = 0;
      GameObject::Destroy(&GetGameObject());
      return;
    }
  }
  effectTimer += lDelta;
  // Without an animation to drive the flight it follows the clock.
  if (!animated) coinDistancePercentage = std::clamp(effectDuration > 0 ? effectTimer / effectDuration : 1.0f, 0.0f, 1.0f);
  GetTransform().SetPosition(startWorldPos + (endWorldPos - startWorldPos) * coinDistancePercentage + coinOffset);
  // Arrival goes by the clock even when an animation drives the percentage; the flag limits it to
  // one report.
  if (!hasTriggeredEndAnim && effectTimer > effectDuration) {
    hasTriggeredEndAnim = true;
    if (Match3PublicInterface* lMatch3 = publicInterface.Get()) lMatch3->TriggerCoinCounter(isEndCoin);
    destroyTimer = kDestroyDelay;
  }
}
