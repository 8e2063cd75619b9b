/*
 * Holds the one shared LevelPlayNeighbours object in a slot made on first use, and runs the
 * level-finished listeners kept in it. Set swaps the pointer in that slot, while a caller holding
 * the pointer from CurrentShared keeps the replaced object and its listener list alive. Ids count
 * up from 1 in each object, so an id means something only to the object that gave it.
 */
#include "match3/play/LevelPlayNeighbours.h"

#include <algorithm>

#include "park/controller/ParkController.h"

namespace {
std::shared_ptr<LevelPlayNeighbours>& Slot() {
  static std::shared_ptr<LevelPlayNeighbours> sNeighbours = std::make_shared<LevelPlayNeighbours>();
  return sNeighbours;
}
}  // namespace

LevelPlayNeighbours& LevelPlayNeighbours::Current() { return *Slot(); }
std::shared_ptr<LevelPlayNeighbours> LevelPlayNeighbours::CurrentShared() { return Slot(); }

uint64_t LevelPlayNeighbours::AddLevelFinishedListener(std::function<void()> aListener) {
  const uint64_t lId = nextListenerId++;
  levelFinishedListeners.emplace_back(lId, std::move(aListener));
  return lId;
}

void LevelPlayNeighbours::RemoveLevelFinishedListener(uint64_t aId) {
  std::erase_if(levelFinishedListeners, [aId](const auto& aEntry) { return aEntry.first == aId; });
}

void LevelPlayNeighbours::RaiseLevelFinished() {
  OnLevelFinished();
  // Only the ids are noted first: a listener may add or remove entries, which would invalidate
  // iterators into the list.
  std::vector<uint64_t> lIds;
  for (const auto& lEntry : levelFinishedListeners) lIds.push_back(lEntry.first);
  for (const uint64_t lId : lIds) {
    auto lIt = std::find_if(levelFinishedListeners.begin(), levelFinishedListeners.end(),
                            [lId](const auto& aEntry) { return aEntry.first == lId; });
    if (lIt == levelFinishedListeners.end()) continue;
    // Runs from a copy, so a listener that removes itself does not destroy the function it is
    // running in.
    const std::function<void()> lListener = lIt->second;
    if (lListener) lListener();
  }
}

void LevelPlayNeighbours::Set(std::shared_ptr<LevelPlayNeighbours> aNeighbours) {
  Slot() = aNeighbours ? std::move(aNeighbours) : std::make_shared<LevelPlayNeighbours>();
}

int LevelPlayNeighbours::GetDifficulty(const std::string& aLevelName) { return ParkController::GetDifficulty(aLevelName); }
