/*
 * Plays the store's side of purchasing: it keeps a key pair and a list of unconfirmed purchases in
 * one folder, signs receipts and reports to one listener. Opening a store checks the keys and
 * loads the list; Initialize then sets the products and offers what is still open.
 * InitiatePurchase records and saves a purchase before Deliver posts it, and it stays on the list
 * until Confirm removes it. Listener calls are posted through RunNextFrame with just a weak
 * pointer to the listener, so replacing or clearing it silences answers already posted.
 */
#include "services/AppStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/Crypto.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "services/detail/NextFrame.h"

namespace {
using nlohmann::json;
// Receipt subtracts this from the current ticks and divides by 10000 for milliseconds, so a tick
// is 100 ns: 25,000 ticks past the epoch give 2.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

std::shared_ptr<AppStore>& Installed() {
  static std::shared_ptr<AppStore> sStore;
  return sStore;
}

std::string PriceText(int64_t aHundredths) { return fmt::format("{}.{:02}", aHundredths / 100, aHundredths % 100); }

// Writes a new file with mode 0600; false when it exists or cannot be written.
bool WritePrivate(const std::filesystem::path& aPath, const std::string& aText) {
  // O_EXCL refuses an existing path and O_NOFOLLOW a symbolic link, so a key already there is not
  // overwritten. Passing 0600 at creation leaves no moment in which others could read the file.
  const int lFd = ::open(aPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lFd < 0) return false;
  size_t lDone = 0;
  while (lDone < aText.size()) {
    const ssize_t lN = ::write(lFd, aText.data() + lDone, aText.size() - lDone);
    if (lN <= 0) break;
    lDone += static_cast<size_t>(lN);
  }
  const bool lOk = lDone == aText.size() && ::fsync(lFd) == 0;
  ::close(lFd);
  return lOk;
}
}  // namespace

const char* ReasonName(InitializationFailureReason aReason) {
  switch (aReason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ReasonName(PurchaseFailureReason aReason) {
  switch (aReason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

struct AppStore::Impl {
  std::filesystem::path folder;
  std::string packageName;
  std::string privatePem;  // never logged
  std::string publicKey;
  bool initialized = false;
  std::map<std::string, StoreProduct> products;
  std::vector<std::string> productOrder;
  // A shared token that answers posted for a later frame check, so none reaches a listener that went.
  std::shared_ptr<StoreListener> listener;
  struct Unconfirmed {
    std::string transactionId, productId, receipt;
    bool deferred = false;  // payment not through yet: not delivered
  };
  std::vector<Unconfirmed> unconfirmed;
  std::vector<Outcome> scripted;

  std::filesystem::path PurchasesFile() const { return folder / "purchases.json"; }
  // Rewrites the whole list each time. A failed write is only logged: memory keeps the change, and
  // the next Save writes it again.
  void Save() {
    json lList = json::array();
    for (const Unconfirmed& lU : unconfirmed)
      lList.push_back({{"transactionId", lU.transactionId}, {"productId", lU.productId}, {"receipt", lU.receipt},
                       {"deferred", lU.deferred}});
    std::string lError;
    if (!Files::WriteAtomic(PurchasesFile(), lList.dump(), &lError))
      Log::ErrorF("Store: cannot write {}: {}", PurchasesFile().string(), lError);
  }
  // Replaces the list only if every entry reads; one bad entry rejects the whole file. With no
  // text to read, the list stays empty.
  void Load() {
    const auto lText = Files::ReadText(PurchasesFile());
    if (!lText) return;
    const json lList = json::parse(*lText, nullptr, false);
    bool lOk = lList.is_array();
    std::vector<Unconfirmed> lRead;
    if (lOk) {
      for (const json& lE : lList) {
        // value() throws on anything but an object, so is_object must come first; a missing key
        // yields null, which fails is_string.
        if (!lE.is_object() || !lE.value("transactionId", json()).is_string() || !lE.value("productId", json()).is_string() ||
            !lE.value("receipt", json()).is_string()) {
          lOk = false;
          break;
        }
        lRead.push_back({lE["transactionId"].get<std::string>(), lE["productId"].get<std::string>(),
                         lE["receipt"].get<std::string>(), lE.value("deferred", false)});
      }
    }
    if (!lOk) {
      // Keep the broken file for the operator; the store starts without it.
      std::error_code lEc;
      std::filesystem::rename(PurchasesFile(), folder / "purchases.json.broken", lEc);
      Log::ErrorF("Store: {} is not the store's purchase list; moved aside to purchases.json.broken",
                  PurchasesFile().string());
      return;
    }
    unconfirmed = std::move(lRead);
  }

  // Builds the signed receipt from the inside out and returns its text; the new order number also
  // goes out as the transaction id. Nothing is recorded here: the caller decides whether it counts
  // as a purchase.
  std::string Receipt(const std::string& aProductId, std::string& aTransactionId) {
    const std::string lOrder = "GPA." + backend::crypto::RandomHex(10);
    const int64_t lMillis = (DateTime::UtcNow().Ticks() - kUnixEpochTicks) / 10000;
    json lRecord = json::object();
    lRecord["orderId"] = lOrder;
    lRecord["packageName"] = packageName;
    lRecord["productId"] = aProductId;
    lRecord["purchaseTime"] = lMillis;
    lRecord["purchaseState"] = 0;
    lRecord["purchaseToken"] = backend::crypto::RandomHex(24);
    // The signature covers these exact bytes, so the same string is signed and embedded;
    // verification has to use the text as it stands, not a record parsed and written anew.
    const std::string lJson = lRecord.dump();
    json lPayload = json::object();
    lPayload["json"] = lJson;
    lPayload["signature"] = backend::crypto::Sign(privatePem, lJson);
    json lReceipt = json::object();
    lReceipt["Store"] = "GooglePlay";
    lReceipt["TransactionID"] = lOrder;
    lReceipt["Payload"] = lPayload.dump();
    aTransactionId = lOrder;
    return lReceipt.dump();
  }

  // Posts one purchase to the current listener. The details are copied into the closure, because
  // the list entry may be gone or moved when it runs. The raw this is used only after the weak
  // pointer locks; Impl owns the listener, so the lock fails once Impl is gone.
  void Deliver(const Unconfirmed& aPurchase) {
    services_detail::RunNextFrame([lWeak = std::weak_ptr<StoreListener>(listener),
                                   lDelivery = StorePurchaseDelivery{aPurchase.productId, aPurchase.transactionId,
                                                                     aPurchase.receipt},
                                   this] {
      auto lListener = lWeak.lock();
      if (!lListener || !lListener->processPurchase) return;
      // Still unconfirmed? A purchase confirmed meanwhile is not delivered again.
      bool lOpen = false;
      for (const Unconfirmed& lU : unconfirmed) lOpen = lOpen || (lU.transactionId == lDelivery.transactionId && !lU.deferred);
      if (!lOpen) return;
      // Complete settles the purchase at once; with Pending it stays on the list, and each later
      // Initialize offers it again until ConfirmPendingPurchase names it.
      if (lListener->processPurchase(lDelivery) == PurchaseProcessingResult::Complete) Confirm(lDelivery.transactionId);
    });
  }
  // An unknown or already confirmed id removes nothing, and the unchanged size then spares a
  // write.
  void Confirm(const std::string& aTransactionId) {
    const auto lBefore = unconfirmed.size();
    std::erase_if(unconfirmed, [&](const Unconfirmed& aU) { return aU.transactionId == aTransactionId; });
    if (unconfirmed.size() != lBefore) Save();
  }
};

// The order matters: folder, key pair if absent, key checks, and the purchase list last, so a
// store that throws over its keys has not touched purchases.json.
AppStore::AppStore(std::filesystem::path aFolder, std::string aPackageName) : mImpl(std::make_unique<Impl>()) {
  mImpl->folder = std::move(aFolder);
  mImpl->packageName = std::move(aPackageName);
  std::error_code lEc;
  std::filesystem::create_directories(mImpl->folder, lEc);
  if (lEc) throw std::runtime_error(fmt::format("the store's folder {} cannot be made: {}", mImpl->folder.string(), lEc.message()));
  std::filesystem::permissions(mImpl->folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, lEc);
  const auto lPrivate = mImpl->folder / "store-key.pem";
  if (!std::filesystem::exists(lPrivate)) {
    const backend::crypto::KeyPair lPair = backend::crypto::MakeKeyPair();
    if (!WritePrivate(lPrivate, lPair.privatePem))
      throw std::runtime_error(fmt::format("the store's key {} cannot be written", lPrivate.string()));
    std::string lError;
    if (!Files::WriteAtomic(mImpl->folder / "store-key.pub", lPair.publicBase64 + "\n", &lError))
      throw std::runtime_error(fmt::format("the store's public key cannot be written: {}", lError));
  }
  struct stat lStat {};
  // lstat looks at the path itself, so a symbolic link fails S_ISREG. The mask 077 picks the group
  // and other bits: 0600 gives 0 and passes, 0640 gives 040 and is refused.
  if (::lstat(lPrivate.c_str(), &lStat) != 0 || !S_ISREG(lStat.st_mode) || (lStat.st_mode & 077) != 0)
    throw std::runtime_error(fmt::format("the store's key {} is not a private file of mode 0600", lPrivate.string()));
  mImpl->privatePem = Files::ReadText(lPrivate).value_or("");
  std::string lPublic = Files::ReadText(mImpl->folder / "store-key.pub").value_or("");
  while (!lPublic.empty() && (lPublic.back() == '\n' || lPublic.back() == '\r')) lPublic.pop_back();
  mImpl->publicKey = lPublic;
  // A trial signature shows that the private key signs and that the public file belongs to it; a
  // damaged or swapped half stops the start here and not at the first purchase.
  if (backend::crypto::Sign(mImpl->privatePem, "check").empty() || !backend::crypto::IsRsaPublicKey(mImpl->publicKey) ||
      !backend::crypto::VerifySignature(mImpl->publicKey, "check", backend::crypto::Sign(mImpl->privatePem, "check")))
    throw std::runtime_error(fmt::format("the store's keys in {} do not read or do not match", mImpl->folder.string()));
  mImpl->Load();
}

AppStore::~AppStore() = default;

AppStore* AppStore::Current() { return Installed().get(); }
void AppStore::Install(std::shared_ptr<AppStore> aStore) { Installed() = std::move(aStore); }

std::filesystem::path AppStore::DefaultFolder() {
  if (const char* lState = std::getenv("XDG_STATE_HOME"); lState && *lState)
    return std::filesystem::path(lState) / "joyridge-store";
  const char* lHome = std::getenv("HOME");
  return std::filesystem::path(lHome && *lHome ? lHome : ".") / ".local" / "state" / "joyridge-store";
}

const std::filesystem::path& AppStore::Folder() const { return mImpl->folder; }
const std::string& AppStore::PublicKey() const { return mImpl->publicKey; }

void AppStore::Initialize(std::vector<StoreProductDefinition> aProducts, StoreListener aListener) {
  mImpl->listener = std::make_shared<StoreListener>(std::move(aListener));
  mImpl->products.clear();
  mImpl->productOrder.clear();
  for (const StoreProductDefinition& lDef : aProducts) {
    // A definition without an id or with a negative price is left out; a price of 0 is accepted.
    if (lDef.id.empty() || lDef.priceHundredths < 0) continue;
    StoreProduct lP;
    lP.id = lDef.id;
    lP.isoCurrencyCode = lDef.isoCurrencyCode;
    lP.localizedPrice = static_cast<double>(lDef.priceHundredths) / 100.0;
    // USD 299 reads "$2.99"; another currency puts its code in front, so EUR 1050 reads "EUR
    // 10.50". The text is built from the integer and not from the double, so no rounding shows.
    lP.localizedPriceString = (lDef.isoCurrencyCode == "USD" ? "$" : lDef.isoCurrencyCode + " ") + PriceText(lDef.priceHundredths);
    lP.localizedTitle = lDef.title;
    // For a repeated id the later definition wins, while the product keeps its first place in the
    // order.
    if (!mImpl->products.count(lP.id)) mImpl->productOrder.push_back(lP.id);
    mImpl->products[lP.id] = lP;
  }
  const bool lAny = !mImpl->products.empty();
  services_detail::RunNextFrame([lWeak = std::weak_ptr<StoreListener>(mImpl->listener), lAny, this] {
    auto lListener = lWeak.lock();
    if (!lListener) return;
    if (!lAny) {
      if (lListener->onInitializeFailed) lListener->onInitializeFailed(InitializationFailureReason::NoProductsAvailable);
      return;
    }
    mImpl->initialized = true;
    if (lListener->onInitialized) lListener->onInitialized();
    // These come after onInitialized, so the game has heard that the store is ready before
    // processPurchase runs. Deferred payments wait for ApproveDeferred.
    for (const Impl::Unconfirmed& lU : mImpl->unconfirmed)
      if (!lU.deferred) mImpl->Deliver(lU);
  });
}

bool AppStore::IsInitialized() const { return mImpl->initialized; }
void AppStore::ClearListener() {
  // Posted answers hold weak pointers, so dropping this owner is enough to silence them;
  // unconfirmed purchases stay for the next Initialize.
  mImpl->listener.reset();
  mImpl->initialized = false;
}

std::optional<StoreProduct> AppStore::Product(const std::string& aId) const {
  auto lIt = mImpl->products.find(aId);
  if (lIt == mImpl->products.end()) return std::nullopt;
  return lIt->second;
}

std::vector<StoreProduct> AppStore::Products() const {
  std::vector<StoreProduct> lOut;
  for (const std::string& lId : mImpl->productOrder) lOut.push_back(mImpl->products.at(lId));
  return lOut;
}

void AppStore::InitiatePurchase(const std::string& aProductId) {
  Outcome lOutcome = Outcome::Buy;
  // The scripted outcome is taken before the checks, so a purchase refused below, say for an
  // unknown product, uses it up as well.
  if (!mImpl->scripted.empty()) {
    lOutcome = mImpl->scripted.front();
    mImpl->scripted.erase(mImpl->scripted.begin());
  }
  auto lFail = [this, aProductId](PurchaseFailureReason aReason) {
    services_detail::RunNextFrame([lWeak = std::weak_ptr<StoreListener>(mImpl->listener), aProductId, aReason] {
      auto lListener = lWeak.lock();
      if (lListener && lListener->onPurchaseFailed) lListener->onPurchaseFailed(aProductId, aReason);
    });
  };
  if (!mImpl->initialized) return lFail(PurchaseFailureReason::PurchasingUnavailable);
  if (!mImpl->products.count(aProductId)) return lFail(PurchaseFailureReason::ProductUnavailable);
  // One open purchase per product: a deferred or interrupted one also blocks a second until it is
  // confirmed.
  for (const Impl::Unconfirmed& lU : mImpl->unconfirmed)
    if (lU.productId == aProductId) return lFail(PurchaseFailureReason::ExistingPurchasePending);
  if (lOutcome == Outcome::Cancel) return lFail(PurchaseFailureReason::UserCancelled);
  if (lOutcome == Outcome::Fail) return lFail(PurchaseFailureReason::PaymentDeclined);
  Impl::Unconfirmed lPurchase;
  lPurchase.productId = aProductId;
  lPurchase.receipt = mImpl->Receipt(aProductId, lPurchase.transactionId);
  lPurchase.deferred = lOutcome == Outcome::Defer;
  // Charged (or deferred): on the store's disk before anyone hears of it.
  mImpl->unconfirmed.push_back(lPurchase);
  mImpl->Save();
  // Interrupt ends here with the purchase saved but not posted, and is offered by the next
  // Initialize; Defer waits for ApproveDeferred.
  if (lOutcome == Outcome::Buy) mImpl->Deliver(lPurchase);
}

void AppStore::ConfirmPendingPurchase(const std::string& aTransactionId) { mImpl->Confirm(aTransactionId); }

std::vector<std::string> AppStore::UnconfirmedTransactions() const {
  std::vector<std::string> lOut;
  for (const Impl::Unconfirmed& lU : mImpl->unconfirmed) lOut.push_back(lU.transactionId);
  return lOut;
}

void AppStore::ScriptNext(Outcome aOutcome) { mImpl->scripted.push_back(aOutcome); }

void AppStore::ApproveDeferred() {
  bool lAny = false;
  for (Impl::Unconfirmed& lU : mImpl->unconfirmed) {
    if (!lU.deferred) continue;
    // The flag must fall before Deliver, whose posted check skips deferred entries. Before
    // initialisation nothing is posted, and Initialize picks the purchase up.
    lU.deferred = false;
    lAny = true;
    if (mImpl->initialized) mImpl->Deliver(lU);
  }
  if (lAny) mImpl->Save();
}

// The receipt is signed like that of a purchase but joins no list, so it is neither delivered nor
// open to confirmation.
std::string AppStore::MakeReceipt(const std::string& aProductId, std::string* aTransactionId) {
  std::string lId;
  std::string lReceipt = mImpl->Receipt(aProductId, lId);
  if (aTransactionId) *aTransactionId = lId;
  return lReceipt;
}
