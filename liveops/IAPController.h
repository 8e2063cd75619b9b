#pragma once
// The manager of real-money purchases: the product registry, the store set-up from the backend
// catalogue, a purchase from the button to the reward popup, the backend's receipt validation, and the
// grant of what the backend put into the player's inventory (after a purchase and at park start).
//
// Choices, so that a player who paid always gets the goods once:
// - A purchase the store delivers is answered pending and stays with the store until the validation
//   settles: accepted (granted) or refused for good (bad signature, a replayed receipt, another product
//   or price) completes it; no answer within kValidationTimeoutSeconds, 1123 or no login leaves it
//   pending, "Loading" closes with one line, and the store delivers it again at the next start.
// - Each inventory instance is granted once: the grant and a save with the instance id recorded in the
//   player data come first, the consume after. An instance already recorded is consumed without a new
//   grant; the record goes once the consume is answered. So neither a quit nor a replay loses or doubles it.
// - The receipt, its signature and the purchase token are never written to the log.
// - A reward past a currency's bound is granted up to the bound; the popup lists what was granted.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/screens/RewardPopup.h"
#include "framework/Singleton.h"
#include "liveops/PurchaseRecords.h"
#include "services/AppStore.h"

struct HotfixGameData;

class IAPController : public Brassfern::Utilities::Singleton<IAPController> {
  JR_COMPONENT(IAPController)
 public:
  static constexpr float kValidationTimeoutSeconds = 15.f;  // unscaled seconds
  static constexpr const char* kContentPath = "Store/IAPController";
  // The stored setting of the store licence public key reported with each purchase to the attribution
  // SDK; unset, the store's own public key.
  static constexpr const char* kStoreLicenceKeySetting = "StoreLicencePublicKey";

  IAPController() = default;

  // Content.
  std::vector<PurchaseId> purchaseIds;
  std::vector<SpecialOffer> specialOffers;
  std::vector<InAppPurchaseData> inAppPurchases;
  // The store's art while a discount event runs (its sprites, the discount texts' colour and the
  // banner's title); empty texts keep the store's own.
  struct StoreArt {
    std::string storeMenuSkin, discountSkin, buySectionSkin, storeHangSkin, storeTopSkin;
    std::vector<float> discountFontColor{1, 1, 1, 1};
    std::string discountTitle;
  } storeArt;
  // Which products' completion events carry the bank and booster-bank hooks (by one of their ids).
  std::string bankProductId;
  std::string boosterBankProductId = "boosterbank";

  // Reads the content file (kContentPath) into the lists above; false with one line when it is broken.
  bool LoadContent();
  // What the content file holds, from its text; nullopt with aError "<place>: <what>" when it breaks
  // the form.
  struct Content {
    std::vector<PurchaseId> purchaseIds;
    std::vector<InAppPurchaseData> inAppPurchases;
    std::vector<SpecialOffer> specialOffers;
    std::string bankProductId;
    std::string boosterBankProductId = "boosterbank";
  };
  static std::optional<Content> ReadContent(std::string_view aText, std::string& aError);

  const std::map<std::string, PurchaseId>& PurchaseIdDictionary() const { return purchaseIdDictionary; }
  const std::map<std::string, std::shared_ptr<InAppPurchase>>& IAPDictionary() const { return iapDictionary; }
  const std::map<std::string, SpecialOffer>& OfferDictionary() const { return offerDictionary; }
  // Offer ids in registration order.
  const std::vector<std::string>& OfferOrder() const { return offerOrder; }

  // Starts a purchase; false (and the error "IAP Service is not initialized!" in the log) when commerce
  // is not initialised.
  bool BuyProductId(const std::string& aProductId, std::function<void()> aOnPurchaseSuccess = {},
                    std::function<void()> aOnPurchaseFailed = {}, std::function<void()> aOnRewardPopupClose = {});
  bool CommerceIsInitialized() const;
  // Sets up the store from the catalogue items (the backend's GetCatalogItems entries).
  void InitializePurchasing(const std::vector<nlohmann::json>& aCatalog);
  // The store's localized price text of an id, when the store is initialised and knows it.
  std::optional<std::string> LocalizedPrice(const std::string& aId) const;

  // Store callbacks.
  void OnInitialized();
  void OnInitializeFailed(InitializationFailureReason aReason);
  PurchaseProcessingResult ProcessPurchase(const StorePurchaseDelivery& aPurchase);
  void OnPurchaseFailed(const std::string& aProductId, PurchaseFailureReason aReason);

  // Backend answers.
  void ReceiptValidationSuccess(const std::string& aTransactionId);
  void ReceiptValidationError(const std::string& aTransactionId, const std::string& aProductId, int aCode,
                              const std::string& aCodeName);
  void UserInventorySuccess(const nlohmann::json& aResult);

  // The park start's grant of the inventory (no menus closed; its own popup titles). Asked before the
  // login has been answered, the request waits for the catalogue that follows the login.
  void RequestParkInventory();
  void ParkInventorySuccess(const nlohmann::json& aResult);

  // Grants the product of an id with the reward popup (titled aMessage, else the purchase title).
  void ConsumeItem(const std::string& aItemId, const std::string& aMessage);

  void OnBankPurchase();
  void OnBoosterBankPurchase();

  void AddOrModifyPurchaseId(const PurchaseId& aId);
  void AddPurchaseId(const PurchaseId& aId);
  void ApplyNewInAppPurchaseData(const std::vector<PurchaseId>* aIds, const std::vector<InAppPurchaseData>* aData,
                                 const std::vector<SpecialOffer>* aOffers);
  void ApplyHotfix(const HotfixGameData& aData);

  // Special offers. CheckForOffers: after a won level (the level number raised), tracking starts for
  // every offer whose minLevelRequirement is the level number. IncrementLevelFail: a given-up level
  // counts for every tracked offer and activates those that reach failAmountRequirement. Every frame
  // the activated entries past their daysActive are removed.
  void CheckForOffers();
  void AddOffer(const std::string& aOfferId);
  void IncrementLevelFail();
  void ExpireOffers();

  // The purchases answered pending and not settled yet (transaction ids).
  const std::set<std::string>& Unsettled() const { return unsettled; }

  void DebugHideMenu();

  // Shows a new "RewardPopup" with the entries and the title (nothing when the scene has none).
  static void ShowRewardPopup(const std::vector<RewardPopup>& aEntries, const std::string& aTitle,
                              std::function<void()> aOnClose, bool aSound);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class GrantRoad { Purchase, ParkStart };
  void BuildRegistries();
  void CloseStoreMenus();
  void GrantInventory(const nlohmann::json& aResult, GrantRoad aRoad);
  // Credits a product's rewards; returns the popup entries of what was granted.
  std::vector<RewardPopup> Credit(const InAppPurchase& aProduct, bool aSeparators);
  void SettleWithStore(const std::string& aTransactionId);
  void KeepPending(const std::string& aLine);

  std::map<std::string, PurchaseId> purchaseIdDictionary;
  std::map<std::string, std::shared_ptr<InAppPurchase>> iapDictionary;
  std::map<std::string, SpecialOffer> offerDictionary;
  std::vector<std::string> offerOrder;

  bool catalogArrived = false;
  bool parkInventoryWaiting = false;
  bool storeInitialized = false;
  std::string currentItemId;
  std::function<void()> onPurchaseSuccess, onPurchaseFailed, onRewardPopupClose;
  std::vector<RewardPopup> rewards;

  // Validations asked for and not answered: transaction id to unscaled seconds waited.
  std::map<std::string, float> waiting;
  std::set<std::string> unsettled;
  std::set<std::string> consuming;  // instances whose consume is on its way
};
