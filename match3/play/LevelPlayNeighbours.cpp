#include "match3/play/LevelPlayNeighbours.h"

#include "park/controller/ParkController.h"

namespace {
std::shared_ptr<LevelPlayNeighbours>& Slot() {
  static std::shared_ptr<LevelPlayNeighbours> sNeighbours = std::make_shared<LevelPlayNeighbours>();
  return sNeighbours;
}
}  // namespace

LevelPlayNeighbours& LevelPlayNeighbours::Current() { return *Slot(); }

void LevelPlayNeighbours::Set(std::shared_ptr<LevelPlayNeighbours> aNeighbours) {
  Slot() = aNeighbours ? std::move(aNeighbours) : std::make_shared<LevelPlayNeighbours>();
}

int LevelPlayNeighbours::GetDifficulty(const std::string& aLevelName) { return ParkController::GetDifficulty(aLevelName); }
