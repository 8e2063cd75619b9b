#include "app/playerdata/QuitLockLife.h"

#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace {
constexpr const char* kQuitLockKey = "QuitLock";
constexpr const char* kQuitLockSaveKey = "QuitLockSave";

// What names the save on disk: FNV-1a of its bytes and its length, or "none" when there is none.
std::string SaveFingerprint() {
  const std::optional<std::string> lText = Files::ReadText(PersistentGameData::SavePath());
  if (!lText) return "none";
  uint64_t lHash = 14695981039346656037ull;
  for (const char c : *lText) lHash = (lHash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return fmt::format("{:016x}:{}", lHash, lText->size());
}

void Settle(PersistentGameData& aData) {
  if (StoredSettings::GetString(kQuitLockSaveKey) == SaveFingerprint()) {
    Log::Info("QuitLock detected, removing a life");
    aData.lives.SubtractValue(1, false);
    // Not saved: the settings keep the save's name, so a start that finds this same save takes the
    // life from it (a later save of this run carries the life, and the next start settles it).
    if (!aData.SaveData(nullptr)->Success()) return;
  } else {
    Log::Info("QuitLock: the life was taken and saved by the last run");
  }
  StoredSettings::DeleteKey(kQuitLockSaveKey);
  StoredSettings::Save();
}
}  // namespace

void QuitLockLife::Take(PersistentGameData& aData) {
  StoredSettings::SetInt(kQuitLockKey, 0);
  StoredSettings::SetString(kQuitLockSaveKey, SaveFingerprint());
  if (!StoredSettings::Save()) {
    // Nothing of it is on disk: the lock stays, and a start that can write its settings takes the life.
    StoredSettings::SetInt(kQuitLockKey, 1);
    StoredSettings::DeleteKey(kQuitLockSaveKey);
    Log::Error("QuitLock: the settings could not be written; the life is taken at a later start");
    return;
  }
  Settle(aData);
}

void QuitLockLife::Check(PersistentGameData& aData) {
  if (StoredSettings::HasKey(kQuitLockSaveKey)) {
    Settle(aData);
    return;
  }
  if (StoredSettings::GetInt(kQuitLockKey, 0) > 0 && aData.lives.InfiniteLivesTime() <= 0) {
    Take(aData);
  } else {
    Log::Info("No QuitLock detected");
  }
}
