#pragma once
// A ground that grows with the park: its stages follow a list of buildings, and the ground wears the
// stage material of the last finished building in that list (even when an earlier one is unfinished),
// through the MaterialSwapHelper on the same object (so an applied material skin keeps precedence).
// It finds the buildings once the registry has them (a frame at a time), then refreshes whenever one of
// them finishes its completion animation or has its skin cleared.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

struct TaskObject;
class OverworldTaskObject;

class MultiGroundController : public Component {
  JR_COMPONENT(MultiGroundController)
 public:
  MultiGroundController() = default;
  MultiGroundController(const MultiGroundController& aOther) : Component(aOther), orderedTasks(aOther.orderedTasks) {}

  std::vector<std::shared_ptr<TaskObject>> orderedTasks;  // scene data: the ground's stages, in order

  void Refresh();
  void Refresh(int) { Refresh(); }
  // True once every building was found and followed.
  bool IsFollowing() const { return following; }

 protected:
  void Start() override { StartRoutine(DoFindBuildings()); }
  void OnDestroy() override;

 private:
  struct Followed {
    Handle<OverworldTaskObject> building;
    uint64_t animListener = 0, clearedListener = 0;
  };
  Routine DoFindBuildings();

  std::vector<Followed> buildings;
  bool following = false;
};
