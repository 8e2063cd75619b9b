#pragma once
// Runs a list of Reelkit sequences one after another, one frame step of the current one per frame.
// Before its first frame it registers with the dispatch under `identifier` and initializes every
// sequence placed in the scene (containers with `instantiate` are copied from their template object
// when their turn comes, and the copy is initialized then). A finished `Destroy` sequence has the
// topmost object of its hierarchy destroyed, and the list waits while unused assets are released;
// when that hierarchy holds the controller itself, it is destroyed only once the list has completed
// (after the callbacks and the next scene's load request), so the list still runs to its end.
// There is always a frame boundary between two sequences of the list. When the list has run out the
// controller invokes onAllSequencesCompleted and then loads `nextSceneName` (when not empty), once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/reelkit/ReelkitSequence.h"

namespace Brassfern::Reelkit {

class ReelkitController : public Component {
  JR_COMPONENT(ReelkitController)
 public:
  enum class SequenceBehavior : int32_t { DontDestroy = 0, Destroy = 1 };

  struct SequenceContainer {
    Handle<ReelkitSequence> sequence;  // on a scene object, or on a template object with `instantiate`
    bool instantiate = false;          // run a copy of the template object that holds `sequence`
    SequenceBehavior behavior = SequenceBehavior::DontDestroy;
  };

  ReelkitController() = default;

  // Scene data.
  std::string identifier;            // key under which the controller registers with the dispatch
  std::string nextSceneAssetBundle;  // stored by ForceSceneChange; nothing reads it
  std::string nextSceneName;         // loaded after the last sequence; empty: none
  Event<> onAllSequencesCompleted;   // invoked in order when the list completes
  std::vector<SequenceContainer> allSequences;  // in running order

  // Hands the value to the current sequence; nothing once the list has run out.
  void Trigger(std::string_view aValue);
  // Stores the names; destroys the remaining Destroy-mode scene sequences and, when it did, ends the
  // list once the unload has finished.
  void ForceSceneChange(std::string aSceneName, std::string aAssetBundle);

  int SequenceIndex() const { return sequenceIndex; }
  bool UnloadingAssets() const { return unloadingAssets; }
  bool HasCompleted() const { return mCompleted; }
  ReelkitSequence* CurrentSequence() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void MakeCopy(SequenceContainer& aContainer);
  void StartUnload();
  Routine UnloadRoutine();
  void GoOnToNextContainer();
  void CompleteList();
  void DestroyHierarchyOf(SequenceContainer& aContainer);

  int sequenceIndex = 0;
  bool unloadingAssets = false;
  bool mCompleted = false;
  RoutineHandle mUnloadRoutine;
  std::vector<Handle<GameObject>> mDestroyAfterCompletion;  // finished hierarchies that hold the controller
};

}  // namespace Brassfern::Reelkit
