#include "liveops/PurchaseBoosterController.h"

#include <array>

#include "app/menus/MenuManager.h"
#include "app/localization/MenuTranslator.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace {
constexpr std::array<const char*, 3> kEliteNames{"ELITE_EAGLE_NAME", "ELITE_FREEFALL_NAME", "ELITE_BROOM_NAME"};
}  // namespace

const char* PurchaseBoosterController::BoosterNameId(int32_t aIndex, bool aIsElite) {
  if (aIndex < 0) return "";
  const auto lIndex = static_cast<size_t>(aIndex);
  // The carried-in boosters' names come with their purchase.
  return aIsElite && lIndex < kEliteNames.size() ? kEliteNames[lIndex] : "";
}

void PurchaseBoosterController::showBoosterData(int32_t aIndex, bool aIsElite) {
  boosterIndex = aIndex;
  isElite = aIsElite;
  Text* lName = boosterNameText.Get();
  if (!lName) return;
  const MenuTranslator* lTranslator = GetComponent<MenuTranslator>();
  const std::string lId = BoosterNameId(aIndex, aIsElite);
  lName->SetText(lTranslator && !lId.empty() ? lTranslator->GetAltText(lId) : lId);
}

void PurchaseBoosterController::Close() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey("BoosterPurchase");
  std::function<void()> lClosed = std::move(onClosed);
  onClosed = nullptr;
  if (lClosed) lClosed();
}
