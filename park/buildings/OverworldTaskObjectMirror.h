#pragma once
// A scene object that wears the skin of a building elsewhere: it finds the building of its asset
// (once a frame until it is registered), then copies the building's skin changes onto its own
// skinnable parts.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

struct TaskObject;
class OverworldTaskObject;

class OverworldTaskObjectMirror : public Component {
  JR_COMPONENT(OverworldTaskObjectMirror)
 public:
  OverworldTaskObjectMirror() = default;
  OverworldTaskObjectMirror(const OverworldTaskObjectMirror& aOther) : Component(aOther), task(aOther.task), mirror(aOther.mirror) {}

  // Scene data.
  std::shared_ptr<TaskObject> task;   // the asset whose building it follows
  Handle<OverworldTaskObject> mirror;  // the followed building; looked up when unset

  void ApplySkin(int aSkinIndex);
  void ClearSkin();
  void CleanupSkins();

 protected:
  void Start() override { StartRoutine(DoStart()); }
  void OnDestroy() override;

 private:
  Routine DoStart();
  uint64_t appliedListener = 0, clearedListener = 0, cleanupListener = 0;
};
