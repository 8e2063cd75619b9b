#pragma once
// The park building's animations as the story drives them:
// - TaskAnimatorController (next to the building's OverworldTaskObject and its animator) plays the
//   completion ("CompleteTask") or jumps to the finished state ("SkipTask"), keeps the animator bool
//   "IsInProgress" in step with a timed build, passes each to the building's child parts, and calls
//   back whoever waits for the completion, always one frame after the change (or at once when the
//   building was already complete). The building's completion animation ends with the animation event
//   "TaskAnimComplete".
// - TaskAnimatorStoryProgressLoader (on a building or any decor object) puts the object, when the park
//   loads, into the state of the latest story part already completed: shown or hidden, destroyed, or
//   finished.
// - TaskAnimatorParticle spawns a one-shot effect when enabled, unless the building is already
//   complete.
//
// Our decisions:
// - A building with no animator, or one whose animator has no controller asset, has no completion to
//   play: Complete logs one line and completes it at once (its callbacks run on the next frame), so a
//   cutscene waiting on it goes on.
// - A key frame that finishes a building whose timed build is still running leaves the finishing to
//   the build: the animator shows the construction and completes when the build ends, so a building
//   under construction never counts as finished (nor pays coins) after a restart.
// - The completion tells the building (OverworldTaskObject::MarkTaskAnimComplete): its skins become
//   active and the task-object manager hears of it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Animator;
class OverworldTaskObject;

class TaskAnimatorController : public Component {
  JR_COMPONENT(TaskAnimatorController)
 public:
  static constexpr const char* DefaultSkipTrigger = "SkipTask";
  static constexpr const char* DefaultCompleteTrigger = "CompleteTask";
  static constexpr const char* DefaultIsInProgressBool = "IsInProgress";
  static constexpr const char* kAnimationEvent = "TaskAnimComplete";

  TaskAnimatorController() = default;
  TaskAnimatorController(const TaskAnimatorController& aOther);

  // Scene data.
  std::string completeTrigger = DefaultCompleteTrigger;    // animator trigger of the completion
  std::string skipTrigger = DefaultSkipTrigger;            // animator trigger to the finished state
  std::string isInProgressBool = DefaultIsInProgressBool;  // animator bool, true while a timed build runs
  Event<> onTaskAnimComplete;                              // the completion ended or was skipped

  void Complete(std::function<void()> aCallback);
  void Skip();
  void RefreshBuildIsInProgress();
  void TaskAnimComplete();
  bool IsComplete() const { return isComplete; }
  void SetIsComplete(bool aComplete) { isComplete = aComplete; }
  Animator* GetAnimator();
  OverworldTaskObject* GetOverworldTaskObject();
  size_t PendingCallbackCount() const { return pendingCallbacks.size(); }

  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;

 protected:
  void Awake() override;

 private:
  Routine DoDelayedCallbacks();
  void RunDelayedCallbacks();
  void MarkComplete();

  std::vector<std::function<void()>> pendingCallbacks;
  Handle<Animator> animator;
  bool isComplete = false;
};

class TaskAnimatorStoryProgressLoader : public Component {
  JR_COMPONENT(TaskAnimatorStoryProgressLoader)
 public:
  struct StoryKeyFrame {
    std::string storyPartId;  // a chapter, event, task or subtask
    bool isDestroyed = false;
    bool isActive = true;
    bool isComplete = true;
  };

  TaskAnimatorStoryProgressLoader() = default;

  // Scene data, in story order.
  std::vector<StoryKeyFrame> keyFrames;

  void ActivateLatestKeyframe();
  void ActivateKeyFrame(const StoryKeyFrame& aKeyFrame);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine DoLoad();
  Handle<Animator> animator;
};

class TaskAnimatorParticle : public Component {
  JR_COMPONENT(TaskAnimatorParticle)
 public:
  TaskAnimatorParticle() = default;

  // Scene data.
  std::string prefab;               // resource path of the effect's template; empty: none
  float destroyAfterSeconds = -1;   // 0 or less: the holder stays

 protected:
  void OnEnable() override;
};
