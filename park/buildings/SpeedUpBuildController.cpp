/*
 * Shows the cost and remaining time of one running build and sells its early end for coins.
 * SetTask chooses the building, and while the menu is wanted the clock calls RefreshTime about
 * once a second. A build that has run out, or a purchase, leads to Close, which also ends the
 * clock.
 */
#include "park/buildings/SpeedUpBuildController.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "online/PlayFabManager.h"
#include "park/buildings/BuildTimeText.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

namespace {
constexpr double kClockSeconds = 1;
}

void SpeedUpBuildController::SetTask(std::shared_ptr<TaskObject> aTask) {
  const bool lChanged = aTask != task;
  task = std::move(aTask);
  if (lChanged) Refresh();
}

TaskObjectData* SpeedUpBuildController::SaveData() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->TaskObjectData().get() : nullptr;
}

TimeSpan SpeedUpBuildController::TimeRemaining() const {
  TaskObjectData* lSave = SaveData();
  DateTime lStart;
  // With no task, save data or start the answer is -1 s, which RefreshTime treats like a finished
  // build.
  if (!task || !lSave || !lSave->TryGetBuildTime(*task, lStart)) return TimeSpan::FromSeconds(-1);
  // Not held at zero: a 600 s build started at 12:00:00 gives -5 s at 12:10:05.
  return lStart.AddSeconds(task->buildDurationSeconds) - PlayFabManager::ServerTime();
}

void SpeedUpBuildController::Refresh() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (Button* lButton = purchaseButton.Get()) lButton->SetEnabled(lData && lData->Coins().Value() >= completionCost);
  if (Text* lCost = costText.Get()) lCost->SetText(std::to_string(completionCost));
  // Comes last, because it may switch off the button that was just enabled for a player with
  // enough coins.
  RefreshTime();
}

void SpeedUpBuildController::RefreshTime() {
  const TimeSpan lLeft = TimeRemaining();
  if (lLeft.Ticks() > 0) {
    if (Text* lTime = timeText.Get()) lTime->SetText(BuildTimeText(lLeft));
    return;
  }
  if (Text* lTime = timeText.Get()) lTime->SetText(BuildTimeText(TimeSpan::Zero()));
  if (Button* lButton = purchaseButton.Get()) lButton->SetEnabled(false);
  Close();
}

void SpeedUpBuildController::HandlePurchase() {
  PersistentGameData* lData = PersistentGameData::Instance();
  // The coins are tested again because the button shows only what was true at the last refresh.
  if (!lData || !task || lData->Coins().Value() < completionCost) return;
  // Payment comes before the skip, so a failed deduction leaves the build running.
  if (!lData->Coins().SubtractValue(completionCost, false)) {
    Log::Error("Failed to deduct coins for build completion");
    return;
  }
  if (TaskObjectData* lSave = SaveData()) lSave->MarkBuildAsSkipped(*task);
  lData->MarkDirty();
  Close();
}

void SpeedUpBuildController::Close() {
  clockWanted = false;
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lPanel = GetComponent<BaseShowable>();
  // The showing test lets Close be called repeatedly without closing the menu twice.
  if (lMenus && lPanel && lPanel->IsShowing()) lMenus->CloseMenu(lPanel);
}

// The clock may close the menu itself, so it is never stopped from outside: it ends at its next
// step once it is no longer wanted.
void SpeedUpBuildController::StartClock() {
  // Every showing asks the coins again, not only a new building's: the player may have won coins
  // since the same building's menu was last open.
  Refresh();
  clockWanted = true;
  // A clock still in its last wait is kept: reopening within that second sets clockWanted again
  // and the same routine goes on, so two never run together.
  if (!clockRunning && GetGameObject().ActiveInHierarchy()) StartRoutine(DoClock());
}

void SpeedUpBuildController::StopClock() { clockWanted = false; }

Routine SpeedUpBuildController::DoClock() {
  clockRunning = true;
  while (clockWanted) {
    RefreshTime();
    // RefreshTime may have closed the menu, and the routine then ends without another wait.
    if (!clockWanted) break;
    co_await WaitForSecondsRealtime(kClockSeconds);
  }
  clockRunning = false;
}
