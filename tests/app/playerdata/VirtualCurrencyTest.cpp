/*
 * Pins how a currency balance changes: the bounds, the return value, the change event and the
 * analytics record that goes with it. Adding can refuse or clamp an amount that leaves the bounds,
 * subtracting follows the same rules, and setting a value clamps it. The bank multiplies its
 * amounts and depends on the player's level, which it takes from the shared game data. The last
 * test ties the currency names to the members of that game data.
 */
#include "app/playerdata/Bank.h"
#include "app/playerdata/VirtualCurrency.h"
#include "tests/app/PlayerDataFixture.h"

namespace {

struct AddCase {
  const char* name;
  int start;
  // Signed: a negative amount spends.
  int amount;
  // Decides what happens to an amount that would leave the bounds: true takes as much as fits,
  // false refuses it and leaves the balance alone.
  bool forceClamp;
  bool result;
  int after;
  int events;
  const char* analytics;  // nullptr: none
};

class CurrencyAdd : public PlayerDataTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(CurrencyAdd, ChangesWithinBoundsWithEventAndAnalytics) {
  const AddCase& c = GetParam();
  // Must come before the change, since without an analytics manager nothing is recorded.
  AddAnalytics();
  VirtualCurrency lCoins("coins", c.start, 0, 100);
  int lEvents = 0;
  lCoins.OnValueChanged().AddListener([&] { ++lEvents; });
  EXPECT_EQ(lCoins.AddValue(c.amount, c.forceClamp), c.result);
  EXPECT_EQ(lCoins.Value(), c.after);
  EXPECT_EQ(lEvents, c.events);
  if (!c.analytics) {
    EXPECT_TRUE(mEvents.empty());
    return;
  }
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].eventName, c.analytics);
  ASSERT_EQ(mEvents[0].eventParams.size(), 1u);
  EXPECT_EQ(mEvents[0].eventParams[0].paramName, "value");
  EXPECT_EQ(mEvents[0].eventParams[0].paramType, AnalyticsParameter::ParamType::paramLong);
  // The amount is reported without its sign, because the event name already tells earning from
  // spending: -60 is logged as coins_spent with 60.
  EXPECT_EQ(mEvents[0].eventParams[0].paramLong, std::abs(c.amount));
}

// In the last case 50 + 2147483647 does not fit an int. A sum that wrapped round would be negative
// and clamp to 0, so the expected 100 shows that the sum is formed without overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyAdd,
    ::testing::Values(AddCase{"Earn", 50, 10, false, true, 60, 1, "coins_earned"},
                      AddCase{"SpendTooMuchRefused", 50, -60, false, false, 50, 0, nullptr},
                      // The analytics value is the amount asked for, not the 50 taken.
                      AddCase{"SpendTooMuchClamped", 50, -60, true, true, 0, 1, "coins_spent"},
                      AddCase{"AboveMaxRefused", 95, 10, false, false, 95, 0, nullptr},
                      AddCase{"AboveMaxClamped", 95, 10, true, true, 100, 1, "coins_earned"},
                      AddCase{"ZeroIsQuiet", 50, 0, false, true, 50, 0, nullptr},
                      AddCase{"NoOverflowPastIntMax", 50, 2147483647, true, true, 100, 1, "coins_earned"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(PlayerDataTest, SubtractGoesThroughAddAndNeedsNoAnalyticsManager) {
  VirtualCurrency lCoins("coins", 50);
  EXPECT_FALSE(lCoins.SubtractValue(60, false));
  EXPECT_EQ(lCoins.Value(), 50);
  EXPECT_TRUE(lCoins.SubtractValue(20, false));
  EXPECT_EQ(lCoins.Value(), 30);
  EXPECT_TRUE(mEvents.empty());  // no analytics manager: nothing logged
}

TEST_F(PlayerDataTest, SetValueClampsAndRaisesOnTheRequestedAmount) {
  VirtualCurrency lLives("lives", 5, 0, 5);
  int lEvents = 0;
  lLives.OnValueChanged().AddListener([&] { ++lEvents; });
  // The return value says whether the requested number was stored as asked. The event compares the
  // request with the old balance: 7 differs from 5 and raises it although the balance stays 5,
  // while the request for 5 below raises nothing.
  EXPECT_FALSE(lLives.SetValue(7));
  EXPECT_EQ(lLives.Value(), 5);
  EXPECT_EQ(lEvents, 1);
  EXPECT_TRUE(lLives.SetValue(5));
  EXPECT_EQ(lEvents, 1);
  EXPECT_FALSE(lLives.SetValue(-3));
  EXPECT_EQ(lLives.Value(), 0);
  EXPECT_EQ(lEvents, 2);
}

TEST_F(PlayerDataTest, DisplayWithAndWithoutSeparators) {
  VirtualCurrency lCoins("coins", 3000);
  EXPECT_EQ(lCoins.Display(true), "3,000");
  EXPECT_EQ(lCoins.Display(false), "3000");
  // This form shows the number passed in, not the balance of 3000.
  EXPECT_EQ(lCoins.Display(-1234567, true), "-1,234,567");
  EXPECT_EQ(Data().jackhammers.Display(12, true), "x12");
}

// The limit is strict, so level 23 itself is refused, even with clamping asked for. At level 24
// the factor is 4: 100 adds 400, and taking 50 removes 200.
TEST_F(PlayerDataTest, BankTakesMultipliedCoinsOnlyPastLevel23) {
  Bank& lBank = Data().bank;
  Data().currentLevelNumber = 23;
  EXPECT_FALSE(lBank.AddValue(100, true));
  EXPECT_EQ(lBank.Value(), 0);
  Data().currentLevelNumber = 24;
  EXPECT_TRUE(lBank.AddValue(100, true));
  EXPECT_EQ(lBank.Value(), 400);
  // Subtracting is multiplied too.
  EXPECT_TRUE(lBank.SubtractValue(50, false));
  EXPECT_EQ(lBank.Value(), 200);
  EXPECT_EQ(lBank.MinimumPurchasableAmount(), 3000);
}

TEST_F(PlayerDataTest, CurrencyDictionaryHasEveryCurrencyButResearch) {
  auto& lData = Data();
  EXPECT_EQ(lData.CurrencyDictionary().size(), 12u);
  // Comparing addresses shows that the dictionary leads to the live members, not to copies; a
  // change through it is a change of the game data.
  EXPECT_EQ(lData.FindCurrency(Currencies::BOOST_BARREL), &lData.barrels);
  EXPECT_EQ(lData.FindCurrency(Currencies::BOOST_ELITE_BROOM), &lData.eliteBrooms);
  EXPECT_EQ(lData.FindCurrency(Currencies::LIVES), &lData.lives);
  EXPECT_EQ(lData.FindCurrency(Currencies::RESEARCH), nullptr);
  EXPECT_TRUE(Log().ContainsPart("no currency RESEARCH"));
}

}  // namespace
