/*
 * Shows and sells research rates for the building selected in the build menu. LateUpdate notices a
 * new task and hands it to SetTask, which loads the saved rate, value and timestamp and starts a
 * polling routine. The current value is not stored as it grows: it is computed from those three
 * saved fields each time it is asked for. A purchase writes a new record, reloads the fields and
 * redraws, so the cached fields must be reloaded after each change to the save data.
 */
#include "park/research/ResearchConfigController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "park/ParkNeighbours.h"
#include "park/buildings/BuildMenuController.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "story/ResearchDataPayload.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

namespace {
void SetAlpha(Text* aText, float aAlpha) {
  if (!aText) return;
  Color lColor = aText->GetColor();
  lColor.w = aAlpha;
  aText->SetColor(lColor);
}
}  // namespace

// The task, the loaded progress and the animator are not copied: the copy starts without a
// building, looks up its own animator in Awake and gets its task from the menu in LateUpdate.
ResearchConfigController::ResearchConfigController(const ResearchConfigController& aOther)
    : Component(aOther), levels(aOther.levels), titleText(aOther.titleText), progressText(aOther.progressText),
      translator(aOther.translator), buildMenu(aOther.buildMenu), OnResearchCompleted(aOther.OnResearchCompleted),
      OnResearchRateChanged(aOther.OnResearchRateChanged) {}

// Draws one row from flags worked out by the panel's Refresh. Completed research hides the button
// and the rate. A bought level loses its price and can't be pressed; the active one is opaque and
// highlighted, earlier ones are faded.
void ResearchConfigController::ResearchLevel::Refresh(int aCoinsInvested, bool aPurchased, bool aActive, bool aCanAfford,
                                                     bool aComplete) {
  Button* lButton = button.Get();
  Text* lRate = rateText.Get();
  if (lButton) lButton->GetGameObject().SetActive(!aComplete);
  if (lRate) lRate->GetGameObject().SetActive(!aComplete);
  // Only the difference is shown: a level costing 50 with 20 already invested reads 30, and one
  // cheaper than the investment reads 0.
  const int lPrice = std::max(0, coinCost - aCoinsInvested);
  if (lRate) lRate->SetColor(aActive ? highlightColor : Colors::White);
  if (GameObject* lIndicator = selectedIndicator.Get()) lIndicator->SetActive(aPurchased);
  if (aPurchased) {
    if (lButton) lButton->SetInteractable(false);
    if (Text* lPriceText = buttonText.Get()) lPriceText->SetText("");
    SetAlpha(lRate, aActive ? 1.0f : 0.25f);
    if (GameObject* lIndicator = selectedIndicator.Get())
      if (Graphic* lGraphic = lIndicator->GetComponent<Graphic>()) {
        Color lColor = lGraphic->GetColor();
        lColor.w = aActive ? 1.0f : 0.5f;
        lGraphic->SetColor(lColor);
      }
  } else {
    if (lButton) lButton->SetInteractable(aCanAfford);
    if (Text* lPriceText = buttonText.Get()) lPriceText->SetText(std::to_string(lPrice));
    SetAlpha(lRate, 0.5f);
  }
  if (lRate) lRate->SetText(!rateTextOverride.empty() ? rateTextOverride : "x" + std::to_string(rate));
}

void ResearchConfigController::Awake() {
  animator = GetComponent<Animator>();
  if (!buildMenu.Get()) buildMenu = GameObject::FindObjectOfType<BuildMenuController>();
  Handle<ResearchConfigController> lSelf(this);
  for (size_t i = 0; i < levels.size(); ++i) {
    // Puts the row in a neutral unbought state until the panel's own Refresh runs with real
    // progress.
    levels[i].Refresh(0, false, false, true, false);
    if (Button* lButton = levels[i].button.Get())
      lButton->onClick.AddListener([lSelf, i] {
        if (ResearchConfigController* lPanel = lSelf.Get()) lPanel->HandleSelectLevel(i);
      });
  }
}

void ResearchConfigController::LateUpdate() {
  BuildMenuController* lMenu = buildMenu.Get();
  if (lMenu && lMenu->Task() != task) SetTask(lMenu->Task());
}

TaskObjectData* ResearchConfigController::SaveData() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->TaskObjectData().get() : nullptr;
}

OverworldTaskObject* ResearchConfigController::Building() const {
  OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance();
  OverworldTaskObject* lBuilding = nullptr;
  if (!lManager || !task || !lManager->TryGetOverworldTaskObject(*task, lBuilding)) return nullptr;
  return lBuilding;
}

void ResearchConfigController::SetTask(std::shared_ptr<TaskObject> aTask) {
  if (aTask == task) return;
  // Ends the polling routine of the previous building before the task changes; otherwise one more
  // routine would run after each switch.
  StopAllRoutines();
  task = std::move(aTask);
  LoadResearchProgress();
  Refresh();
  if (task) StartRoutine(DoUpdate());
}

void ResearchConfigController::LoadResearchProgress() {
  TaskObjectData* lSave = SaveData();
  isProgressLoaded = task && lSave && lSave->GetResearchValues(*task, lastSavedRate, lastSavedValue, lastSavedTimestamp);
  // Without a saved entry the numbers of the previous building must not linger, since Refresh and
  // SecondsTillCompletion read the rate without checking the loaded flag.
  if (!isProgressLoaded) {
    lastSavedRate = 0;
    lastSavedValue = 0;
  }
}

int ResearchConfigController::CurrentValue() const {
  if (!isProgressLoaded) return 0;
  return ResearchDataPayload(lastSavedRate, lastSavedValue, lastSavedTimestamp).CurrentValue();
}

float ResearchConfigController::NormalizedCurrentValue() const {
  return std::clamp(static_cast<float>(CurrentValue()) / static_cast<float>(TARGET_VALUE), 0.0f, 1.0f);
}

int ResearchConfigController::SecondsTillCompletion() const {
  if (lastSavedRate <= 0) return 0;
  const int64_t lLeft = std::max<int64_t>(0, static_cast<int64_t>(TARGET_VALUE) - CurrentValue());
  // Rounds up, so the time never falls short of the target: 100 left at rate 3 gives (100 + 2) / 3
  // = 34 seconds. A rate of 0 has returned already, which keeps the division valid.
  return static_cast<int>((lLeft + lastSavedRate - 1) / lastSavedRate);
}

bool ResearchConfigController::IsResearchInProgress() const {
  // 86399 still counts as in progress and 86400 as complete. A loaded entry with rate 0 below the
  // target is neither, so the title asks the player to select research.
  return isProgressLoaded && CurrentValue() <= TARGET_VALUE - 1 && lastSavedRate > 0;
}

bool ResearchConfigController::IsResearchComplete() const { return isProgressLoaded && CurrentValue() > TARGET_VALUE - 1; }

int ResearchConfigController::CoinsInvested() const {
  if (!isProgressLoaded) return 0;
  for (const ResearchLevel& lLevel : levels)
    if (lLevel.rate == lastSavedRate) return lLevel.coinCost;
  // Reached when no level has the saved rate. With rates 1 and 5 costing 10 and 50, a saved rate
  // of 3 counts as 10 coins.
  int lWorth = 0;
  for (const ResearchLevel& lLevel : levels)
    if (lLevel.rate < lastSavedRate) lWorth = std::max(lWorth, lLevel.coinCost);
  return lWorth;
}

void ResearchConfigController::Refresh() {
  const MenuTranslator* lTranslator = translator.Get();
  const char* lTitleId = IsResearchInProgress() ? "RESEARCHING" : IsResearchComplete() ? "RESEARCH_COMPLETE" : "SELECT_RESEARCH";
  if (Text* lTitle = titleText.Get()) lTitle->SetText(lTranslator ? lTranslator->GetAltText(lTitleId) : std::string(lTitleId));
  if (Text* lProgress = progressText.Get())
    lProgress->SetText(fmt::format("{} %", static_cast<int>(std::lround(NormalizedCurrentValue() * 100.0f))));
  if (Animator* lAnimator = animator.Get()) {
    lAnimator->SetFloat("ResearchProgress", NormalizedCurrentValue());
    lAnimator->SetFloat("ResearchRate", static_cast<float>(lastSavedRate));
  }
  const bool lComplete = IsResearchComplete();
  const int lInvested = CoinsInvested();
  const PersistentGameData* lData = PersistentGameData::Instance();
  const int lCoins = lData ? lData->coins.Value() : 0;
  for (ResearchLevel& lLevel : levels) {
    // Levels are cumulative, so each level at or below the saved rate counts as bought, while only
    // the one with exactly that rate is active.
    const bool lPurchased = isProgressLoaded && lastSavedRate >= lLevel.rate;
    const bool lActive = lPurchased && lLevel.rate == lastSavedRate;
    // The button needs at least kMinimumAffordable coins: with 50 invested, a level costing 55
    // differs by 5 but is enabled from 10 coins on.
    const bool lCanAfford = lCoins >= std::max(kMinimumAffordable, lLevel.coinCost - lInvested);
    lLevel.Refresh(lInvested, lPurchased, lActive, lCanAfford, lComplete);
  }
}

void ResearchConfigController::HandleSelectLevel(size_t aLevel) {
  // An index out of range or a panel without a task is ignored before coins are touched.
  if (aLevel >= levels.size() || !task) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  TaskObjectData* lSave = SaveData();
  if (!lData || !lSave) return;
  const ResearchLevel& lLevel = levels[aLevel];
  // Never below zero: a level cheaper than what was paid costs nothing, it pays nothing back.
  const int lCharge = std::max(0, lLevel.coinCost - CoinsInvested());
  if (lData->coins.Value() < lCharge) return;
  if (!lData->coins.SubtractValue(lCharge, false)) {
    Log::Error("Failed to deduct coins for Research");
    return;
  }
  OverworldTaskObject* lBuilding = Building();
  if (!IsResearchInProgress() && lBuilding) lBuilding->OnResearchStarted.Invoke(lBuilding);
  Log::Info(fmt::format("Updating research for Task {}({}) to {}", lBuilding ? lBuilding->GetGameObject().GetName() : task->id,
                        task->id, lLevel.rate));
  // CurrentValue still uses the old rate here, because the cached fields are reloaded only
  // afterwards. The new record thus starts from the value reached so far.
  lSave->RecordResearchChange(*task, lLevel.rate, CurrentValue());
  lData->MarkDirty();
  // Must come before the rate-changed events, the notification and Refresh, as the last two depend
  // on the new rate.
  LoadResearchProgress();
  OnResearchRateChanged.Invoke();
  if (lBuilding) lBuilding->OnResearchRateChanged.Invoke(lBuilding);
  ParkNeighbours::ScheduleResearchNotification(*task, kNotification, SecondsTillCompletion());
  Refresh();
}

Routine ResearchConfigController::DoUpdate() {
  // Starting from the present state keeps a building that was already finished when selected from
  // raising OnResearchCompleted; only a change seen while polling does, and it ends the routine.
  bool lWasComplete = IsResearchComplete();
  while (true) {
    // Waits in real time, so a changed game time scale doesn't alter the polling.
    co_await WaitForSecondsRealtime(kPollSeconds);
    Refresh();
    const bool lComplete = IsResearchComplete();
    if (lComplete && !lWasComplete) {
      OnResearchCompleted.Invoke();
      co_return;
    }
    lWasComplete = lComplete;
  }
}
