#pragma once
// The park's registry of buildings: every building registers under its building asset when it is
// created, and whatever knows only the asset (the build menu, the story's start of a building, the
// terminal's park view) finds the building here. Belongs to the map scene; it does not survive scene
// changes. Assets are told apart by their id (one asset, one id).
//
// A second building for an asset already registered is refused with an error line and the first
// stays; deregistering removes the entry only when it is that building.
#include <map>
#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "framework/Singleton.h"

struct TaskObject;
class OverworldTaskObject;
using OverworldTaskObjectEvent = Event<OverworldTaskObject*>;

class OverworldTaskObjectManager : public Brassfern::Utilities::Singleton<OverworldTaskObjectManager> {
  JR_COMPONENT(OverworldTaskObjectManager)
 public:
  OverworldTaskObjectManager() = default;
  OverworldTaskObjectManager(const OverworldTaskObjectManager& aOther)
      : Singleton(aOther), OnRegister(aOther.OnRegister), OnTaskAnimCompleted(aOther.OnTaskAnimCompleted),
        timedTaskCanvasPrefab(aOther.timedTaskCanvasPrefab) {}

  OverworldTaskObjectEvent OnRegister;           // each newly registered building
  OverworldTaskObjectEvent OnTaskAnimCompleted;  // a building whose completion animation ended
  std::string timedTaskCanvasPrefab;             // template of the countdown over a timed build; may be empty

  void Register(OverworldTaskObject& aBuilding);
  void Deregister(OverworldTaskObject& aBuilding);
  bool TryGetOverworldTaskObject(const TaskObject& aTask, OverworldTaskObject*& aBuilding) const;
  // The registered buildings by asset id (destroyed ones read empty until they deregister).
  const std::map<std::string, Handle<OverworldTaskObject>>& Managed() const { return managed; }
  // Starts the release of unused resources unless one runs.
  void HandleCleanup();
  bool IsCleanupRunning() const { return cleanupRunning; }
  int CleanupCount() const { return cleanupCount; }

 protected:
  void Awake() override { InitializeSingleton(false, nullptr); }

 private:
  Routine DoCleanupResources();

  std::map<std::string, Handle<OverworldTaskObject>> managed;
  std::map<std::string, uint64_t> cleanupListeners;  // asset id -> listener id on its OnSkinCleanup
  bool cleanupRunning = false;
  int cleanupCount = 0;  // releases finished
};

// A marker on building objects made for authoring; no fields, no behaviour.
class OverworldTaskObjectWizard : public Component {
  JR_COMPONENT(OverworldTaskObjectWizard)
};
