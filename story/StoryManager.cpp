/*
 * Moves the player through the story: it finds the active chapter and event from the saved
 * progress, starts what that event needs, and records parts as they are completed. Nothing here
 * stores the current position; it is worked out on each query from the saved chapter id and the
 * sets of completed ids. Completion climbs upwards, from a task to its event to its chapter, and
 * each step up ends by playing the next event. Cutscenes go through a controller on the same
 * object, which loads and queues them. Parent links and the id index come from ReIndexStoryParts,
 * which must run before queries that climb from a part to its owner.
 */
#include "story/StoryManager.h"

#include <algorithm>

#include "app/localization/LocalizationManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "story/StoryNeighbours.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

// Copies the story, the listeners and the sprites. The id index, translation, language connection,
// cutscene controller and set of loading events are left out and start out fresh in the copy,
// which builds its own index on first use.
StoryManager::StoryManager(const StoryManager& aOther)
    : Singleton(aOther),
      chapters(aOther.chapters),
      onStoryPartCompleted(aOther.onStoryPartCompleted),
      coinRewardSprite(aOther.coinRewardSprite),
      boosterRewardSprites(aOther.boosterRewardSprites),
      eliteBoosterRewardSprites(aOther.eliteBoosterRewardSprites) {}

// --- Start-up ---

void StoryManager::Awake() {
  // Uses a controller already on the object and adds one otherwise. The handle is set before the
  // singleton is initialised, because Ready starts cutscenes through it.
  CutsceneController* lController = GetComponent<CutsceneController>();
  if (!lController) lController = &GetGameObject().AddComponent<CutsceneController>();
  cutsceneController = lController;
  InitializeSingleton(false, [this](StoryManager* aInstance) {
    // Another instance may be the one that was chosen; in that case this one must not start the
    // story a second time.
    if (aInstance == this) Ready();
  });
}

Routine StoryManager::DoInitialize() {
  while (!PersistentGameData::Instance()) co_await NextFrame();
  while (PersistentGameData::Instance() && !PersistentGameData::Instance()->IsDataLoaded()) co_await NextFrame();
  // Fetched again because the instance can disappear between frames; the second wait also ends
  // when that happens.
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) co_return;
  if (LocalizationManager* lLocalization = LocalizationManager::Instance()) {
    languageListener = lLocalization->OnLanguageChange.Connect(
        [this](SystemLanguage aLanguage, const std::string& aCode) { OnLanguageChange(aLanguage, aCode); },
        Handle<Object>(this));
    // The connection covers later changes of language; this call loads the text table for the
    // language already in force.
    OnLanguageChange(lLocalization->CurrentLanguage(), lLocalization->CurrentLanguageAbbreviation);
  }
  // Runs before the progress is announced, so listeners do not see a step count that is about to
  // be lowered.
  CheckSavedSteps();
  onProgressLoaded.Invoke();
  StoryChapter* lChapter = ActiveChapter();
  if (!lChapter) {
    // An empty story, or a saved chapter that is not in the story: nothing to complete or to name.
    const StoryProgressData* lProgress = SavedProgress();
    Log::WarningF("No active chapter (saved chapter id \"{}\"); the story will not advance.",
                  lProgress ? lProgress->ActiveChapterId() : std::string());
    co_return;
  }
  // A saved chapter whose events are all recorded, or one without events, would leave nothing to
  // play, so it is completed here to move on to the next chapter.
  if (!ActiveEvent()) Complete(ActiveChapter());
  // Asked for again because the completion above may have changed the active chapter.
  if (StoryChapter* lActive = ActiveChapter()) lData->currentStoryChapterName = lActive->chapterSubtitle;
}

void StoryManager::CheckSavedSteps() {
  StoryProgressData* lProgress = SavedProgress();
  if (!lProgress) return;
  const auto& lIndex = IdToStoryPartDictionary();
  // A copy: a count put back changes the list.
  const std::vector<StoryProgressData::SubtaskEntry> lEntries = lProgress->CompletedSubtaskCounts();
  for (const StoryProgressData::SubtaskEntry& lEntry : lEntries) {
    auto lIt = lIndex.find(lEntry.taskId);
    // The id may be gone from the story or may now belong to another kind of part; such entries
    // stay in the save untouched.
    auto* lTask = lIt == lIndex.end() ? nullptr : dynamic_cast<StoryTask*>(lIt->second);
    if (!lTask) continue;
    // The last step is never held as a count, because buying it completes the task. With 3 steps
    // the highest valid count is 2: a saved 3 is lowered to 2, and the next purchase then finishes
    // the task.
    const int lLast = std::max(lTask->SubtaskCount() - 1, 0);
    if (lEntry.count <= lLast) continue;
    Log::WarningF("Saved story progress: task {}({}) has {} of its {} steps bought; read as {}", lTask->name, lTask->id,
                  lEntry.count, lTask->SubtaskCount(), lLast);
    lProgress->SetSubtaskCompletionCount(lTask->id, lLast);
  }
}

void StoryManager::Ready() {
  PersistentGameData* lData = PersistentGameData::Instance();
  // Applies when the player stands at level 1 and the prologue part is not complete. Both routines
  // call PlayCurrentEvent when they finish, in addition to the call below; DoCutscene's set of
  // loading events and the saved intro records keep repeated calls from queueing the same thing
  // twice.
  if (lData && lData->currentLevelNumber == 1 && !IsStoryPartComplete(std::string(kPrologueStoryPartId))) {
    Log::Info("INSERTED POST LEVEL 1 CUTSCENE");
    StoryNeighbours::PersistSamLocation("POST LEVEL 1 CUTSCENE", kPrologueSamPosition);
    StartRoutine(DoCutsceneForceAsync(std::string(kPrologueEndCutscene)));
    StartRoutine(DoCutsceneForceAsync(std::string(kPrologueIntroCutscene)));
  }
  PlayCurrentEvent(true);
}

void StoryManager::OnDestroy() {
  languageListener.Disconnect();
  Singleton::OnDestroy();
}

void StoryManager::OnLanguageChange(SystemLanguage, const std::string&) { LoadTranslation(); }

void StoryManager::LoadTranslation() {
  StoryChapter* lChapter = ActiveChapter();
  LocalizationManager* lLocalization = LocalizationManager::Instance();
  if (!lChapter) {
    translation.reset();
    return;
  }
  // The table belongs to one chapter, so it has to be rebuilt when the chapter changes as well as
  // when the language does. Without a localization manager the English table is used.
  translation = std::make_shared<TranslationContainer>(
      lChapter->fileName, lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string("en"));
}

std::string StoryManager::TaskTitle(const StoryTask& aTask) const {
  // A missing table or entry shows the key itself, so a title is never blank unless the key or its
  // translation is.
  if (translation && translation->Contains(aTask.nameLocKey)) return translation->Item(aTask.nameLocKey);
  return aTask.nameLocKey;
}

// --- The index and the progress queries ---

const std::unordered_map<std::string, IStoryPart*>& StoryManager::IdToStoryPartDictionary() {
  // An empty index counts as not yet built, so a story without parts is scanned again on each
  // call.
  if (idToStoryPartDictionary.empty()) ReIndexStoryParts();
  return idToStoryPartDictionary;
}

// The index and the parent links hold plain pointers into the chapters, and tasks and steps are
// elements of vectors. Adding or removing any of them can move the rest, so the index must be
// rebuilt after such a change.
void StoryManager::ReIndexStoryParts() {
  idToStoryPartDictionary.clear();
  if (!chapters) return;
  // A duplicate id is an authoring fault that the content test refuses; at run time the first part
  // keeps the id and the duplicate is left out of the index with one error line.
  auto lAdd = [this](const std::string& aId, IStoryPart* aPart) {
    if (!idToStoryPartDictionary.emplace(aId, aPart).second)
      Log::ErrorF("Story part id {} is used twice; the later part is not indexed", aId);
  };
  for (size_t i = 0; i < chapters->size(); ++i) {
    StoryChapter& lChapter = *(*chapters)[i];
    lAdd(lChapter.id, &lChapter);
    lChapter.SetChapterOrdinal(static_cast<int>(i));
    for (auto& lEvent : lChapter.events) {
      lEvent->parent = &lChapter;
      lAdd(lEvent->id, lEvent.get());
      auto* lTasked = dynamic_cast<TaskedStoryEvent*>(lEvent.get());
      if (!lTasked) continue;
      for (StoryTask& lTask : lTasked->tasks) {
        lTask.parent = lTasked;
        lAdd(lTask.id, &lTask);
        for (StorySubtask& lSubtask : lTask.subtasks) {
          lSubtask.parent = &lTask;
          lAdd(lSubtask.id, &lSubtask);
        }
      }
    }
  }
}

// Null while there is no player data, so callers test it each time instead of keeping the pointer.
StoryProgressData* StoryManager::SavedProgress() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->StoryProgress().get() : nullptr;
}

// Compares addresses, not ids: a copy of a chapter gives -1 even with the same id.
int StoryManager::IndexOf(const StoryChapter* aChapter) const {
  if (!chapters || !aChapter) return -1;
  for (size_t i = 0; i < chapters->size(); ++i)
    if ((*chapters)[i].get() == aChapter) return static_cast<int>(i);
  return -1;
}

StoryChapter* StoryManager::ActiveChapter() {
  StoryProgressData* lProgress = SavedProgress();
  if (!lProgress || !chapters) return nullptr;
  // A new save has no chapter id yet, so this query writes the first chapter's id into the
  // progress. Later calls then find it like any other.
  if (lProgress->ActiveChapterId().empty() && !chapters->empty()) lProgress->SetActiveChapterId(chapters->front()->id);
  for (const auto& lChapter : *chapters)
    if (lChapter->id == lProgress->ActiveChapterId()) return lChapter.get();
  return nullptr;
}

StoryChapter* StoryManager::PreviousChapter() {
  StoryProgressData* lProgress = SavedProgress();
  if (!lProgress || !chapters || chapters->empty()) return nullptr;
  // Trails one chapter behind the loop, so it is still null when the first chapter is the active
  // one.
  StoryChapter* lPrevious = nullptr;
  for (const auto& lChapter : *chapters) {
    if (lChapter->id == lProgress->ActiveChapterId()) return lPrevious;
    lPrevious = lChapter.get();
  }
  return lPrevious;  // no chapter has the saved id: the last one
}

BaseStoryEvent* StoryManager::ActiveEvent() {
  StoryChapter* lChapter = ActiveChapter();
  StoryProgressData* lProgress = SavedProgress();
  if (!lChapter || !lProgress) return nullptr;
  // The first unrecorded event in list order is the active one. If events 1 and 3 are recorded,
  // event 2 is active, and event 3 is passed over once event 2 is done.
  for (auto& lEvent : lChapter->events)
    if (!lProgress->CompletedEventIds().contains(lEvent->id)) return lEvent.get();
  return nullptr;
}

std::vector<StoryTask*> StoryManager::ActiveTasks() {
  auto* lTasked = dynamic_cast<TaskedStoryEvent*>(ActiveEvent());
  return lTasked ? lTasked->ActiveTasks() : std::vector<StoryTask*>{};
}

bool StoryManager::IsCutsceneActive() const {
  const CutsceneController* lController = cutsceneController.Get();
  return lController && lController->IsCutsceneActive();
}

Event<>* StoryManager::OnCutsceneCompleted() {
  CutsceneController* lController = cutsceneController.Get();
  return lController ? &lController->OnCutsceneCompleted() : nullptr;
}

Event<>* StoryManager::OnAllCutscenesCompleted() {
  CutsceneController* lController = cutsceneController.Get();
  return lController ? &lController->OnAllCutscenesCompleted() : nullptr;
}

// Chapters have no completion record of their own; position decides. With the chapter at index 2
// active, those at 0 and 1 are complete. If either chapter is not in the list the answer is false.
bool StoryManager::IsChapterComplete(const StoryChapter& aChapter) {
  const int lIndex = IndexOf(&aChapter);
  const int lActive = IndexOf(ActiveChapter());
  return lIndex >= 0 && lActive >= 0 && lIndex < lActive;
}

bool StoryManager::IsEventComplete(const BaseStoryEvent& aEvent) {
  StoryProgressData* lProgress = SavedProgress();
  if (lProgress && lProgress->CompletedEventIds().contains(aEvent.id)) return true;
  // An event of a finished chapter counts as complete even without its own record, for example one
  // added to that chapter after the player had passed it. Tasks and steps inherit completion from
  // their owners in the same way.
  return aEvent.parent && IsChapterComplete(*aEvent.parent);
}

bool StoryManager::IsTaskComplete(const StoryTask& aTask) {
  StoryProgressData* lProgress = SavedProgress();
  if (lProgress && lProgress->CompletedTaskIds().contains(aTask.id)) return true;
  return aTask.parent && IsEventComplete(*aTask.parent);
}

bool StoryManager::IsSubtaskComplete(const StorySubtask& aSubtask) {
  if (!aSubtask.parent) return false;
  const StoryTask& lTask = *aSubtask.parent;
  if (IsTaskComplete(lTask)) return true;
  StoryProgressData* lProgress = SavedProgress();
  const int lSteps = lProgress ? lProgress->GetSubtaskCompletionCount(lTask.id) : 0;
  // The step is found by address to get its 0-based position. A count of 2 makes positions 0 and 1
  // complete, while position 2 needs a count of 3.
  const auto lPosition = std::find_if(lTask.subtasks.begin(), lTask.subtasks.end(),
                                      [&](const StorySubtask& aStep) { return &aStep == &aSubtask; }) -
                         lTask.subtasks.begin();
  return lSteps > 0 && lSteps >= lPosition + 1;
}

bool StoryManager::IsStoryPartComplete(const std::string& aId) {
  if (aId.empty()) return false;
  // Besides finding the part, this makes sure that the parent links exist, which the checks below
  // follow upwards.
  const auto& lIndex = IdToStoryPartDictionary();
  auto lIt = lIndex.find(aId);
  if (lIt == lIndex.end()) {
    LogOnce::WarningF("Story Part {} not found", aId);
    return false;
  }
  IStoryPart* lPart = lIt->second;
  if (auto* lChapter = dynamic_cast<StoryChapter*>(lPart)) return IsChapterComplete(*lChapter);
  if (auto* lEvent = dynamic_cast<BaseStoryEvent*>(lPart)) return IsEventComplete(*lEvent);
  if (auto* lTask = dynamic_cast<StoryTask*>(lPart)) return IsTaskComplete(*lTask);
  if (auto* lSubtask = dynamic_cast<StorySubtask*>(lPart)) return IsSubtaskComplete(*lSubtask);
  return false;
}

// --- Playing the story ---

void StoryManager::PlayCurrentEvent(bool aOnAwake) {
  IdToStoryPartDictionary();  // the parent links are set by the first indexing
  BaseStoryEvent* lEvent = ActiveEvent();
  if (!lEvent) {
    Log::Warning("ActiveEvent is null; story will not advance!");
    return;
  }
  Log::InfoF("Advancing story to {} ({})", lEvent->name, lEvent->id);
  switch (lEvent->Type()) {
    case BaseStoryEvent::EventType::Tasked:
      // Tasks already active at start-up are not announced again, so toasts are left out on awake.
      DoTaskedEvent(static_cast<TaskedStoryEvent&>(*lEvent), !aOnAwake);
      break;
    case BaseStoryEvent::EventType::Cutscene:
      StartRoutine(DoCutscene(static_cast<CutsceneStoryEvent*>(lEvent), lEvent->id));
      break;
    default:
      Log::WarningF("Unhandled StoryEventType {}", static_cast<int>(lEvent->Type()));
      break;
  }
}

void StoryManager::DoTaskedEvent(TaskedStoryEvent& aEvent, bool aToast) {
  std::vector<StoryTask*> lTasks = aEvent.ActiveTasks();
  // No task is left to buy, so the event is finished. Completing it plays the next event, which
  // may end in the same way, so one call can pass through several events.
  if (lTasks.empty()) {
    Complete(aEvent);
    return;
  }
  EnqueueAllTaskIntros(lTasks);
  if (aToast) StoryNeighbours::EnqueueTaskToasts(lTasks);
}

// The id is taken by value because the routine outlives the call that started it. The event stays
// a plain pointer, so the chapters must not be released while the load is running.
Routine StoryManager::DoCutscene(CutsceneStoryEvent* aEvent, std::string aEventId) {
  // A play of the story while this event's cutscene still loads would queue it a second time.
  if (!cutsceneEventsInFlight.insert(aEventId).second) co_return;
  struct InFlight {
    Handle<StoryManager> manager;
    std::string id;
    // Clears the mark on early exits too, such as a missing controller; otherwise the event could
    // not be tried again. The handle covers a manager that is gone by the time the routine is torn
    // down.
    ~InFlight() {
      if (StoryManager* lManager = manager.Get()) lManager->cutsceneEventsInFlight.erase(id);
    }
  } lGuard{Handle<StoryManager>(this), aEventId};
  const std::string lPath = aEvent->prefabPath;
  StoryNeighbours::PersistSamLocation(lPath, aEvent->samEndPosition);
  CutsceneController* lController = cutsceneController.Get();
  if (!lController) co_return;
  RoutineHandle lLoad = lController->PreLoad(lPath);
  co_await lLoad;
  // The controller may have been destroyed during the wait, so the earlier pointer is not used
  // again.
  lController = cutsceneController.Get();
  if (lController) lController->PlayEnqueued(lPath);
  cutsceneEventsInFlight.erase(aEventId);
  // The event is recorded once its cutscene has been queued; nothing here waits for it to finish
  // playing. The mark is removed first because this call can start the next event at once.
  Complete(*aEvent);
}

// Plays a cutscene that belongs to no event: nothing is recorded for it, and the story simply
// continues from the active event.
Routine StoryManager::DoCutsceneForceAsync(std::string aPath) {
  CutsceneController* lController = cutsceneController.Get();
  if (!lController) co_return;
  RoutineHandle lLoad = lController->PreLoad(aPath);
  co_await lLoad;
  if ((lController = cutsceneController.Get())) lController->PlayEnqueued(aPath);
  PlayCurrentEvent(false);
}

void StoryManager::EnqueueAllTaskIntros(const std::vector<StoryTask*>& aTasks) {
  for (StoryTask* lTask : aTasks) EnqueueTaskIntro(*lTask);
}

void StoryManager::EnqueueTaskIntro(StoryTask& aTask) {
  Log::Info("Enqueueing task intro: " + aTask.introPrefabPath);
  StoryProgressData* lProgress = SavedProgress();
  // Intros are queued once per task across sessions, since the record is part of the saved
  // progress. This lets PlayCurrentEvent run repeatedly over the same tasks.
  if (!lProgress || lProgress->IntroducedTaskIds().contains(aTask.id)) return;
  Log::InfoF("Enqueuing intro for task {}({})", aTask.name, aTask.id);
  CutsceneController* lController = cutsceneController.Get();
  if (!aTask.introPrefabPath.empty() && lController) {
    StoryNeighbours::PersistSamLocation(aTask.introPrefabPath, aTask.samIntroEndPosition);
    lController->PreLoad(aTask.introPrefabPath);
    lController->PlayEnqueued(aTask.introPrefabPath);
  }
  // The outro is loaded ahead, while the player still has to earn the tickets, so that it can be
  // queued directly on completion.
  if (!aTask.outroPrefabPath.empty() && lController) lController->PreLoad(aTask.outroPrefabPath);
  // Recorded even when the task has no intro, so it is not looked at again.
  lProgress->RecordTaskIntro(aTask.id);
}

// --- Completing parts of the story ---

namespace {
// The timed build of a task's building starts with the task, so the one save that holds the task done
// holds the build's start too: a program ended before the outro animates the building finds the build
// running, never finished for nothing. (The outro's completion finds it begun and keeps its start.)
void StartBuildOf(const StoryTask& aTask, PersistentGameData& aData) {
  ::TaskObjectData* lSave = aData.TaskObjectData().get();
  if (aTask.taskData.empty() || !lSave) return;
  const std::optional<TaskObject> lBuilding = TaskObject::Load(aTask.taskData);
  // An unknown building, one without a build time and one whose build has already begun are left
  // as they are.
  if (!lBuilding || lBuilding->buildDurationSeconds <= 0 || lSave->HasProgressStarted(*lBuilding)) return;
  lSave->MarkBuildTimeNow(*lBuilding);
}
}  // namespace

// Buys one step of the task, or the whole task when no more than one step is left. True means that
// tickets were taken and progress was recorded. The cost is charged on each call, so a task of 3
// steps at 2 tickets takes 6 in total.
bool StoryManager::Complete(StoryTask& aTask) {
  PersistentGameData* lData = PersistentGameData::Instance();
  StoryProgressData* lProgress = SavedProgress();
  if (!lData || !lProgress) return false;
  if (lData->tickets.Value() < aTask.ticketCost) return false;
  // Only an active task can be bought: a completed one (or one not yet available) would take the
  // tickets and give nothing.
  const std::vector<StoryTask*> lActive = ActiveTasks();
  if (std::find(lActive.begin(), lActive.end(), &aTask) == lActive.end()) {
    Log::WarningF("Task {}({}) is not active; nothing is charged.", aTask.name, aTask.id);
    return false;
  }
  if (!lData->tickets.SubtractValue(aTask.ticketCost, false)) {
    Log::ErrorF("Failed to deduct {} tickets for task {}", aTask.ticketCost, aTask.id);
    return false;
  }
  CutsceneController* lController = cutsceneController.Get();
  // With 3 steps and none bought, 0 + 1 < 3 takes this branch, and so does 1 + 1 < 3. With 2
  // bought, 2 + 1 < 3 fails, so the third purchase goes on to complete the task.
  if (aTask.SubtaskCount() > 1 && aTask.CompletedSubtaskCount() + 1 < aTask.SubtaskCount()) {
    const std::string lStepOutro = aTask.CurrentSubtaskOutroPrefabPath();
    if (!lStepOutro.empty()) {
      Log::InfoF("Playing Subtask Outro {} for Task {}({})", lStepOutro, aTask.name, aTask.id);
      // The step's path and end position are read before the purchase is recorded below, while the
      // saved count still points at the step being bought.
      StoryNeighbours::PersistSamLocation(lStepOutro, aTask.CurrentSubtaskOutroSameEndPosition());
      if (lController) lController->PlayEnqueued(lStepOutro);
    }
    lProgress->RecordSubtaskCompletion(aTask.id);
    return true;
  }
  Log::InfoF("Completed Task {}", aTask.id);
  if (!aTask.outroPrefabPath.empty()) {
    Log::InfoF("Playing Outro {} for Task {}({})", aTask.outroPrefabPath, aTask.name, aTask.id);
    StoryNeighbours::PersistSamLocation(aTask.outroPrefabPath, aTask.samOutroEndPosition);
    if (lController) lController->PlayEnqueued(aTask.outroPrefabPath);
  }
  // The list from before the completion, used below to tell which tasks it has opened up.
  const std::vector<StoryTask*> lBefore = lActive;
  lProgress->RecordTaskCompletion(aTask.id);
  StartBuildOf(aTask, *lData);
  // Listeners are called after both the task and its build are recorded, so they see the finished
  // state.
  onStoryPartCompleted.Invoke(&aTask);
  std::vector<StoryTask*> lNew;
  for (StoryTask* lTask : ActiveTasks())
    if (std::find(lBefore.begin(), lBefore.end(), lTask) == lBefore.end()) lNew.push_back(lTask);
  if (auto* lTasked = dynamic_cast<TaskedStoryEvent*>(ActiveEvent())) {
    if (!lTasked->ActiveTasks().empty()) {
      EnqueueAllTaskIntros(lNew);
      StoryNeighbours::EnqueueTaskToasts(lNew);
    } else {
      // The last task is done, so the event ends here, which in turn may end the chapter.
      Complete(*lTasked);
    }
  }
  StoryNeighbours::CheckTasks();
  return true;
}

void StoryManager::Complete(BaseStoryEvent& aEvent) {
  StoryProgressData* lProgress = SavedProgress();
  if (!lProgress) return;
  Log::InfoF("Completed StoryEvent {} ({})", aEvent.name, aEvent.id);
  // Must be read before the event is recorded, since afterwards the active event is already the
  // next one. Completing an event out of turn is recorded and announced but does not move the
  // story on.
  const bool lWasActive = ActiveEvent() == &aEvent;
  lProgress->RecordEventCompletion(aEvent.id);
  onStoryPartCompleted.Invoke(&aEvent);
  if (!lWasActive) return;
  if (!ActiveEvent())
    Complete(ActiveChapter());
  else
    PlayCurrentEvent(false);
}

void StoryManager::Complete(StoryChapter* aChapter) {
  // Refusing a chapter that is not active keeps a repeated call from paying the rewards twice,
  // because the active id has moved on by then. It also guarantees that the saved progress and the
  // chapter list exist further down.
  if (!aChapter || aChapter != ActiveChapter()) return;
  const int lIndex = IndexOf(aChapter);
  if (lIndex < 0) {
    Log::ErrorF("Cannot find chapter to complete {}", aChapter->id);
    return;
  }
  if (lIndex + 1 >= static_cast<int>(chapters->size())) {
    Log::Warning("Congratulations you've beaten the game, but there is no logic to handle this case.");
    return;
  }
  // Moving the id is what makes the old chapter complete, so it comes before the listeners are
  // told.
  SavedProgress()->SetActiveChapterId((*chapters)[static_cast<size_t>(lIndex) + 1]->id);
  onStoryPartCompleted.Invoke(aChapter);
  AwardEndOfChapterRewards(*aChapter);
  // The text table must be the new chapter's before its first event starts and its tasks are
  // shown.
  LoadTranslation();
  PlayCurrentEvent(false);
}

void StoryManager::AwardEndOfChapterRewards(const StoryChapter& aChapterData) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  lData->coins.AddValue(aChapterData.coinRewards, false);
  // Entry i goes to counter i, so [1, 1, 0, 0, 0] adds one to each of the first two. The loop ends
  // with the shorter of the two lists, and an empty slot among the counters is skipped.
  for (size_t i = 0; i < aChapterData.boosterRewards.size() && i < lData->boosters.size(); ++i)
    if (VirtualCurrency* lBooster = lData->boosters[i]) lBooster->AddValue(aChapterData.boosterRewards[i], false);
  for (size_t i = 0; i < aChapterData.eliteBoosterRewards.size() && i < lData->eliteBoosters.size(); ++i)
    if (VirtualCurrency* lElite = lData->eliteBoosters[i]) lElite->AddValue(aChapterData.eliteBoosterRewards[i], false);
}
