/*
 * Keeps a cached idle spot for characters that have key frames and sends their figures there
 * through OverworldCharacter::WarpToCoord. Start runs a setup routine that waits for the story,
 * the cast and the map, places the figures at once and then starts the chatter loop. A completed
 * story part only rewrites the cache; the end of the cutscene queue starts a countdown, and the
 * return routines it launches read that cache when they warp. These routines span many frames, so
 * they hold figures by Handle and look them up again after waiting.
 */
#include "park/OverworldCharacterIdleManager.h"

#include <algorithm>
#include <set>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "park/guests/ParkLifeRandom.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "park/OverworldCharacter.h"
#include "park/map/OverworldMap.h"
#include "story/Character.h"
#include "story/CharacterManager.h"
#include "story/DialogueController.h"
#include "story/StoryManager.h"
#include "story/StoryPart.h"

void OverworldCharacterIdlePoint::TriggerIdle(OverworldCharacter& aCharacter) const {
  if (animationTrigger.empty()) return;
  OverworldCharacter::FaceAlongGround(aCharacter.GetTransform(), GetTransform().Forward(), OverworldCharacter::GroundNormal());
  if (Animator* lAnimator = aCharacter.animator.Get()) lAnimator->SetTrigger(animationTrigger);
}

void OverworldCharacterIdleManager::Start() { StartRoutine(DoSetup()); }

void OverworldCharacterIdleManager::OnDestroy() {
  StopAllRoutines();
  cutscenesListener.Disconnect();
  storyPartListener.Disconnect();
}

bool OverworldCharacterIdleManager::IsExcluded(const std::string& aRefName) const {
  return std::find(characterExclusions.begin(), characterExclusions.end(), aRefName) != characterExclusions.end();
}

const OverworldCharacterIdleManager::IdlePointKeyFrameListWrapper* OverworldCharacterIdleManager::KeyFramesOf(const std::string& aRefName) const {
  for (const auto& [lName, lFrames] : characterIdlePoints)
    if (lName == aRefName) return &lFrames;
  return nullptr;
}

bool OverworldCharacterIdleManager::IsCutsceneActive() const {
  StoryManager* lStory = StoryManager::Instance();
  return lStory && lStory->IsCutsceneActive();
}

// True with a null aPoint means the character's cached key frame has no live idle point, so the
// figure belongs at the hidden cell; false means that no spot has been cached yet.
bool OverworldCharacterIdleManager::CachedIdlePoint(const std::string& aRefName, OverworldCharacterIdlePoint*& aPoint) const {
  aPoint = nullptr;
  auto lIt = idlePointCache.find(aRefName);
  if (lIt == idlePointCache.end()) return false;
  aPoint = lIt->second.Get();
  return true;
}

// Walks the frames from last to first and takes the first completed one: with parts A, B, C in the
// list and A and B complete, C is skipped and B's spot is cached and returned. When none is
// complete nothing is cached, so the next GetCurrentIdlePoint asks the story again.
OverworldCharacterIdlePoint* OverworldCharacterIdleManager::CalculateLatestIdlePoint(const Character& aCharacter) {
  const IdlePointKeyFrameListWrapper* lFrames = KeyFramesOf(aCharacter.refName);
  StoryManager* lStory = StoryManager::Instance();
  if (!lFrames || !lStory) return nullptr;
  for (auto lIt = lFrames->list.rbegin(); lIt != lFrames->list.rend(); ++lIt) {
    if (!lStory->IsStoryPartComplete(lIt->storyPartId)) continue;
    idlePointCache[aCharacter.refName] = lIt->idlePoint;
    return lIt->idlePoint.Get();
  }
  return nullptr;
}

OverworldCharacterIdlePoint* OverworldCharacterIdleManager::GetCurrentIdlePoint(const Character& aCharacter) {
  auto lIt = idlePointCache.find(aCharacter.refName);
  // A cached empty handle is an answer too: it returns null, and no older key frame is tried in
  // its place.
  if (lIt != idlePointCache.end()) return lIt->second.Get();
  return CalculateLatestIdlePoint(aCharacter);
}

// Moves the cached spot of each character that has a frame for this part, without asking whether
// other parts are complete. No figure walks or warps here; the new spot takes effect at the next
// TriggerWarpToIdle. If one character lists the part twice, the later frame wins.
void OverworldCharacterIdleManager::HandleStoryPartCompleted(IStoryPart* aPart) {
  if (!aPart) return;
  for (const auto& [lName, lFrames] : characterIdlePoints)
    for (auto lIt = lFrames.list.rbegin(); lIt != lFrames.list.rend(); ++lIt)
      if (lIt->storyPartId == aPart->Id()) {
        idlePointCache[lName] = lIt->idlePoint;
        break;
      }
}

void OverworldCharacterIdleManager::TriggerWarpToIdle(OverworldCharacter& aCharacter, bool aImmediate) {
  const std::shared_ptr<Character>& lCharacter = aCharacter.GetCharacter();
  OverworldCharacterIdlePoint* lSpot = lCharacter ? GetCurrentIdlePoint(*lCharacter) : nullptr;
  if (!lSpot) {
    aCharacter.WarpToCoord({hiddenCoords.x, hiddenCoords.y, 0}, aImmediate, nullptr);
    return;
  }
  Vector2Int lCell{0, 0};
  if (OverworldMap* lMap = OverworldMap::Current()) lCell = lMap->WorldToCell(lSpot->GetTransform().Position());
  Handle<OverworldCharacterIdlePoint> lSpotHandle(lSpot);
  Handle<OverworldCharacter> lFigure(&aCharacter);
  // A warp that fades ends frames later, when the spot or the figure may be gone, so the callback
  // holds handles and does nothing unless both still resolve.
  aCharacter.WarpToCoord({lCell.x, lCell.y, 0}, aImmediate, [lSpotHandle, lFigure] {
    OverworldCharacterIdlePoint* lPoint = lSpotHandle.Get();
    OverworldCharacter* lLive = lFigure.Get();
    if (lPoint && lLive) lPoint->TriggerIdle(*lLive);
  });
}

void OverworldCharacterIdleManager::HandleAllCutscenesCompleted() {
  if (countdownRoutine.IsRunning()) StopRoutine(countdownRoutine);
  countdownRoutine = StartRoutine(DoWarpCountdown());
}

Routine OverworldCharacterIdleManager::DoSetup() {
  while (!StoryManager::Instance()) co_await NextFrame();
  StoryManager* lStory = StoryManager::Instance();
  if (Event<>* lAll = lStory->OnAllCutscenesCompleted())
    cutscenesListener = lAll->Connect([this] { HandleAllCutscenesCompleted(); }, Handle<Object>(this));
  // Connected before the wait for loaded progress, so a part completed during that wait still
  // reaches the cache.
  storyPartListener = lStory->OnStoryPartCompleted().Connect([this](IStoryPart* aPart) { HandleStoryPartCompleted(aPart); }, Handle<Object>(this));
  while (!CharacterManager::Instance() || !CharacterManager::Instance()->IsIndexed() || !StoryManager::Instance() ||
         !StoryManager::Instance()->IsProgressLoaded() || !OverworldMap::Current())
    co_await NextFrame();
  for (const auto& [lName, lFrames] : characterIdlePoints) {
    if (IsExcluded(lName)) continue;
    OverworldCharacter* lFigure = nullptr;
    CharacterManager* lCast = CharacterManager::Instance();
    if (lCast && lCast->GetCharacterInstance(lName, lFigure) && lFigure) TriggerWarpToIdle(*lFigure, true);
  }
  StartRoutine(DoCharacterOnScreenLoop());
}

Routine OverworldCharacterIdleManager::DoWarpCountdown() {
  const double lStart = Time::ScaledTimeAsDouble();
  bool lFirst = true;
  while (true) {
    // The first pass skips this check, so a cutscene flag still set when the completion event
    // starts the countdown does not cancel it; from the second pass on, a new cutscene does.
    if (!lFirst && IsCutsceneActive()) {
      countdownRoutine = {};
      co_return;
    }
    lFirst = false;
    // With 10 seconds and a start at 50.0, the loop ends on the first frame at or after 60.0; a
    // value of 0 ends it on the first pass.
    if (Time::ScaledTimeAsDouble() - lStart >= static_cast<double>(secondsBeforeIdle)) break;
    co_await NextFrame();
  }
  if (CharacterManager* lCast = CharacterManager::Instance()) {
    // A copy of the list, so the loop stays valid if starting the return routines changes the
    // cast.
    const std::vector<std::shared_ptr<Character>> lCharacters = lCast->characters;
    for (const std::shared_ptr<Character>& lCharacter : lCharacters) {
      OverworldCharacter* lFigure = nullptr;
      if (!lCharacter || IsExcluded(lCharacter->refName)) continue;
      if (!lCast->GetCharacterInstance(lCharacter, lFigure) || !lFigure) continue;
      RoutineHandle& lRunning = returnRoutines[lCharacter->refName];
      if (lRunning.IsRunning()) StopRoutine(lRunning);
      lRunning = StartRoutine(DoReturnToIdle(Handle<OverworldCharacter>(lFigure), false));
    }
  }
  countdownRoutine = {};
}

Routine OverworldCharacterIdleManager::DoReturnToIdle(Handle<OverworldCharacter> aCharacter, bool aImmediate) {
  OverworldCharacter* lFigure = aCharacter.Get();
  if (!lFigure) co_return;
  if (aImmediate) {
    TriggerWarpToIdle(*lFigure, true);
    co_return;
  }
  if (Camera* lCamera = Camera::Main())
    OverworldCharacter::FaceAlongGround(lFigure->GetTransform(), lCamera->GetTransform().Position() - lFigure->GetTransform().Position(),
                                        OverworldCharacter::GroundNormal());
  if (Animator* lAnimator = lFigure->animator.Get()) lAnimator->SetTrigger(kWaveTrigger);
  co_await WaitForSeconds(kWaveSeconds);
  // The figure may be destroyed or a cutscene may have begun during the wave, so both are checked
  // again before the warp.
  lFigure = aCharacter.Get();
  if (lFigure && !IsCutsceneActive()) TriggerWarpToIdle(*lFigure, false);
}

Routine OverworldCharacterIdleManager::DoCharacterOnScreenLoop() {
  co_await NextFrame();
  std::vector<std::string> lTracked;
  for (const auto& [lName, lFrames] : characterIdlePoints) lTracked.push_back(lName);
  for (const std::string& lName : characterExclusions)
    if (std::find(lTracked.begin(), lTracked.end(), lName) == lTracked.end()) lTracked.push_back(lName);
  std::vector<Handle<OverworldCharacter>> lOnScreen;  // kept between rounds, in the order they came on
  const float lInterval = idleChatterLoopTime;
  auto lBusy = [this] {
    DialogueController* lDialogue = DialogueController::Instance();
    return IsCutsceneActive() || (lDialogue && lDialogue->IsDialogueInProgress());
  };
  while (true) {
    while (lBusy()) co_await NextFrame();
    co_await WaitForSeconds(lInterval);
    // A cutscene or dialogue that began during the wait voids the round: the loop waits for it to
    // end and then for a full interval again.
    if (lBusy()) continue;
    for (const std::string& lName : lTracked) {
      if (lName.empty()) continue;
      OverworldCharacter* lFigure = nullptr;
      CharacterManager* lCast = CharacterManager::Instance();
      if (lCast && lCast->GetCharacterInstance(lName, lFigure) && lFigure) {
        Handle<OverworldCharacter> lHandle(lFigure);
        auto lAt = std::find(lOnScreen.begin(), lOnScreen.end(), lHandle);
        bool lVisible = false;
        if (Camera* lCamera = Camera::Main()) {
          const Vector3 lView = lCamera->WorldToViewportPoint(lFigure->GetTransform().Position());
          // Viewport coordinates run from 0 to 1 across the screen and the edges do not count:
          // (0.5, 0.9) is on screen, (1, 0.5) is not.
          lVisible = lView.x > 0 && lView.x < 1 && lView.y > 0 && lView.y < 1;
        }
        if (lVisible && lAt == lOnScreen.end()) lOnScreen.push_back(lHandle);
        if (!lVisible && lAt != lOnScreen.end()) lOnScreen.erase(lAt);
      }
      // One name per frame: 12 names spread the scan over 12 frames, which add to the interval.
      co_await NextFrame();
    }
    lOnScreen.erase(std::remove_if(lOnScreen.begin(), lOnScreen.end(), [](const Handle<OverworldCharacter>& h) { return !h.Get(); }),
                    lOnScreen.end());
    if (lOnScreen.empty()) continue;
    const int lPick = ParkLifeRandom::Get().Range(0, static_cast<int>(lOnScreen.size()));
    if (OverworldCharacter* lChosen = lOnScreen[static_cast<size_t>(lPick)].Get()) lChosen->DoIdleChatter();
  }
}
