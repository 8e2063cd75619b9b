/*
 * Shows the active story tasks as rows with a buy button, sells them, and fills the chapter
 * header. When the menu is shown, the list first rebuilds the rows of the tasks seen last time,
 * then adds the newly active ones, and a frame later closes the rows whose tasks are no longer
 * active and stores the new list. A purchase closes the menu and completes the task, so its row is
 * seen filling up and leaving at the next showing. Disabling the list destroys its rows, which
 * makes that stored list the link between two showings.
 */
#include "story/TaskListController.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/menus/BaseShowable.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "app/menus/FollowTransform.h"
#include "app/menus/MenuManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/menus/ProgressBar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "framework/AudioManager.h"
#include "story/StoryChapter.h"
#include "story/StoryEvents.h"
#include "story/StoryManager.h"
#include "story/StoryTask.h"
#include "story/TaskToastManager.h"

using Brassfern::Utilities::AudioManager;

namespace {
bool Contains(const std::vector<StoryTask*>& aTasks, const StoryTask* aTask) {
  return std::find(aTasks.begin(), aTasks.end(), aTask) != aTasks.end();
}

// The chapter a task belongs to (through its event), once the story is indexed.
const StoryChapter* ChapterOf(const StoryTask& aTask) {
  return aTask.parent ? aTask.parent->parent : nullptr;
}
}  // namespace

// --- A row ---

void TaskBoxController::Awake() {
  // The template's own picture is kept before Refresh can replace it; tasks without an icon fall
  // back to it.
  if (Image* lIcon = taskIconImage.Get()) defaultSprite = lIcon->GetSprite();
}

// A new task first empties the bar, so its progress does not start from the value of the task
// shown before. Setting the same task again does nothing; use Refresh to update its progress.
void TaskBoxController::SetTask(StoryTask* aTask) {
  if (aTask == task) return;
  task = aTask;
  ResetProgressBar();
  Refresh();
}

void TaskBoxController::ResetProgressBar() {
  ProgressBar* lBar = progressBar.Get();
  if (!lBar) return;
  lBar->SetMaxValue(1);
  lBar->SetCurrentValue(0);
  lBar->ImmediateRefresh();
}

// The title and cost are cleared first, so a task without a title in the text table shows a blank
// title and not the previous one. With no task the row ends up blank, with an empty bar and the
// default picture.
void TaskBoxController::Refresh() {
  if (Text* lTitle = taskDescription.Get()) lTitle->SetText("");
  if (Text* lCost = ticketBtnLabel.Get()) lCost->SetText("");
  StoryManager* lStory = StoryManager::Instance();
  float lMax = 1;
  float lValue = 0;
  if (task) {
    const TranslationContainer* lTable = lStory ? lStory->Translation() : nullptr;
    if (Text* lTitle = taskDescription.Get(); lTitle && lTable && lTable->Contains(task->nameLocKey))
      lTitle->SetText(lTable->Item(task->nameLocKey));
    if (Text* lCost = ticketBtnLabel.Get()) lCost->SetText(std::to_string(task->ticketCost));
    // The bar counts steps: a task of 3 steps with 1 bought shows 1 of 3. A task without steps has
    // a maximum of 1 and shows 0 or 1.
    const int lSteps = task->SubtaskCount();
    lMax = lSteps > 1 ? static_cast<float>(lSteps) : 1.0f;
    // Completion is tested before the steps because CompletedSubtaskCount gives -1 for a completed
    // task. It also gives -1 without a story manager, which the max below turns into 0.
    if (lStory && lStory->IsStoryPartComplete(task->id))
      lValue = lMax;
    else if (lSteps > 1)
      lValue = static_cast<float>(std::max(0, task->CompletedSubtaskCount()));
  }
  if (ProgressBar* lBar = progressBar.Get()) {
    lBar->SetMaxValue(lMax);
    lBar->SetCurrentValue(lValue);
  }
  if (Image* lIcon = taskIconImage.Get()) {
    const std::string lSprite = task ? task->Icon() : std::string();
    lIcon->SetSprite(lSprite.empty() ? defaultSprite : lSprite);
  }
}

BaseShowable* TaskBoxController::Showable() const { return GetComponent<BaseShowable>(); }

// A row without a button counts as one that cannot be pressed.
bool TaskBoxController::TicketButtonInteractable() const {
  Button* lButton = ticketBtn.Get();
  return lButton && lButton->IsInteractable();
}

void TaskBoxController::SetTicketButtonInteractable(bool aInteractable) {
  if (Button* lButton = ticketBtn.Get()) lButton->SetInteractable(aInteractable);
}

// Compares the ticket balance with the cost but takes no tickets itself. With a cost of 3, a
// balance of 2 is refused and a balance of 3 goes through; missing player data is refused like a
// short balance.
void TaskBoxController::HandlePurchase() {
  if (!task) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || lData->Tickets().Value() < task->ticketCost) {
    MenuManager* lMenus = MenuManager::Instance();
    if (!lMenus) return;
    BaseShowable* lPanel = nullptr;
    // The lookup only tests whether this scene has the tickets menu; lPanel is not used further.
    if (lMenus->TryGetShowable(kTicketsMenu, lPanel)) {
      lMenus->ShowMenu(kTicketsMenu);
    } else {
      // A park without the level setup says where tickets come from instead.
      LocalizationManager* lLocalization = LocalizationManager::Instance();
      std::string lLanguage = lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string();
      // The texts fall back twice: to English when no language is set, and to the text id itself
      // when the table lacks the entry.
      TranslationContainer lTexts(kTextFile, lLanguage.empty() ? std::string("en") : lLanguage);
      auto lText = [&](const char* aId) { return lTexts.Contains(aId) ? lTexts.Item(aId) : std::string(aId); };
      lMenus->TriggerMessagePopup(lText("STORY_TICKETS"), lText("STORY_NOT_ENOUGH_TICKETS"));
    }
    return;
  }
  if (TaskToastManager* lToasts = TaskToastManager::Instance()) lToasts->ClearTaskQueue();
  StartRoutine(DoPurchase());
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    float lVolume = 0;
    AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(kSpendSound, lVolume);
    lAudio->PlaySound(lClip, AudioManager::kSFXChannel, "", lVolume, 0, 0, true);
  }
  // Closing the menu can disable the list, whose OnDisable destroys this row. The task is
  // therefore kept in a local, and no member is read after CloseMenu.
  StoryTask* lTask = task;
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  if (StoryManager* lStory = StoryManager::Instance()) lStory->Complete(*lTask);
}

// Locks the button for a short time, so that quick repeated presses do not each start a purchase.
Routine TaskBoxController::DoPurchase() {
  SetTicketButtonInteractable(false);
  co_await WaitForSeconds(kPurchaseLockSeconds);
  SetTicketButtonInteractable(true);
}

void TaskBoxController::RefreshAndDestroy(std::function<void()> aCallback) {
  StartRoutine(DoRefreshAndDestroy(std::move(aCallback)));
}

// Lets the bar run to its new value, hides the row, waits for the closing delay and then destroys
// it. The callback is taken by value because the routine goes on for frames after its caller has
// returned.
Routine TaskBoxController::DoRefreshAndDestroy(std::function<void()> aCallback) {
  Refresh();
  // The bar is fetched anew each frame, so the wait also ends if the bar is destroyed meanwhile.
  while (ProgressBar* lBar = progressBar.Get()) {
    if (!lBar->IsAnimating()) break;
    co_await NextFrame();
  }
  if (BaseShowable* lShowable = Showable()) lShowable->Hide();
  co_await WaitForSeconds(kCloseDelaySeconds);
  // The callback runs last, after the row's destruction is requested, and may be empty.
  // CloseTaskBox uses it to remove the row's proxy.
  std::function<void()> lCallback = std::move(aCallback);
  GameObject::Destroy(&GetGameObject());
  if (lCallback) lCallback();
}

// --- The header ---

void ChapterHeaderController::SetChapterName(const std::string& aName) {
  if (Text* lText = chapterText.Get()) lText->SetText(aName);
  if (Text* lText = chapterTextUnderlay.Get()) lText->SetText(aName);
}

bool ChapterHeaderController::HandleMessage(std::string_view aName, const MessageArg& aArg) {
  (void)aArg;
  if (aName != "OnShowableShow") return false;
  Refresh();
  return true;
}

// Without an active chapter the name is blank and the bar is switched off. Without a translator
// the name stays blank too, but the bar is still filled.
void ChapterHeaderController::Refresh() {
  StoryManager* lStory = StoryManager::Instance();
  StoryChapter* lChapter = lStory ? lStory->ActiveChapter() : nullptr;
  SetChapterName("");
  ProgressBar* lBar = chapterProgress.Get();
  if (!lChapter) {
    if (lBar) lBar->SetIsBarActive(false);
    return;
  }
  if (MenuTranslator* lTranslator = translator.Get())
    // One chapter number throughout the game: the chapter's ordinal, as the chapter card shows it.
    SetChapterName(fmt::format("{} {}", lTranslator->GetAltText(std::string(kChapterTextId)), lChapter->ChapterOrdinal()));
  if (lBar) {
    const int lTasks = lChapter->TaskCount();
    lBar->SetMaxValue(static_cast<float>(lTasks));
    // The value is kept within the bar: 7 completed of 5 tasks shows 5. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    lBar->SetCurrentValue(static_cast<float>(std::clamp(lChapter->CompletedTaskCount(), 0, std::max(lTasks, 0))));
    // On a change of chapter the bar jumps to its value instead of moving there from the old
    // chapter's. The comparison must come before shownChapterId is updated.
    if (shownChapterId != lChapter->id) lBar->ImmediateRefresh();
    shownChapterId = lChapter->id;
    lBar->SetIsBarActive(true);
  }
}

// --- The list ---

TaskListController::TaskListController(const TaskListController& aOther)
    : Component(aOther),
      taskBoxPrefabs(aOther.taskBoxPrefabs),
      noTasksRemainingPrompt(aOther.noTasksRemainingPrompt),
      spawnedNoTasksPrompt(aOther.spawnedNoTasksPrompt),
      initialized(aOther.initialized) {}

bool TaskListController::HandleMessage(std::string_view aName, const MessageArg& aArg) {
  (void)aArg;
  if (aName != "OnShowableShow") return false;
  OnShow();
  return true;
}

// Suppose the stored tasks are A and B, and now B and C are active. A and B get rows first, A with
// its button off; Refresh then adds C, and its routine closes A a frame later. While initialized
// stays true, a further showing only refreshes.
void TaskListController::OnShow() {
  if (!initialized) {
    StoryManager* lStory = StoryManager::Instance();
    const std::vector<StoryTask*> lActive = lStory ? lStory->ActiveTasks() : std::vector<StoryTask*>{};
    StoryChapter* lChapter = lStory ? lStory->ActiveChapter() : nullptr;
    for (StoryTask* lTask : GetLastViewedTasks()) {
      // A task of a chapter that is over is not shown leaving: the list is the new chapter's.
      if (lChapter && ChapterOf(*lTask) != lChapter) continue;
      if (TaskBoxController* lRow = InstantiateTaskBox(*lTask))
        // A task bought since the last showing is only shown leaving; it cannot be bought again.
        lRow->SetTicketButtonInteractable(Contains(lActive, lTask));
    }
    initialized = true;
    // The prompt appears only when no task is active, none is already standing and a template path
    // is set. Without a story manager the active list is empty, so the prompt appears then too.
    if (lActive.empty() && !spawnedNoTasksPrompt.Get() && !noTasksRemainingPrompt.empty())
      if (GameObject* lTemplate = Resources::LoadTemplate(noTasksRemainingPrompt))
        spawnedNoTasksPrompt = &GameObject::Instantiate(*lTemplate, &GetTransform());
  }
  Refresh();
}

// Turns the stored ids back into tasks, in their stored order. Ids that the story manager does not
// find as tasks are skipped, so a setting left by older content does no harm to the list.
std::vector<StoryTask*> TaskListController::GetLastViewedTasks() const {
  std::vector<StoryTask*> lTasks;
  const std::string lText = StoredSettings::GetString(kLastViewedSetting, "");
  StoryManager* lStory = StoryManager::Instance();
  if (lText.empty() || !lStory) return lTasks;
  size_t lStart = 0;
  while (lStart <= lText.size()) {
    // When no comma is left, find gives npos and the min turns it into the text's length. For
    // "a,b" the first round takes "a" and moves to 2, the second takes "b" and moves to 4, past
    // the length of 3, which ends the loop.
    const size_t lEnd = std::min(lText.find(',', lStart), lText.size());
    StoryTask* lTask = nullptr;
    if (lStory->GetStoryPart(lText.substr(lStart, lEnd - lStart), lTask)) lTasks.push_back(lTask);
    lStart = lEnd + 1;
  }
  return lTasks;
}

// Makes a row in one of two layouts. If the template has a FollowTransform, an empty proxy takes
// the place inside the list, and the row itself stands beside the list under its parent and
// follows the proxy. Otherwise the row is a direct child of the list.
TaskBoxController* TaskListController::InstantiateTaskBox(StoryTask& aTask) {
  GameObject* lTemplate = Resources::LoadTemplate(taskBoxPrefabs);
  // The template is checked before it is copied, so lRow below cannot be null and a wrong template
  // leaves no stray object.
  if (!lTemplate || !lTemplate->GetComponent<TaskBoxController>()) {
    Log::ErrorF("Task list {} has no row template at {}", GetGameObject().GetName(), taskBoxPrefabs);
    return nullptr;
  }
  GameObject& lObject = GameObject::Instantiate(*lTemplate);
  lObject.SetName("TaskBox-" + aTask.name);
  TaskBoxController* lRow = lObject.GetComponent<TaskBoxController>();
  if (Button* lButton = lRow->ticketBtn.Get()) lButton->GetGameObject().SetName("Buy-" + aTask.name);
  lRow->SetTicketButtonInteractable(true);
  // The list keeps a handle and not a plain pointer, because rows can be destroyed while their
  // entry still stands.
  taskBoxes.emplace_back(&aTask, lRow);
  if (FollowTransform* lFollow = lObject.GetComponent<FollowTransform>()) {
    GameObject& lProxy = GameObject::Create("proxy-" + aTask.name, &GetTransform());
    RectTransform& lRect = lProxy.AddComponent<RectTransform>();
    lRect.SetAnchors({0, 0}, {1, 1});
    lRect.SetAnchoredPosition({0, 0});
    if (RectTransform* lRowRect = lObject.GetComponent<RectTransform>()) lRect.SetSizeDelta(lRowRect->SizeDelta());
    lFollow->followTarget = &lProxy.GetTransform();
    lObject.GetTransform().SetParent(GetTransform().GetParent(), false);
    // This is only a first position; DoPostRefresh places the row again one frame later.
    lObject.GetTransform().SetPosition(lProxy.GetTransform().Position());
  } else {
    lObject.GetTransform().SetParent(&GetTransform(), false);
  }
  lRow->SetTask(&aTask);
  if (BaseShowable* lShowable = lRow->Showable()) lShowable->Show();
  return lRow;
}

// Null means either that the task has no entry or that its row has been destroyed.
TaskBoxController* TaskListController::RowOf(const StoryTask* aTask) const {
  for (const auto& [lTask, lRow] : taskBoxes)
    if (lTask == aTask) return lRow.Get();
  return nullptr;
}

std::vector<TaskBoxController*> TaskListController::Rows() const {
  std::vector<TaskBoxController*> lRows;
  for (const auto& [lTask, lRow] : taskBoxes)
    if (TaskBoxController* lLive = lRow.Get()) lRows.push_back(lLive);
  return lRows;
}

void TaskListController::Refresh() {
  StoryManager* lStory = StoryManager::Instance();
  if (!lStory) return;
  const std::vector<StoryTask*> lActive = lStory->ActiveTasks();
  // Rows left from a chapter that is over go at once: the list is the new chapter's.
  if (const StoryChapter* lChapter = lStory->ActiveChapter()) {
    // The old tasks are collected first because DropTaskBox erases from taskBoxes, which would
    // break a loop still running over it.
    std::vector<StoryTask*> lOld;
    for (const auto& [lTask, lRow] : taskBoxes)
      if (ChapterOf(*lTask) != lChapter) lOld.push_back(lTask);
    for (StoryTask* lTask : lOld) DropTaskBox(lTask);
  }
  if (!lActive.empty())
    if (GameObject* lPrompt = spawnedNoTasksPrompt.Get()) GameObject::Destroy(lPrompt);
  for (StoryTask* lTask : lActive) {
    if (TaskBoxController* lRow = RowOf(lTask))
      lRow->Refresh();
    else
      InstantiateTaskBox(*lTask);
  }
  // Rows of tasks no longer active are still standing here; the routine closes them.
  StartRoutine(DoPostRefresh(lActive));
}

// The active tasks are passed by value because the routine resumes after Refresh has returned and
// its own list is gone.
Routine TaskListController::DoPostRefresh(std::vector<StoryTask*> aActiveTasks) {
  // The wait gives the layout a frame to place the new proxies before the rows are moved onto
  // them.
  co_await NextFrame();
  for (const auto& [lTask, lRow] : taskBoxes)
    if (TaskBoxController* lLive = lRow.Get())
      if (FollowTransform* lFollow = lLive->GetComponent<FollowTransform>())
        if (Transform* lProxy = lFollow->followTarget.Get()) lLive->GetTransform().SetPosition(lProxy->Position());
  // Collected separately because CloseTaskBox erases entries from taskBoxes.
  std::vector<StoryTask*> lLeaving;
  for (const auto& [lTask, lRow] : taskBoxes)
    if (!Contains(aActiveTasks, lTask)) lLeaving.push_back(lTask);
  for (StoryTask* lTask : lLeaving) CloseTaskBox(lTask);
  // Storing only the active tasks drops the ones just closed, so a bought task is shown leaving
  // once and not at every showing.
  PersistLastViewedTasks(aActiveTasks);
}

// Removes a row at once, without the closing animation of CloseTaskBox, along with the proxy it
// follows. A task without a row is ignored.
void TaskListController::DropTaskBox(StoryTask* aTask) {
  auto lIt = std::find_if(taskBoxes.begin(), taskBoxes.end(), [aTask](const auto& aEntry) { return aEntry.first == aTask; });
  if (lIt == taskBoxes.end()) return;
  if (TaskBoxController* lRow = lIt->second.Get()) {
    if (FollowTransform* lFollow = lRow->GetComponent<FollowTransform>())
      if (Transform* lProxy = lFollow->followTarget.Get()) GameObject::Destroy(&lProxy->GetGameObject());
    // Off at once, so the showing that drops it does not list it.
    lRow->GetGameObject().SetActive(false);
    GameObject::Destroy(&lRow->GetGameObject());
  }
  taskBoxes.erase(lIt);
}

// Takes the row off the list at once, while its object lives on until the bar and the closing
// delay are done. From here on RowOf no longer finds it, so a task that becomes active again gets
// a fresh row.
void TaskListController::CloseTaskBox(StoryTask* aTask) {
  auto lIt = std::find_if(taskBoxes.begin(), taskBoxes.end(), [aTask](const auto& aEntry) { return aEntry.first == aTask; });
  if (lIt == taskBoxes.end()) return;
  // The handle is copied out because the erase below invalidates lIt.
  Handle<TaskBoxController> lHandle = lIt->second;
  taskBoxes.erase(lIt);
  TaskBoxController* lRow = lHandle.Get();
  if (!lRow) return;
  lRow->SetTicketButtonInteractable(false);
  // The proxy is remembered by its own handle, since the row that leads to it is already being
  // destroyed when the callback runs. Until then the proxy keeps the row's place in the list.
  Handle<Transform> lProxy;
  if (FollowTransform* lFollow = lRow->GetComponent<FollowTransform>()) lProxy = lFollow->followTarget;
  lRow->RefreshAndDestroy([lProxy] {
    if (Transform* lP = lProxy.Get()) GameObject::Destroy(&lP->GetGameObject());
  });
}

// Writes the ids as "a,b", the form GetLastViewedTasks splits, so an id must not contain a comma.
// With no active tasks an empty text is stored, which reads back as no tasks.
void TaskListController::PersistLastViewedTasks(const std::vector<StoryTask*>& aActiveTasks) const {
  std::string lIds;
  for (const StoryTask* lTask : aActiveTasks) {
    if (!lIds.empty()) lIds += ',';
    lIds += lTask->id;
  }
  StoredSettings::SetString(kLastViewedSetting, lIds);
}

void TaskListController::OnDisable() {
  // The rows' objects go too (and the proxies of rows that follow one), so the next showing starts
  // afresh from the stored setting instead of adding rows beside stale ones.
  for (const auto& [lTask, lRow] : taskBoxes) {
    TaskBoxController* lLive = lRow.Get();
    if (!lLive) continue;
    if (FollowTransform* lFollow = lLive->GetComponent<FollowTransform>())
      if (Transform* lProxy = lFollow->followTarget.Get()) GameObject::Destroy(&lProxy->GetGameObject());
    GameObject::Destroy(&lLive->GetGameObject());
  }
  taskBoxes.clear();
  // Without this reset the next OnShow would skip the stored tasks, and a task bought in between
  // would vanish without being shown leaving.
  initialized = false;
}
