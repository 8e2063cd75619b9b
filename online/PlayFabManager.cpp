#include "online/PlayFabManager.h"

#include "engine/Math.h"
#include "engine/Time.h"

DateTime PlayFabManager::ServerTime() {
  if (const PlayFabManager* lManager = Instance(); lManager && lManager->serverTimeFetched)
    return lManager->serverTime;
  return DateTime::UtcNow();
}

void PlayFabManager::StoreServerTime(DateTime aServerTime) {
  serverTime = DateTime::SpecifyKind(aServerTime, DateTimeKind::Utc);
  serverTimeFetched = true;
}

void PlayFabManager::GetServerTimeSuccess(DateTime aServerTime) {
  serverTime = DateTime::SpecifyKind(aServerTime, DateTimeKind::Utc);
}

void PlayFabManager::Update() {
  const float lStep = Mathf::Clamp(Time::UnscaledDeltaTime(), 0.0f, kMaxFrameAdvance);
  serverTime = serverTime.AddSeconds(lStep);
}
