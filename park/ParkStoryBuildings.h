#pragma once
// What the park's view asks of a building's story: whether it is locked, and which building a
// building asset names. The map itself no longer places this component: the outro cutscenes start
// the buildings (TovAnimateTaskObjectCompletion) and the task animators' key frames show finished
// buildings finished when the park loads. Placed by hand, the component still joins buildings to the
// story on its own:
//   - when the story completes a task whose building asset is on the map, and that building has not
//     begun yet, the building begins (an instant one is finished at once, a timed one starts its build);
//   - when the park loads, a building with a completed task whose build is not running is finished.
// A building that several tasks name therefore begins with the first of them. A building none of
// whose tasks is complete is locked.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

class IStoryPart;
class OverworldTaskObject;

class ParkStoryBuildings : public Component {
  JR_COMPONENT(ParkStoryBuildings)
 public:
  ParkStoryBuildings() = default;
  ParkStoryBuildings(const ParkStoryBuildings& aOther) : Component(aOther) {}

  // The building a resource path of a building asset names; null when it is not on the map.
  static OverworldTaskObject* BuildingOf(const std::string& aTaskObjectPath);
  // Whether the story has completed a task that names this building.
  static bool HasCompletedTask(const OverworldTaskObject& aBuilding);
  // Not begun: no build saved and not finished.
  static bool IsLocked(const OverworldTaskObject& aBuilding);

 protected:
  void Start() override { StartRoutine(DoStart()); }

 private:
  Routine DoStart();
  void HandleStoryPartCompleted(IStoryPart* aPart);

  ScopedConnection storyListener;
};
