// The store through the program's scripts: a coin pack bought in the park's store, and the quits and
// the lost network between the charge and the grant, each granted once at the next start.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRun.h"

#include <nlohmann/json.hpp>

#include "backend/store/Store.h"
#include "player/Program.h"

namespace {

// Two views past the printed output: Query reads the backend's database and Save the player's
// file, both under mDir's data folder, so they show what the latest run left on disk.
class StoreRoad : public ScriptRun {
 protected:
  // Returns the first column of the first row as text, which is why the tests compare counts with
  // "0" and "1" as strings.
  std::string Query(const std::string& aSql) {
    auto lStore = backend::Store::Open("sqlite:" + (mDir / "data" / "backend.sqlite").string());
    std::string lText;
    lStore->Transaction([&](backend::Connection& aDb) { lText = aDb.Query(aSql, {}).Text(0, 0); });
    return lText;
  }
  // Reads the last counter printed, so a caller wanting an earlier one passes the output cut
  // short; -1 means no counter was shown. With "\n  Coins 1200", lAt is at the line break, 3 skips
  // it and the two spaces, the label's 6 follow, and stoi starts at 1200. Grouped digits such as
  // 1,200 would be read as 1.
  int Coins(const std::string& aOut) {
    const std::string kCoins = "Coins ";
    const size_t lAt = aOut.rfind("\n  " + kCoins);
    return lAt == std::string::npos ? -1 : std::stoi(aOut.substr(lAt + 3 + kCoins.size()));
  }
  // Plays a whole new run to read the counter, so each call is also a next start of the program,
  // at which a pending purchase can be granted.
  int CoinsNow() { return Coins(Run(ParkRoad::BackToThePark(6) + "show\n")); }
  // The saved player as JSON.
  nlohmann::json Save() {
    std::ifstream lIn(mDir / "data" / "savefile.gls");
    return nlohmann::json::parse(lIn);
  }
};

TEST_F(StoreRoad, ACoinPackBoughtInTheStoreShowsItsCoinsAndItsPopupAndEmptiesTheInventory) {
  ReturningPlayer();
  const std::string lOut = Run(ParkRoad::BackToThePark(6) + "show\npress StoreButton\nshow\npress Buy_coins_small\nframes 8\nshow\npress ContinueButton\nframes 2\nshow\n");
  const size_t lStore = lOut.find("[Store]");
  ASSERT_NE(lStore, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("$0.99", lStore), std::string::npos) << "the store's localized price";
  const size_t lPopup = lOut.find("[RewardPopup]", lStore);
  ASSERT_NE(lPopup, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("Thank you for your purchase!", lPopup), std::string::npos) << lOut.substr(lPopup);
  EXPECT_NE(lOut.find("1,000", lPopup), std::string::npos) << lOut.substr(lPopup);
  // Cut at the store's panel, the output ends with the counter from the first show, before the
  // purchase.
  const int lBefore = Coins(lOut.substr(0, lStore));
  EXPECT_EQ(Coins(lOut), lBefore + 1000) << lOut.substr(lPopup);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM inventory WHERE remaining_uses > 0"), "0");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM receipts WHERE product_id = 'coins_small' AND granted <> ''"), "1");
  EXPECT_EQ(CoinsNow(), lBefore + 1000) << "saved";
}

TEST_F(StoreRoad, AQuitOrALostNetworkBeforeTheGrantIsGrantedOnceAtTheNextStart) {
  struct Case {
    const char* name;
    // Pasted into the script as is, so it has to end with its own line break.
    const char* failure;  // the backend command before the purchase
  };
  for (const Case& c : {Case{"quit before the validation's answer", "backend silence ValidateGooglePlayPurchase\n"},
                        Case{"quit between the validation and the consume", "backend silence ConsumeInventoryItem\n"},
                        Case{"the network off", "backend network off\n"}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from nothing: a receipt kept from the case before would make the count at
    // the end 2.
    std::filesystem::remove_all(mDir / "data");
    std::filesystem::remove_all(mDir / "data.store");
    ReturningPlayer();
    // Taken in a run of its own, before the failure is set up.
    const int lBefore = CoinsNow();
    const std::string lOut = RunDev(ParkRoad::BackToThePark(6) + c.failure +
                                    "press StoreButton\npress Buy_coins_small\nwait 16\nshow\n");
    // Of the three commands only "backend network off" contains this word.
    if (std::string(c.failure).find("network") != std::string::npos) {
      EXPECT_NE(lOut.find("Purchase pending"), std::string::npos) << lOut;
      EXPECT_EQ(lOut.find("[Loading]", lOut.rfind("Purchase pending")), std::string::npos) << "Loading is closed";
    }
    EXPECT_EQ(CoinsNow(), lBefore + 1000) << "granted at the next start";
    // A second start must add nothing: from 500 coins, both readings are 1500.
    EXPECT_EQ(CoinsNow(), lBefore + 1000) << "and only once";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM inventory WHERE remaining_uses > 0"), "0");
    // Counts receipts whether granted or not, so a duplicate left ungranted fails too.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM receipts"), "1");
  }
}

// A player far enough for the coin bank buys it at its minimum: its coins move to the counter, the
// bank is empty after, and the receipt is granted once. (The booster bank opens past the campaign's
// last level: tests/liveops/StoreScreensTest.)
TEST_F(StoreRoad, TheCoinBankIsBoughtIntoTheCoinsAndEmptied) {
  ReturningPlayer();
  SetSaveNumber("level", 30);
  SetSaveNumber("bank", 3000);
  const std::string lOut = Run(ParkRoad::BackToThePark(6) + "press FreeBoostersConfirm\nframes 2\npress CloseButton\nframes 2\npress ContinueButton\nframes 2\nshow\npress BankButton\nshow\n"
                               "press BuyBank\nframes 8\nshow\npress ContinueButton\nframes 2\nshow\npress BankButton\nshow\n");
  const ShownPanel lFull = FindPanel(lOut, "Bank");
  ASSERT_TRUE(lFull.Shown()) << lOut;
  const size_t lBank = lFull.at;
  EXPECT_TRUE(lFull.HasLines({"3000", "<Buy $2.99> BuyBank"})) << lFull.Text();
  const size_t lPopup = lOut.find("[RewardPopup]", lBank);
  ASSERT_NE(lPopup, std::string::npos) << lOut.substr(lBank);
  EXPECT_NE(lOut.find("3000", lPopup), std::string::npos) << lOut.substr(lPopup, 300);
  const int lBefore = Coins(lOut.substr(0, lBank));
  // Searching from the popup on skips the full bank's panel and finds the one opened after the
  // purchase.
  const ShownPanel lEmptied = FindPanel(lOut, "Bank", lPopup);
  ASSERT_TRUE(lEmptied.Shown()) << lOut.substr(lPopup);
  // The last counter before the emptied panel, so the popup's coins are already in it.
  EXPECT_EQ(Coins(lOut.substr(0, lEmptied.at)), lBefore + 3000);
  EXPECT_TRUE(lEmptied.HasLines({"0", "<Beat more levels!> BuyBank (not usable)"})) << lEmptied.Text();
  // Read from the file, as the panel's 0 alone would not prove that the emptied bank was saved.
  EXPECT_EQ(Save()["bank"], 0);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM receipts WHERE product_id = 'bank' AND granted <> ''"), "1");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM inventory WHERE remaining_uses > 0"), "0");
}

}  // namespace
