/*
 * Builds the two bank menus of the store and keeps their counts, prices and buy buttons current
 * while they are shown. Register ties each builder to a template path, and the builder creates the
 * widgets, stores handles to them in the menu's controller and hooks that controller to the show
 * and hide events. Showing connects Refresh to the bank's change signal and runs it once; hiding
 * disconnects it. A press on the buy button goes through Purchase to the IAPController.
 */
#include "liveops/BankMenus.h"

#include <string>

#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "liveops/IAPController.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kBankTemplate = "Menus/Store/Bank";
constexpr const char* kBoosterBankTemplate = "Menus/Store/BoosterBank";
constexpr int kMenuOrder = 12;
constexpr const char* kBeatMoreLevels = "Beat more levels!";

void SetText(const Handle<Text>& aText, const std::string& aValue) {
  if (Text* lText = aText.Get()) lText->SetText(aValue);
}

// The price of a store id: the store's localized text once it knows the id, else the fallback cost.
std::string PriceOf(const std::string& aId) {
  const IAPController* lController = IAPController::Instance();
  // Without a controller the price is empty, so the coin bank's button would read just "Buy ".
  if (!lController) return "";
  if (auto lLocalized = lController->LocalizedPrice(aId)) {
    Log::Info("Setting localized price for IAP: " + aId + " " + *lLocalized);
    return *lLocalized;
  }
  // Looks the id up with find, so an unknown or empty id gives an empty price instead of a
  // failure.
  auto lIt = lController->PurchaseIdDictionary().find(aId);
  return lIt != lController->PurchaseIdDictionary().end() ? FallbackPriceText(lIt->second.cost) : "";
}

// Works for any controller with OnShown and OnHidden. The listeners hold a handle and look the
// menu up at each event, so an event that comes after the menu is gone does nothing. A root
// without a SimpleShowable gets no listeners, and its menu would then never be filled in.
template <typename Menu>
void FollowWhileShown(GameObject& aRoot, Handle<Menu> aMenu) {
  SimpleShowable* lShowable = aRoot.GetComponent<SimpleShowable>();
  if (!lShowable) return;
  lShowable->onShow.AddSceneListener([aMenu](BaseShowable*) {
    if (Menu* lLive = aMenu.Get()) lLive->OnShown();
  });
  lShowable->onHide.AddSceneListener([aMenu](BaseShowable*) {
    if (Menu* lLive = aMenu.Get()) lLive->OnHidden();
  });
}

void BuildBank(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", kMenuOrder);
  auto& lMenu = aRoot.AddComponent<BankMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("BankTitle", lRoot, {0, 500}, nullptr, "", "Coin bank");
  lMenu.CoinText = &Label("BankCoins", lRoot, {0, 350}, nullptr, "");
  // The click handler captures this handle, not the lMenu reference, because it can outlive this
  // function and perhaps the menu.
  Handle<BankMenuController> lHandle(&lMenu);
  Button& lBuy = LabelledButton("BuyBank", lRoot, {0, 150}, nullptr, "", [lHandle] {
    if (BankMenuController* lLive = lHandle.Get()) lLive->Purchase();
  });
  lMenu.PurchaseButton = &lBuy;
  if (Text* lLabel = ButtonLabel(lBuy)) lMenu.PurchaseButtonText = lLabel;
  CloseButton(lRoot, {0, -100}, nullptr);
  // Hooked up after the widgets are stored, so the first OnShown finds the labels and the button
  // it has to fill.
  FollowWhileShown(aRoot, lHandle);
}

void BuildBoosterBank(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", kMenuOrder);
  auto& lMenu = aRoot.AddComponent<BoosterBankMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("BoosterBankTitle", lRoot, {0, 600}, nullptr, "", "Booster bank");
  // Pairs each slot's name with the controller's handle for its count. The name serves both as the
  // element's name and as its visible label, and the pointer lets the loop below write straight
  // into the controller's field.
  const std::array<std::pair<const char*, Handle<Text>*>, 4> lSlots{{
      {"Jackhammers", &lMenu.jackhammerAmountText},
      {"Balloons", &lMenu.balloonAmountText},
      {"Fireworks", &lMenu.fireworksAmountText},
      {"Barrels", &lMenu.barrelAmountText},
  }};
  float lY = 450;
  for (const auto& [lName, lText] : lSlots) {
    GameObject& lSlot = Element(lName, lRoot, {0, lY}, {300, 40});
    Label("Name", lSlot.GetTransform(), {-100, 0}, nullptr, "", lName);
    *lText = &Label("Count", lSlot.GetTransform(), {100, 0}, nullptr, "");
    // The rows land at y 450, 390, 330 and 270, above the buy button at 150; a fifth row would
    // fall at 210.
    lY -= 60;
  }
  Handle<BoosterBankMenuController> lHandle(&lMenu);
  Button& lBuy = LabelledButton("BuyBoosterBank", lRoot, {0, 150}, nullptr, "", [lHandle] {
    if (BoosterBankMenuController* lLive = lHandle.Get()) lLive->Purchase();
  });
  lMenu.purchaseButton = &lBuy;
  if (Text* lLabel = ButtonLabel(lBuy)) lMenu.purchaseText = lLabel;
  CloseButton(lRoot, {0, -100}, nullptr);
  FollowWhileShown(aRoot, lHandle);
}
}  // namespace

// The refresh at the end is needed because the signal is not followed while the menu is hidden, so
// the texts may be out of date by now.
void BankMenuController::OnShown() {
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    Handle<BankMenuController> lSelf(this);
    bankChanged = lData->GetBank().OnValueChanged().Connect([lSelf] {
      if (BankMenuController* lMe = lSelf.Get()) lMe->Refresh();
    });
  }
  Refresh();
}

// Ends the refreshes until the next OnShown connects again.
void BankMenuController::OnHidden() { bankChanged.Disconnect(); }

void BankMenuController::Refresh() {
  PersistentGameData* lData = PersistentGameData::Instance();
  // Without player data the texts and the button keep what they had.
  if (!lData) return;
  const Bank& lBank = lData->GetBank();
  SetText(CoinText, std::to_string(lBank.Value()));
  // A balance equal to the minimum already counts as buyable; one coin less disables the button
  // and swaps the price for the hint to beat more levels.
  const bool lBuyable = lBank.Value() >= lBank.MinimumPurchasableAmount();
  if (Button* lButton = PurchaseButton.Get()) lButton->SetInteractable(lBuyable);
  const IAPController* lController = IAPController::Instance();
  SetText(PurchaseButtonText,
          lBuyable ? "Buy " + PriceOf(lController ? lController->bankProductId : std::string()) : kBeatMoreLevels);
}

void BankMenuController::Purchase() {
  IAPController* lController = IAPController::Instance();
  // An empty product id means there is nothing to order, so the press is ignored.
  if (!lController || lController->bankProductId.empty()) return;
  lController->BuyProductId(lController->bankProductId);
}

void BoosterBankMenuController::OnShown() {
  // The booster bank's data can be null even when the player data exists, so both are tested
  // before connecting; Refresh makes the same test.
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->BoosterBankData()) {
    Handle<BoosterBankMenuController> lSelf(this);
    bankChanged = lData->BoosterBankData()->OnDataChanged().Connect([lSelf] {
      if (BoosterBankMenuController* lMe = lSelf.Get()) lMe->Refresh();
    });
  }
  Refresh();
}

void BoosterBankMenuController::OnHidden() { bankChanged.Disconnect(); }

void BoosterBankMenuController::Refresh() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->BoosterBankData()) return;
  const BoosterBankData& lBank = *lData->BoosterBankData();
  SetText(jackhammerAmountText, "x" + std::to_string(lBank.Jackhammers()));
  SetText(balloonAmountText, "x" + std::to_string(lBank.Balloons()));
  SetText(fireworksAmountText, "x" + std::to_string(lBank.Fireworks()));
  SetText(barrelAmountText, "x" + std::to_string(lBank.Barrels()));
  // One booster in total is enough here, with no minimum as in the coin bank: counts of 0, 0, 1
  // and 0 make it buyable, assuming the amount is their sum.
  const bool lBuyable = lBank.BoostersAmount() > 0;
  if (Button* lButton = purchaseButton.Get()) lButton->SetInteractable(lBuyable);
  const IAPController* lController = IAPController::Instance();
  // Shows the bare price, without the "Buy " that the coin bank's button puts in front.
  SetText(purchaseText, lBuyable ? PriceOf(lController ? lController->boosterBankProductId : std::string()) : kBeatMoreLevels);
}

void BoosterBankMenuController::Purchase() {
  IAPController* lController = IAPController::Instance();
  if (!lController || lController->boosterBankProductId.empty()) return;
  lController->BuyProductId(lController->boosterBankProductId);
}

namespace BankMenus {
// The template paths given to Resources must be the same ones given to the "Park" menu entries,
// which is why both use the shared constants.
void Register() {
  Resources::RegisterTemplate(kBankTemplate, BuildBank);
  Resources::RegisterTemplate(kBoosterBankTemplate, BuildBoosterBank);
  SceneMenuTable::Add("Park", BankMenuController::kMenu, kBankTemplate);
  SceneMenuTable::Add("Park", BoosterBankMenuController::kMenu, kBoosterBankTemplate);
}
}  // namespace BankMenus
