// Special offers: tracking from the right won level, activation after enough give-ups, expiry after
// their days on the server clock, the saved list's order, and removal by id; the hotfix merge.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "app/playerdata/SpecialOfferData.h"
#include "engine/Files.h"
#include "liveops/Hotfix.h"
#include "liveops/ParkLiveOps.h"

namespace {

// Drives the special offers through the controller and checks the entries that the player data
// keeps for them. An offer is first registered, then a win at its level starts an entry, and
// give-ups counted on that entry activate it, so the tests call Offer, WinAt and
// IncrementLevelFail in that order. Once an offer is active, the stepped frames compare its start
// date with the clock and drop it when its days are over. The later tests follow the entries
// through a save and restart, and the registered offers through a hotfix merge.
class SpecialOffers : public StoreFixture {
 protected:
  // Registers one offer alone: the two null arguments leave out the other purchase data, so a test
  // changes nothing but the offer table.
  void Offer(const std::string& aId, int aMinLevel, int aFails, float aDays) {
    SpecialOffer lOffer;
    lOffer.offerId = aId;
    lOffer.purchaseId = "booster_pack";
    lOffer.minLevelRequirement = aMinLevel;
    lOffer.failAmountRequirement = aFails;
    lOffer.daysActive = aDays;
    std::vector<SpecialOffer> lOffers{lOffer};
    Controller().ApplyNewInAppPurchaseData(nullptr, nullptr, &lOffers);
  }
  SpecialOfferData& Offers() { return *Data().SpecialOfferData(); }
  // CheckForOffers takes no level, so the current level has to be set before the call.
  void WinAt(int aLevel) {
    Data().currentLevelNumber = aLevel;
    Controller().CheckForOffers();
  }
};

TEST_F(SpecialOffers, GiveUpsActivateAnOfferAtItsRequirement) {
  struct Case {
    int fails;
    int activatedAfter;
  };
  // A requirement of 0 still takes one give-up, because a win only starts the entry and activation
  // comes with a counted give-up; 0 and 1 therefore behave alike.
  for (const Case& c : {Case{2, 2}, Case{0, 1}, Case{1, 1}}) {
    const std::string lId = "offer_fails_" + std::to_string(c.fails);
    // Each case has its own level (12, 10, 11) and its own id, so entries left by earlier cases do
    // not get in the way.
    Offer(lId, 10 + c.fails, c.fails, 1);
    WinAt(10 + c.fails);
    for (int lGiveUp = 1; lGiveUp <= 3; ++lGiveUp) {
      Controller().IncrementLevelFail();
      const auto* lEntry = Offers().entriesDict.Find(lId);
      ASSERT_TRUE(lEntry);
      EXPECT_EQ((*lEntry)->offerActivated, lGiveUp >= c.activatedAfter) << lId << " give-up " << lGiveUp;
      // With a requirement of 2 the count reads 1, 2, 2 over the three give-ups; with 0 it reads
      // 1, 1, 1.
      EXPECT_EQ((*lEntry)->failedLevels, std::min(lGiveUp, c.activatedAfter)) << "counted until activation";
    }
  }
  // A second win at the same level changes nothing.
  WinAt(12);
  EXPECT_TRUE(Log().ContainsPart("Unable to add Offer: offer_fails_2 because it is already unlocked."));
}

TEST_F(SpecialOffers, AnActiveOfferEndsAtItsDaysOnTheServerClock) {
  Offer("half_day", 7, 0, 0.5f);
  WinAt(7);
  Controller().IncrementLevelFail();
  ASSERT_TRUE((*Offers().entriesDict.Find("half_day"))->offerActivated);
  // Half a day is 12 hours: one second short of that the entry must still be there, and the next
  // second ends it.
  World().Clock().Set(World().Clock().UtcNow().AddHours(12).AddSeconds(-1));
  Step(2);
  EXPECT_TRUE(Offers().entriesDict.Contains("half_day"));
  World().Clock().Set(World().Clock().UtcNow().AddSeconds(1));
  Step(2);
  EXPECT_FALSE(Offers().entriesDict.Contains("half_day"));
  // A start date that does not read ends the offer at the next frame.
  Offer("broken", 8, 0, 30);
  WinAt(8);
  Controller().IncrementLevelFail();
  (*Offers().entriesDict.Find("broken"))->startDate = "not a date";
  // The offer has 30 days and the clock has not been moved since it began, so only the unreadable
  // date can end it.
  Step(2);
  EXPECT_FALSE(Offers().entriesDict.Contains("broken"));
}

TEST_F(SpecialOffers, TheSavedListKeepsItsOrderAndAnOfferIsRemovedByItsId) {
  Offer("first", 50, 1, 1);
  Offer("second", 50, 3, 1);
  Offer("third", 51, 3, 1);
  // Level 50 starts "first" and "second", level 51 "third". The single give-up then activates only
  // "first", which needs 1; the others need 3 and stay at a count of 1.
  WinAt(50);
  WinAt(51);
  Controller().IncrementLevelFail();
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  // Looks into the file itself before the restart, so that a failed save is told apart from a
  // failed load.
  ASSERT_NE(Files::ReadText(PersistentGameData::SavePath()).value_or("").find("second"), std::string::npos)
      << Files::ReadText(PersistentGameData::SavePath()).value_or("");
  RestartGame();
  ASSERT_EQ(Offers().entries.size(), 3u) << Log().Lines().size();
  std::vector<std::string> lIds;
  for (const auto& lEntry : Offers().entries) lIds.push_back(lEntry->specialOfferId);
  EXPECT_EQ(lIds, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(Offers().First()->offerActivated);
  EXPECT_EQ(Offers().entries[1]->failedLevels, 1);
  EXPECT_FALSE(Offers().First()->startDate.empty());
  // The park's removal takes the named offer, not the first one.
  ParkLiveOps().RemoveSpecialOffer("second");
  lIds.clear();
  // The returned text is dropped; the call is there so that the list is compared as serialising
  // leaves it.
  Offers().ToJson();
  for (const auto& lEntry : Offers().entries) lIds.push_back(lEntry->specialOfferId);
  EXPECT_EQ(lIds, (std::vector<std::string>{"first", "third"}));
}

TEST_F(SpecialOffers, TheHotfixReplacesPricesAndProductsAndAddsOnlyNewOffers) {
  Offer("kept", 3, 1, 1);
  std::string lError;
  std::vector<std::string> lLines;
  // The three offers take one path each: "kept" is already registered, "new" sells a product that
  // this same hotfix brings, and "nowhere" names a product that does not exist.
  const auto lHotfix = Hotfix::Parse(R"({
    "purchaseIds": [{"id": "coins_small", "cost": 0.49, "overrideDefaultId": true}],
    "iapData": [{"purchaseIds": ["coins_small"], "purchaseRewards": [{"rewardType": 0, "value": 1500}, {"rewardType": 3, "value": 9}]}],
    "specialOfferData": [{"offerId": "kept", "purchaseId": "coins_small", "minLevelRequirement": 99},
                         {"offerId": "new", "purchaseId": "coins_small", "minLevelRequirement": 4},
                         {"offerId": "nowhere", "purchaseId": "no_such_product"}]})",
                                     &lError, &lLines);
  ASSERT_TRUE(lHotfix) << lError;
  // Parsing succeeds although one reward is dropped: the fault becomes a line in lLines, and the
  // 1500 reward beside it survives.
  ASSERT_EQ(lLines.size(), 1u) << "the research reward is left out";
  Data().ApplyHotfix(*lHotfix);
  EXPECT_FLOAT_EQ(Controller().PurchaseIdDictionary().at("coins_small").cost, 0.49f);
  const auto& lRewards = Controller().IAPDictionary().at("coins_small")->data.purchaseRewards;
  ASSERT_EQ(lRewards.size(), 1u);
  EXPECT_EQ(lRewards[0].value, 1500);
  EXPECT_EQ(Controller().OfferDictionary().at("kept").minLevelRequirement, 3) << "a registered offer stays";
  EXPECT_TRUE(Controller().OfferDictionary().count("new"));
  EXPECT_FALSE(Controller().OfferDictionary().count("nowhere"));
  EXPECT_TRUE(Log().ContainsPart("\"nowhere\" sells \"no_such_product\", which no product sells"));
}

// The developer's sample hotfix: its logged text reads back as the same record, which merges.
TEST_F(SpecialOffers, TheSampleHotfixIsLoggedAsATextThatReadsBack) {
  HotfixGameData lSample;
  lSample.AssembleTestData();
  ASSERT_FALSE(Log().Lines().empty());
  // The text is taken from the newest log line, so nothing may log between AssembleTestData and
  // this read.
  const std::string lText = Log().Lines().back().text;
  std::string lError;
  std::vector<std::string> lLines;
  const std::optional<HotfixGameData> lRead = Hotfix::Parse(lText, &lError, &lLines);
  ASSERT_TRUE(lRead) << lError << ": " << lText;
  // Comparing both records as JSON covers every field that is written out, without naming them one
  // by one.
  EXPECT_EQ(Json::ToJson(*lRead), Json::ToJson(lSample));
  ASSERT_TRUE(lRead->dailyLogins);
  EXPECT_EQ(lRead->dailyLogins->front().LoginId(), "testDailyLogin");
  Controller().ApplyHotfix(*lRead);
  EXPECT_FLOAT_EQ(Controller().PurchaseIdDictionary().at("testId").cost, 999.99f);
  EXPECT_EQ(Controller().IAPDictionary().at("coinpack2")->data.purchaseRewards.front().value, 12);
}

}  // namespace
