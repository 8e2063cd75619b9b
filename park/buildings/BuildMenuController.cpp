/*
 * Lets the player try skins on one building, then saves the choice and releases whoever waits for
 * it. ShowBuildSelection sets the task, mode, callback and starting skin; changes of task or skin
 * lead to Refresh, which brings buttons, building and research panel in line with them.
 * HandleConfirm ends the cycle by saving, bringing the park UI back and running the callbacks. The
 * building and the save are looked up when needed, and if one is absent only its share of the work
 * is skipped.
 */
#include "park/buildings/BuildMenuController.h"

#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/UIGraphic.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/buildings/SkinButtonController.h"
#include "park/tutorial/ParkTutorialController.h"
#include "park/tutorial/ParkTutorialTypes.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

namespace {
constexpr const char* kParkMenu = "ParkUI";
constexpr const char* kLetterBoxMenu = "LetterBox";

ParkTutorialController* Tutorials() { return GameObject::FindObjectOfType<ParkTutorialController>(); }

TaskObjectData* SaveData() {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->TaskObjectData().get() : nullptr;
}
}  // namespace

// Only the scene data is copied. Task, selection, callbacks and back key listener start empty, so
// a copy cannot run the original's callbacks or remove its listener.
BuildMenuController::BuildMenuController(const BuildMenuController& aOther)
    : Component(aOther), skinButtons(aOther.skinButtons), researchPanel(aOther.researchPanel),
      confirmButton(aOther.confirmButton), onDismissal(aOther.onDismissal) {}

OverworldTaskObject* BuildMenuController::Building() const {
  OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance();
  OverworldTaskObject* lBuilding = nullptr;
  if (lManager && task) lManager->TryGetOverworldTaskObject(*task, lBuilding);
  return lBuilding;
}

bool BuildMenuController::IsResearchComplete() const {
  TaskObjectData* lSave = SaveData();
  return lSave && task && lSave->GetResearchValues(*task).IsResearchComplete();
}

bool BuildMenuController::ResearchPanelShowing() const {
  const GameObject* lPanel = researchPanel.Get();
  return lPanel && lPanel->ActiveSelf();
}

void BuildMenuController::SetResearchPanel(bool aShown) {
  if (GameObject* lPanel = researchPanel.Get()) lPanel->SetActive(aShown);
}

void BuildMenuController::ShowBuildSelection(std::shared_ptr<TaskObject> aTask, bool aPreview,
                                             std::function<void()> aCallback) {
  // Callbacks left from an earlier showing run before the task changes, so their callers are not
  // left waiting and the new callback is not run with them.
  ExecutePendingCallbacks();
  SetTask(std::move(aTask));
  previewMode = aPreview;
  if (aCallback) pendingCallbacks.push_back(std::move(aCallback));
  TaskObjectData* lSave = SaveData();
  SetSelectedIndex(previewMode || !lSave || !task ? 0 : lSave->GetSkinId(*task));
  if (MenuManager* lMenus = MenuManager::Instance()) {
    lMenus->SetBaseUI(nullptr);
    lMenus->ForceCanvasEnabled(kParkMenu, false);
  }
}

void BuildMenuController::SetTask(std::shared_ptr<TaskObject> aTask) {
  // Compared before the move, because aTask is empty afterwards.
  const bool lChanged = aTask != task;
  task = std::move(aTask);
  if (lChanged) Refresh();
}

void BuildMenuController::SetSelectedIndex(int aIndex) {
  if (aIndex == selectedIndex) return;
  selectedIndex = aIndex;
  Refresh();
}

void BuildMenuController::Refresh() {
  if (!task) {
    for (const Handle<SkinButtonController>& lButton : skinButtons)
      if (SkinButtonController* lSkin = lButton.Get()) lSkin->SetSkin(nullptr);
    return;
  }
  // A building with researched looks teaches research once per menu, to a player not past it yet.
  const PersistentGameData* lData = PersistentGameData::Instance();
  constexpr int kResearchTutorial = static_cast<int>(ParkTutorialID::FIRST_RESEARCH);
  if (!isRunningTutorial && lData && lData->lastTutorialCompletedID < kResearchTutorial &&
      task->skins.size() > static_cast<size_t>(kResearchedSkin)) {
    // Set before the spawn, so a Refresh that happens during it does not start the tutorial again.
    isRunningTutorial = true;
    if (ParkTutorialController* lTutorials = Tutorials()) lTutorials->SpawnTutorialObject(kResearchTutorial);
  } else if (isRunningTutorial && selectedIndex == kResearchedSkin && pastIndex != kResearchedSkin) {
    if (ParkTutorialController* lTutorials = Tutorials()) lTutorials->triggerValueChanged();
  }
  // Updated after the tutorial check, which needs the previous index: going from skin 1 to 3
  // signals the tutorial once, and another Refresh on 3 does not.
  pastIndex = selectedIndex;
  for (size_t i = 0; i < skinButtons.size(); ++i) {
    SkinButtonController* lSkin = skinButtons[i].Get();
    if (!lSkin) continue;
    // The button gets a pointer into the task's skin list, which the menu's shared task keeps
    // alive. Buttons beyond the list get null: with three skins, the fourth button is emptied.
    lSkin->SetSkin(i < task->skins.size() ? &task->skins[i] : nullptr);
    lSkin->SetSelected(static_cast<int>(i) == selectedIndex);
  }
  if (OverworldTaskObject* lBuilding = Building()) lBuilding->ApplySkin(selectedIndex);
  if (Button* lConfirm = confirmButton.Get()) lConfirm->SetInteractable(true);
  // The panel belongs to skin 3 alone. Its visibility also serves as state: research found
  // complete while the panel is open hides it and tells the building, and the next Refresh finds
  // it closed and does not tell it again.
  if (selectedIndex != kResearchedSkin) {
    SetResearchPanel(false);
  } else if (!ResearchPanelShowing() && !IsResearchComplete()) {
    SetResearchPanel(true);
  } else if (ResearchPanelShowing() && IsResearchComplete()) {
    SetResearchPanel(false);
    if (OverworldTaskObject* lBuilding = Building()) lBuilding->HandlResearchFinished();
  }
}

void BuildMenuController::HandleConfirm() {
  if (!task) return;
  TaskObjectData* lSave = SaveData();
  OverworldTaskObject* lBuilding = Building();
  if (lSave) {
    // With skin 1 saved, confirming skin 2 saves 2 at once. Confirming skin 3 with unfinished
    // research saves 1 again and puts it back on the building.
    if (selectedIndex < kResearchedSkin || IsResearchComplete()) {
      lSave->SelectSkin(*task, selectedIndex);
    } else {
      const int lSaved = lSave->GetSkinId(*task);
      lSave->SelectSkin(*task, lSaved);
      if (lBuilding) lBuilding->ApplySkin(lSaved);
    }
    if (PersistentGameData* lData = PersistentGameData::Instance()) lData->MarkDirty();
  }
  // Comes after the ApplySkin above, so a preview ends without a skin whichever branch ran.
  if (previewMode && lBuilding) lBuilding->ClearSkin();
  if (isRunningTutorial)
    if (ParkTutorialController* lTutorials = Tutorials()) lTutorials->triggerValueChanged();
  if (MenuManager* lMenus = MenuManager::Instance()) {
    lMenus->SetBaseUIMenuName(previewMode ? kLetterBoxMenu : kParkMenu);
    lMenus->ForceCanvasEnabled(kParkMenu, true);
  }
  SetResearchPanel(false);
  onDismissal.Invoke();
  // Runs after the choice is stored and the park UI is restored, so a callback can already read
  // the saved skin id.
  ExecutePendingCallbacks();
  if (lBuilding) lBuilding->CleanupSkins();
}

void BuildMenuController::ExecutePendingCallbacks() {
  std::vector<std::function<void()>> lCallbacks;
  // The list is emptied before any callback runs. A callback can then add new ones without
  // disturbing this loop, and a nested call does not run the same ones twice.
  lCallbacks.swap(pendingCallbacks);
  for (const auto& lCallback : lCallbacks)
    if (lCallback) lCallback();
}

void BuildMenuController::AddBackButtonListener() {
  BackButtonManager* lBack = BackButtonManager::Instance();
  // A listener id of 0 means none is registered, so repeated shows add just one.
  if (!lBack || backListener) return;
  Handle<BuildMenuController> lSelf(this);
  backListener = lBack->AddOverrideEvent([lSelf] {
    if (BuildMenuController* lMenu = lSelf.Get()) lMenu->HandleConfirm();
  });
}

void BuildMenuController::RemoveBackButtonListener() {
  BackButtonManager* lBack = BackButtonManager::Instance();
  if (lBack && backListener) lBack->RemoveOverrideEvent(backListener);
  // Cleared even when the manager is gone, so a later show can register again.
  backListener = 0;
}
