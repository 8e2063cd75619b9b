#pragma once
// A park building that a story task produces, bound to one building asset (TaskObject: id, build
// time, coins per day, skins). It carries the building's life in the park: the start after its task
// (at once, or a timed build polled once a second that survives a restart through the saved
// task-object data), its daily coins, its research check, and its skin on every skinnable part below it.
//
// The building's completion animation belongs to the story's task animator (TaskAnimatorController on
// the same object): BeginTask hands it the callback, the build polling keeps its "IsInProgress" in
// step, and its end (or skip) marks the building's own "complete" flag (MarkTaskAnimComplete), which
// makes the skins active. A building without one keeps the flag itself: its animation ends at once
// (an instant building), or when its build ends (a timed one).
// A building that has begun already (a build saved, or finished) is not begun again: a second
// BeginTask only hands the callback to the animator, so a running build keeps its start time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "park/buildings/OverworldTaskObjectManager.h"

struct TaskObject;
class TaskObjectData;
class Animator;
class IOverworldSkinnable;
class TimeIndicator;
class TaskAnimatorController;

// A child part whose animator follows the building's (totems and the like).
class IOverworldTaskChild {
 public:
  virtual ~IOverworldTaskChild() = default;
  virtual Animator* ChildAnimator() = 0;
};

class OverworldTaskObject : public Component {
  JR_COMPONENT(OverworldTaskObject)
 public:
  static constexpr const char* kBuildNotification = "Building complete! Return to your park and check it out!";
  static constexpr const char* kSpeedUpMenu = "SpeedUpBuild";
  static constexpr const char* kBuildMenu = "BuildMenu";
  static constexpr const char* kPopupSound = "Popup_Generic";  // played when the speed-up menu opens
  static constexpr int kResearchTarget = 86400;  // research points of a finished research
  static constexpr int kResearchedSkin = 3;      // the first skin that needs research

  OverworldTaskObject() = default;
  OverworldTaskObject(const OverworldTaskObject& aOther);

  // Scene data.
  std::shared_ptr<TaskObject> taskObject;  // the building asset
  std::string taskObjectPath;              // its resource path, as the story's tasks name it
  Event<int> OnSkinApplied;                // after a skin was applied, with its index
  Event<> OnSkinCleared;
  Event<> OnSkinCleanup;
  OverworldTaskObjectEvent OnResearchStarted;
  OverworldTaskObjectEvent OnResearchFinished;  // once, when the research is concluded
  OverworldTaskObjectEvent OnResearchRateChanged;
  OverworldTaskObjectEvent OnCompleted;         // the building is finished
  Event<> OnCoinCollection;                     // after the daily coins were collected
  Event<> onTaskAnimComplete;                   // the completion animation ended (the task animator's)

  const TaskObject* TaskData() const { return taskObject.get(); }
  bool HasSkins() const;
  TaskObjectData* SaveData() const;
  bool IsInProgress() const;
  bool IsComplete() const;
  bool ProducesCoins() const;
  bool HasCoinsAvailable() const;
  int CoinsAvailable() const;
  int SelectedSkin() const;
  bool SkinIsActive() const { return skinIsActive; }
  void SetSkinIsActive(bool aActive) { skinIsActive = aActive; }
  // The task animator's flag: the completion animation ended or was skipped.
  bool TaskAnimComplete() const { return taskAnimComplete; }
  // The index last applied to the parts; -1 after a clear or before any.
  int AppliedSkin() const { return appliedSkin; }
  // Time left of a running timed build (zero when none runs).
  double SecondsLeft() const;

  // The animator bridge on the same object (looked up on first use); null without one.
  TaskAnimatorController* TaskAnimator() const;
  // Starts the building after its story task; aCallback runs when the start is done.
  void BeginTask(std::function<void()> aCallback);
  // A building whose task is done but whose timed build has no saved start (its saved entry was left
  // out at load): the build starts now, for its full time, with one line; true when it did. A timed
  // build is never given away finished.
  bool StartBuildWithoutSavedStart();
  void ApplySkin(int aSkinIndex);
  void ApplySelectedSkin();
  void ClearSkin();
  void CleanupSkins();
  // The building's own tap: opens the speed-up menu while a timed build runs.
  void HandleInteraction();
  void ShowSpeedUpBuildMenu();
  void CollectCoins();
  // Opens the build menu on the saved skin (nothing while the skins are not active).
  void HandleShowSkinSelection();
  void HandleShowResearchPanel();
  void HandlResearchFinished();
  bool RegisterChild(IOverworldTaskChild& aChild);
  void SetTriggerForChildren(const std::string& aTrigger);
  void SetBoolForChildren(const std::string& aName, bool aValue);

  // The stand-in for the task animator's end of the completion: sets the flag, makes the skins
  // active when there are any and raises onTaskAnimComplete (once).
  void MarkTaskAnimComplete();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class ResearchOpening { SkinSelection, ResearchPanel, None };
  Routine DoBuildPolling();
  // The clock over the running build, from the registry's timed-task template (none without one).
  Handle<TimeIndicator> MakeTimeIndicator();
  Routine DoSkinActivation();
  void ResearchCheck(ResearchOpening aOpening);
  std::vector<IOverworldSkinnable*> Skinnables() const;
  void HandleTaskAnimComplete();

  std::vector<Handle<Component>> children;
  mutable Handle<TaskAnimatorController> taskAnimator;
  bool skinIsActive = false;
  bool taskAnimComplete = false;
  bool polling = false;
  int appliedSkin = -1;
};
