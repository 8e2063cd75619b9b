#include "park/controller/ParkControllerNeighbours.h"

namespace {
std::shared_ptr<ParkControllerNeighbours>& Slot() {
  static std::shared_ptr<ParkControllerNeighbours> sNeighbours = std::make_shared<ParkControllerNeighbours>();
  return sNeighbours;
}
}  // namespace

ParkControllerNeighbours& ParkControllerNeighbours::Current() { return *Slot(); }

void ParkControllerNeighbours::Set(std::shared_ptr<ParkControllerNeighbours> aNeighbours) {
  Slot() = aNeighbours ? std::move(aNeighbours) : std::make_shared<ParkControllerNeighbours>();
}
