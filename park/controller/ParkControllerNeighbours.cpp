/*
 * One shared instance lives in a function-local static, built as the default on first use. The
 * backend manager is looked up on every call, not stored, so one that appears or goes away later
 * is noticed.
 */
#include "park/controller/ParkControllerNeighbours.h"

#include "online/PlayFabManager.h"

namespace {
std::shared_ptr<ParkControllerNeighbours>& Slot() {
  static std::shared_ptr<ParkControllerNeighbours> sNeighbours = std::make_shared<ParkControllerNeighbours>();
  return sNeighbours;
}
}  // namespace

ParkControllerNeighbours& ParkControllerNeighbours::Current() { return *Slot(); }

void ParkControllerNeighbours::Set(std::shared_ptr<ParkControllerNeighbours> aNeighbours) {
  // Null becomes a fresh default, which is why Current() can dereference unchecked. Don't keep a
  // reference from Current() across this call.
  Slot() = aNeighbours ? std::move(aNeighbours) : std::make_shared<ParkControllerNeighbours>();
}

bool ParkControllerNeighbours::IsLoggedIn() {
  const PlayFabManager* lManager = PlayFabManager::Instance();
  return lManager && lManager->IsLoggedIn();
}

std::optional<ParkControllerNeighbours::User> ParkControllerNeighbours::CurrentUser() {
  const PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return std::nullopt;
  return User{lManager->CurrentUser().ID(), lManager->CurrentUser().Username()};
}

void ParkControllerNeighbours::UpdateDisplayName(const std::string& aName) {
  if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->UpdateDisplayName(aName);
}
