/*
 * Sells one booster at a time from the state that showBoosterData leaves behind. That method
 * stores an index and an elite flag; CurrentData and CurrentBooster turn the pair into the offer
 * and the player's stock, and purchaseBooster looks both up again when it runs. A purchase makes
 * its checks first, then takes the coins, credits the stock, marks the game data dirty, closes the
 * menu and tells the opener.
 */
#include "liveops/PurchaseBoosterController.h"

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "match3/board/Match3PublicInterface.h"

namespace {
void SetText(const Handle<Text>& aText, const std::string& aValue) {
  if (Text* lText = aText.Get()) lText->SetText(aValue);
}
}  // namespace

std::vector<BoosterData> PurchaseBoosterController::DefaultBoosters() {
  // Entries that stop after the sprite take BoosterData's defaults, 500 coins for 3 boosters. The
  // order matters: the same index picks the stock in PersistentGameData, so a reordered list would
  // charge for one booster and credit another.
  return {{"BOOSTER_JACKHAMMER_NAME", "BOOSTER_JACKHAMMER_DESC", "BoosterJackhammer"},
          {"BOOSTER_BALLOON_NAME", "BOOSTER_BALLOON_DESC", "BoosterBalloon"},
          {"BOOSTER_FIREWORKS_NAME", "BOOSTER_FIREWORKS_DESC", "BoosterFireworks"},
          {"BOOSTER_BARREL_NAME", "BOOSTER_BARREL_DESC", "BoosterBarrel"},
          {"BOOSTER_RAINBOW_NAME", "BOOSTER_RAINBOW_DESC", "BoosterRainbow"}};
}

std::vector<BoosterData> PurchaseBoosterController::DefaultEliteBoosters() {
  return {{"ELITE_EAGLE_NAME", "ELITE_EAGLE_DESC", "EliteEagle", 900, 3},
          {"ELITE_FREEFALL_NAME", "ELITE_FREEFALL_DESC", "EliteFreefall", 900, 3},
          {"ELITE_BROOM_NAME", "ELITE_BROOM_DESC", "EliteBroom", 900, 3}};
}

const BoosterData* PurchaseBoosterController::CurrentData() const {
  const std::vector<BoosterData>& lData = isElite ? eliteBoosterData : boosterData;
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= lData.size()) return nullptr;
  // The pointer leads into the member vector, so it holds until that list changes; look it up
  // again instead of keeping it.
  return &lData[static_cast<size_t>(currentIndex)];
}

VirtualCurrency* PurchaseBoosterController::CurrentBooster() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || currentIndex < 0) return nullptr;
  const auto lIndex = static_cast<size_t>(currentIndex);
  if (isElite) return lIndex < lData->eliteBoosters.size() ? lData->eliteBoosters[lIndex] : nullptr;
  return lIndex < lData->boosters.size() ? lData->boosters[lIndex] : nullptr;
}

void PurchaseBoosterController::showBoosterData(int32_t aIndex, bool aIsElite) {
  // Stored before the lookup, so that after a bad index purchaseBooster finds no entry and
  // returns, instead of selling the booster shown before.
  currentIndex = aIndex;
  isElite = aIsElite;
  SetText(statusText, "");
  const BoosterData* lEntry = CurrentData();
  if (!lEntry) {
    Log::ErrorF("Booster popup: no {}booster {} to sell", aIsElite ? "elite " : "", aIndex);
    return;
  }
  const MenuTranslator* lTranslator = GetComponent<MenuTranslator>();
  auto lTranslate = [lTranslator](const std::string& aId) { return lTranslator ? lTranslator->GetAltText(aId) : aId; };
  SetText(costText, std::to_string(lEntry->boosterCost));
  SetText(amountText, "x" + std::to_string(lEntry->boosterAmount));
  if (Image* lImage = sprite.Get()) lImage->SetSprite(lEntry->sprite);
  SetText(titleText, lTranslate(lEntry->name));
  SetText(descText, lTranslate(lEntry->desc));
}

void PurchaseBoosterController::purchaseBooster() {
  PersistentGameData* lData = PersistentGameData::Instance();
  const BoosterData* lEntry = CurrentData();
  VirtualCurrency* lBooster = CurrentBooster();
  if (!lData || !lEntry || !lBooster) return;
  MenuManager* lMenus = MenuManager::Instance();
  if (lData->coins.Value() < lEntry->boosterCost) {
    Log::Info(fmt::format("A booster costs {} coins, {} held: to the store", lEntry->boosterCost, lData->coins.Value()));
    // This path keeps the index and does not call onClosed, so a later press repeats the checks
    // against the new coin count.
    if (lMenus) lMenus->ShowMenu(kStoreMenu);
    return;
  }
  // The counter must take the boosters before the coins are taken.
  if (lBooster->Value() > lBooster->Max() - lEntry->boosterAmount) {
    // Reached when the whole pack does not fit: with a bound of 999 and 3 per purchase, 996 held
    // still passes and 997 is refused.
    const std::string lLine = fmt::format("You can hold at most {} of these boosters.", lBooster->Max());
    Log::Info("Booster popup: " + lLine);
    SetText(statusText, lLine);
    return;
  }
  if (!lData->coins.SubtractValue(lEntry->boosterCost, false)) return;
  lBooster->AddValue(lEntry->boosterAmount, false);
  lData->MarkDirty();
  if (Match3PublicInterface* lLevel = matchInterface.Get()) {
    lLevel->RefreshCoinCanvas();
    lLevel->DisableCoinCanvas();
  }
  if (lMenus) lMenus->CloseMenu();
  // Moved out and cleared before the call, so the callback may set a new onClosed without it being
  // wiped afterwards.
  std::function<void()> lClosed = std::move(onClosed);
  onClosed = nullptr;
  if (lClosed) lClosed();
}

void PurchaseBoosterController::Close() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  std::function<void()> lClosed = std::move(onClosed);
  onClosed = nullptr;
  if (lClosed) lClosed();
}
