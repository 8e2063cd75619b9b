/*
 * Runs a list of sequences one after another. Start registers the controller, drops empty
 * containers and prepares the first; Update steps the current sequence until it reports its end,
 * then moves sequenceIndex on. After a container marked Destroy, a routine waits a frame before
 * preparing the next one; otherwise that happens at once. Past the end of the list, CompleteList
 * tells the listeners and loads the next scene, if one is named.
 */
#include "framework/reelkit/ReelkitController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/reelkit/ReelkitDispatch.h"

namespace Brassfern::Reelkit {

ReelkitSequence* ReelkitController::CurrentSequence() const {
  // Outside the list there is no current sequence, and Trigger then drops its text.
  if (sequenceIndex < 0 || static_cast<size_t>(sequenceIndex) >= allSequences.size()) return nullptr;
  return allSequences[static_cast<size_t>(sequenceIndex)].sequence.Get();
}

void ReelkitController::Start() {
  sequenceIndex = 0;
  ReelkitDispatch::GetInstance().RegisterController(*this);

  std::vector<SequenceContainer> lKept;
  for (const SequenceContainer& lContainer : allSequences) {
    if (!lContainer.sequence) continue;
    // A template stays uninitialized here; MakeCopy initializes its copy when the turn comes.
    if (!lContainer.instantiate) lContainer.sequence->Initialize();
    lKept.push_back(lContainer);
  }
  if (lKept.size() != allSequences.size()) allSequences = std::move(lKept);

  if (allSequences.empty())
    CompleteList();
  else if (allSequences.front().instantiate)
    MakeCopy(allSequences.front());
}

void ReelkitController::Update() {
  // A negative index turns into a huge size_t, so it stops here just like one past the end.
  if (mCompleted || unloadingAssets || static_cast<size_t>(sequenceIndex) >= allSequences.size()) return;
  SequenceContainer& lContainer = allSequences[static_cast<size_t>(sequenceIndex)];
  ReelkitSequence* lSequence = lContainer.sequence.Get();
  if (!lSequence) {
    // Its object was destroyed from outside: the list goes on without it.
    Log::ErrorF("Reelkit Error: controller {} lost its sequence {}; skipping it", identifier, sequenceIndex);
  } else if (!lSequence->SequenceUpdate()) {
    return;
  } else {
    lSequence->ClearRuntimeObjects();
  }
  // Moves on before the cleanup, because both ways of preparing the next container, now or after
  // the unload, read this index.
  ++sequenceIndex;
  if (lSequence && lContainer.behavior == SequenceBehavior::Destroy) {
    DestroyHierarchyOf(lContainer);
    StartUnload();
  }
  if (!unloadingAssets) GoOnToNextContainer();
}

void ReelkitController::DestroyHierarchyOf(SequenceContainer& aContainer) {
  if (ReelkitSequence* lSequence = aContainer.sequence.Get()) {
    GameObject& lRoot = lSequence->GetTransform().Root().GetGameObject();
    // A sequence in the controller's own hierarchy would take the controller with it, and with it the
    // rest of the list and the next scene: that hierarchy goes once the list has completed.
    if (&GetTransform().Root() == &lRoot.GetTransform())
      mDestroyAfterCompletion.emplace_back(&lRoot);
    else
      GameObject::Destroy(&lRoot);
  }
  aContainer.sequence.Reset();
}

void ReelkitController::MakeCopy(SequenceContainer& aContainer) {
  ReelkitSequence* lTemplateSequence = aContainer.sequence.Get();
  if (!lTemplateSequence) return;
  const GameObject& lTemplate = lTemplateSequence->GetTransform().Root().GetGameObject();
  GameObject& lCopy = GameObject::Instantiate(lTemplate);
  ReelkitSequence* lSequence = lCopy.GetComponent<ReelkitSequence>();
  if (!lSequence)
    Log::ErrorF("Reelkit Error: the copy {} has no sequence on its topmost object", lCopy.GetName());
  // Replaces the template's handle, so that later steps and the destruction reach the copy. A copy
  // without a sequence leaves null here, and the next Update logs that and skips the container.
  aContainer.sequence = lSequence;
  if (lSequence) lSequence->Initialize();
}

void ReelkitController::StartUnload() {
  unloadingAssets = true;
  // One release at a time: a forced scene change during a pending one lets that one finish the list.
  if (!mUnloadRoutine.IsRunning()) mUnloadRoutine = StartRoutine(UnloadRoutine());
}

Routine ReelkitController::UnloadRoutine() {
  // The stand-in holds no assets that nothing references, so its release completes in the next frame.
  co_await NextFrame();
  // Runs before the flag is cleared, so Update stays idle until the next container is ready.
  GoOnToNextContainer();
  unloadingAssets = false;
}

void ReelkitController::GoOnToNextContainer() {
  if (static_cast<size_t>(sequenceIndex) >= allSequences.size()) {
    CompleteList();
    return;
  }
  SequenceContainer& lNext = allSequences[static_cast<size_t>(sequenceIndex)];
  if (lNext.instantiate) MakeCopy(lNext);
}

void ReelkitController::CompleteList() {
  if (mCompleted) return;
  // Set before the listeners run, so the list can't complete twice. A listener that calls
  // ForceSceneChange still stores its scene name, which is read after the listeners return.
  mCompleted = true;
  onAllSequencesCompleted.Invoke();
  if (!nextSceneName.empty()) SceneManager::LoadScene(nextSceneName);
  for (const Handle<GameObject>& lRoot : mDestroyAfterCompletion)
    if (GameObject* lObject = lRoot.Get()) GameObject::Destroy(lObject);
  mDestroyAfterCompletion.clear();
}

void ReelkitController::Trigger(std::string_view aValue) {
  if (ReelkitSequence* lSequence = CurrentSequence()) lSequence->Trigger(aValue);
}

void ReelkitController::ForceSceneChange(std::string aSceneName, std::string aAssetBundle) {
  nextSceneAssetBundle = std::move(aAssetBundle);
  nextSceneName = std::move(aSceneName);
  if (mCompleted) return;
  bool lDestroyed = false;
  // Starts at the current container: with index 1 of 3, containers 1 and 2 are looked at and the
  // finished 0 is left alone.
  for (size_t lIndex = static_cast<size_t>(std::max(sequenceIndex, 0)); lIndex < allSequences.size(); ++lIndex) {
    SequenceContainer& lContainer = allSequences[lIndex];
    if (lContainer.behavior != SequenceBehavior::Destroy || lContainer.instantiate) continue;
    DestroyHierarchyOf(lContainer);
    lDestroyed = true;
  }
  // When nothing was destroyed and no unload is pending, the remaining sequences play on and the
  // new scene loads once the list ends.
  if (lDestroyed || unloadingAssets) {
    // With the index at the list's end, the unload routine completes the list instead of preparing
    // another container.
    sequenceIndex = static_cast<int>(allSequences.size());
    StartUnload();
  }
}

}  // namespace Brassfern::Reelkit
