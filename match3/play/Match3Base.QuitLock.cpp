// The quit lock: a level being played is stored as "QuitLock" = 1, so that leaving it by quitting or
// killing the program costs the life a give-up would.
#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/Match3Base.h"

namespace {
constexpr const char* kQuitLockKey = "QuitLock";
}

void Match3Base::SetQuitLock(bool aLocked) {
  StoredSettings::SetInt(kQuitLockKey, aLocked ? 1 : 0);
  Log::Info(aLocked ? "Quit lock enabled" : "Quit lock disabled");
  StoredSettings::Save();
}

bool Match3Base::GetQuitLock() { return StoredSettings::GetInt(kQuitLockKey, 0) > 0; }

void Match3Base::OnApplicationQuit() {
  switch (currentState) {
    case GameState::OnWinSpawningBoosters:
    case GameState::Explosions:
    case GameState::GivingUp:
    case GameState::Won: return;
    default: break;
  }
  // A given-up level already paid its life (the lock went with it): one failed attempt, one life.
  if (!GetQuitLock()) return;
  SetQuitLock(false);
  LevelPlayNeighbours::Current().OnLevelLose();
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    lData->lives.SubtractValue(1, false);
    lData->SaveData(nullptr);
  }
  Log::Info("Quit in a level: a life is taken");
}
