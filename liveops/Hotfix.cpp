/*
 * Turns the title data's hotfix text into a record and passes it to the player data. Parse refuses
 * a malformed text whole, then strips rewards that have no counter from products and daily logins,
 * so what reaches ApplyHotfix names only currencies that can be credited there.
 */
#include "liveops/Hotfix.h"

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"

namespace Hotfix {

// Relies on the order of the enum: a currency added after BOOST_ELITE_BROOM is refused until this
// upper bound moves with it.
bool HasCounter(Currencies aCurrency) {
  const int lValue = static_cast<int>(aCurrency);
  return lValue >= static_cast<int>(Currencies::COINS) && lValue <= static_cast<int>(Currencies::BOOST_ELITE_BROOM) &&
         aCurrency != Currencies::RESEARCH;
}

namespace {
// Keeps the order of the remaining rewards. aLines may be null, in which case rewards are dropped
// without a line. The list may end up empty; its product or day stays.
void Keep(std::vector<InAppPurchaseReward>& aRewards, const std::string& aWhere, std::vector<std::string>* aLines) {
  std::vector<InAppPurchaseReward> lKept;
  for (const InAppPurchaseReward& lReward : aRewards) {
    if (HasCounter(lReward.rewardType)) {
      lKept.push_back(lReward);
    } else if (aLines) {
      aLines->push_back(fmt::format("hotfix: {} rewards currency {}, which has no counter; the reward is left out", aWhere,
                                    static_cast<int>(lReward.rewardType)));
    }
  }
  aRewards = std::move(lKept);
}
}  // namespace

std::optional<HotfixGameData> Parse(std::string_view aText, std::string* aError, std::vector<std::string>* aLines) {
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) {
    if (aError) *aError = "hotfix: not JSON: " + lError;
    return std::nullopt;
  }
  HotfixGameData lData;
  try {
    // The conversion throws when a field does not fit the record, so it is caught here and nothing
    // half-read is returned.
    lData = lJson->get<HotfixGameData>();
  } catch (const std::exception& lEx) {
    if (aError) *aError = std::string("hotfix: not a hotfix record: ") + lEx.what();
    return std::nullopt;
  }
  if (lData.iapData)
    for (InAppPurchaseData& lProduct : *lData.iapData)
      Keep(lProduct.purchaseRewards,
           "the product " + (lProduct.purchaseIds.empty() ? std::string("without ids") : lProduct.purchaseIds.front()), aLines);
  if (lData.dailyLogins)
    for (DailyLogin& lLogin : *lData.dailyLogins) {
      // The days are filtered in a local list, so they must be written back with UpdateBonusValues
      // or the filtering would be lost.
      std::vector<DailyLoginBonus> lDays = lLogin.LoginBonuses();
      for (DailyLoginBonus& lDay : lDays) Keep(lDay.rewards, "the daily login " + lLogin.LoginId() + " day " + lDay.id, aLines);
      lLogin.UpdateBonusValues(std::move(lDays));
    }
  return lData;
}

void ApplyFromTitleData(const nlohmann::json& aTitleData) {
  // Takes either the whole answer, {"data": {"hotfix": "..."}}, or the inner object alone,
  // {"hotfix": "..."}.
  const nlohmann::json lData = aTitleData.is_object() && aTitleData.contains("data") ? aTitleData["data"] : aTitleData;
  if (!lData.is_object()) return;
  auto lIt = lData.find("hotfix");
  // The value must be a text that contains JSON. Title data without a hotfix is normal, so this
  // returns without a log line.
  if (lIt == lData.end() || !lIt->is_string()) return;
  std::string lError;
  std::vector<std::string> lLines;
  const std::optional<HotfixGameData> lHotfix = Parse(lIt->get<std::string>(), &lError, &lLines);
  for (const std::string& lLine : lLines) Log::Warning(lLine);
  if (!lHotfix) {
    Log::Error("The title data's " + lError + "; nothing changed");
    return;
  }
  if (PersistentGameData* lPlayer = PersistentGameData::Instance()) lPlayer->ApplyHotfix(*lHotfix);
}

}  // namespace Hotfix

// Replaces all four lists with one sample entry each and logs the result as JSON, which shows the
// shape that Parse reads.
void HotfixGameData::AssembleTestData() {
  PurchaseId lId;
  lId.id = "testId";
  lId.cost = 999.99f;
  purchaseIds = std::vector<PurchaseId>{lId};
  InAppPurchaseData lProduct;
  lProduct.purchaseIds = {"coinpack2"};
  lProduct.purchaseRewards = {InAppPurchaseReward{Currencies::COINS, 12}};
  iapData = std::vector<InAppPurchaseData>{lProduct};
  SpecialOffer lOffer;
  lOffer.offerId = "coins5000boosteroffer5";
  lOffer.purchaseId = "coins5000boosteroffer";
  lOffer.minLevelRequirement = 4;
  lOffer.failAmountRequirement = 2;
  lOffer.daysActive = 1;
  lOffer.cost = 0.99f;
  lOffer.salePercentage = 85;
  specialOfferData = std::vector<SpecialOffer>{lOffer};
  DailyLoginBonus lDay;
  lDay.id = "day1bonus";
  lDay.rewardDay = 1;
  lDay.rewards = {InAppPurchaseReward{Currencies::COINS, 999999}};
  dailyLogins = std::vector<DailyLogin>{DailyLogin("testDailyLogin", {lDay})};
  Log::Info(Json::ToJson(*this));
}
