/*
 * Builds the special-offer menu and carries an offer from display to purchase. Each time the menu
 * is shown, it looks up the player's first offer, then the product behind it, and fills the labels
 * from both. The id of the displayed offer is kept in shownOfferId, and a purchase starts from
 * that id. The purchase runs through IAPController with callbacks: one records the sale and
 * removes the offer, the others lead back to the park. The player data, the store and the menu
 * manager are fetched at each use and may be absent.
 */
#include "liveops/SpecialOfferMenu.h"

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/SpecialOfferData.h"
#include "app/scenes/SceneFlow.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "liveops/IAPController.h"
#include "online/AnalyticsManager.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kTemplate = "Menus/Store/SpecialOffer";
constexpr int kMenuOrder = 14;
// The booster slots' currencies, in the menu's field order.
constexpr std::array<Currencies, 7> kSlots{Currencies::BOOST_JACKHAMMER,   Currencies::BOOST_BALLOON,
                                           Currencies::BOOST_FIREWORK,     Currencies::BOOST_BARREL,
                                           Currencies::BOOST_ELITE_FREEFALL, Currencies::BOOST_ELITE_BROOM,
                                           Currencies::BOOST_ELITE_EAGLE};
// Must stay in step with kSlots, because one index picks the currency, the object and the name.
// Exchanging two entries in one array alone would put a booster's count beside another's name.
constexpr std::array<const char*, 7> kSlotNames{"Jackhammers", "Balloons", "Fireworks", "PartyBarrels",
                                                "EliteFreefalls", "EliteBrooms", "EliteEagles"};

void Build(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", kMenuOrder);
  auto& lMenu = aRoot.AddComponent<SpecialOfferMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("OfferTitle", lRoot, {0, 700}, nullptr, "", "Special offer!");
  lMenu.percentageText = &Label("OfferPercentage", lRoot, {0, 620}, nullptr, "");
  lMenu.coinText = &Label("OfferCoins", lRoot, {0, 560}, nullptr, "");
  for (size_t i = 0; i < kSlots.size(); ++i) {
    // Rows are 50 apart: i = 0 sits at 500 and i = 6 at 200, which leaves room for the
    // infinite-lives row at 120.
    GameObject& lSlot = Element(kSlotNames[i], lRoot, {0, 500 - 50.f * static_cast<float>(i)}, {300, 40});
    lMenu.boosterObjects[i] = &lSlot;
    Label("Name", lSlot.GetTransform(), {-100, 0}, nullptr, "", kSlotNames[i]);
    lMenu.boosterTexts[i] = &Label("Count", lSlot.GetTransform(), {100, 0}, nullptr, "");
  }
  GameObject& lLife = Element("InfiniteLives", lRoot, {0, 120}, {300, 40});
  lMenu.lifeObject = &lLife;
  Label("Name", lLife.GetTransform(), {-100, 0}, nullptr, "", "Infinite lives");
  lMenu.lifeText = &Label("Hours", lLife.GetTransform(), {100, 0}, nullptr, "");
  lMenu.costText = &Label("OfferCost", lRoot, {0, 40}, nullptr, "");
  lMenu.statusText = &Label("OfferStatus", lRoot, {0, -20}, nullptr, "");
  // The listeners hold a handle and not a pointer, so a press or a show that comes after the
  // controller is gone does nothing.
  Handle<SpecialOfferMenuController> lHandle(&lMenu);
  LabelledButton("BuyOffer", lRoot, {0, -100}, nullptr, "", [lHandle] {
    if (SpecialOfferMenuController* lLive = lHandle.Get()) lLive->PurchaseOffer();
  });
  LabelledButton("CloseOffer", lRoot, {0, -200}, nullptr, "", [lHandle] {
    if (SpecialOfferMenuController* lLive = lHandle.Get()) lLive->CloseMenu();
  });
  // Filling happens on each show and not while building, since the player's offers can change in
  // between. The root must have its SimpleShowable by now, as the result is used directly.
  aRoot.GetComponent<SimpleShowable>()->onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (SpecialOfferMenuController* lLive = lHandle.Get()) {
      if (AnalyticsManager::Instance()) AnalyticsManager::LogEvent("special_offer_opened");
      lLive->InitializeMenu();
    }
  });
}

void SetText(const Handle<Text>& aText, const std::string& aValue) {
  if (Text* lText = aText.Get()) lText->SetText(aValue);
}
}  // namespace

// Resets first, then fills. If any lookup fails, the method returns with the booster and life rows
// hidden and shownOfferId empty, and an empty id makes PurchaseOffer do nothing.
void SpecialOfferMenuController::InitializeMenu() {
  PersistentGameData* lData = PersistentGameData::Instance();
  IAPController* lController = IAPController::Instance();
  for (auto& lObject : boosterObjects)
    if (GameObject* lO = lObject.Get()) lO->SetActive(false);
  if (GameObject* lO = lifeObject.Get()) lO->SetActive(false);
  shownOfferId.clear();
  SetText(statusText, "");
  if (!lData || !lData->SpecialOfferData() || !lController) return;
  const auto lFirst = lData->SpecialOfferData()->First();
  if (!lFirst) return;
  // Two steps lead to the rewards: the offer id finds the offer with its sale and cost, and the
  // offer's purchaseId finds the product with its reward list.
  auto lOffer = lController->OfferDictionary().find(lFirst->specialOfferId);
  if (lOffer == lController->OfferDictionary().end()) return;
  auto lProduct = lController->IAPDictionary().find(lOffer->second.purchaseId);
  if (lProduct == lController->IAPDictionary().end()) return;
  // Set only after both lookups succeed, so a non-empty id means the menu has found a product to
  // sell.
  shownOfferId = lFirst->specialOfferId;
  lFirst->shownToPlayer = true;
  SetText(percentageText, fmt::format("{}%", lOffer->second.salePercentage));
  for (const InAppPurchaseReward& lReward : lProduct->second->data.purchaseRewards) {
    if (lReward.rewardType == Currencies::COINS) {
      SetText(coinText, std::to_string(lReward.value));
      continue;
    }
    // A reward lights up the slot with its currency: BOOST_BARREL with value 3 matches i = 3, so
    // the PartyBarrels row appears with "x3". A currency that is neither coins nor in kSlots
    // matches no slot and is not shown.
    for (size_t i = 0; i < kSlots.size(); ++i)
      if (kSlots[i] == lReward.rewardType) {
        if (GameObject* lO = boosterObjects[i].Get()) lO->SetActive(true);
        SetText(boosterTexts[i], "x" + std::to_string(lReward.value));
      }
  }
  if (const float lHours = lProduct->second->data.infiniteLifeHours; lHours > 0) {
    if (GameObject* lO = lifeObject.Get()) lO->SetActive(true);
    // The format drops trailing zeros, so 2 hours reads "2h" and 1.5 hours "1.5h".
    SetText(lifeText, fmt::format("{:.7g}h", lHours));
  }
  // The price from the offer's cost stands in until the store can give a localized one, which then
  // replaces it.
  std::string lCost = FallbackPriceText(lOffer->second.cost);
  if (auto lLocalized = lController->LocalizedPrice(lOffer->second.purchaseId)) {
    Log::Info("Setting localized price for IAP: " + lOffer->second.purchaseId + " " + *lLocalized);
    lCost = *lLocalized;
  }
  SetText(costText, lCost);
  if (!lController->CommerceIsInitialized())
    SetText(statusText, "The store is not available right now: no connection to the server.");
  // Raised after shownToPlayer is set, so listeners already see the offer as shown.
  lData->SpecialOfferData()->OnDataChanged().Invoke();
}

// Buys the offer on display by its stored id and does not ask for the first offer again, which may
// have changed since the menu was filled. An offer no longer in the dictionary ends the call
// without a purchase.
void SpecialOfferMenuController::PurchaseOffer() {
  IAPController* lController = IAPController::Instance();
  if (!lController || shownOfferId.empty()) return;
  auto lOffer = lController->OfferDictionary().find(shownOfferId);
  if (lOffer == lController->OfferDictionary().end()) return;
  if (!lController->CommerceIsInitialized()) {
    SetText(statusText, "The store is not available right now: no connection to the server.");
    Log::Warning("Special offer " + shownOfferId + ": the store is not available, nothing bought");
    return;
  }
  Handle<SpecialOfferMenuController> lSelf(this);
  // Copied because the purchase may finish much later. If the menu shows offer A, and is refilled
  // with B while A is pending, the callback still logs and removes A.
  const std::string lBought = shownOfferId;
  lController->BuyProductId(
      lOffer->second.purchaseId,
      [lSelf, lBought] {
        if (AnalyticsManager::Instance()) AnalyticsManager::LogEvent("special_offer_purchase", AnalyticsParameter("Offer", lBought));
        // Removal goes through the player data and not the menu, so it also happens when the menu
        // has been destroyed meanwhile.
        if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->SpecialOfferData()) {
          lData->SpecialOfferData()->Remove(lBought);
          lData->SpecialOfferData()->OnDataChanged().Invoke();
        }
        (void)lSelf;
      },
      [lSelf] {
        if (SpecialOfferMenuController* lMe = lSelf.Get()) lMe->GoToPark();
      },
      [lSelf] {
        if (SpecialOfferMenuController* lMe = lSelf.Get()) lMe->GoToPark();
      });
}

// Works on the offer shown at the moment of the call, unlike the purchase callback with its own
// copy of the id. It does not start a purchase.
void SpecialOfferMenuController::RemoveOffer() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData() || shownOfferId.empty()) return;
  if (AnalyticsManager::Instance()) AnalyticsManager::LogEvent("special_offer_purchase", AnalyticsParameter("Offer", shownOfferId));
  lData->SpecialOfferData()->Remove(shownOfferId);
  lData->SpecialOfferData()->OnDataChanged().Invoke();
}

// Outside the park the scene load takes the player away, so no menu is closed here; in the park
// closing the menu is enough. Neither branch raises onMenuClosed.
void SpecialOfferMenuController::GoToPark() {
  if (SceneManager::GetActiveScene().name != "Park") {
    SceneFlow::StartLoadToScene("Park");
    return;
  }
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
}

// Listeners are told after the manager was asked to close, and also when there is no manager.
void SpecialOfferMenuController::CloseMenu() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  onMenuClosed.Invoke();
}

namespace SpecialOfferMenu {
void Register() {
  Resources::RegisterTemplate(kTemplate, Build);
  for (const char* lScene : {"Park", "Match3"}) SceneMenuTable::Add(lScene, SpecialOfferMenuController::kMenu, kTemplate);
}
}  // namespace SpecialOfferMenu
