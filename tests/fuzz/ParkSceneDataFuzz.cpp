// The living park's scene data (content/Park/SceneData.json): read as the park loads it; data that
// loads keeps its promises (areas and fog rectangles the right way round, key frames naming idle
// points of the file, counts within their bounds).
#include <set>

#include "park/navigation/ParkSceneData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::optional<ParkSceneData> lData = ParkSceneData::Parse(Fuzz::Text(aData, aSize), "Park/Fuzz");
  if (!lData) return 0;
  if (lData->navAreas.size() > 31) Fuzz::Fail("park scene data", "more than 31 areas loaded");
  for (const ParkSceneData::NavArea& lArea : lData->navAreas)
    if (lArea.max.x < lArea.min.x || lArea.max.y < lArea.min.y) Fuzz::Fail("park scene data", "an area with max below min loaded");
  for (const ParkSceneData::Fog& lFog : lData->fogRegions)
    if (lFog.fogMaxCoords.x < lFog.fogMinCoords.x || lFog.fogMaxCoords.y < lFog.fogMinCoords.y)
      Fuzz::Fail("park scene data", "a fog region with max below min loaded");
  for (const ParkSceneData::GuestCount& lFrame : lData->guestCountKeyframes)
    if (lFrame.guestCount < 0 || lFrame.guestCount > ParkSceneData::kMaxGuests) Fuzz::Fail("park scene data", "a guest count out of range loaded");
  std::set<std::string> lSpots;
  for (const ParkSceneData::IdleSpot& lSpot : lData->idlePoints) lSpots.insert(lSpot.name);
  for (const ParkSceneData::CharacterKeyFrames& lEntry : lData->characterIdlePoints)
    for (const ParkSceneData::KeyFrame& lFrame : lEntry.keyFrames)
      if (!lFrame.idlePoint.empty() && !lSpots.count(lFrame.idlePoint)) Fuzz::Fail("park scene data", "a key frame naming no idle point loaded");
  if (!(lData->departureRate >= 0 && lData->departureRate <= 1)) Fuzz::Fail("park scene data", "a departure rate outside 0..1 loaded");
  return 0;
}
