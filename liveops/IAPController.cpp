/*
 * Turns store purchases into rewards in the player data. Awake fills the registries of ids,
 * products and offers, which a hotfix may extend. A purchase runs from BuyProductId through
 * ProcessPurchase to the server's validation, then to an inventory request, and GrantInventory
 * credits what the inventory lists. An item is granted, recorded and saved before it is consumed
 * on the server, so a run cut short in between is finished by a later inventory answer without a
 * second grant. Special offers are tracked, activated by failed levels and expired here as well.
 */
#include "liveops/IAPController.h"

#include "liveops/GooglePurchase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PurchaseGrants.h"
#include "app/playerdata/HotfixGameData.h"
#include "app/playerdata/SpecialOfferData.h"
#include "app/screens/RewardPopupController.h"
#include "engine/GameObject.h"
#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabManager.h"
#include "services/InstallAttribution.h"
#include "story/StoryManager.h"

namespace {
using nlohmann::json;
// The menus a purchase may have left open; CloseStoreMenus closes them whenever a purchase ends or
// is put off.
constexpr std::array<const char*, 4> kStoreMenus{"Store", "Loading", "Bank", "SpecialOffer"};
// The recorded grants kept at most (the oldest go first; an instance is recorded only until consumed).
constexpr size_t kMaxRecordedGrants = 256;

// A translation that is empty or equals its key counts as missing, so the player sees the fallback
// text and not a raw key.
std::string Translate(const Component& aOwner, const std::string& aKey, const std::string& aFallback) {
  if (const MenuTranslator* lTranslator = aOwner.GetComponent<MenuTranslator>()) {
    std::string lText = lTranslator->GetAltText(aKey);
    if (!lText.empty() && lText != aKey) return lText;
  }
  return aFallback;
}

// Relies on the refusal codes being contiguous. A code inside the range ends the purchase for
// good; any other error leaves it pending, so a new final refusal has to fall within these bounds.
bool IsRefusal(int aCode) { return aCode >= backend::kReceiptInvalidSignature && aCode <= backend::kReceiptAlreadyGranted; }
}  // namespace

// A missing or unreadable date becomes MinValue, here and for the end, so a discount without
// readable dates has a window of no length.
DateTime PurchaseId::DiscountTimeBegin() const { return DateTime::TryParse(discountTimeBegin).value_or(DateTime::MinValue()); }
DateTime PurchaseId::DiscountTimeEnd() const { return DateTime::TryParse(discountTimeEnd).value_or(DateTime::MinValue()); }

// Seven significant digits hide the rounding error of a float: 0.99f prints as $0.99 and not as
// 0.9900000095. Trailing zeros go too, so 5 prints as $5.
std::string FallbackPriceText(float aCost) { return "$" + fmt::format("{:.7g}", aCost); }

void IAPController::Awake() {
  InitializeSingleton(true, nullptr);
  // A duplicate stops here, so it neither loads content nor listens for hotfixes.
  if (Instance() != this) return;
  // Lists that were filled beforehand take precedence; the content is read only when all three are
  // empty.
  if (purchaseIds.empty() && inAppPurchases.empty() && specialOffers.empty()) LoadContent();
  BuildRegistries();
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    Handle<IAPController> lSelf(this);
    // Registered after the registries are built, because a hotfix merges into them and checks its
    // offers against the products already there.
    lData->ListenForHotfix([lSelf](const HotfixGameData& aData) {
      if (IAPController* lMe = lSelf.Get()) lMe->ApplyHotfix(aData);
    });
  }
}

void IAPController::OnDestroy() {
  // Only the live controller clears the listener; a duplicate must not cut the store off from it.
  if (Instance() == this)
    if (AppStore* lStore = AppStore::Current()) lStore->ClearListener();
  Singleton::OnDestroy();
}

bool IAPController::LoadContent() {
  const std::optional<TextAsset> lText = Resources::LoadText(kContentPath);
  // Stands as the reason when the asset is missing; ReadContent overwrites it when the text is
  // there but cannot be read.
  std::string lError = "not found";
  std::optional<Content> lContent = lText ? ReadContent(lText->text, lError) : std::nullopt;
  if (!lContent) {
    Log::ErrorF("Store content {}", ContentReader::Line(kContentPath, lError));
    return false;
  }
  // The members change only after the whole content has been read, so a failed load leaves them as
  // they were.
  purchaseIds = std::move(lContent->purchaseIds);
  inAppPurchases = std::move(lContent->inAppPurchases);
  specialOffers = std::move(lContent->specialOffers);
  bankProductId = std::move(lContent->bankProductId);
  boosterBankProductId = std::move(lContent->boosterBankProductId);
  return true;
}

std::optional<IAPController::Content> IAPController::ReadContent(std::string_view aText, std::string& aError) {
  const std::optional<OrderedJson> lJson = Json::Parse(aText, &aError);
  if (!lJson) return std::nullopt;
  ContentReader lReader;
  Content lContent;
  // The reader gathers errors, and they are tested once at the end, so a fault in any list refuses
  // the whole content.
  if (lReader.RequireObject(*lJson, "")) {
    lReader.ReadStrict(*lJson, "purchaseIds", "", lContent.purchaseIds);
    lReader.ReadStrict(*lJson, "inAppPurchases", "", lContent.inAppPurchases);
    lReader.ReadStrict(*lJson, "specialOffers", "", lContent.specialOffers);
    lReader.Read(*lJson, "bankProductId", "", lContent.bankProductId);
    lReader.Read(*lJson, "boosterBankProductId", "", lContent.boosterBankProductId);
  }
  if (lReader.Failed()) {
    aError = lReader.Error();
    return std::nullopt;
  }
  return lContent;
}

void IAPController::BuildRegistries() {
  // Ids that repeat in the content replace each other here, so the last one stays; for products
  // and offers below, the first one stays.
  for (const PurchaseId& lId : purchaseIds) AddOrModifyPurchaseId(lId);
  for (const InAppPurchaseData& lData : inAppPurchases) {
    // All store ids of a product point to one shared object. A listener added to it therefore runs
    // whichever of the ids is bought.
    auto lProduct = std::make_shared<InAppPurchase>();
    lProduct->data = lData;
    for (const std::string& lId : lData.purchaseIds) {
      if (iapDictionary.count(lId)) {
        Log::ErrorF("{}: the store id \"{}\" is sold by two products; the first keeps it", kContentPath, lId);
        continue;
      }
      iapDictionary[lId] = lProduct;
    }
    Handle<IAPController> lSelf(this);
    const bool lBank = !bankProductId.empty() &&
                       std::find(lData.purchaseIds.begin(), lData.purchaseIds.end(), bankProductId) != lData.purchaseIds.end();
    const bool lBoosterBank = std::find(lData.purchaseIds.begin(), lData.purchaseIds.end(), boosterBankProductId) !=
                              lData.purchaseIds.end();
    // What a bank holds is known only at purchase time, so it cannot stand in the product's fixed
    // rewards. This listener pays it out when onPurchaseComplete is invoked.
    if (lBank) lProduct->onPurchaseComplete.AddListener([lSelf] { if (auto* lMe = lSelf.Get()) lMe->OnBankPurchase(); });
    if (lBoosterBank)
      lProduct->onPurchaseComplete.AddListener([lSelf] { if (auto* lMe = lSelf.Get()) lMe->OnBoosterBankPurchase(); });
  }
  for (const SpecialOffer& lOffer : specialOffers) {
    if (offerDictionary.count(lOffer.offerId)) {
      Log::ErrorF("{}: the offer id \"{}\" is listed twice; the first stays", kContentPath, lOffer.offerId);
      continue;
    }
    offerDictionary[lOffer.offerId] = lOffer;
    // Keeps the content's order, which CheckForOffers follows. An id enters this list only
    // together with its dictionary entry.
    offerOrder.push_back(lOffer.offerId);
  }
}

void IAPController::AddOrModifyPurchaseId(const PurchaseId& aId) { purchaseIdDictionary[aId.id] = aId; }
// Unlike AddOrModifyPurchaseId, this never replaces an entry: the first registration stays and the
// second is logged.
void IAPController::AddPurchaseId(const PurchaseId& aId) {
  if (!purchaseIdDictionary.emplace(aId.id, aId).second) Log::ErrorF("The purchase id \"{}\" is registered already", aId.id);
}

void IAPController::ApplyNewInAppPurchaseData(const std::vector<PurchaseId>* aIds,
                                              const std::vector<InAppPurchaseData>* aData,
                                              const std::vector<SpecialOffer>* aOffers) {
  // Each argument may be null, which leaves that registry alone.
  if (aIds)
    for (const PurchaseId& lId : *aIds) AddOrModifyPurchaseId(lId);
  if (aData)
    for (const InAppPurchaseData& lData : *aData)
      for (const std::string& lId : lData.purchaseIds) {
        auto& lSlot = iapDictionary[lId];
        if (!lSlot) lSlot = std::make_shared<InAppPurchase>();
        // Only the data is replaced; the product object stays, and with it the listeners that pay
        // out the banks. Because that object may be shared, new data for one store id also applies
        // to the other ids of the same content product.
        lSlot->data = lData;
      }
  if (aOffers)
    for (const SpecialOffer& lOffer : *aOffers)
      if (offerDictionary.emplace(lOffer.offerId, lOffer).second) offerOrder.push_back(lOffer.offerId);
}

void IAPController::ApplyHotfix(const HotfixGameData& aData) {
  // Products first, so that an offer may sell a product the same hotfix brings; an offer whose product
  // is not sold is left out with one line.
  ApplyNewInAppPurchaseData(aData.purchaseIds ? &*aData.purchaseIds : nullptr, aData.iapData ? &*aData.iapData : nullptr,
                            nullptr);
  if (!aData.specialOfferData) return;
  std::vector<SpecialOffer> lOffers;
  for (const SpecialOffer& lOffer : *aData.specialOfferData) {
    if (iapDictionary.count(lOffer.purchaseId))
      lOffers.push_back(lOffer);
    else
      Log::Warning("hotfix: the offer \"" + lOffer.offerId + "\" sells \"" + lOffer.purchaseId +
                   "\", which no product sells; the offer is left out");
  }
  // Offers go through the same merge as a second call, after the products of this hotfix are in
  // place.
  ApplyNewInAppPurchaseData(nullptr, nullptr, &lOffers);
}

// --- Store set-up ---

bool IAPController::CommerceIsInitialized() const { return storeInitialized && catalogArrived; }

void IAPController::RequestParkInventory() {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager || !lManager->IsLoggedIn()) {
    // Remembered instead of dropped: InitializePurchasing asks again when the catalog arrives.
    parkInventoryWaiting = true;
    return;
  }
  parkInventoryWaiting = false;
  Handle<IAPController> lSelf(this);
  lManager->GetUserInventory([lSelf](const json& aResult) {
    if (IAPController* lMe = lSelf.Get()) lMe->ParkInventorySuccess(aResult);
  });
}

void IAPController::InitializePurchasing(const std::vector<json>& aCatalog) {
  // Set before the store is asked to start, since the store counts as ready only when both this
  // flag and storeInitialized are true.
  catalogArrived = true;
  // Comes before the early returns, because granting what already lies in the inventory needs the
  // server but not the store.
  if (parkInventoryWaiting) RequestParkInventory();
  // A catalog that arrives again after a successful set-up does not start the store a second time.
  // After a failed set-up it does, since storeInitialized is still false.
  if (CommerceIsInitialized()) return;
  AppStore* lStore = AppStore::Current();
  if (!lStore) {
    Log::Warning("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
    return;
  }
  std::vector<StoreProductDefinition> lProducts;
  for (const json& lItem : aCatalog) {
    // value() with a null default makes a missing itemId and one of the wrong type fail the same
    // test. The entry is skipped and the rest of the catalog still loads.
    if (!lItem.is_object() || !lItem.value("itemId", json()).is_string()) continue;
    StoreProductDefinition lDef;
    lDef.id = lItem["itemId"].get<std::string>();
    // An entry without a readable name shows its id as the title.
    lDef.title = lItem.value("displayName", json()).is_string() ? lItem["displayName"].get<std::string>() : lDef.id;
    if (auto lPrice = lItem.find("price"); lPrice != lItem.end() && lPrice->is_object()) {
      if (lPrice->value("currency", json()).is_string()) lDef.isoCurrencyCode = (*lPrice)["currency"].get<std::string>();
      if (lPrice->value("hundredths", json()).is_number_integer()) lDef.priceHundredths = (*lPrice)["hundredths"].get<int64_t>();
    }
    lProducts.push_back(std::move(lDef));
  }
  Handle<IAPController> lSelf(this);
  StoreListener lListener;
  lListener.onInitialized = [lSelf] { if (auto* lMe = lSelf.Get()) lMe->OnInitialized(); };
  lListener.onInitializeFailed = [lSelf](InitializationFailureReason aReason) {
    if (auto* lMe = lSelf.Get()) lMe->OnInitializeFailed(aReason);
  };
  lListener.processPurchase = [lSelf](const StorePurchaseDelivery& aPurchase) {
    IAPController* lMe = lSelf.Get();
    // With the controller gone nobody could grant the purchase, so it is left pending with the
    // store instead of being completed.
    return lMe ? lMe->ProcessPurchase(aPurchase) : PurchaseProcessingResult::Pending;
  };
  lListener.onPurchaseFailed = [lSelf](const std::string& aId, PurchaseFailureReason aReason) {
    if (auto* lMe = lSelf.Get()) lMe->OnPurchaseFailed(aId, aReason);
  };
  lStore->Initialize(std::move(lProducts), std::move(lListener));
}

void IAPController::OnInitialized() {
  storeInitialized = true;
  Log::Info("Store controller initialized with extensions: GooglePlay");
}

void IAPController::OnInitializeFailed(InitializationFailureReason aReason) {
  Log::Warning(std::string("OnInitializeFailed InitializationFailureReason:") + ReasonName(aReason));
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey("Store");
}

// Nullopt when the store is not ready, is gone or does not know the product, so callers must have
// another price text at hand.
std::optional<std::string> IAPController::LocalizedPrice(const std::string& aId) const {
  if (!CommerceIsInitialized()) return std::nullopt;
  const AppStore* lStore = AppStore::Current();
  if (!lStore) return std::nullopt;
  const auto lProduct = lStore->Product(aId);
  if (!lProduct) return std::nullopt;
  return lProduct->localizedPriceString;
}

// --- Buying ---

bool IAPController::BuyProductId(const std::string& aProductId, std::function<void()> aOnPurchaseSuccess,
                                 std::function<void()> aOnPurchaseFailed, std::function<void()> aOnRewardPopupClose) {
  // Logged before the readiness check, so attempts made while the store is unavailable are counted
  // too.
  if (AnalyticsManager::Instance()) {
    const PersistentGameData* lData = PersistentGameData::Instance();
    std::string lChapter;
    if (StoryManager* lStory = StoryManager::Instance())
      if (const StoryChapter* lActive = lStory->ActiveChapter()) lChapter = lActive->name;
    AnalyticsManager::LogEvent("processing_purchase",
                               std::vector<AnalyticsParameter>{
                                   AnalyticsParameter("purchase_id", aProductId),
                                   AnalyticsParameter("active_level", std::to_string(lData ? lData->currentLevelNumber : 0)),
                                   AnalyticsParameter("active_chapter", lChapter)});
  }
  // One set of callbacks exists, so a new purchase replaces those of the one before.
  onPurchaseSuccess = std::move(aOnPurchaseSuccess);
  onPurchaseFailed = std::move(aOnPurchaseFailed);
  onRewardPopupClose = std::move(aOnRewardPopupClose);
  // On this path none of the callbacks runs; the return value of false is what tells the caller.
  if (!CommerceIsInitialized()) {
    Log::Error("IAP Service is not initialized!");
    return false;
  }
  // Set before InitiatePurchase, because ConsumeItem compares against it to decide whether a
  // granted item belongs to these callbacks.
  currentItemId = aProductId;
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("Loading");
  AppStore::Current()->InitiatePurchase(aProductId);
  return true;
}

void IAPController::CloseStoreMenus() {
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return;
  // A menu not made yet, or not on the stack, is left alone.
  for (const char* lKey : kStoreMenus) lMenus->CloseMenuByKey(lKey);
}

PurchaseProcessingResult IAPController::ProcessPurchase(const StorePurchaseDelivery& aPurchase) {
  // Pending and Complete decide who still owns the purchase: Pending leaves it open at the store
  // until SettleWithStore confirms it, while Complete closes it for good. Here nothing has been
  // checked yet, so it must stay open.
  if (!CommerceIsInitialized()) {
    CloseStoreMenus();
    if (MenuManager* lMenus = MenuManager::Instance())
      lMenus->TriggerMessagePopup("Error",
                                  "Unable to process purchase. Close and relaunch the game to process the purchase (your "
                                  "purchase will remain pending until it has been processed).");
    return PurchaseProcessingResult::Pending;
  }
  if (aPurchase.receipt.empty()) {
    CloseStoreMenus();
    Log::Warning("Attempted to process purchase with no receipt: ignoring");
    return PurchaseProcessingResult::Complete;
  }
  const std::optional<StoreProduct> lProduct = AppStore::Current()->Product(aPurchase.productId);
  Log::Info("Processing transaction: " + aPurchase.transactionId);
  if (lProduct) {
    Log::Info("ISO Currency Code: " + lProduct->isoCurrencyCode);
    Log::Info("Revenue: " + fmt::format("{}", lProduct->localizedPrice));
    Log::Info("Product: " + lProduct->localizedTitle);
  }
  // The three layers; the receipt, the signature and the token stay out of the log.
  std::string lJson, lSignature;
  // A receipt that fails to parse leaves both texts empty, which the next test turns into a
  // refusal.
  if (const std::optional<GooglePurchase> lReceipt = GooglePurchase::FromJson(aPurchase.receipt)) {
    lJson = lReceipt->payloadData.json;
    lSignature = lReceipt->payloadData.signature;
  }
  if (lJson.empty() || !lProduct) {
    // Not the store's receipt, or a product the store does not sell: nothing can ever validate it.
    CloseStoreMenus();
    Log::Warning("The store's purchase " + aPurchase.transactionId + " has no receipt this game can read: ignoring");
    // Taken out of the member before the call, so that a callback that starts a new purchase does
    // not overwrite the function that is running.
    if (auto lFailed = std::move(onPurchaseFailed)) lFailed();
    return PurchaseProcessingResult::Complete;
  }
  // The attribution SDK hears of the purchase; its answer is not used.
  InstallAttribution::PurchaseReport lReport;
  // A key in the stored settings overrides the one the store supplies.
  lReport.publicKey = StoredSettings::GetString(kStoreLicenceKeySetting, AppStore::Current()->PublicKey());
  lReport.signature = lSignature;
  lReport.purchaseData = lJson;
  lReport.price = fmt::format("{}", lProduct->localizedPrice);
  lReport.currency = lProduct->isoCurrencyCode;
  InstallAttribution::Current().ValidateAndSendInAppPurchase(std::move(lReport));
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager || !lManager->IsLoggedIn()) {
    KeepPending("Purchase pending: not connected to the server. It is completed at the next start.");
    // Entered in unsettled but not in waiting: no request went out, so no timeout should run.
    unsettled.insert(aPurchase.transactionId);
    return PurchaseProcessingResult::Pending;
  }
  // unsettled holds purchases without a final answer, and waiting holds the seconds since
  // validation was requested. Both are filled before the request, because ReceiptValidationError
  // ignores a transaction found in neither.
  unsettled.insert(aPurchase.transactionId);
  waiting[aPurchase.transactionId] = 0;
  Handle<IAPController> lSelf(this);
  const std::string lTransaction = aPurchase.transactionId, lProductId = aPurchase.productId;
  PlayFabManager::StorePurchase lStorePurchase{lProduct->isoCurrencyCode, fmt::format("{}", lProduct->localizedPrice)};
  lManager->ValidateGooglePlayPurchase(
      lStorePurchase, PlayFabManager::GooglePlayReceipt{lJson, lSignature},
      [lSelf, lTransaction](const json&) {
        if (auto* lMe = lSelf.Get()) lMe->ReceiptValidationSuccess(lTransaction);
      },
      [lSelf, lTransaction, lProductId](const backend::Error& aError) {
        if (auto* lMe = lSelf.Get()) lMe->ReceiptValidationError(lTransaction, lProductId, aError.code, aError.name);
      });
  // The request has only been sent, so the store must keep the purchase. ReceiptValidationSuccess
  // or a final refusal confirms it later.
  return PurchaseProcessingResult::Pending;
}

// Ends the wait for the player, not the purchase: the store is not told anything and the
// transaction stays in unsettled. Only the failure callback is used up. onPurchaseSuccess and
// currentItemId remain, so if the validation still succeeds later, the caller can hear of a
// success after the failure.
void IAPController::KeepPending(const std::string& aLine) {
  Log::Warning(aLine);
  CloseStoreMenus();
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->TriggerMessagePopup("Purchase pending", aLine);
  if (auto lFailed = std::move(onPurchaseFailed)) lFailed();
}

void IAPController::SettleWithStore(const std::string& aTransactionId) {
  // Both entries go before the store is told, so an error that arrives afterwards for this
  // transaction is ignored.
  waiting.erase(aTransactionId);
  unsettled.erase(aTransactionId);
  if (AppStore* lStore = AppStore::Current()) lStore->ConfirmPendingPurchase(aTransactionId);
}

void IAPController::Update() {
  ExpireOffers();
  if (waiting.empty()) return;
  // Collected first and erased afterwards, since erasing inside the loop would invalidate the
  // map's iterator.
  std::vector<std::string> lLate;
  for (auto& [lId, lSeconds] : waiting) {
    // Unscaled time keeps the timeout running while the game's time scale is zero.
    lSeconds += Time::UnscaledDeltaTime();
    if (lSeconds >= kValidationTimeoutSeconds) lLate.push_back(lId);
  }
  for (const std::string& lId : lLate) {
    // Removed from waiting only, so the timeout fires once. The transaction stays in unsettled,
    // and a late error from the server is still handled.
    waiting.erase(lId);
    KeepPending("Purchase pending: the server did not answer. It is completed at the next start.");
  }
}

void IAPController::ReceiptValidationSuccess(const std::string& aTransactionId) {
  // The store is settled first, because from here on the server's inventory holds the item. If the
  // request below brings no answer, the item is still there for the next RequestParkInventory to
  // find.
  SettleWithStore(aTransactionId);
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return;
  Handle<IAPController> lSelf(this);
  lManager->GetUserInventory([lSelf](const json& aResult) {
    if (auto* lMe = lSelf.Get()) lMe->UserInventorySuccess(aResult);
  });
}

void IAPController::ReceiptValidationError(const std::string& aTransactionId, const std::string& aProductId, int aCode,
                                           const std::string& aCodeName) {
  (void)aProductId;
  // Found in neither list means the transaction is already settled, so a second or late error must
  // not open another popup or run the failure callback again.
  if (!waiting.count(aTransactionId) && !unsettled.count(aTransactionId)) return;
  waiting.erase(aTransactionId);
  if (AnalyticsManager::Instance())
    AnalyticsManager::LogEvent("receipt_validation_failed", AnalyticsParameter("error_code", aCodeName));
  if (IsRefusal(aCode)) {
    // Refused for good: the store forgets it; nothing is granted.
    SettleWithStore(aTransactionId);
    CloseStoreMenus();
    if (auto lFailed = std::move(onPurchaseFailed)) lFailed();
    return;
  }
  KeepPending("Purchase pending: the server could not validate it (" + aCodeName + "). It is completed at the next start.");
}

// The two entry points differ only in the road. A purchase closes the store's menus and runs the
// buyer's callbacks through ConsumeItem; a park start credits leftover items without touching
// those callbacks.
void IAPController::UserInventorySuccess(const json& aResult) { GrantInventory(aResult, GrantRoad::Purchase); }
void IAPController::ParkInventorySuccess(const json& aResult) { GrantInventory(aResult, GrantRoad::ParkStart); }

void IAPController::GrantInventory(const json& aResult, GrantRoad aRoad) {
  const json lItems = aResult.value("inventory", json::array());
  if (!lItems.is_array()) return;
  if (aRoad == GrantRoad::Purchase) {
    Log::Info("Inventory Amount: " + std::to_string(lItems.size()));
    // The store's menus close before the grants' popups open over the screen below.
    CloseStoreMenus();
  }
  PersistentGameData* lData = PersistentGameData::Instance();
  PlayFabManager* lManager = PlayFabManager::Instance();
  for (const json& lItem : lItems) {
    if (!lItem.is_object() || !lItem.value("itemId", json()).is_string() || !lItem.value("itemInstanceId", json()).is_string())
      continue;
    const std::string lId = lItem["itemId"].get<std::string>(), lInstance = lItem["itemInstanceId"].get<std::string>();
    Log::Info("Item: " + lId + " Item Instance: " + lInstance);
    // An unknown item is neither granted nor consumed. It stays in the server's inventory and can
    // still be granted once a product for it is registered.
    if (!iapDictionary.count(lId)) {
      Log::Info("Cannot consume " + lId + ": No item defined in the IAP dictionary.");
      continue;
    }
    // Two inventory answers can overlap. An instance whose consume is still under way appears in
    // the second one too, and must not be handled twice.
    if (consuming.count(lInstance)) continue;
    bool lRecorded = false;
    if (lData) {
      auto& lGranted = PurchaseGrants::Recorded();
      // This record covers what consuming cannot, namely a restart. If instance X is granted and
      // saved but the game ends before the consume, the next inventory still lists X. It is then
      // found here, skipped for the grant and only consumed.
      lRecorded = std::find(lGranted.begin(), lGranted.end(), lInstance) != lGranted.end();
      if (!lRecorded) {
        // Grant, record, save; the consume follows.
        if (aRoad == GrantRoad::Purchase)
          ConsumeItem(lId, "");
        else {
          InAppPurchase& lProduct = *iapDictionary.at(lId);
          std::vector<RewardPopup> lEntries = Credit(lProduct, false);
          lProduct.onPurchaseComplete.Invoke();
          ShowRewardPopup(lEntries, lId == "welcomebackpack1" ? "Welcome Back!" : "Reward!", nullptr, false);
          if (lProduct.data.infiniteLifeHours > 0)
            lData->GetLives().SetInfiniteLivesTime(lData->GetLives().InfiniteLivesTime() +
                                                   lProduct.data.infiniteLifeHours * 3600.f);
        }
        lGranted.push_back(lInstance);
        // The new entry is at the back, so the trim drops the oldest: adding a 257th removes the
        // first.
        if (lGranted.size() > kMaxRecordedGrants) lGranted.erase(lGranted.begin());
        // Written before the consume is requested, so the reward and its record are stored
        // together ahead of the item leaving the server.
        lData->SaveData(nullptr);
      }
    }
    if (!lManager) continue;
    // Entered before the call, so that the callback's erase cannot come ahead of it.
    consuming.insert(lInstance);
    Handle<IAPController> lSelf(this);
    lManager->ConsumeInventoryItem(lId, lInstance, 1, [lSelf, lInstance](const PlayFabManager::ConsumeItemResultWrapper&) {
      IAPController* lMe = lSelf.Get();
      if (!lMe) return;
      lMe->consuming.erase(lInstance);
      if (PersistentGameData* lD = PersistentGameData::Instance()) {
        // The record exists only to stop a second grant. Once the instance is consumed it has done
        // its work, and dropping it keeps the list short.
        std::erase(PurchaseGrants::Recorded(), lInstance);
        lD->SaveData(nullptr);
      }
    });
  }
}

// Adds the product's fixed rewards to the counters and returns the popup lines for them. Without
// player data it grants nothing and returns an empty list.
std::vector<RewardPopup> IAPController::Credit(const InAppPurchase& aProduct, bool aSeparators) {
  std::vector<RewardPopup> lEntries;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return lEntries;
  for (const InAppPurchaseReward& lReward : aProduct.data.purchaseRewards) {
    VirtualCurrency* lCurrency = lData->FindCurrency(lReward.rewardType);
    if (!lCurrency) {
      Log::Error(fmt::format("A purchase reward of {} has no counter: not granted", CurrencyName(lReward.rewardType)));
      // One reward without a counter does not hold back the others.
      continue;
    }
    // Past the bound: granted up to it, and the popup says what was granted.
    const int lBefore = lCurrency->Value();
    lCurrency->AddValue(lReward.value, true);
    // Measured from the counter and not taken from the reward: with room for only 4 more, a reward
    // of 10 is shown as 4.
    const int lGranted = lCurrency->Value() - lBefore;
    lEntries.emplace_back(lCurrency->DisplayData().CurrencyIcon(), lCurrency->Display(lGranted, aSeparators));
  }
  // Only the popup line is made here. The callers, ConsumeItem and GrantInventory, add the hours
  // to the lives timer themselves.
  if (aProduct.data.infiniteLifeHours > 0)
    lEntries.emplace_back(lData->GetLives().InfiniteLivesDisplayData().CurrencyIcon(),
                          lData->GetLives().DisplayInfiniteTime(aProduct.data.infiniteLifeHours, true));
  return lEntries;
}

// Only shows the reward; the counters must already have been changed by the caller.
void IAPController::ShowRewardPopup(const std::vector<RewardPopup>& aEntries, const std::string& aTitle,
                                    std::function<void()> aOnClose, bool aSound) {
  (void)aSound;
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  // Without a menu manager or a template nothing is shown and aOnClose is never called, so nothing
  // essential may depend on it.
  if (!lMenus || !lMenus->TryGetShowableTemplate("RewardPopup", lTemplate) || !lTemplate) return;
  BaseShowable* lPopup = &GameObject::Instantiate(*lTemplate);
  // Each call makes its own copy of the template, so the copy has to remove itself when closed.
  lPopup->SetDestroyOnClose(true);
  // The content is filled in before ShowMenu puts the popup on screen.
  if (RewardPopupController* lController = lPopup->GetComponent<RewardPopupController>())
    lController->OnActivate(aEntries, aTitle, "", false, std::move(aOnClose));
  lMenus->ShowMenu(lPopup, true);
}

// Credits the item locally and runs the buyer's callbacks; the consume on the server is a separate
// step in GrantInventory. An empty aMessage gives the standard title.
void IAPController::ConsumeItem(const std::string& aItemId, const std::string& aMessage) {
  auto lIt = iapDictionary.find(aItemId);
  if (lIt == iapDictionary.end()) {
    Log::Warning("Cannot grant " + aItemId + ": No item defined in the IAP dictionary.");
    return;
  }
  // A copy of the shared pointer keeps the product alive even if a listener changes the dictionary
  // during this call.
  const std::shared_ptr<InAppPurchase> lProduct = lIt->second;
  // False for an item left over from an earlier purchase, which is then granted without running
  // the callbacks meant for the current one.
  const bool lOurs = aItemId == currentItemId;
  // This order matters: the bank listeners run by Invoke replace rewards with what they paid, and
  // the popup below shows that list. Crediting after Invoke would overwrite their entries.
  rewards = Credit(*lProduct, true);
  lProduct->onPurchaseComplete.Invoke();
  const std::string lTitle =
      aMessage.empty() ? Translate(*this, "IAP_SUCCESSFUL_PURCHASE", "Thank you for your purchase!") : aMessage;
  ShowRewardPopup(rewards, lTitle, lOurs ? onRewardPopupClose : nullptr, true);
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lProduct->data.infiniteLifeHours > 0)
    lData->GetLives().SetInfiniteLivesTime(lData->GetLives().InfiniteLivesTime() + lProduct->data.infiniteLifeHours * 3600.f);
  if (lOurs) {
    // The members are cleared before the success callback runs, because that callback may start
    // another purchase. Clearing afterwards would wipe the new purchase's id and callbacks.
    currentItemId.clear();
    onPurchaseFailed = nullptr;
    onRewardPopupClose = nullptr;
    if (auto lOk = std::move(onPurchaseSuccess)) lOk();
  }
}

void IAPController::OnPurchaseFailed(const std::string& aProductId, PurchaseFailureReason aReason) {
  Log::Warning(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", aProductId, ReasonName(aReason)));
  // The store's menus close first, so the message popup at the end is not opened beneath them.
  CloseStoreMenus();
  if (auto lFailed = std::move(onPurchaseFailed)) lFailed();
  if (MenuManager* lMenus = MenuManager::Instance())
    lMenus->TriggerMessagePopup("Error", fmt::format("Purchase Failed. \n \n Error Code: {} ({})", static_cast<int>(aReason),
                                                     ReasonName(aReason)));
}

void IAPController::OnBankPurchase() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  VirtualCurrency* lBank = lData->FindCurrency(Currencies::BANK);
  if (!lBank) return;
  // Kept in a local because the popup entry needs the amount as well as the coin counter.
  const int lValue = lBank->Value();
  // The bank empties only when the coins took the whole amount.
  if (!lData->Coins().AddValue(lValue, false)) {
    Log::Error("The bank's coins do not fit the coin counter; the bank keeps them");
    // ConsumeItem shows this list next, so it is emptied to avoid announcing coins that were not
    // paid.
    rewards.clear();
    return;
  }
  rewards = {RewardPopup(lData->Coins().DisplayData().CurrencyIcon(), lData->Coins().Display(lValue, false))};
  lBank->SetValue(0);
}

// Works in two passes: the first only checks every slot, the second adds. A failure in the first
// leaves all counters untouched.
void IAPController::OnBoosterBankPurchase() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->BoosterBankData()) return;
  BoosterBankData& lBank = *lData->BoosterBankData();
  const std::array<int, BoosterBankData::kSlotCount> lCounts = lBank.Booster();
  // The slots go to the jackhammers, balloons, fireworks and barrels; the bank empties only when every
  // count fits its booster's bound, so nothing the player paid for is lost.
  for (size_t i = 0; i < lCounts.size(); ++i) {
    const VirtualCurrency* lBooster = lData->boosters[i];
    // Written as a subtraction from Max, so the sum cannot overflow. With Max at 99 and 3 to add,
    // a value of 96 passes and 97 does not.
    if (!lBooster || (lCounts[i] > 0 && lBooster->Value() > lBooster->Max() - lCounts[i])) {
      Log::Error("The booster bank's boosters do not fit the booster counters; the booster bank keeps them");
      rewards.clear();
      return;
    }
  }
  rewards.clear();
  for (size_t i = 0; i < lCounts.size(); ++i) {
    // Empty slots are skipped, so the popup lists only the boosters that were received.
    if (lCounts[i] < 1) continue;
    VirtualCurrency& lBooster = *lData->boosters[i];
    lBooster.AddValue(lCounts[i], false);
    rewards.emplace_back(lBooster.DisplayData().CurrencyIcon(), lBooster.Display(lCounts[i], false));
  }
  // Emptied last, after every slot has been paid out.
  lBank.ClearBoosters();
}

void IAPController::DebugHideMenu() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
}

// --- Special offers ---

void IAPController::CheckForOffers() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return;
  // The level must match exactly: an offer set to level 4 is added when this runs at level 4, not
  // at level 5. The lookup cannot fail, since offerOrder holds only ids that are in the
  // dictionary.
  for (const std::string& lId : offerOrder)
    if (offerDictionary.at(lId).minLevelRequirement == lData->currentLevelNumber) AddOffer(lId);
  lData->SpecialOfferData()->OnDataChanged().Invoke();
}

void IAPController::AddOffer(const std::string& aOfferId) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return;
  auto& lDict = lData->SpecialOfferData()->entriesDict;
  // An existing entry is kept, because replacing it would reset its count of failed levels and its
  // start date.
  if (lDict.Contains(aOfferId)) {
    Log::Info("Unable to add Offer: " + aOfferId + " because it is already unlocked.");
    return;
  }
  Log::Info(fmt::format("Level {} unlocked. Tracking conditions for '{}' special offer.", lData->currentLevelNumber + 1, aOfferId));
  // The new entry is only tracked at this point; IncrementLevelFail activates it.
  lDict.Set(aOfferId, std::make_shared<SpecialOfferDataEntry>(aOfferId));
}

// Counts one failed level for every tracked offer that is known and not yet active. With a
// requirement of 2, the first failure makes the count 1 and the second makes it 2 and activates
// the offer.
void IAPController::IncrementLevelFail() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return;
  for (auto& [lId, lEntry] : lData->SpecialOfferData()->entriesDict) {
    auto lOffer = offerDictionary.find(lId);
    if (lOffer == offerDictionary.end() || !lEntry || lEntry->offerActivated) continue;
    // Stops at the largest int, since going past it would be undefined.
    if (lEntry->failedLevels < std::numeric_limits<int>::max()) ++lEntry->failedLevels;
    Log::Info(fmt::format("Incrementing failed level count for special offer '{}' to {}. Target value is {}", lId,
                          lEntry->failedLevels, lOffer->second.failAmountRequirement));
    if (lEntry->failedLevels >= lOffer->second.failAmountRequirement) {
      Log::Info("Conditions met to activate special offer '" + lId + "'");
      lEntry->offerActivated = true;
      // Server time, so changing the device clock does not move the offer's end. ExpireOffers
      // parses this text back.
      lEntry->startDate = PlayFabManager::ServerTime().ToString();
    }
  }
  lData->SpecialOfferData()->OnDataChanged().Invoke();
}

// Runs every frame from Update. Only activated offers can expire; a tracked one waits for its
// failures without a time limit.
void IAPController::ExpireOffers() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return;
  SpecialOfferData& lOffers = *lData->SpecialOfferData();
  std::vector<std::string> lGone;
  const DateTime lNow = PlayFabManager::ServerTime();
  for (auto& [lId, lEntry] : lOffers.entriesDict) {
    if (!lEntry || !lEntry->offerActivated) continue;
    const std::optional<DateTime> lStart = DateTime::TryParse(lEntry->startDate);
    if (!lStart) {
      // Without a readable start no end can be worked out, so the entry is removed instead of
      // staying active for good.
      lGone.push_back(lId);
      continue;
    }
    auto lOffer = offerDictionary.find(lId);
    // An entry whose offer is not registered has no known duration and is kept.
    if (lOffer == offerDictionary.end()) continue;
    // A tick is a ten-millionth of a second, so one day is 864000000000 ticks. The product is
    // computed in double because it does not fit an int.
    const int64_t lTicks = static_cast<int64_t>(static_cast<double>(lOffer->second.daysActive) * 86400.0 * 1e7);
    // The end itself counts as expired.
    if (lNow.Ticks() >= lStart->Ticks() + lTicks) lGone.push_back(lId);
  }
  // Listeners are told only when something was removed; otherwise they would be called every
  // frame.
  if (lGone.empty()) return;
  // Removed after the loop, because Remove changes the container being walked.
  for (const std::string& lId : lGone) lOffers.Remove(lId);
  lOffers.OnDataChanged().Invoke();
}
