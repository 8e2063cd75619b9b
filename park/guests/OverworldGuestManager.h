#pragma once
// Decides how many guests the park has (a count that grows with the story), spawns them at the park's
// entry points on the first visit of a server day (so they stream in) or spread over the points of
// interest on later visits, hands each guest its next point by weighted choice among the points its
// open areas reach, and now and then walks a guest out of the park and back in.
//
// Choices:
// - The manager outlives scene loads, with the points of interest and entry points below it; the
//   guests live under the park's map and go with it. When the park is built again its own manager
//   finds this one, hands over (HandleParkReloaded) and destroys itself: the survivor drops the guests
//   that are gone, listens to the new story, refreshes its areas and tops the new park up to the target,
//   as on a first set-up. Guests that are gone never count towards the target.
// - "LastParkOpenTime" holds the server time (PlayFabManager::ServerTime), the same clock the day check
//   compares it with, so a device clock that is off does not change whether guests stream in.
// - No entry points: no guest spawns (one warning) and no guest departs; nothing indexes an empty list.
// - A populate while a batch is still spawning counts the guests that batch has yet to spawn, so the
//   park never ends above its target.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Navigation.h"
#include "framework/Singleton.h"
#include "framework/WeightedRandomCollection.h"
#include "park/guests/ParkLifeRandom.h"

class BasePointOfInterest;
class GameObject;
class OverworldGuest;
class StoryNavAreaMask;
class Transform;

class OverworldGuestManager : public Brassfern::Utilities::Singleton<OverworldGuestManager> {
  JR_COMPONENT(OverworldGuestManager)
 public:
  static constexpr std::string_view LastOpenPlayerPrefKey = "LastParkOpenTime";
  static constexpr float kStreamInterval = 3;  // seconds between guests setting off on a day's first visit
  static constexpr float kDepartureSeconds = 5;  // seconds a departing guest stays away

  struct GuestCountKeyframe {
    std::string storyPartId;  // empty: always reached
    int guestCount = 0;
  };

  OverworldGuestManager() = default;

  // Scene data.
  float parkDepartureRate = 0.1f;                  // chance a guest leaves after an interaction
  std::vector<std::string> guestPrefabs;           // template resource paths, used in turn
  std::vector<Handle<Transform>> parkEntryPoints;  // where guests enter and leave
  std::vector<GuestCountKeyframe> guestCountKeyframes;

  int CurrentGuestChapter();
  int TargetGuestCount();
  bool HasParkOpenedToday() const;
  NavAreaMask AreaMask();
  void PopulatePark(bool aSpawnOutsideOfPark);
  bool SpawnGuest(const std::string& aTemplate, OverworldGuest*& aGuest);
  bool GetRandomStartPoint(OverworldGuest& aGuest, BasePointOfInterest*& aPoint);
  bool ExecuteNextInteraction(OverworldGuest& aGuest);
  void HandleGuestInteractionComplete(BasePointOfInterest* aPoint, OverworldGuest* aGuest, bool aSuccess);
  void RefreshNavAreas();
  bool DestroyGuest(OverworldGuest* aGuest);
  // A park built again while this manager survives (see the header).
  void HandleParkReloaded();

  // The live guests.
  std::vector<OverworldGuest*> Guests() const;
  size_t GuestCount() const { return Guests().size(); }
  const std::vector<Handle<BasePointOfInterest>>& AllPointsOfInterest() const { return allPointsOfInterest; }
  size_t ActivePointCount() const;

 protected:
  void Awake() override;
  Routine DoInitialize() override;
  void OnDestroy() override;

 private:
  Routine DoSetUp();
  Routine DoSpawnGuests(int aNum, bool aSpawnOutsideOfPark);
  Routine DoDeparture(Handle<OverworldGuest> aGuest);
  void CollectPoints();
  void DropGoneGuests();
  Transform* RandomEntryPoint();
  StoryNavAreaMask* Mask();

  std::vector<Handle<BasePointOfInterest>> allPointsOfInterest;
  WeightedRandomCollection<Handle<BasePointOfInterest>> activePointsOfInterest{ParkLifeRandom::Get()};
  std::vector<Handle<OverworldGuest>> guests;
  Handle<StoryNavAreaMask> storyNavAreaMask;
  int pendingSpawns = 0;  // guests of running batches not spawned yet
  std::vector<ScopedConnection> pointListeners;
  ScopedConnection maskListener;
};
