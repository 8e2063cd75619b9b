// The quit lock: a level being played is stored as "QuitLock" = 1, so that leaving it by quitting or
// killing the program costs the life a give-up would.
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/QuitLockLife.h"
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
  LevelPlayNeighbours::Current().OnLevelLose();
  // Clearing the lock and taking the life are one step (a kill between two writes would keep the
  // life): QuitLockLife does both.
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    QuitLockLife::Take(*lData);
    if (!GetQuitLock()) Log::Info("Quit lock disabled");
  } else {
    SetQuitLock(false);
  }
  Log::Info("Quit in a level: a life is taken");
}
