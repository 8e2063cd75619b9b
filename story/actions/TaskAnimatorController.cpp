/*
 * Moves a building and its child parts to their finished state through animator triggers, and
 * remembers that in one flag. Complete queues its callback and sets the trigger; the animation's
 * closing event returns through HandleMessage to TaskAnimComplete, which marks the building and
 * empties the queue a frame later. Skip reaches the finished state without waiting for that event.
 * The loader waits for the saved progress and then applies a single key frame, and the particle
 * reads the flag to decide whether its effect is still wanted.
 */
#include "story/actions/TaskAnimatorController.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "story/StoryManager.h"
#include "story/StoryPark.h"

// The animator handle, the waiting callbacks and isComplete keep their defaults: a copy finds its
// own animator, starts unfinished and does not answer the source's waiters.
TaskAnimatorController::TaskAnimatorController(const TaskAnimatorController& aOther)
    : Component(aOther),
      completeTrigger(aOther.completeTrigger),
      skipTrigger(aOther.skipTrigger),
      isInProgressBool(aOther.isInProgressBool),
      onTaskAnimComplete(aOther.onTaskAnimComplete) {}

void TaskAnimatorController::Awake() { GetAnimator(); }

Animator* TaskAnimatorController::GetAnimator() {
  if (!animator.Get()) animator = GetComponent<Animator>();
  return animator.Get();
}

OverworldTaskObject* TaskAnimatorController::GetOverworldTaskObject() { return StoryPark::BuildingOn(GetGameObject()); }

bool TaskAnimatorController::HandleMessage(std::string_view aName, const MessageArg&) {
  if (aName != kAnimationEvent) return false;
  TaskAnimComplete();
  return true;
}

// Without a building the bool is written as false, so an animator on its own never stays in the
// construction state.
void TaskAnimatorController::RefreshBuildIsInProgress() {
  OverworldTaskObject* lBuilding = GetOverworldTaskObject();
  const bool lInProgress = lBuilding && StoryPark::IsInProgress(*lBuilding);
  if (Animator* lAnimator = GetAnimator()) lAnimator->SetBool(isInProgressBool, lInProgress);
  if (lBuilding) StoryPark::SetBoolForChildren(*lBuilding, isInProgressBool, lInProgress);
}

void TaskAnimatorController::Complete(std::function<void()> aCallback) {
  if (isComplete) {
    // Runs before Complete returns, so callers must be ready for the answer inside their own call.
    if (aCallback) aCallback();
    return;
  }
  pendingCallbacks.push_back(std::move(aCallback));
  // The bool is brought up to date before the trigger is set, so the animator does not weigh the
  // trigger against an old build state.
  RefreshBuildIsInProgress();
  Animator* lAnimator = GetAnimator();
  if (lAnimator) lAnimator->SetTrigger(completeTrigger);
  OverworldTaskObject* lBuilding = GetOverworldTaskObject();
  if (lBuilding) StoryPark::SetTriggerForChildren(*lBuilding, completeTrigger);
  // While a timed build runs, the waiters are released on the next frame but isComplete stays
  // false; the script goes on and the building finishes later.
  if (lBuilding && StoryPark::IsInProgress(*lBuilding)) {
    RunDelayedCallbacks();
    return;
  }
  if (!lAnimator || !lAnimator->HasController()) {
    // No completion can play, so none would ever end: the building is finished here.
    Log::WarningF("{} has no completion animation to play; it is finished at once.", GetGameObject().GetName());
    TaskAnimComplete();
  }
}

void TaskAnimatorController::TaskAnimComplete() {
  MarkComplete();
  RunDelayedCallbacks();
}

void TaskAnimatorController::Skip() {
  RefreshBuildIsInProgress();
  isComplete = true;
  if (OverworldTaskObject* lBuilding = GetOverworldTaskObject(); lBuilding && StoryPark::HasSkins(*lBuilding)) StoryPark::SetSkinIsActive(*lBuilding, true);
  if (Animator* lAnimator = GetAnimator()) lAnimator->SetTrigger(skipTrigger);
  if (OverworldTaskObject* lBuilding = GetOverworldTaskObject()) StoryPark::SetTriggerForChildren(*lBuilding, skipTrigger);
  onTaskAnimComplete.Invoke();
  if (OverworldTaskObject* lBuilding = GetOverworldTaskObject()) StoryPark::MarkTaskAnimComplete(*lBuilding);
}

void TaskAnimatorController::MarkComplete() {
  isComplete = true;
  OverworldTaskObject* lBuilding = GetOverworldTaskObject();
  if (lBuilding && StoryPark::HasSkins(*lBuilding)) StoryPark::SetSkinIsActive(*lBuilding, true);
  onTaskAnimComplete.Invoke();
  // Looked up again because a listener of the event may have removed the building.
  if ((lBuilding = GetOverworldTaskObject())) StoryPark::MarkTaskAnimComplete(*lBuilding);
}

void TaskAnimatorController::RunDelayedCallbacks() { StartRoutine(DoDelayedCallbacks()); }

Routine TaskAnimatorController::DoDelayedCallbacks() {
  co_await NextFrame();
  std::vector<std::function<void()>> lCallbacks;
  // Emptying the queue before the calls lets a callback queue another one without disturbing the
  // loop. If Complete is called twice in one frame during a build, two routines start: the first
  // runs both callbacks and the second finds none.
  lCallbacks.swap(pendingCallbacks);
  for (const auto& lCallback : lCallbacks)
    if (lCallback) lCallback();
}

// --- The story's key frames ---

void TaskAnimatorStoryProgressLoader::Awake() { animator = GetComponent<Animator>(); }

void TaskAnimatorStoryProgressLoader::Start() { StartRoutine(DoLoad()); }

Routine TaskAnimatorStoryProgressLoader::DoLoad() {
  while (!StoryManager::Instance() || !StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  ActivateLatestKeyframe();
}

void TaskAnimatorStoryProgressLoader::ActivateLatestKeyframe() {
  StoryManager* lStory = StoryManager::Instance();
  if (keyFrames.empty() || !lStory) return;
  // Searches from the last key frame back and applies one only: with A, B, C listed and A and B
  // complete, B alone is applied. Each key frame must therefore describe the whole state, not a
  // change from the one before.
  for (auto lIt = keyFrames.rbegin(); lIt != keyFrames.rend(); ++lIt)
    if (lStory->IsStoryPartComplete(lIt->storyPartId)) {
      // Copied because activating it can destroy this object, which owns the list.
      const StoryKeyFrame lFrame = *lIt;
      ActivateKeyFrame(lFrame);
      return;
    }
}

void TaskAnimatorStoryProgressLoader::ActivateKeyFrame(const StoryKeyFrame& aKeyFrame) {
  TaskAnimatorController* lController = GetComponent<TaskAnimatorController>();
  if (lController) lController->RefreshBuildIsInProgress();
  GetGameObject().SetActive(aKeyFrame.isActive);
  // Destruction wins over isComplete: such a frame never reaches Skip.
  if (aKeyFrame.isDestroyed) {
    GameObject::Destroy(&GetGameObject());
    return;
  }
  if (!lController || !aKeyFrame.isComplete) return;
  OverworldTaskObject* lBuilding = lController->GetOverworldTaskObject();
  if (lBuilding && StoryPark::IsInProgress(*lBuilding)) return;  // the build's end finishes it
  // A timed build whose start is not saved starts now rather than being shown finished.
  if (lBuilding && StoryPark::StartBuildWithoutSavedStart(*lBuilding)) return;
  lController->Skip();
}

// --- Effects ---

void TaskAnimatorParticle::OnEnable() {
  if (auto* lController = GetGameObject().GetComponentInParent<TaskAnimatorController>(); lController && lController->IsComplete()) {
    GameObject::Destroy(&GetGameObject());
    return;
  }
  if (prefab.empty()) return;
  GameObject* lTemplate = Resources::LoadTemplate(prefab);
  if (!lTemplate) {
    Log::ErrorF("Effect {} of {} could not be loaded", prefab, GetGameObject().GetName());
    return;
  }
  GameObject::Instantiate(*lTemplate, &GetTransform());
  if (destroyAfterSeconds > 0) {
    const float lSeconds = destroyAfterSeconds;
    // The handle and the wait are passed as parameters because a coroutine keeps its parameters in
    // its own frame, while captures would be lost with the temporary lambda. The handle gives null
    // if the holder is gone before the time is up.
    StartRoutine([](Handle<GameObject> aHolder, float aWait) -> Routine {
      co_await WaitForSeconds(aWait);
      if (GameObject* lHolder = aHolder.Get()) GameObject::Destroy(lHolder);
    }(Handle<GameObject>(&GetGameObject()), lSeconds));
  }
}
