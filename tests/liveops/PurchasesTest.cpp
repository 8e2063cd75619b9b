// Purchases from the store's button to the coins: the receipt the store signs, the backend's
// validation, the grant of the inventory once, and the roads where the validation does not settle.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "app/playerdata/PurchaseGrants.h"
#include "backend/Crypto.h"
#include "engine/Files.h"

namespace {

using nlohmann::json;

// Each layer of the receipt is JSON held as text inside the layer around it, so every step down
// needs its own parse: the outer object, then its Payload, then the json member. The signature
// covers that innermost text byte for byte, which is why lRecord is verified as a string before it
// is parsed.
TEST_F(StoreFixture, TheStoreKeepsItsKeyPrivateAndSignsItsReceiptsInThreeLayers) {
  struct stat lStat {};
  ASSERT_EQ(::stat((mStoreDir / "store-key.pem").c_str(), &lStat), 0);
  // st_mode also carries the file type, so the mask keeps the permission bits alone; 0600 is read
  // and write for the owner and nothing for group or others.
  EXPECT_EQ(lStat.st_mode & 0777, 0600u);
  EXPECT_TRUE(backend::crypto::IsRsaPublicKey(Store().PublicKey()));
  std::string lTransaction;
  const json lOuter = json::parse(Store().MakeReceipt("coins_small", &lTransaction));
  EXPECT_EQ(lOuter["Store"], "GooglePlay");
  EXPECT_EQ(lOuter["TransactionID"], lTransaction);
  const json lPayload = json::parse(lOuter["Payload"].get<std::string>());
  const std::string lRecord = lPayload["json"];
  EXPECT_TRUE(backend::crypto::VerifySignature(Store().PublicKey(), lRecord, lPayload["signature"].get<std::string>()));
  const json lInner = json::parse(lRecord);
  EXPECT_EQ(lInner["productId"], "coins_small");
  EXPECT_EQ(lInner["orderId"], lTransaction);
  for (const char* lKey : {"packageName", "purchaseTime", "purchaseState", "purchaseToken"}) EXPECT_TRUE(lInner.contains(lKey)) << lKey;

  // A key another user may read is refused with one line, and a missing one is made anew.
  const std::string lOldKey = Store().PublicKey();
  AppStore::Install(nullptr);
  ::chmod((mStoreDir / "store-key.pem").c_str(), 0644);
  // Mode 0644 adds reading for group and others to the 0600 checked above. The constructor itself
  // has to throw, not a later use of the key.
  EXPECT_THROW(AppStore{mStoreDir}, std::runtime_error);
  const auto lFresh = World().DataDir().parent_path() / (World().DataDir().filename().string() + "-fresh");
  {
    // The inner block destroys lNew before remove_all deletes the directory it was built on.
    AppStore lNew(lFresh);
    ASSERT_EQ(::stat((lFresh / "store-key.pem").c_str(), &lStat), 0);
    EXPECT_EQ(lStat.st_mode & 0777, 0600u);
    EXPECT_NE(lNew.PublicKey(), lOldKey);
  }
  std::filesystem::remove_all(lFresh);
}

TEST_F(StoreFixture, BuyingACoinPackGrantsItOnceAndEmptiesTheInventory) {
  ASSERT_TRUE(LogInAndOpenTheStore());
  EXPECT_EQ(Controller().LocalizedPrice("coins_small"), "$0.99");
  const int lCoins = Data().Coins().Value();
  int lSuccess = 0;
  ASSERT_TRUE(Controller().BuyProductId("coins_small", [&] { ++lSuccess; }));
  // The success callback alone does not end the wait: the recorded grants must be empty as well,
  // or the inventory could be checked while the purchase is still being settled.
  ASSERT_TRUE(StepUntil(30, [&] { return lSuccess == 1 && PurchaseGrants::Recorded().empty(); }));
  Step(5);
  EXPECT_EQ(Data().Coins().Value(), lCoins + 1000);
  EXPECT_EQ(InventoryCount(), 0);
  EXPECT_EQ(ReceiptCount(), 1);
  EXPECT_TRUE(Store().UnconfirmedTransactions().empty());
  ASSERT_EQ(Sent("ValidateGooglePlayPurchase").size(), 1u);
  // The validation carries the price as a whole number of cents, so the $0.99 label becomes 99,
  // while the attribution report below has it as the text 0.99.
  EXPECT_EQ(Sent("ValidateGooglePlayPurchase")[0]["purchasePrice"], 99);
  // No secret of the receipt reaches the log.
  const json lSentReceipt = Sent("ValidateGooglePlayPurchase")[0];
  // The attribution SDK heard of it with the same record and signature.
  ASSERT_EQ(InstallAttribution::Current().PurchaseReports().size(), 1u);
  const InstallAttribution::PurchaseReport& lReport = InstallAttribution::Current().PurchaseReports()[0];
  EXPECT_EQ(lReport.purchaseData, lSentReceipt["receiptJson"]);
  EXPECT_EQ(lReport.signature, lSentReceipt["signature"]);
  EXPECT_EQ(lReport.price, "0.99");
  EXPECT_EQ(lReport.currency, "USD");
  EXPECT_EQ(lReport.publicKey, Store().PublicKey());
  // The token sits inside the signed record, which is itself text, so the record is parsed once
  // more to get the exact string to search the log for.
  const std::string lToken = json::parse(lSentReceipt["receiptJson"].get<std::string>())["purchaseToken"];
  for (const LogLine& lLine : Log().Lines()) {
    EXPECT_EQ(lLine.text.find(lToken), std::string::npos) << lLine.text;
    EXPECT_EQ(lLine.text.find(lSentReceipt["signature"].get<std::string>()), std::string::npos) << lLine.text;
  }
  // The saved coins are the granted ones.
  RestartGame();
  EXPECT_EQ(Data().Coins().Value(), lCoins + 1000);
}

TEST_F(StoreFixture, AValidationThatNeverAnswersStaysPendingAndIsGrantedOnceAtTheNextStart) {
  ASSERT_TRUE(LogInAndOpenTheStore());
  const int lCoins = Data().Coins().Value();
  BackendClient::Current().ScriptNoAnswer("ValidateGooglePlayPurchase");
  int lFailed = 0;
  ASSERT_TRUE(Controller().BuyProductId("coins_small", {}, [&] { ++lFailed; }));
  // One second past the controller's own limit, so the timeout has fired whatever the constant is
  // set to.
  StepSeconds(IAPController::kValidationTimeoutSeconds + 1);
  EXPECT_EQ(lFailed, 1);
  EXPECT_TRUE(Log().ContainsPart("Purchase pending: the server did not answer."));
  // The buyer's failure callback ends only the wait. The transaction stays unconfirmed and the
  // coins unchanged, which leaves the next start something to settle.
  EXPECT_EQ(Store().UnconfirmedTransactions().size(), 1u);
  EXPECT_EQ(Data().Coins().Value(), lCoins);

  // The first run picks up the pending purchase; the second expects the same total, so a repeated
  // grant would show as lCoins + 2000.
  for (int lRun = 0; lRun < 2; ++lRun) {
    RestartGame();
    ASSERT_TRUE(LogInAndOpenTheStore());
    StepSeconds(2);
    EXPECT_EQ(Data().Coins().Value(), lCoins + 1000) << "run " << lRun;
    EXPECT_TRUE(Store().UnconfirmedTransactions().empty());
    EXPECT_EQ(InventoryCount(), 0);
  }
  EXPECT_EQ(ReceiptCount(), 1);
}

TEST_F(StoreFixture, AQuitBetweenTheGrantAndTheConsumeNeitherLosesNorDoublesIt) {
  struct Case {
    const char* silenced;  // the answer that never comes before the quit
  };
  for (const Case& c : {Case{"GetUserInventory"}, Case{"ConsumeInventoryItem"}}) {
    SCOPED_TRACE(c.silenced);
    ASSERT_TRUE(LogInAndOpenTheStore());
    // Read anew for each case, because the first case's coins are kept: starting from 500, it ends
    // at 1500, and the second case must then end at 2500.
    const int lCoins = Data().Coins().Value();
    BackendClient::Current().ScriptNoAnswer(c.silenced);
    ASSERT_TRUE(Controller().BuyProductId("coins_small"));
    // A fixed time is stepped because the silenced answer never arrives and gives no condition to
    // wait for.
    StepSeconds(2);
    EXPECT_EQ(InventoryCount(), 1);
    EXPECT_TRUE(Store().UnconfirmedTransactions().empty()) << "validated: the store is done with it";
    for (int lRun = 0; lRun < 2; ++lRun) {
      RestartGame();
      // Only the login is done, without opening the store, so the coins have to come from the item
      // still in the inventory.
      ASSERT_TRUE(LogIn());
      // The park start's grant.
      bool lAnswered = false;
      Manager().GetUserInventory([&](const json& aResult) {
        Controller().ParkInventorySuccess(aResult);
        lAnswered = true;
      });
      ASSERT_TRUE(StepUntil(10, [&] { return lAnswered; }));
      // Time for the consume request that follows the grant to be answered before the inventory is
      // counted.
      StepSeconds(1);
      EXPECT_EQ(Data().Coins().Value(), lCoins + 1000) << "run " << lRun;
      EXPECT_EQ(InventoryCount(), 0);
      EXPECT_TRUE(PurchaseGrants::Recorded().empty());
    }
  }
}

TEST_F(StoreFixture, TheStoresFailuresAndRefusalsGrantNothing) {
  ASSERT_TRUE(LogInAndOpenTheStore());
  const int lCoins = Data().Coins().Value();
  struct Case {
    AppStore::Outcome outcome;
    const char* line;
  };
  for (const Case& c : {Case{AppStore::Outcome::Cancel, "PurchaseFailureReason: UserCancelled"},
                        Case{AppStore::Outcome::Fail, "PurchaseFailureReason: PaymentDeclined"}}) {
    Store().ScriptNext(c.outcome);
    int lFailed = 0;
    // True means only that the purchase was started; a cancelled or declined one still returns
    // true and reports through the failure callback.
    ASSERT_TRUE(Controller().BuyProductId("coins_small", {}, [&] { ++lFailed; }));
    StepSeconds(1);
    EXPECT_EQ(lFailed, 1) << c.line;
    EXPECT_TRUE(Log().ContainsPart(c.line));
  }
  // A refusal (here: the backend does not know the store's key any more) completes with no grant.
  Admin().SetStorePublicKey(backend::crypto::MakeKeyPair(1024).publicBase64);
  int lFailed = 0;
  ASSERT_TRUE(Controller().BuyProductId("coins_small", {}, [&] { ++lFailed; }));
  StepSeconds(2);
  EXPECT_EQ(lFailed, 1);
  // A refusal is a final answer, so the transaction is confirmed, unlike a validation with no
  // answer, which stays pending.
  EXPECT_TRUE(Store().UnconfirmedTransactions().empty());
  EXPECT_EQ(Data().Coins().Value(), lCoins);
  EXPECT_EQ(InventoryCount(), 0);
}

TEST_F(StoreFixture, BuyingBeforeTheStoreIsReadyFailsAtOnce) {
  EXPECT_FALSE(Controller().BuyProductId("coins_small"));
  EXPECT_TRUE(Log().ContainsPart("IAP Service is not initialized!"));
}

TEST_F(StoreFixture, OneReceiptAThousandTimesIsGrantedOnceAndEveryBitFlipIsRefused) {
  ASSERT_TRUE(LogIn());
  // This test logs in without opening the store, so it gives the backend the store's public key
  // itself.
  Admin().SetStorePublicKey(Store().PublicKey());
  const json lPayload = json::parse(json::parse(Store().MakeReceipt("coins_small"))["Payload"].get<std::string>());
  const std::string lJson = lPayload["json"], lSignature = lPayload["signature"];
  int lOk = 0, lRefused = 0;
  auto lValidate = [&](const std::string& aJson, const std::string& aSignature) {
    Manager().ValidateGooglePlayPurchase("USD", 99, aJson, aSignature, [&](const json&) { ++lOk; },
                                         [&](const backend::Error&) { ++lRefused; });
  };
  for (int i = 0; i < 1000; ++i) lValidate(lJson, lSignature);
  ASSERT_TRUE(StepUntil(20, [&] { return lOk + lRefused == 1000; }));
  // One acceptance means the other 999 identical requests were refused, as the wait above needs
  // the two counts to add up to 1000.
  EXPECT_EQ(lOk, 1);
  EXPECT_EQ(InventoryCount(), 1);

  // Every one-bit flip of the record or of the signature's bytes is refused.
  lOk = lRefused = 0;
  // The signature is flipped in its decoded bytes and encoded again, so each altered text is still
  // valid Base64 and the changed bit reaches the signature check.
  const std::string lSignatureBytes = *backend::crypto::Base64Decode(lSignature);
  // Counts the requests across both loops, eight per byte: a 200-byte record and a 256-byte
  // signature would make 1600 + 2048 = 3648.
  int lSent = 0;
  for (size_t i = 0; i < lJson.size(); ++i)
    for (int b = 0; b < 8; ++b, ++lSent) {
      std::string lFlipped = lJson;
      // The mask 1 << b changes exactly one bit: with b = 0 the letter c (0x63) becomes b (0x62).
      // The cast is needed because the XOR yields an int.
      lFlipped[i] = static_cast<char>(lFlipped[i] ^ (1 << b));
      lValidate(lFlipped, lSignature);
    }
  for (size_t i = 0; i < lSignatureBytes.size(); ++i)
    for (int b = 0; b < 8; ++b, ++lSent) {
      std::string lFlipped = lSignatureBytes;
      lFlipped[i] = static_cast<char>(lFlipped[i] ^ (1 << b));
      lValidate(lJson, backend::crypto::Base64Encode(lFlipped));
    }
  ASSERT_TRUE(StepUntil(20, [&] { return lOk + lRefused == lSent; }));
  EXPECT_EQ(lOk, 0);
  // The one item is still that of the accepted receipt above; no flipped copy added another.
  EXPECT_EQ(InventoryCount(), 1);
}

}  // namespace
