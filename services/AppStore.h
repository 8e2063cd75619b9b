#pragma once
// The app store's stand-in: it sells the backend catalogue's products at their localized prices and
// answers a purchase with a signed receipt, as the store's purchasing package does.
//
// The store's side lives in a folder of its own (never the game's data folder, never the repository):
// - "store-key.pem": the RSA private key that signs receipts, made at the store's first start with
//   mode 0600 (owner read/write only); it never leaves this folder and is never logged;
// - "store-key.pub": its public key, Base64 of the X.509 DER form; the backend takes it as its
//   "storePublicKey" setting (in process: BackendClientOptions::storePublicKey; a server:
//   `joyridge-backend set-store-key @FOLDER/store-key.pub`);
// - "purchases.json": purchases the store charged and the game has not confirmed yet. The store
//   delivers them again after every initialisation, so a purchase charged before a crash or a quit is
//   processed at the next start.
//
// A receipt has three layers: {"Store", "TransactionID", "Payload"} whose "Payload" is the text of
// {"json", "signature"}, whose "json" is the text of the purchase record {"orderId", "packageName",
// "productId", "purchaseTime", "purchaseState", "purchaseToken"}; "signature" is RSA PKCS #1 v1.5 over
// SHA-256 of that "json" text, in Base64.
//
// Every answer reaches the listener on a later frame, never inside the call.
//
// Development option (and tests): ScriptNext scripts the next purchase's outcome: the player cancels,
// the payment fails, the payment is deferred (pending until ApproveDeferred), or the purchase is charged
// and then interrupted (kept for the next start, never delivered in this run).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The store package's reasons, with their numbers.
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7
};
const char* ReasonName(InitializationFailureReason aReason);
const char* ReasonName(PurchaseFailureReason aReason);

// One product as the game asks for it (from the backend catalogue).
struct StoreProductDefinition {
  std::string id;
  std::string isoCurrencyCode = "USD";
  int64_t priceHundredths = 0;
  std::string title;
};

// One product as the store knows it.
struct StoreProduct {
  std::string id;
  std::string isoCurrencyCode;
  double localizedPrice = 0;          // 2.99
  std::string localizedPriceString;   // "$2.99"
  std::string localizedTitle;
};

// One purchase handed to the game: the product, the store's transaction id and the receipt text.
struct StorePurchaseDelivery {
  std::string productId;
  std::string transactionId;
  std::string receipt;  // the three layers; a secret of the player's: never logged
};

enum class PurchaseProcessingResult { Complete, Pending };

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(InitializationFailureReason)> onInitializeFailed;
  std::function<PurchaseProcessingResult(const StorePurchaseDelivery&)> processPurchase;
  std::function<void(const std::string& aProductId, PurchaseFailureReason)> onPurchaseFailed;
};

class AppStore {
 public:
  enum class Outcome { Buy, Cancel, Fail, Defer, Interrupt };

  // Opens the store's side in aFolder (made when missing): reads its key, or makes it at the first
  // start. Throws std::runtime_error with one line when the folder or the key cannot be used.
  explicit AppStore(std::filesystem::path aFolder, std::string aPackageName = "com.joyridge.game");
  ~AppStore();
  AppStore(const AppStore&) = delete;
  AppStore& operator=(const AppStore&) = delete;

  // The process's store (the program opens it before the engine starts; tests install their own).
  // Null when none is open: the game then has no store.
  static AppStore* Current();
  static void Install(std::shared_ptr<AppStore> aStore);
  // The default folder: $XDG_STATE_HOME/joyridge-store, else ~/.local/state/joyridge-store.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const;
  // The public key, Base64 X.509 DER.
  const std::string& PublicKey() const;

  // Initialises purchasing for the products; the listener hears on a later frame (initialised, or
  // failed with NoProductsAvailable for an empty list), then gets every purchase still unconfirmed.
  void Initialize(std::vector<StoreProductDefinition> aProducts, StoreListener aListener);
  bool IsInitialized() const;
  // Forgets the listener (its owner is going).
  void ClearListener();
  // The product of an id; none when not sold.
  std::optional<StoreProduct> Product(const std::string& aId) const;
  std::vector<StoreProduct> Products() const;

  // Starts a purchase; the listener hears on a later frame.
  void InitiatePurchase(const std::string& aProductId);
  // The game is done with a purchase it answered pending: the store forgets it.
  void ConfirmPendingPurchase(const std::string& aTransactionId);
  // Transactions charged and not confirmed.
  std::vector<std::string> UnconfirmedTransactions() const;

  // Development option and tests: the outcome of the next purchase; the deferred payments go through.
  void ScriptNext(Outcome aOutcome);
  void ApproveDeferred();

  // A receipt for a product made and signed as the store would, without a purchase (tests).
  std::string MakeReceipt(const std::string& aProductId, std::string* aTransactionId = nullptr);

  struct Impl;

 private:
  std::unique_ptr<Impl> mImpl;
};
