/*
 * Builds the store, the loading screen and the park's store button, and runs the store's tiles and
 * discount banner. A tile starts with a default purchase id, finds its product in Start, and may
 * switch to an overriding id, which is then both the one priced and the one bought. A tile that
 * picks a running discount passes its time window to StoreMenuController, which shows the banner
 * and counts down in Update. Register has to run before the scenes' menus are needed, as it
 * connects all of this to them.
 */
#include "liveops/StoreMenus.h"

#include <cmath>

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "liveops/IAPController.h"
#include "liveops/PurchaseBoosterController.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabManager.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kStoreTemplate = "Menus/Store/Store";
constexpr const char* kLoadingTemplate = "Menus/Store/Loading";
constexpr int kMenuOrder = 12;
// Higher than the store's 12, so the loading screen lies over it.
constexpr int kLoadingOrder = 30;
// The store's tiles, top to bottom, by default id.
constexpr std::array<const char*, 4> kTiles{"coins_small", "coins_medium", "coins_large", "booster_pack"};

// Discount windows and the countdown both read the server's time, so they agree with each other
// and do not depend on the device's clock.
DateTime Now() { return PlayFabManager::ServerTime(); }

void BuildStore(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", kMenuOrder);
  auto& lMenu = aRoot.AddComponent<StoreMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("StoreTitle", lRoot, {0, 700}, nullptr, "", "Store");
  GameObject& lBanner = Element("DiscountBanner", lRoot, {0, 600}, {600, 80});
  lMenu.discountObj = &lBanner;
  lMenu.discountTitleText = &Label("DiscountTitle", lBanner.GetTransform(), {0, 20}, nullptr, "");
  lMenu.discountTimerText = &Label("DiscountTimer", lBanner.GetTransform(), {0, -20}, nullptr, "");
  // Hidden until a tile reports a discount through SetDiscount; while it is hidden, Update has
  // nothing to do.
  lBanner.SetActive(false);
  float lY = 450;
  for (const char* lId : kTiles) {
    GameObject& lTileObject = Element(std::string("Tile_") + lId, lRoot, {0, lY}, {600, 120});
    auto& lTile = lTileObject.AddComponent<StorePurchase>();
    // The default id must be in place before Start, which uses it to find the tile's product.
    lTile.purchaseId = lId;
    // The way back to the menu, needed when the tile finds a discount and the banner has to
    // appear.
    lTile.controller = &lMenu;
    Transform& lT = lTileObject.GetTransform();
    lTile.coinText = &Label("Coins", lT, {-200, 0}, nullptr, "");
    lTile.priceText = &Label("Price", lT, {100, 0}, nullptr, "");
    GameObject& lBadge = Element("Badge", lT, {-200, 40}, {120, 40});
    lTile.iapMessageObj = &lBadge;
    lTile.iapMessageText = &Label("BadgeText", lBadge.GetTransform(), {0, 0}, nullptr, "");
    Handle<StorePurchase> lHandle(&lTile);
    LabelledButton(std::string("Buy_") + lId, lT, {250, 0}, nullptr, "", [lHandle] {
      if (StorePurchase* lLive = lHandle.Get()) lLive->PurchaseItem();
    });
    // The four tiles land at 450, 300, 150 and 0. A fifth would sit at -150, still above the close
    // button at -300.
    lY -= 150;
  }
  CloseButton(lRoot, {0, -300}, nullptr);
  Handle<StoreMenuController> lHandle(&lMenu);
  // The opening is logged before the check, because the check may close the store again; a failed
  // opening is therefore counted too.
  aRoot.GetComponent<SimpleShowable>()->onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (StoreMenuController* lLive = lHandle.Get()) {
      lLive->LogStoreOpened();
      lLive->CheckCommerceInitialization();
    }
  });
}

void BuildLoading(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", kLoadingOrder);
  Label("LoadingText", aRoot.GetTransform(), {0, 0}, nullptr, "", "Loading...");
}

void AddStoreButton(GameObject& aHud) {
  Button& lButton = LabelledButton("StoreButton", aHud.GetTransform(), {400, 450}, nullptr, "", [] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("Store");
  });
  // The button was made without a translator or key, so its word is written directly.
  if (Text* lLabel = ButtonLabel(lButton)) lLabel->SetText("Store");
}
}  // namespace

// Without a controller, or with an id that no product has, the tile keeps the blank texts it was
// built with.
void StorePurchase::Start() {
  const IAPController* lController = IAPController::Instance();
  if (!lController) return;
  auto lIt = lController->IAPDictionary().find(purchaseId);
  if (lIt == lController->IAPDictionary().end()) {
    Log::Error("Store tile " + GetGameObject().GetName() + ": no product sells \"" + purchaseId + "\"");
    return;
  }
  Initialize(*lIt->second);
}

// First settles which purchase id the tile sells, then fills the coins, badge and price, which
// depend on that choice. Ids are tried in the product's order and the first that qualifies wins:
// with A not overriding, B an expired discount and C a plain override, A and B are passed over and
// C is taken.
void StorePurchase::Initialize(const InAppPurchase& aProduct) {
  IAPController* lController = IAPController::Instance();
  if (!lController) return;
  const DateTime lNow = Now();
  const auto& lIds = lController->PurchaseIdDictionary();
  const ::PurchaseId* lChosen = nullptr;
  for (const std::string& lId : aProduct.data.purchaseIds) {
    auto lIt = lIds.find(lId);
    if (lIt == lIds.end() || !lIt->second.overrideDefaultId) continue;
    const ::PurchaseId& lCandidate = lIt->second;
    // A plain override needs no time window and ends the search, so a discount listed after it is
    // not considered.
    if (!lCandidate.isDiscountId) {
      lChosen = &lCandidate;
      break;
    }
    // Both ends are exclusive: at the exact begin or end time the discount does not apply.
    if (lNow > lCandidate.DiscountTimeBegin() && lNow < lCandidate.DiscountTimeEnd()) {
      lChosen = &lCandidate;
      // Each reporting tile overwrites the banner's window, so with several discounts the last one
      // reported is counted down.
      if (StoreMenuController* lMenu = controller.Get()) lMenu->SetDiscount(lCandidate.DiscountTimeBegin(), lCandidate.DiscountTimeEnd());
      // The percentage is rounded down, so 33.9 reads "33% OFF" and the badge does not promise
      // more than the discount gives.
      if (lCandidate.discountPercent > 0)
        iapMessage = fmt::format("{}% OFF", static_cast<int>(std::floor(lCandidate.discountPercent)));
      break;
    }
  }
  // Done before the price is looked up, so the price shown and the product bought by PurchaseItem
  // belong to the same id. With nothing chosen, the default id stays.
  if (lChosen) purchaseId = lChosen->id;
  for (const InAppPurchaseReward& lReward : aProduct.data.purchaseRewards) {
    // Only the first coin reward is displayed; a product without coins leaves the coin text as it
    // was.
    if (lReward.rewardType != Currencies::COINS) continue;
    if (Text* lText = coinText.Get()) {
      PersistentGameData* lData = PersistentGameData::Instance();
      lText->SetText(lData ? lData->Coins().Display(lReward.value, true) : std::to_string(lReward.value));
    }
    break;
  }
  if (GameObject* lBadge = iapMessageObj.Get()) {
    // Decided after the id search, since a chosen discount may just have filled iapMessage.
    lBadge->SetActive(!iapMessage.empty() || !messageTranslationKey.empty());
    if (Text* lText = iapMessageText.Get()) lText->SetText(iapMessage);
  }
  if (Text* lPrice = priceText.Get()) {
    // Falls back in steps: the store's localized price, else a text made from the id's cost, else
    // nothing for an id that is not listed.
    auto lIt = lIds.find(purchaseId);
    std::string lText = lIt != lIds.end() ? FallbackPriceText(lIt->second.cost) : "";
    if (auto lLocalized = lController->LocalizedPrice(purchaseId)) {
      Log::Info("Setting localized price for IAP: " + purchaseId + " " + *lLocalized);
      lText = *lLocalized;
    }
    lPrice->SetText(lText);
  }
  Log::Info("Initializing IAP - " + purchaseId);
}

void StorePurchase::PurchaseItem() {
  if (IAPController* lController = IAPController::Instance()) lController->BuyProductId(purchaseId);
}

void StoreMenuController::LogStoreOpened() {
  if (AnalyticsManager::Instance()) AnalyticsManager::LogEvent("store_opened");
}

// Called once the store is already showing. A missing controller counts as a store that is not
// ready. The store is closed by its key before the message is raised, so it does not remain open
// behind the popup.
void StoreMenuController::CheckCommerceInitialization() {
  const IAPController* lController = IAPController::Instance();
  if (lController && lController->CommerceIsInitialized()) return;
  if (MenuManager* lMenus = MenuManager::Instance()) {
    lMenus->CloseMenuByKey("Store");
    lMenus->TriggerMessagePopup("Error", "Store was unable to intialize. Restart the app and try again.");
  }
}

void StoreMenuController::SetDiscount(DateTime aStart, DateTime aEnd) {
  // The window is stored before the banner is switched on, because Update compares against
  // endDiscountTime as soon as the banner is active.
  startDiscountTime = aStart;
  endDiscountTime = aEnd;
  const IAPController* lController = IAPController::Instance();
  const std::string lTitleText = lController && !lController->storeArt.discountTitle.empty() ? lController->storeArt.discountTitle : "Sale!";
  if (Text* lTitle = discountTitleText.Get()) lTitle->SetText(lTitleText);
  if (GameObject* lBanner = discountObj.Get()) lBanner->SetActive(true);
}

void StoreMenuController::Update() {
  GameObject* lBanner = discountObj.Get();
  if (!lBanner || !lBanner->ActiveSelf()) return;
  const DateTime lNow = Now();
  if (lNow > endDiscountTime) {
    lBanner->SetActive(false);
    return;
  }
  // Ticks are 100 nanoseconds, so ten million make a second, and the division drops any fraction.
  // The timer shows the two largest units: 93784 seconds give 1 day with 7384 left, so "1 d, 2 h";
  // 3725 give "1 h, 2 m"; 59 give "59 s".
  const int64_t lSeconds = (endDiscountTime.Ticks() - lNow.Ticks()) / 10000000;
  if (Text* lTimer = discountTimerText.Get())
    lTimer->SetText(lSeconds >= 86400 ? fmt::format("{} d, {} h", lSeconds / 86400, lSeconds % 86400 / 3600)
                    : lSeconds >= 3600 ? fmt::format("{} h, {} m", lSeconds / 3600, lSeconds % 3600 / 60)
                    : lSeconds >= 60   ? fmt::format("{} m, {} s", lSeconds / 60, lSeconds % 60)
                                       : fmt::format("{} s", lSeconds));
}

namespace StoreMenus {
// The store and loading screens are available in both scenes under the keys that the store button
// and the readiness check use.
void Register() {
  Resources::RegisterTemplate(kStoreTemplate, BuildStore);
  Resources::RegisterTemplate(kLoadingTemplate, BuildLoading);
  for (const char* lScene : {"Park", "Match3"}) {
    SceneMenuTable::Add(lScene, "Store", kStoreTemplate);
    SceneMenuTable::Add(lScene, "Loading", kLoadingTemplate);
  }
  // The park's puzzle-setup panel sells boosters with the level's coin booster popup.
  SceneMenuTable::Add("Park", "PuzzleSetupBoosterPurchase", PurchaseBoosterController::kTemplate);
  // The button is added as an extension of the park's HUD, so only that scene gets it.
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddStoreButton);
}
}  // namespace StoreMenus
