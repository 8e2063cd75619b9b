/*
 * Takes a park building from the end of its story task through its build to its skins, daily coins
 * and research. Build progress is not kept here but asked of the saved task-object data each time:
 * BeginTask writes the start and DoBuildPolling watches until that data reports no more progress.
 * The end of a build raises OnCompleted. The end of the completion animation is a separate step,
 * MarkTaskAnimComplete, which releases the waiting skin routine and is passed on to the manager.
 * Awake has to run first, since it attaches that forwarding and registers the building.
 */
#include "park/buildings/OverworldTaskObject.h"

#include <cmath>
#include <limits>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/PlayFabManager.h"
#include "park/ParkNeighbours.h"
#include "park/controller/TimeIndicator.h"
#include "engine/Resources.h"
#include "engine/UIControls.h"
#include "park/buildings/BuildMenuController.h"
#include "park/buildings/SpeedUpBuildController.h"
#include "park/skins/OverworldSkinnable.h"
#include "story/TaskObject.h"
#include "story/ResearchDataPayload.h"
#include "story/TaskObjectData.h"
#include "story/actions/TaskAnimatorController.h"

// Copies the scene data and events only. Children, the animator handle, the flags and appliedSkin
// take their initial values, so a copy starts unfinished, with no skin applied (-1), and finds its
// own animator instead of sharing the source's.
OverworldTaskObject::OverworldTaskObject(const OverworldTaskObject& aOther)
    : Component(aOther), taskObject(aOther.taskObject), taskObjectPath(aOther.taskObjectPath), OnSkinApplied(aOther.OnSkinApplied),
      OnSkinCleared(aOther.OnSkinCleared), OnSkinCleanup(aOther.OnSkinCleanup),
      OnResearchStarted(aOther.OnResearchStarted), OnResearchFinished(aOther.OnResearchFinished),
      OnResearchRateChanged(aOther.OnResearchRateChanged), OnCompleted(aOther.OnCompleted),
      OnCoinCollection(aOther.OnCoinCollection), onTaskAnimComplete(aOther.onTaskAnimComplete) {}

bool OverworldTaskObject::HasSkins() const { return taskObject && !taskObject->skins.empty(); }

// Null while there is no player data. Callers either test the result or first call a query that is
// false without it.
TaskObjectData* OverworldTaskObject::SaveData() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->TaskObjectData().get() : nullptr;
}

bool OverworldTaskObject::IsInProgress() const {
  TaskObjectData* lSave = SaveData();
  return lSave && taskObject && lSave->IsInProgress(*taskObject);
}

// Any one of three sources is enough: the saved data, this object's own flag, or the animator. The
// flag matters for an instant building without an animator, because BeginTask saves no start for
// it.
bool OverworldTaskObject::IsComplete() const {
  TaskObjectData* lSave = SaveData();
  const TaskAnimatorController* lAnimator = TaskAnimator();
  return (lSave && taskObject && lSave->IsComplete(*taskObject)) || taskAnimComplete || (lAnimator && lAnimator->IsComplete());
}

bool OverworldTaskObject::ProducesCoins() const { return taskObject && taskObject->coinsPerDay > 0; }

bool OverworldTaskObject::HasCoinsAvailable() const {
  if (!IsComplete() || !ProducesCoins()) return false;
  TaskObjectData* lSave = SaveData();
  if (!lSave) return false;
  DateTime lLast;
  // A building that has never been collected from has no saved time and pays at once. After that
  // the calendar day decides, not 24 hours: coins taken at 23:50 are available again at 00:05.
  if (!lSave->TryGetCollectionTime(*taskObject, lLast)) return true;
  // Once per server day: a collection from the start of today on (the saved text keeps whole
  // seconds, so one in the day's first second reads as its midnight) waits for tomorrow.
  return lLast < PlayFabManager::ServerTime().Date();
}

int OverworldTaskObject::CoinsAvailable() const { return HasCoinsAvailable() ? taskObject->coinsPerDay : 0; }

int OverworldTaskObject::SelectedSkin() const {
  TaskObjectData* lSave = SaveData();
  return lSave && taskObject ? lSave->GetSkinId(*taskObject) : 0;
}

double OverworldTaskObject::SecondsLeft() const {
  TaskObjectData* lSave = SaveData();
  DateTime lStart;
  // IsInProgress must stay first in this test: when it is true, both the save data and the asset
  // exist, and the rest of the method uses them unchecked.
  if (!IsInProgress() || !lSave->TryGetBuildTime(*taskObject, lStart)) return 0;
  // Start plus duration minus server time, never below zero. A 3600 s build started at 10:00 has
  // 900 s left at 10:45.
  return std::max(0.0, (lStart.AddSeconds(taskObject->buildDurationSeconds) - PlayFabManager::ServerTime()).TotalSeconds());
}

void OverworldTaskObject::Awake() {
  // A missing asset is only logged. The building still registers, and the queries that need the
  // asset answer false or zero.
  if (!taskObject) Log::ErrorF("OverworldTaskObject {} has null TaskData!", GetGameObject().GetName());
  // The listener holds a handle, not the bare pointer, so an event raised after the building is
  // gone finds nothing and does no harm.
  Handle<OverworldTaskObject> lSelf(this);
  onTaskAnimComplete.AddSceneListener([lSelf] {
    if (OverworldTaskObject* lBuilding = lSelf.Get()) lBuilding->HandleTaskAnimComplete();
  });
  if (HasSkins()) StartRoutine(DoSkinActivation());
  StartRoutine(DoBuildPolling());
  if (OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance()) lManager->Register(*this);
}

void OverworldTaskObject::OnDestroy() {
  if (OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance()) lManager->Deregister(*this);
  StopAllRoutines();
}

TaskAnimatorController* OverworldTaskObject::TaskAnimator() const {
  // Looked up again for as long as the handle is empty, so an animator added after the first call
  // is still found.
  if (!taskAnimator.Get()) taskAnimator = GetComponent<TaskAnimatorController>();
  return taskAnimator.Get();
}

// Has four ways out: no asset, a build begun already, an instant building, and a new timed build.
// Each of them deals with the callback exactly once.
void OverworldTaskObject::BeginTask(std::function<void()> aCallback) {
  TaskAnimatorController* lAnimator = TaskAnimator();
  // Captures by reference and moves the callback away, so it may only be called before BeginTask
  // returns, and only once.
  auto lComplete = [&] {
    if (lAnimator) {
      lAnimator->Complete(std::move(aCallback));
      return;
    }
    // Without an animator the completion of an instant building ends at once.
    if (taskObject && taskObject->buildDurationSeconds <= 0) MarkTaskAnimComplete();
    if (aCallback) aCallback();
  };
  if (!taskObject) {
    if (aCallback) aCallback();
    return;
  }
  TaskObjectData* lSave = SaveData();
  if ((lSave && lSave->HasProgressStarted(*taskObject)) || TaskAnimComplete() || (lAnimator && lAnimator->IsComplete())) {
    // Begun already: the build keeps its start; only the caller's wait is answered. A build begun
    // with its task while this building stood (the task's save holds it) is watched from now on.
    if (lSave && lSave->IsInProgress(*taskObject) && !polling) {
      StartRoutine(DoBuildPolling());
      // Rounded up so that the notice does not come before the build ends: 12.2 s left is
      // scheduled as 13, where a plain cast would give 12.
      ParkNeighbours::ScheduleBuildNotification(*taskObject, kBuildNotification, static_cast<int>(std::ceil(SecondsLeft())));
    }
    lComplete();
    return;
  }
  if (taskObject->buildDurationSeconds <= 0) {
    // Goes before OnCompleted, so without an animator the building already counts as complete,
    // with its skins active, when the listeners run.
    lComplete();
    OnCompleted.Invoke(this);
    return;
  }
  // The start is saved before polling begins, because DoBuildPolling leaves at once when it finds
  // no saved start.
  if (lSave) lSave->MarkBuildTimeNow(*taskObject);
  // The routine started in Awake ends without setting the flag when it finds no build to watch, so
  // a new build needs a new one. The flag prevents a second watcher and a second clock.
  if (!polling) StartRoutine(DoBuildPolling());
  // While the build runs the animator hands the callback back on the next frame.
  lComplete();
  ParkNeighbours::ScheduleBuildNotification(*taskObject, kBuildNotification, taskObject->buildDurationSeconds);
}

bool OverworldTaskObject::StartBuildWithoutSavedStart() {
  TaskObjectData* lSave = SaveData();
  // An instant building, a missing asset or missing save data gives false, and a start already
  // saved is never overwritten.
  if (!taskObject || taskObject->buildDurationSeconds <= 0 || !lSave || lSave->HasProgressStarted(*taskObject)) return false;
  Log::WarningF("Building {}: its task is done but no build start is saved; its {} s build starts now",
                GetGameObject().GetName(), taskObject->buildDurationSeconds);
  lSave->MarkBuildTimeNow(*taskObject);
  if (!polling) StartRoutine(DoBuildPolling());
  // The animator was last told about the build before this start existed, so it has to look again.
  if (TaskAnimatorController* lAnimator = TaskAnimator()) lAnimator->RefreshBuildIsInProgress();
  return true;
}

Routine OverworldTaskObject::DoBuildPolling() {
  while (!SaveData()) co_await NextFrame();
  // A building loaded as finished, or not yet begun, leaves here, so OnCompleted is not raised
  // again each time the park opens.
  if (!taskObject || !SaveData()->HasProgressStarted(*taskObject) || !IsInProgress()) co_return;
  // A routine ends with its building, so the flag needs no guard: only this path outlives a wait.
  polling = true;
  Handle<TimeIndicator> lClock = MakeTimeIndicator();
  do {
    // The saved state is read again after every wait, so a skip written by the speed-up menu is
    // picked up at the next check without any call to this object.
    co_await WaitForSeconds(1);
  } while (IsInProgress());
  polling = false;
  if (TaskAnimatorController* lAnimator = TaskAnimator()) lAnimator->RefreshBuildIsInProgress();
  // The clock has no fade of its own here: it goes as it is disabled.
  if (TimeIndicator* lLive = lClock.Get()) {
    lLive->Disable();
    GameObject::Destroy(&lLive->GetGameObject());
  }
  Log::Info("OverworldTaskObject with BuildTime has completed!");
  // A build can end ahead of its planned time, and its scheduled notice would then still be
  // waiting.
  ParkNeighbours::RemoveBuildPushNotification(*taskObject);
  OnCompleted.Invoke(this);
  // Without an animator the building is finished here; with one, its completion animation ends it.
  if (!TaskAnimator()) MarkTaskAnimComplete();
}

// Each missing piece gives an empty handle and the build runs on without a clock. An empty
// template name is a valid setting and stays silent; a name that cannot be found is logged.
Handle<TimeIndicator> OverworldTaskObject::MakeTimeIndicator() {
  OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance();
  if (!lManager || lManager->timedTaskCanvasPrefab.empty()) return {};
  const GameObject* lTemplate = Resources::LoadTemplate(lManager->timedTaskCanvasPrefab);
  if (!lTemplate) {
    Log::ErrorF("OverworldTaskObject {}: the build clock template {} is not registered", GetGameObject().GetName(),
                lManager->timedTaskCanvasPrefab);
    return {};
  }
  GameObject& lCopy = GameObject::Instantiate(*lTemplate, &GetTransform());
  TimeIndicator* lClock = lCopy.GetComponent<TimeIndicator>();
  if (!lClock) return {};
  // The clock's tap target is named after the building, so the terminal can press it.
  if (Button* lButton = lCopy.GetComponentInChildren<Button>(true)) lButton->GetGameObject().SetName("Timer-" + GetGameObject().GetName());
  lClock->Initialize(*this);
  return Handle<TimeIndicator>(lClock);
}

// Runs once per building and waits for skinIsActive, which MarkTaskAnimComplete sets. Later skin
// changes have to call ApplySkin or ApplySelectedSkin themselves.
Routine OverworldTaskObject::DoSkinActivation() {
  while (!skinIsActive) co_await NextFrame();
  ApplySelectedSkin();
}

void OverworldTaskObject::MarkTaskAnimComplete() {
  if (taskAnimComplete) return;
  // Set before the event, so a listener that calls back into this method returns at once. The
  // skins are only released here; DoSkinActivation applies them when it next resumes.
  taskAnimComplete = true;
  if (HasSkins()) SetSkinIsActive(true);
  onTaskAnimComplete.Invoke();
}

void OverworldTaskObject::HandleTaskAnimComplete() {
  if (OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance())
    lManager->OnTaskAnimCompleted.Invoke(this);
}

// Collected afresh on each call, so parts added below the building later are included.
std::vector<IOverworldSkinnable*> OverworldTaskObject::Skinnables() const {
  return GetGameObject().GetComponentsInChildren<IOverworldSkinnable>(true);
}

void OverworldTaskObject::ApplySkin(int aSkinIndex) {
  for (IOverworldSkinnable* lPart : Skinnables()) lPart->ApplySkin(aSkinIndex);
  // Recorded before the event, so listeners that read AppliedSkin get the new index. The index is
  // passed to the parts without a range check.
  appliedSkin = aSkinIndex;
  OnSkinApplied.Invoke(aSkinIndex);
}

// Cleanup follows the apply, so it runs when the parts have already been given the saved skin.
// Without save data that is skin 0.
void OverworldTaskObject::ApplySelectedSkin() {
  ApplySkin(SelectedSkin());
  CleanupSkins();
}

// Leaves the saved selection alone, so ApplySelectedSkin can bring the same skin back.
void OverworldTaskObject::ClearSkin() {
  for (IOverworldSkinnable* lPart : Skinnables()) lPart->Clear();
  appliedSkin = -1;
  OnSkinCleared.Invoke();
}

void OverworldTaskObject::CleanupSkins() {
  for (IOverworldSkinnable* lPart : Skinnables()) lPart->Cleanup();
  if (taskObject) taskObject->Cleanup();
  // Raised last, after the parts and the asset have cleaned up; the manager answers it with its
  // own cleanup routine.
  OnSkinCleanup.Invoke();
}

void OverworldTaskObject::HandleInteraction() {
  if (IsInProgress()) ShowSpeedUpBuildMenu();
}

void OverworldTaskObject::ShowSpeedUpBuildMenu() {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lPanel = nullptr;
  if (!lMenus || !lMenus->TryGetShowable(kSpeedUpMenu, lPanel) || !lPanel) {
    Log::Error("Failed to find menu SpeedUpBuild");
    return;
  }
  SpeedUpBuildController* lController = lPanel->GetComponent<SpeedUpBuildController>();
  if (!lController) {
    Log::Error("SpeedUpBuildController is missing from the registered SpeedUpBuild menu");
    return;
  }
  // The task is set before the menu is shown, so the panel opens with this building's cost and
  // time.
  lController->SetTask(taskObject);
  lMenus->ShowMenu(lPanel, false);
  using Brassfern::Utilities::AudioManager;
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1.0f;  // the table's volume is read and not used: the menu sound plays at full volume
  if (AudioClipPtr lClip = lAudio->cachedDatabase->GetClipInSequence(kPopupSound, false, lVolume))
    lAudio->PlaySound(lClip, AudioManager::kSFXChannel, "", 1.0f);
}

void OverworldTaskObject::CollectCoins() {
  // Passing this test proves that the player data, the save data and the asset exist, so none is
  // tested again below.
  if (!HasCoinsAvailable()) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  lData->Coins().AddValue(taskObject->coinsPerDay, true);
  // This stamp is what closes the day: it is written before the event, so listeners already see no
  // coins available.
  SaveData()->MarkCollectionTimeNow(*taskObject);
  lData->MarkDirty();
  OnCoinCollection.Invoke();
}

// Concludes a finished research first and only then opens a menu, so the menu is shown after the
// saved state is up to date.
void OverworldTaskObject::ResearchCheck(ResearchOpening aOpening) {
  if (!skinIsActive || !taskObject) return;
  TaskObjectData* lSave = SaveData();
  int lRate = 0, lValue = 0;
  DateTime lStamp;
  if (lSave && lSave->GetResearchValues(*taskObject, lRate, lValue, lStamp)) {
    // One rule with the research panel: the payload's (a stamp ahead of the clock counts as no time
    // passed; an overflow reads as finished).
    const bool lFinished = ResearchDataPayload(lRate, lValue, lStamp).IsResearchComplete();
    if (lFinished && !lSave->IsResearchConcluded(*taskObject)) {
      // Marked before the event is raised, so a listener that triggers another check does not
      // raise it twice.
      lSave->MarkResearchConcluded(*taskObject);
      OnResearchFinished.Invoke(this);
    }
  }
  if (aOpening == ResearchOpening::None) return;
  MenuManager* lMenus = MenuManager::Instance();
  BuildMenuController* lMenu = lMenus ? lMenus->ShowAndGetMenu<BuildMenuController>(kBuildMenu) : nullptr;
  if (!lMenu) return;
  lMenu->ShowBuildSelection(taskObject, false, nullptr);
  // Must follow ShowBuildSelection, which hands the menu its building; the index then moves to the
  // first skin that needs research.
  if (aOpening == ResearchOpening::ResearchPanel) lMenu->SetSelectedIndex(kResearchedSkin);
}

void OverworldTaskObject::HandleShowSkinSelection() { ResearchCheck(ResearchOpening::SkinSelection); }
void OverworldTaskObject::HandleShowResearchPanel() { ResearchCheck(ResearchOpening::ResearchPanel); }
// Does the check alone and opens no menu.
void OverworldTaskObject::HandlResearchFinished() { ResearchCheck(ResearchOpening::None); }

bool OverworldTaskObject::RegisterChild(IOverworldTaskChild& aChild) {
  // Kept as a component handle, so a destroyed part reads empty and the loops below pass over it.
  // Duplicates are not filtered: a part registered twice is handled twice.
  children.emplace_back(dynamic_cast<Component*>(&aChild));
  return true;
}

void OverworldTaskObject::SetTriggerForChildren(const std::string& aTrigger) {
  for (const Handle<Component>& lChild : children)
    if (auto* lPart = dynamic_cast<IOverworldTaskChild*>(lChild.Get()))
      if (Animator* lAnimator = lPart->ChildAnimator()) lAnimator->SetTrigger(aTrigger);
}

void OverworldTaskObject::SetBoolForChildren(const std::string& aName, bool aValue) {
  for (const Handle<Component>& lChild : children)
    if (auto* lPart = dynamic_cast<IOverworldTaskChild*>(lChild.Get()))
      if (Animator* lAnimator = lPart->ChildAnimator()) lAnimator->SetBool(aName, aValue);
}
