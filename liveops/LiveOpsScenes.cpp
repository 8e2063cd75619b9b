#include "liveops/LiveOpsScenes.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "liveops/IAPController.h"
#include "liveops/LevelPlayLiveOps.h"
#include "liveops/ParkLiveOps.h"
#include "liveops/StoreMenus.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"

void ParkLiveOps::GetUserInventory() {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return;
  lManager->GetUserInventory([](const nlohmann::json& aResult) {
    if (IAPController* lController = IAPController::Instance()) lController->ParkInventorySuccess(aResult);
  });
}

namespace LiveOpsScenes {

void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  ParkControllerNeighbours::Set(std::make_shared<ParkLiveOps>());
  LevelPlayNeighbours::Set(std::make_shared<LevelPlayLiveOps>());
  StoreMenus::Register();
}

void EnsureManagers() {
  if (!IAPController::Instance()) GameObject::Create("IAPController").AddComponent<IAPController>();
  OnlineNeighbours::Current().catalogArrived = [](const std::vector<nlohmann::json>& aItems) {
    if (IAPController* lController = IAPController::Instance()) lController->InitializePurchasing(aItems);
  };
}

}  // namespace LiveOpsScenes
