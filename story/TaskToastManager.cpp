/*
 * Shows toasts one at a time for queued story tasks, plus one for the account link bonus. Update
 * drives it: it pays a due bonus, stops a running toast when the base UI is not showing or a
 * cutscene plays, and otherwise starts the next queued task once no toast is running.
 * displayRoutine is the shared lock, held by a display coroutine through the toast and the pause
 * after it. Both kinds of toast reuse one menu object, made from a template on first need, whose
 * controller draws either a task or custom texts.
 */
#include "story/TaskToastManager.h"

#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "story/StoryManager.h"

// --- The view ---

void TaskToastController::SetTask(StoryTask* aTask) {
  // Setting the same task again redraws nothing; a task whose name or icon changed needs a direct
  // Refresh.
  if (aTask == task) return;
  task = aTask;
  Refresh();
}

void TaskToastController::Refresh() {
  // Custom texts win: a task set meanwhile is only stored, and ClearCustomFields draws it later.
  if (isCustomized) return;
  // Emptied first, so a task whose name has no translation shows no title instead of the previous
  // task's.
  if (Text* lTitle = taskTitleText.Get()) lTitle->SetText("");
  Image* lImage = taskImage.Get();
  if (!task) {
    if (lImage) lImage->SetSprite("");
    return;
  }
  StoryManager* lStory = StoryManager::Instance();
  const TranslationContainer* lTable = lStory ? lStory->Translation() : nullptr;
  if (Text* lTitle = taskTitleText.Get(); lTitle && lTable && lTable->Contains(task->nameLocKey))
    lTitle->SetText(lTable->Item(task->nameLocKey));
  if (lImage) lImage->SetSprite(task->Icon());
}

void TaskToastController::CustomFields(const std::string& aCustomTitleText, const std::string& aCustomBodyText,
                                       const std::string& aCustomSprite) {
  // The text that otherwise names the task carries the body here; the custom title goes to a
  // separate object found by name.
  if (Text* lBody = taskTitleText.Get()) lBody->SetText(aCustomBodyText);
  if (GameObject* lTitleObject = GameObject::Find(kTitleObjectName))
    if (Text* lTitle = lTitleObject->GetComponent<Text>()) lTitle->SetText(aCustomTitleText);
  if (Image* lImage = taskImage.Get()) lImage->SetSprite(aCustomSprite);
  isCustomized = true;
}

void TaskToastController::ClearCustomFields() {
  if (!isCustomized) return;
  // Has to drop before the Refresh below, which returns at once while it is set.
  isCustomized = false;
  // Refresh does not redraw this separate title object, so the custom title would otherwise stay
  // on the next task's toast.
  if (GameObject* lTitleObject = GameObject::Find(kTitleObjectName))
    if (Text* lTitle = lTitleObject->GetComponent<Text>(); lTitle && lTitle != taskTitleText.Get()) lTitle->SetText("");
  Refresh();
}

// --- The manager ---

TaskToastManager::TaskToastManager(const TaskToastManager& aOther)
    : Singleton(aOther),
      toastMenuName(aOther.toastMenuName),
      toastDuration(aOther.toastDuration),
      interToastPauseDuration(aOther.interToastPauseDuration),
      customToastSprite(aOther.customToastSprite) {}

void TaskToastManager::Awake() {
  CheckFacebookBonusToast();
  InitializeSingleton(false, nullptr);
}

void TaskToastManager::OnEnable() {
  if (PersistentGameData* lData = PersistentGameData::Instance())
    dataListener = lData->OnDataChanged().Connect([this] { CheckFacebookBonusToast(); }, Handle<Object>(this));
}

void TaskToastManager::OnDisable() { dataListener.Disconnect(); }

void TaskToastManager::OnDestroy() {
  dataListener.Disconnect();
  // The manager owns the object that Showable made; the handle is empty when no toast was ever
  // needed.
  if (BaseShowable* lShowable = showableInstance.Get()) GameObject::Destroy(&lShowable->GetGameObject());
  Singleton::OnDestroy();
}

void TaskToastManager::EnqueueTask(StoryTask* aTask) {
  // Null is dropped, but a task queued twice stays in the queue twice. The queue holds plain
  // pointers, so a task must outlive its wait.
  if (aTask) taskQueue.push_back(aTask);
}

void TaskToastManager::EnqueueTasks(const std::vector<StoryTask*>& aTasks) {
  for (StoryTask* lTask : aTasks) EnqueueTask(lTask);
}

bool TaskToastManager::CanShowToast() const {
  MenuManager* lMenus = MenuManager::Instance();
  StoryManager* lStory = StoryManager::Instance();
  // A missing story manager means no cutscene to wait for, while a missing menu manager rules
  // toasts out.
  return lMenus && lMenus->IsShowingBaseUI() && !(lStory && lStory->IsCutsceneActive());
}

BaseShowable* TaskToastManager::Showable() {
  if (BaseShowable* lShowable = showableInstance.Get()) return lShowable;
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  // A failed lookup is not remembered, so the next call tries the template again.
  if (!lMenus || !lMenus->TryGetShowableTemplate(toastMenuName, lTemplate) || !lTemplate) return nullptr;
  GameObject& lObject = GameObject::Instantiate(lTemplate->GetGameObject());
  showableInstance = lObject.GetComponent<BaseShowable>();
  return showableInstance.Get();
}

TaskToastController* TaskToastManager::Toast() {
  BaseShowable* lShowable = Showable();
  return lShowable ? lShowable->GetComponent<TaskToastController>() : nullptr;
}

void TaskToastManager::CheckFacebookBonusToast() {
  isPrimedForFacebookToast = StoredSettings::GetInt(kBonusSetting, 0) != 0;
}

void TaskToastManager::Update() {
  PersistentGameData* lData = PersistentGameData::Instance();
  // The flag in the player's data prevents a second payout: if the setting is raised again later,
  // the toast is primed but no coins are added.
  if (isPrimedForFacebookToast && lData && !lData->FacebookLinkBonus()) {
    // Cleared before the player's data is touched: a data change raised below would run
    // CheckFacebookBonusToast, which would prime the toast again from a setting still in place.
    StoredSettings::SetInt(kBonusSetting, 0);
    isPrimedForFacebookToast = false;
    lData->SetFacebookLinkBonus(true);
    lData->Coins().AddValue(kBonusCoins, false);
    // Tracked like a task toast, so that a menu opening stops it and the queue waits for it.
    if (displayRoutine.IsRunning()) StopRoutine(displayRoutine);
    displayRoutine = StartRoutine(CustomToast());
  }
  const bool lCan = CanShowToast();
  if (displayRoutine.IsRunning()) {
    if (!lCan) {
      StopRoutine(displayRoutine);
      displayRoutine = {};
      // The stopped coroutine can no longer hide its toast, so that happens here.
      if (BaseShowable* lShowable = showableInstance.Get()) lShowable->InstantHide();
    }
    return;
  }
  if (lCan && !taskQueue.empty()) {
    StoryTask* lTask = taskQueue.front();
    // The task leaves the queue before its toast starts, so a toast cut short is not repeated.
    taskQueue.pop_front();
    displayRoutine = StartRoutine(DoToastDisplay(lTask));
  }
}

Routine TaskToastManager::DoToastDisplay(StoryTask* aTask) {
  TaskToastController* lToast = Toast();
  BaseShowable* lShowable = Showable();
  if (!lToast || !lShowable) co_return;
  lToast->ClearCustomFields();
  lToast->SetTask(aTask);
  lShowable->Show();
  co_await WaitForSeconds(toastDuration);
  // The handle is read again because the object may have been destroyed during the wait.
  if (BaseShowable* lNow = showableInstance.Get()) lNow->Hide();
  // displayRoutine stays set during this pause, which keeps Update from starting the next toast.
  // With a duration of 3 and a pause of 1, the next one starts about 4 seconds after this one.
  co_await WaitForSeconds(interToastPauseDuration);
  displayRoutine = {};
}

Routine TaskToastManager::CustomToast() {
  TaskToastController* lToast = Toast();
  if (lToast) lToast->CustomFields(std::string(kBonusTitle), std::string(kBonusBody), customToastSprite);
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    lData->SetFacebookLinkBonus(true);
    isPrimedForFacebookToast = false;
    // The save is requested before the check for a toast menu, so the bonus is kept even when
    // there is nothing to show it on.
    lData->SaveData(nullptr);
  }
  BaseShowable* lShowable = Showable();
  if (!lToast || !lShowable) co_return;
  lShowable->Show();
  co_await WaitForSeconds(toastDuration);
  if (BaseShowable* lNow = showableInstance.Get()) lNow->Hide();
  co_await WaitForSeconds(interToastPauseDuration);
  displayRoutine = {};
}
