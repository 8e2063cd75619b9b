#pragma once
// A Reelkit sequence: loads one script asset, copies its events and runs them, one frame step per
// call of SequenceUpdate (its controller makes that call; a sequence never steps on its own).
//
// A frame step runs events without yielding: actions and branches pass at once, a trigger ends the
// step while its condition does not hold. So any number of actions, branches and satisfied triggers
// pass in one step. A step that runs kMaxEventsPerStep events without meeting a waiting trigger (a
// branch loop with no wait in it) stops the sequence with a logged error rather than hang the frame.
//
// When the script has run out the sequence has finished for good (the event index is never reset);
// it logs the analytics event "sequence_completed" with "sequence_name" = its object's name without
// the copy suffix (the last 7 characters; a name shorter than that is logged whole).
//
// A trigger value reaches only the current event, and only when that event is a trigger: a value sent
// before the script waits for it is lost.
//
// No trigger holds a script for ever: one that has not passed kMaxTriggerWaitSeconds (ten minutes,
// unscaled, counted from the step after the one that reached it) after it was reached is passed over
// with one logged error naming the sequence, the event and its type, and the script goes on. So a
// WaitForString of a text nobody sends, or a WaitForSeconds of 1e30, cannot block the park. A trigger
// the player can always end (WaitForStringOrClick: any click) waits as long as the player does.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "framework/reelkit/ObjectReferenceDictionary.h"
#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitSequence : public Component {
  JR_COMPONENT(ReelkitSequence)
 public:
  static constexpr int kMaxEventsPerStep = 10000;
  static constexpr float kMaxTriggerWaitSeconds = 600.0f;  // unscaled
  static constexpr size_t kCopySuffixLength = 7;  // "(Clone)"

  ReelkitSequence() = default;
  // A copy carries copies of the running events, bound to its own maps.
  ReelkitSequence(const ReelkitSequence& aOther);

  // Scene data.
  std::string assetGUID;                  // the script asset's authored identity; not used at run time
  std::string resourcePath;               // resource path of the script asset
  ObjectReferenceDictionary cachedObjects;  // static references of the script's events, by event GUID

  const std::string& ResourcePath() const { return resourcePath; }

  // Loads the script and copies its events; a second call only warns.
  void Initialize();
  // One frame step; true when the script has finished.
  bool SequenceUpdate();
  // Hands aValue to the current event when it is a trigger; otherwise the value is lost.
  void Trigger(std::string_view aValue);

  // Absent before initialization and when the script asset was missing or did not load.
  bool HasActions() const { return allActions.has_value(); }
  size_t ActionCount() const { return allActions ? allActions->size() : 0; }
  // The copy at an index (null where the script's entry was broken, or out of range).
  ReelkitEvent* ActionAt(size_t aIndex) const;
  ReelkitEvent* CurrentEvent() const { return eventIndex >= 0 ? ActionAt(static_cast<size_t>(eventIndex)) : nullptr; }
  int EventIndex() const { return eventIndex; }
  bool IsInitialized() const { return alreadyInitialized; }
  bool ApplicationIsQuitting() const { return applicationIsQuitting; }
  // The runtime object map shared by all events of this sequence (null before initialization).
  const std::shared_ptr<RuntimeObjectMap>& RuntimeObjects() const { return runtimeObjects; }
  void ClearRuntimeObjects();
  // The name logged in "sequence_completed".
  std::string CompletionName() const;

 protected:
  void OnApplicationQuit() override { applicationIsQuitting = true; }

 private:
  void LogCompleted() const;

  std::optional<std::vector<std::unique_ptr<ReelkitEvent>>> allActions;
  int eventIndex = 0;
  int waitingAt = -1;        // the event index the script has been waiting at
  double waitedSeconds = 0;  // unscaled seconds waited there, from the step after it was reached
  bool alreadyInitialized = false;
  bool applicationIsQuitting = false;
  std::shared_ptr<RuntimeObjectMap> runtimeObjects;
};

}  // namespace Brassfern::Reelkit
