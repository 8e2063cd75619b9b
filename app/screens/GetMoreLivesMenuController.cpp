#include "app/screens/GetMoreLivesMenuController.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"

bool GetMoreLivesMenuController::IsOwned() const {
  const PersistentGameData* lData = PersistentGameData::Instance();
  return lData && lData->InventoryData() && lData->InventoryData()->Contains(lifeIncreaseCatalogue, lifeIncreaseItem);
}

void GetMoreLivesMenuController::OnEnable() {
  if (GameObject* lContent = afterPurchaseContent.Get()) lContent->SetActive(IsOwned());
}
