/*
 * Plays cutscene templates one at a time from a map of mounted instances keyed by path.
 * PlayEnqueued queues a path and TryPlayNext hands the front one to DoPlay, which mounts it if
 * needed and activates it. When its ReelkitController reports the end, HandleCutsceneCompleted
 * goes through FinishActive, which unloads it, raises the events and asks TryPlayNext for the
 * next. activeCutsceneKey marks the controller as busy from the start of loading until that end.
 * The start-of-chapter card below works separately and closes itself after a wait.
 */
#include "story/CutsceneController.h"

#include <vector>

#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitController.h"
#include "story/StoryNeighbours.h"

using Brassfern::Reelkit::ReelkitController;

CutsceneController::CutsceneController(const CutsceneController& aOther)
    : Component(aOther), activeCutsceneKey(aOther.activeCutsceneKey), queuedCutscenes(aOther.queuedCutscenes) {}

GameObject* CutsceneController::MountedCutscene(const std::string& aPath) const {
  auto lIt = mountedCutscenes.find(aPath);
  return lIt == mountedCutscenes.end() ? nullptr : lIt->second.instance.Get();
}

RoutineHandle CutsceneController::PreLoad(const std::string& aCutscenePrefabPath, Callback aCallback) {
  if (mountedCutscenes.contains(aCutscenePrefabPath)) {
    if (aCallback) aCallback(aCutscenePrefabPath);
    return {};
  }
  return StartRoutine(DoPreLoad(aCutscenePrefabPath, std::move(aCallback)));
}

// The path is taken by value because the routine outlives the caller's string. The callback runs
// after a failed load too, so it must ask IsMounted whether the cutscene is there.
Routine CutsceneController::DoPreLoad(std::string aCutscenePrefabPath, Callback aCallback) {
  if (aCutscenePrefabPath.empty()) {
    Log::Warning("Attempted to load cutscenePrefab from empty path");
    if (aCallback) aCallback(aCutscenePrefabPath);
    co_return;
  }
  std::shared_ptr<ResourceRequest> lRequest = Resources::LoadAsync(aCutscenePrefabPath);
  while (!lRequest->IsDone()) co_await NextFrame();
  GameObject* lTemplate = lRequest->Template();
  if (!lTemplate) {
    Log::ErrorF("Cutscene {} could not be loaded from Resources", aCutscenePrefabPath);
  } else if (mountedCutscenes.contains(aCutscenePrefabPath)) {
    // Two loads of one path can overlap, as both may pass PreLoad's check before either has
    // mounted. The later one keeps the first instance and makes none.
    Log::WarningF("Cutscene {} is already present in the mounted cutscenes", aCutscenePrefabPath);
  } else {
    GameObject& lInstance = GameObject::Instantiate(*lTemplate, StoryNeighbours::CutsceneParent());
    lInstance.SetActive(false);
    Mounted lMounted;
    lMounted.instance = &lInstance;
    // An instance without the controller is still mounted; DoPlay then finds nothing to play and
    // ends it, so the queue moves on.
    if (auto* lReelkit = lInstance.GetComponent<ReelkitController>())
      lMounted.listener = lReelkit->onAllSequencesCompleted.Connect([this] { HandleCutsceneCompleted(); }, Handle<Object>(this));
    else
      Log::ErrorF("Missing ReelkitController on {}", aCutscenePrefabPath);
    mountedCutscenes[aCutscenePrefabPath] = std::move(lMounted);
  }
  if (aCallback) aCallback(aCutscenePrefabPath);
}

void CutsceneController::PlayEnqueued(const std::string& aCutscenePrefabPath) {
  if (aCutscenePrefabPath.empty()) return;
  Log::InfoF("Enqueueing cutscene {}", aCutscenePrefabPath);
  queuedCutscenes.push_back(aCutscenePrefabPath);
  TryPlayNext();
}

// True means that a path was taken from the queue, not that it can play. One that fails goes
// through FinishActive itself.
bool CutsceneController::TryPlayNext() {
  if (IsCutsceneActive() || queuedCutscenes.empty()) return false;
  std::string lNext = queuedCutscenes.front();
  queuedCutscenes.pop_front();
  StartRoutine(DoPlay(std::move(lNext)));
  return true;
}

void CutsceneController::Play(const std::string& aCutscenePrefabPath) {
  if (aCutscenePrefabPath.empty()) return;
  queuedCutscenes.clear();
  StartRoutine(DoPlay(aCutscenePrefabPath));
}

Routine CutsceneController::DoPlay(std::string aCutscenePrefabPath) {
  // Unload and not FinishActive, which would raise the completion events and could start another
  // cutscene.
  if (IsCutsceneActive()) Unload(*activeCutsceneKey);
  // Set before the load, so that paths queued while it runs wait their turn.
  activeCutsceneKey = aCutscenePrefabPath;
  SetBackButton(false);
  if (!mountedCutscenes.contains(aCutscenePrefabPath)) {
    RoutineHandle lLoad = PreLoad(aCutscenePrefabPath);
    co_await lLoad;
    if (!mountedCutscenes.contains(aCutscenePrefabPath)) {
      // Nothing will ever report this cutscene's end: it ends here, so the queue goes on.
      Log::ErrorF("Failed to PreLoad cutscene {}. It will not be played.", aCutscenePrefabPath);
      FinishActive();
      co_return;
    }
  }
  GameObject* lInstance = MountedCutscene(aCutscenePrefabPath);
  // The entry can outlast its object, so a mounted path may still give null. In either case no
  // sequence would ever report an end.
  if (!lInstance || !lInstance->GetComponent<ReelkitController>()) {
    Log::ErrorF("Cutscene {} has nothing to play its sequences. It ends at once.", aCutscenePrefabPath);
    FinishActive();
    co_return;
  }
  Log::InfoF("Playing cutscene {}", aCutscenePrefabPath);
  lInstance->SetActive(true);
  // Shown only once there is something to play, while the back button is already off during the
  // load.
  ShowLetterBox(true);
}

void CutsceneController::HandleCutsceneCompleted() {
  if (!IsCutsceneActive()) return;
  StoryNeighbours::StopCameraFollow();
  FinishActive();
}

void CutsceneController::FinishActive() {
  // Unload receives the key by reference, so the key may be reset only afterwards.
  if (activeCutsceneKey) Unload(*activeCutsceneKey);
  activeCutsceneKey.reset();
  ShowLetterBox(false);
  onCutsceneCompleted.Invoke();
  // If A ends while B is queued, B starts here, the back button stays off and
  // onAllCutscenesCompleted is not raised yet.
  if (TryPlayNext()) return;
  onAllCutscenesCompleted.Invoke();
  SetBackButton(true);
}

void CutsceneController::ShowLetterBox(bool aShowing) {
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return;
  if (aShowing) {
    lMenus->Clear();
    lMenus->SetBaseUIMenuName(kLetterBoxMenu);
  } else {
    lMenus->SetBaseUIMenuName(kParkMenu);
  }
}

void CutsceneController::Unload(const std::string& aCutscenePrefabPath) {
  auto lIt = mountedCutscenes.find(aCutscenePrefabPath);
  if (lIt == mountedCutscenes.end()) return;
  // The entry leaves the map first, so the path no longer counts as mounted. The listener goes
  // before the object is switched off, so that cannot report a completion.
  Mounted lMounted = std::move(lIt->second);
  mountedCutscenes.erase(lIt);
  lMounted.listener.Disconnect();
  if (GameObject* lInstance = lMounted.instance.Get()) {
    lInstance->SetActive(false);
    GameObject::Destroy(lInstance);
  }
}

void CutsceneController::OnDestroy() {
  queuedCutscenes.clear();
  if (activeCutsceneKey) Unload(*activeCutsceneKey);
  activeCutsceneKey.reset();
  // The paths are copied because Unload erases from the map, which would break a loop running over
  // it.
  std::vector<std::string> lPaths;
  for (const auto& [lPath, lMounted] : mountedCutscenes) lPaths.push_back(lPath);
  for (const std::string& lPath : lPaths) Unload(lPath);
  mountedCutscenes.clear();
}

void CutsceneController::SetBackButton(bool aEnabled) {
  BackButtonManager* lBack = BackButtonManager::Instance();
  if (!lBack) return;
  if (aEnabled)
    lBack->EnableBackButton();
  else
    lBack->DisableBackButton();
}

void StartOfChapterController::OnActivate(const std::string& aChapterText, const std::string& aSubtitleText) {
  if (Text* lChapter = chapterText.Get()) lChapter->SetText(aChapterText);
  if (Text* lSubtitle = subtitleText.Get()) lSubtitle->SetText(aSubtitleText);
}

void StartOfChapterController::CloseAfter(float aSeconds) {
  // Without this the earlier wait would still close the card: CloseAfter(5) called again two
  // seconds later should close it at 7 seconds, not at 5.
  if (closing.IsRunning()) StopRoutine(closing);
  closing = StartRoutine(DisableCanvas(aSeconds));
}

Routine StartOfChapterController::DisableCanvas(float aSeconds) {
  co_await WaitForSeconds(aSeconds);
  // Both are looked up after the wait, since either may have gone meanwhile.
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lCard = GetComponent<BaseShowable>();
  if (lMenus && lCard) lMenus->CloseMenu(lCard);
}
