/*
 * Turns story progress into the mask of open areas and announces it when the value differs. Start
 * and Rewire wait until progress is loaded, then listen for completed parts and recalculate at
 * once, which picks up parts finished earlier.
 */
#include "park/navigation/StoryNavAreaMask.h"

#include "engine/Log.h"
#include "story/StoryManager.h"
#include "story/StoryPart.h"

NavAreaMask StoryNavAreaMask::AreaMask() {
  if (!isAreaMaskCalculated) RecalculateAreaMask();
  return areaMask;
}

void StoryNavAreaMask::SetAreaMask(NavAreaMask aMask) {
  const bool lChanged = aMask != areaMask;
  areaMask = aMask;
  // Set even when the mask is unchanged, so AreaMask stops recalculating on reads; a failed
  // recalculation leaves the flag alone.
  isAreaMaskCalculated = true;
  if (lChanged) onAreaMaskChanged.Invoke();
}

bool StoryNavAreaMask::RecalculateAreaMask() {
  StoryManager* lStory = StoryManager::Instance();
  if (!lStory || navAreaNameToStoryId.empty()) return false;
  NavAreaMask lMask = 0;
  for (const auto& [lName, lStoryId] : navAreaNameToStoryId) {
    const int lArea = NavMesh::GetAreaFromName(lName);
    if (lArea < 0) {
      Log::WarningF("StoryNavAreaMask {}: the navigation surface has no area named {}", GetName(), lName);
      continue;
    }
    // Entries add bits: base mask 1 with area 3 open gives 1 | 8 = 9.
    if (lStoryId.empty() || lStory->IsStoryPartComplete(lStoryId)) lMask |= NavAreaMask{1} << (static_cast<unsigned>(lArea) & 31u);
  }
  SetAreaMask(baseAreaMask | lMask);
  return true;
}

void StoryNavAreaMask::Start() { StartRoutine(DoWaitForStory()); }

void StoryNavAreaMask::Rewire() {
  storyListener.Disconnect();
  StartRoutine(DoWaitForStory());
}

Routine StoryNavAreaMask::DoWaitForStory() {
  while (!StoryManager::Instance() || !StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  storyListener = StoryManager::Instance()->OnStoryPartCompleted().Connect([this](IStoryPart*) { RecalculateAreaMask(); }, Handle<Object>(this));
  RecalculateAreaMask();
}

void StoryNavAreaMask::OnDestroy() { storyListener.Disconnect(); }
