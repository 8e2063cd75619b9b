/*
 * Fills the park with guests up to the number the story allows and sends them from one point of
 * interest to the next. Guests are spawned in batches; when a point reports a finished
 * interaction, the guest either tries for another open point or walks to an entry, fades out and
 * tries again. The story's area mask links the parts: RefreshNavAreas hands it to the guests and
 * rebuilds the list of points they may choose from. The manager outlives a park reload, and its
 * routines hold guests through handles that are checked again after a wait.
 */
#include "park/guests/OverworldGuestManager.h"

#include <algorithm>

#include "app/menus/MaterialOpacity.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "park/guests/ParkLifeRandom.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Transform.h"
#include "online/PlayFabManager.h"
#include "park/guests/OverworldGuest.h"
#include "park/map/OverworldMap.h"
#include "park/navigation/BasePointOfInterest.h"
#include "park/navigation/StoryNavAreaMask.h"
#include "story/StoryManager.h"

void OverworldGuestManager::Awake() {
  // Another manager waking up is the sign that the park was loaded again. The survivor is told
  // before InitializeSingleton deals with the newcomer.
  if (OverworldGuestManager* lSurvivor = Instance(); lSurvivor && lSurvivor != this) lSurvivor->HandleParkReloaded();
  InitializeSingleton(true, nullptr);
}

Routine OverworldGuestManager::DoInitialize() {
  if (StoryNavAreaMask* lMask = Mask()) maskListener = lMask->OnAreaMaskChanged().Connect([this] { RefreshNavAreas(); }, Handle<Object>(this));
  CollectPoints();
  co_await DoSetUp();
}

Routine OverworldGuestManager::DoSetUp() {
  while (!StoryManager::Instance() || !StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  // The mask comes before the spawning, because new guests copy it and choose among the points it
  // leaves active. On the day's first opening guests come in from outside; on later ones they may
  // start anywhere in the park.
  RefreshNavAreas();
  PopulatePark(!HasParkOpenedToday());
}

void OverworldGuestManager::HandleParkReloaded() {
  // Guests that went with the old park are dropped first, so that they do not count towards the
  // target.
  DropGoneGuests();
  if (StoryNavAreaMask* lMask = Mask()) lMask->Rewire();
  StartRoutine(DoSetUp());
}

void OverworldGuestManager::CollectPoints() {
  allPointsOfInterest.clear();
  pointListeners.clear();
  for (BasePointOfInterest* lPoint : GetGameObject().GetComponentsInChildren<BasePointOfInterest>(true)) {
    allPointsOfInterest.emplace_back(lPoint);
    pointListeners.emplace_back(lPoint->OnInteractionCompleted().Connect(
        [this](BasePointOfInterest* aPoint, OverworldGuest* aGuest, bool aSuccess) { HandleGuestInteractionComplete(aPoint, aGuest, aSuccess); },
        Handle<Object>(this)));
  }
}

void OverworldGuestManager::OnDestroy() {
  maskListener.Disconnect();
  pointListeners.clear();
  for (const Handle<OverworldGuest>& lGuest : guests) DestroyGuest(lGuest.Get());
  guests.clear();
  Singleton::OnDestroy();
}

StoryNavAreaMask* OverworldGuestManager::Mask() {
  if (!storyNavAreaMask.Get()) storyNavAreaMask = GetComponent<StoryNavAreaMask>();
  return storyNavAreaMask.Get();
}

NavAreaMask OverworldGuestManager::AreaMask() {
  StoryNavAreaMask* lMask = Mask();
  return lMask ? lMask->AreaMask() : 0;
}

int OverworldGuestManager::CurrentGuestChapter() {
  StoryManager* lStory = StoryManager::Instance();
  // The search runs from the last keyframe down, so the latest one that applies wins even when an
  // earlier one does not. With counts 5, 10 and 20 and only the second story part complete, the
  // stage is 1 and the target 10. A keyframe without a story part applies at once; -1 means that
  // none does, and the target is then 0.
  for (int i = static_cast<int>(guestCountKeyframes.size()) - 1; i >= 0; --i) {
    const GuestCountKeyframe& lFrame = guestCountKeyframes[static_cast<size_t>(i)];
    if (lFrame.storyPartId.empty() || (lStory && lStory->IsStoryPartComplete(lFrame.storyPartId))) return i;
  }
  return -1;
}

int OverworldGuestManager::TargetGuestCount() {
  const int lChapter = CurrentGuestChapter();
  return lChapter < 0 ? 0 : guestCountKeyframes[static_cast<size_t>(lChapter)].guestCount;
}

bool OverworldGuestManager::HasParkOpenedToday() const {
  const std::string lText = StoredSettings::GetString(LastOpenPlayerPrefKey);
  if (lText.empty()) return false;
  std::optional<DateTime> lStored = DateTime::TryParse(lText);
  // Missing or unreadable text counts as not opened today, which leads to an arrival from outside.
  if (!lStored) return false;
  const DateTime lMidnight = PlayFabManager::ServerTime().Date();
  // The stored text is read as UTC and compared with midnight of the server's date: a stamp of
  // 00:00 today counts, one of 23:59 the evening before does not.
  return DateTime::SpecifyKind(*lStored, DateTimeKind::Utc).Ticks() >= lMidnight.Ticks();
}

void OverworldGuestManager::DropGoneGuests() {
  guests.erase(std::remove_if(guests.begin(), guests.end(), [](const Handle<OverworldGuest>& h) { return !h.Get(); }), guests.end());
}

std::vector<OverworldGuest*> OverworldGuestManager::Guests() const {
  std::vector<OverworldGuest*> lOut;
  for (const Handle<OverworldGuest>& lGuest : guests)
    if (OverworldGuest* lLive = lGuest.Get()) lOut.push_back(lLive);
  return lOut;
}

size_t OverworldGuestManager::ActivePointCount() const {
  size_t lCount = 0;
  for (const auto& lClass : activePointsOfInterest.Classes()) lCount += lClass.second.size();
  return lCount;
}

void OverworldGuestManager::PopulatePark(bool aSpawnOutsideOfPark) {
  DropGoneGuests();
  // Spawns still waiting in a running batch count as present: with a target of 20, 12 guests and 5
  // pending, only 3 more are started.
  const int lHave = static_cast<int>(guests.size()) + pendingSpawns;
  const int lTarget = TargetGuestCount();
  if (lHave < lTarget) StartRoutine(DoSpawnGuests(lTarget - lHave, aSpawnOutsideOfPark));
}

Transform* OverworldGuestManager::RandomEntryPoint() {
  // Entries that are gone are left out before the draw, so an index can only hit a live one.
  std::vector<Transform*> lLive;
  for (const Handle<Transform>& lPoint : parkEntryPoints)
    if (Transform* lTransform = lPoint.Get()) lLive.push_back(lTransform);
  if (lLive.empty()) return nullptr;
  return lLive[static_cast<size_t>(ParkLifeRandom::Get().Range(0, static_cast<int>(lLive.size())))];
}

Routine OverworldGuestManager::DoSpawnGuests(int aNum, bool aSpawnOutsideOfPark) {
  if (guestPrefabs.empty()) {
    Log::Warning("No configured guest prefabs, therefore no guests will be spawned.");
    co_return;
  }
  if (!RandomEntryPoint()) {
    Log::Warning("No park entry points, therefore no guests will be spawned.");
    co_return;
  }
  // The opening is stamped only after the two checks above, so a park that cannot spawn guests
  // does not use up the day's first opening.
  StoredSettings::SetString(LastOpenPlayerPrefKey, PlayFabManager::ServerTime().ToString());
  StoredSettings::Save();
  pendingSpawns += aNum;
  // The guard gives back the spawns the loop has not reached when the routine's frame is destroyed
  // early. With 10 requested and 4 handled, left is 6 and pendingSpawns drops by 6; without this,
  // later calls of PopulatePark would count guests that never come.
  struct PendingGuard {
    int& pending;
    int left;
    ~PendingGuard() { pending -= left; }
  } lGuard{pendingSpawns, aNum};
  co_await NextFrame();
  std::vector<Handle<OverworldGuest>> lBatch;
  for (int i = 0; i < aNum; ++i) {
    // Both counters go down together and before the attempt, so a failed spawn does not stay
    // pending either.
    --lGuard.left;
    --pendingSpawns;
    OverworldGuest* lGuest = nullptr;
    // The templates are used in turn: with 3 of them, i = 4 takes index 1.
    if (SpawnGuest(guestPrefabs[static_cast<size_t>(i) % guestPrefabs.size()], lGuest) && lGuest) {
      guests.emplace_back(lGuest);
      lBatch.emplace_back(lGuest);
      // The guest starts out invisible and is faded in further down, once it has found an
      // interaction.
      if (MaterialOpacity* lOpacity = lGuest->GetComponent<MaterialOpacity>()) lOpacity->SetOpacity(0, false);
      Transform* lEntry = RandomEntryPoint();
      Vector3 lPosition = lEntry ? lEntry->Position() : lGuest->GetTransform().Position();
      if (!aSpawnOutsideOfPark) {
        const float r = ParkLifeRandom::Get().Value();
        BasePointOfInterest* lPoint = nullptr;
        // A third of the departure rate decides who starts at an entry: a rate of 0.3 sets the
        // limit at 0.1, so a draw of 0.2 tries for a point and one of 0.05 does not. When no point
        // fits, the entry position stays.
        if (r > parkDepartureRate / 3 && GetRandomStartPoint(*lGuest, lPoint) && lPoint) lPosition = lPoint->GetTransform().Position();
      }
      lGuest->Warp(lPosition);
      // Warp moves only the agent, whose automatic updates are off, so the transform is set by
      // hand to where the agent ended up.
      lGuest->GetTransform().SetPosition(lGuest->NavAgent() ? lGuest->NavAgent()->nextPosition() : lPosition);
    }
    co_await NextFrame();
  }
  // Interactions begin only after the whole batch is placed. Guests from outside set off one per
  // kStreamInterval, those already inside one per frame.
  for (const Handle<OverworldGuest>& lHandle : lBatch) {
    OverworldGuest* lGuest = lHandle.Get();
    if (!lGuest) continue;
    if (ExecuteNextInteraction(*lGuest))
      if (MaterialOpacity* lOpacity = lGuest->GetComponent<MaterialOpacity>()) lOpacity->SetOpacity(1, true);
    if (aSpawnOutsideOfPark)
      co_await WaitForSeconds(kStreamInterval);
    else
      co_await NextFrame();
  }
}

bool OverworldGuestManager::SpawnGuest(const std::string& aTemplate, OverworldGuest*& aGuest) {
  aGuest = nullptr;
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) {
    Log::Error("Cannot instantiate Guest without an active map.");
    return false;
  }
  GameObject* lTemplate = Resources::LoadTemplate(aTemplate);
  if (!lTemplate || !lTemplate->GetComponent<OverworldGuest>()) {
    LogOnce::ErrorF("Guest template {} is missing or has no guest", aTemplate);
    return false;
  }
  GameObject& lObject = GameObject::Instantiate(*lTemplate);
  aGuest = lObject.GetComponent<OverworldGuest>();
  aGuest->SetAreaMask(AreaMask());
  lMap->PlaceOnMap(lObject.GetTransform());
  return true;
}

bool OverworldGuestManager::GetRandomStartPoint(OverworldGuest& aGuest, BasePointOfInterest*& aPoint) {
  aPoint = nullptr;
  const NavAreaMask lMask = aGuest.AreaMask();
  Handle<BasePointOfInterest> lFound;
  // The point found here serves only as a position: no interaction starts, and
  // ExecuteNextInteraction makes its own draw later.
  const bool lOk = activePointsOfInterest.TryGetUnweightedRandom(lFound, [lMask](const Handle<BasePointOfInterest>& h) {
    BasePointOfInterest* p = h.Get();
    return p && (p->AreaMask() & lMask) != 0 && p->IsOpen() && p->HasVacancy();
  });
  aPoint = lFound.Get();
  return lOk && aPoint;
}

bool OverworldGuestManager::ExecuteNextInteraction(OverworldGuest& aGuest) {
  const NavAreaMask lMask = aGuest.AreaMask();
  OverworldGuest* lGuest = &aGuest;
  Handle<BasePointOfInterest> lFound;
  return activePointsOfInterest.TryGetWeightedRandom(lFound, [lMask, lGuest](const Handle<BasePointOfInterest>& h) {
    BasePointOfInterest* p = h.Get();
    // Starting the interaction is the last condition, so a point that refuses counts as
    // unsuitable. The call acts on the guest and must stay behind the other checks; a result of
    // true means that the interaction has been started.
    return p && (p->AreaMask() & lMask) != 0 && p->IsOpen() && p->HasVacancy() && p->ExecuteInteraction(*lGuest);
  });
}

void OverworldGuestManager::HandleGuestInteractionComplete(BasePointOfInterest*, OverworldGuest* aGuest, bool) {
  if (!aGuest) return;
  const float r = ParkLifeRandom::Get().Value();
  // The point and its success flag play no part in the choice. With a rate of 0.3, a draw of 0.3
  // still departs and 0.31 goes on to another point; without an entry nobody departs.
  if (r <= parkDepartureRate && RandomEntryPoint())
    StartRoutine(DoDeparture(Handle<OverworldGuest>(aGuest)));
  else
    ExecuteNextInteraction(*aGuest);
}

// A departing guest is not destroyed: it fades out at the entry, waits and tries for a new
// interaction, so it keeps its place in the population count throughout.
Routine OverworldGuestManager::DoDeparture(Handle<OverworldGuest> aGuest) {
  OverworldGuest* lGuest = aGuest.Get();
  Transform* lEntry = RandomEntryPoint();
  if (!lGuest || !lEntry) co_return;
  RoutineHandle lWalk = lGuest->MoveTo(lEntry->Position());
  co_await lWalk;
  lGuest = aGuest.Get();
  if (!lGuest) co_return;
  if (MaterialOpacity* lOpacity = lGuest->GetComponent<MaterialOpacity>()) lOpacity->SetOpacity(0, true);
  co_await WaitForSeconds(kDepartureSeconds);
  lGuest = aGuest.Get();
  if (!lGuest) co_return;
  if (ExecuteNextInteraction(*lGuest))
    if (MaterialOpacity* lOpacity = lGuest->GetComponent<MaterialOpacity>()) lOpacity->SetOpacity(1, true);
}

void OverworldGuestManager::RefreshNavAreas() {
  const NavAreaMask lMask = AreaMask();
  for (OverworldGuest* lGuest : Guests()) lGuest->SetAreaMask(lMask);
  // The list is rebuilt from all the known points, so that those whose area has closed drop out as
  // well as new ones coming in.
  activePointsOfInterest.ClearForReuse();
  for (const Handle<BasePointOfInterest>& lHandle : allPointsOfInterest) {
    BasePointOfInterest* lPoint = lHandle.Get();
    // Area bits are unsigned: a point on bit 31 is as open as any other.
    if (lPoint && (lPoint->AreaMask() & lMask) != 0) activePointsOfInterest.Add(lPoint->SelectionWeight(), lHandle);
  }
}

bool OverworldGuestManager::DestroyGuest(OverworldGuest* aGuest) {
  if (!aGuest) return false;
  GameObject::Destroy(aGuest);
  return true;
}
