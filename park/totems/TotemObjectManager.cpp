/*
 * Keeps the totem definitions, the live plots by building and the effects already applied in this
 * run. Awake indexes the definitions, and Update grants the starter totems once the player data is
 * ready. Ownership and plot records are not stored here: the methods that need them fetch the save
 * through SaveData on each call.
 */
#include "park/totems/TotemObjectManager.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "park/totems/TotemObject.h"
#include "park/totems/TotemObjectData.h"
#include "story/TaskObject.h"

void TotemObjectManager::Awake() {
  InitializeSingleton(true, nullptr);
  // Just the instance that holds the singleton goes on to index its list.
  if (Instance() != this) return;
  if (!totems) {
    Log::Error("Failed to initialize totem list: totem list is null.");
    return;
  }
  totems->Init();
}

// Asks on each update until the player data is loaded, then does its work once; the flag stops
// later passes.
void TotemObjectManager::Update() {
  if (mStartersUnlocked || !totems) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->IsDataLoaded()) return;
  mStartersUnlocked = true;
  TotemObjectData* lSave = SaveData();
  if (!lSave) return;
  // Owned totems are tested for first, because UnlockTotem would otherwise log "Already unlocked"
  // for each starter in every later run.
  for (const auto& lTotem : totems->totemData)
    if (lTotem && !lTotem->isLocked &&
        std::find(lSave->UnlockedTotemIds().begin(), lSave->UnlockedTotemIds().end(), lTotem->id) == lSave->UnlockedTotemIds().end())
      lSave->UnlockTotem(*lTotem);
}

// The player data owns the record, and a new one is handed to it before the pointer is returned.
TotemObjectData* TotemObjectManager::SaveData() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return nullptr;
  if (!lData->TotemData()) lData->SetTotemData(std::make_shared<TotemObjectData>());
  return lData->TotemData().get();
}

// The key is the building, not the plot's own id, so a second plot for the same building takes the
// first one's place.
void TotemObjectManager::Register(TotemObject& aPlot) {
  if (!aPlot.parent) return;
  managed[aPlot.parent->id] = &aPlot;
}

void TotemObjectManager::Deregister(TotemObject& aPlot) {
  if (!aPlot.parent) return;
  auto lIt = managed.find(aPlot.parent->id);
  // The entry may already belong to a newer plot of the same building; the comparison keeps an old
  // plot's destruction from removing it.
  if (lIt != managed.end() && lIt->second.Get() == &aPlot) managed.erase(lIt);
}

bool TotemObjectManager::TryGetTotemObject(const TaskObject& aBuilding, TotemObject*& aPlot) const {
  auto lIt = managed.find(aBuilding.id);
  // An entry whose plot is gone yields null and counts as not found.
  aPlot = lIt == managed.end() ? nullptr : lIt->second.Get();
  return aPlot != nullptr;
}

TotemData* TotemObjectManager::Definition(const std::string& aId) const {
  TotemData* lTotem = totems ? totems->Find(aId) : nullptr;
  if (!lTotem) Log::Info("Missing data for totem: " + aId);
  return lTotem;
}

// A saved id without a definition is left out of the result but stays in the save.
std::vector<TotemData*> TotemObjectManager::GetAvailableTotems() const {
  std::vector<TotemData*> lOut;
  TotemObjectData* lSave = SaveData();
  if (!lSave) return lOut;
  for (const std::string& lId : lSave->UnlockedTotemIds())
    if (TotemData* lTotem = Definition(lId)) lOut.push_back(lTotem);
  return lOut;
}

bool TotemObjectManager::UnlockTotem(const std::string& aId) {
  TotemData* lTotem = Definition(aId);
  TotemObjectData* lSave = SaveData();
  return lTotem && lSave && lSave->UnlockTotem(*lTotem);
}

bool TotemObjectManager::SetTotemPlot(TotemObject& aPlot) {
  TotemObjectData* lSave = SaveData();
  TotemData* lTotem = aPlot.Totem();
  return lSave && lTotem && lSave->EditTotemPlot(aPlot.id, lTotem->id);
}

const std::string& TotemObjectManager::AppliedTotem(const std::string& aPlotId) const {
  // Static because the method returns a reference, which must still be valid after the call.
  static const std::string kNone;
  const auto lIt = appliedThisRun.find(aPlotId);
  return lIt == appliedThisRun.end() ? kNone : lIt->second;
}
