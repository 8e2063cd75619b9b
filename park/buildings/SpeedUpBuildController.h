#pragma once
// The "SpeedUpBuild" menu: the time left of a building's timed build and a flat price in coins that
// finishes it at once. Buying marks the build as skipped in the saved task-object data; the building's
// own polling completes it within a second. While the menu shows, a clock refreshes the time once a
// real second and closes the menu when the build is over. The time shows whole days ("1d 01:01:01").
#include <memory>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"

struct TaskObject;
class Button;
class Text;
class TaskObjectData;

class SpeedUpBuildController : public Component {
  JR_COMPONENT(SpeedUpBuildController)
 public:
  static constexpr int kDefaultCompletionCost = 80;

  SpeedUpBuildController() = default;

  // Scene data.
  Handle<Button> purchaseButton;  // buys the skip
  Handle<Text> costText;          // the price
  Handle<Text> timeText;          // the time left

  const std::shared_ptr<TaskObject>& Task() const { return task; }
  // Refreshes when the asset changes.
  void SetTask(std::shared_ptr<TaskObject> aTask);
  int CompletionCost() const { return completionCost; }
  void SetCompletionCost(int aCost) { completionCost = aCost; }
  // Build start + duration - server time; minus one second without a task, a save or a start.
  TimeSpan TimeRemaining() const;
  TaskObjectData* SaveData() const;

  void Refresh();
  void RefreshTime();
  void HandlePurchase();
  // The menu's show refreshes the price and the purchase button (usable exactly when the coins are at
  // least the cost) and starts the clock; its hide stops it (bound by the builder).
  void StartClock();
  void StopClock();

 protected:
  // A deactivated panel's routines have ended.
  void OnDisable() override { clockRunning = false; }

 private:
  Routine DoClock();
  void Close();

  std::shared_ptr<TaskObject> task;
  int completionCost = kDefaultCompletionCost;
  bool clockWanted = false;
  bool clockRunning = false;
};
