// The discount event through the program's scripts, the login screen reading the backend's feed: the
// store's tile sells the sale product with "50% OFF" under a counting banner, and once the window is
// over (the backend's clock moved) the same tile sells the plain product.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

#include "backend/Admin.h"
#include "backend/store/Store.h"

namespace {

constexpr const char* kBackToThePark = "wait 2.2\nframes 3\nframes 8\npress Continue\nwait 2.1\nframes 6\n";

class DiscountRoad : public ScriptRun {
 protected:
  backend::Admin Admin() { return backend::Admin(backend::Store::Open("sqlite:" + (mDir / "data" / "backend.sqlite").string())); }
  // The store's part of a `show`: from its heading to the next menu's.
  static std::string StoreShown(const std::string& aOut) {
    const size_t lAt = aOut.rfind("[Store]");
    if (lAt == std::string::npos) return "";
    return aOut.substr(lAt, aOut.find("\n[", lAt + 1) - lAt);
  }
  static int Coins(const std::string& aOut) {
    const size_t lAt = aOut.rfind("\n  Coins ");
    return lAt == std::string::npos ? -1 : std::stoi(aOut.substr(lAt + 9));
  }
};

TEST_F(DiscountRoad, TheSaleTileSellsWithItsPercentUntilTheWindowCloses) {
  ReturningPlayer();  // the backend has started and seeded
  Admin().SetClock("2026-12-26T12:00:00Z");
  // The sale ends at 12:00 the next day (17:00 with the feed's five hours).
  Admin().SetTitleData("activeEvents",
                       R"([{"id":"coin_sale","startTime":"12/25/2026 12:00:00 PM","endTime":"12/27/2026 12:00:00 PM"}])");
  // The sale's popup stands over the park at its first start: read and closed.
  const std::string lOut = Run(std::string(kBackToThePark) + "show\npress CloseButton\nframes 2\nshow\npress StoreButton\nshow\n"
                               "press Buy_coins_medium\nframes 8\nshow\npress ContinueButton\nframes 2\nshow\n");
  const size_t lFirstShow = lOut.find("[Store]");
  ASSERT_NE(lFirstShow, std::string::npos) << lOut;
  const std::string lStore = lOut.substr(lFirstShow, lOut.find("\n[", lFirstShow + 1) - lFirstShow);
  EXPECT_NE(lStore.find("50% OFF"), std::string::npos) << lStore;
  EXPECT_NE(lStore.find("$2.49"), std::string::npos) << "the sale product's price\n" << lStore;
  EXPECT_NE(lStore.find("Half-price coins!"), std::string::npos) << lStore;
  EXPECT_NE(lStore.find("1 d, 4 h"), std::string::npos) << "the banner counts down to 17:00 tomorrow\n" << lStore;
  const std::string lPopup = lOut.substr(0, lFirstShow);
  EXPECT_NE(lPopup.find("[EventPopup]\n  Coin Sale\n  Coins at half price in the shop"), std::string::npos) << lPopup;
  EXPECT_NE(lPopup.find("<To the shop> EventPlay"), std::string::npos) << lPopup;
  const int lBefore = Coins(lOut.substr(0, lFirstShow));
  EXPECT_EQ(Coins(lOut), lBefore + 6000) << lOut.substr(lFirstShow);

  // After the window: the same tile sells the plain bag.
  Admin().SetClock("2026-12-28T12:00:00Z");
  const std::string lAfter = StoreShown(Run(std::string(kBackToThePark) + "press StoreButton\nshow\n"));
  ASSERT_NE(lAfter, "");
  EXPECT_EQ(lAfter.find("50% OFF"), std::string::npos) << lAfter;
  EXPECT_EQ(lAfter.find("$2.49"), std::string::npos) << lAfter;
  EXPECT_NE(lAfter.find("$4.99"), std::string::npos) << lAfter;
}

}  // namespace
