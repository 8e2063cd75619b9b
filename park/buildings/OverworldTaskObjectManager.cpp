/*
 * Maps asset ids to live buildings and ties each building's skin cleanup to one shared routine.
 * Register adds the entry and the listener together, and Deregister takes both away. A cleanup
 * asked for while one is running is dropped.
 */
#include "park/buildings/OverworldTaskObjectManager.h"

#include "engine/Log.h"
#include "park/buildings/OverworldTaskObject.h"
#include "story/TaskObject.h"

void OverworldTaskObjectManager::Register(OverworldTaskObject& aBuilding) {
  const TaskObject* lTask = aBuilding.TaskData();
  const std::string lKey = lTask ? lTask->id : std::string();
  // Only a different, living building blocks the key; an entry whose building is gone is replaced.
  // Buildings without an asset share the empty key, so just one of them can register.
  if (auto lIt = managed.find(lKey); lIt != managed.end() && lIt->second.Get() && lIt->second.Get() != &aBuilding) {
    Log::ErrorF("An item with the same key has already been added. Key: {} ({})", lKey, aBuilding.GetName());
    return;
  }
  managed[lKey] = Handle<OverworldTaskObject>(&aBuilding);
  Handle<OverworldTaskObjectManager> lSelf(this);
  cleanupListeners[lKey] = aBuilding.OnSkinCleanup.AddListener(
      [lSelf] {
        if (OverworldTaskObjectManager* lManager = lSelf.Get()) lManager->HandleCleanup();
      },
      Handle<Object>(this));
  OnRegister.Invoke(&aBuilding);
}

void OverworldTaskObjectManager::Deregister(OverworldTaskObject& aBuilding) {
  const TaskObject* lTask = aBuilding.TaskData();
  // The key is worked out again from the asset, so a building must keep the same asset id while it
  // is registered.
  const std::string lKey = lTask ? lTask->id : std::string();
  auto lIt = managed.find(lKey);
  // Only the registered building leaves: a refused duplicate going away keeps the first.
  if (lIt == managed.end() || (lIt->second.Get() && lIt->second.Get() != &aBuilding)) return;
  managed.erase(lIt);
  if (auto lListener = cleanupListeners.find(lKey); lListener != cleanupListeners.end()) {
    aBuilding.OnSkinCleanup.RemoveListener(lListener->second);
    cleanupListeners.erase(lListener);
  }
}

// An unknown asset and a destroyed building give the same answer: null and false.
bool OverworldTaskObjectManager::TryGetOverworldTaskObject(const TaskObject& aTask, OverworldTaskObject*& aBuilding) const {
  auto lIt = managed.find(aTask.id);
  aBuilding = lIt == managed.end() ? nullptr : lIt->second.Get();
  return aBuilding != nullptr;
}

void OverworldTaskObjectManager::HandleCleanup() {
  if (cleanupRunning) return;
  StartRoutine(DoCleanupResources());
}

Routine OverworldTaskObjectManager::DoCleanupResources() {
  cleanupRunning = true;
  // The flag stays up over this frame, so further requests in that time start nothing.
  co_await NextFrame();
  // Names are the only loaded values here: nothing stays behind to unload.
  cleanupRunning = false;
  ++cleanupCount;
}
