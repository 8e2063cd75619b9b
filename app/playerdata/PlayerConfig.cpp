#include "app/playerdata/PlayerConfig.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
std::string CheckCurrency(const char* aField, const VirtualCurrency& aCurrency) {
  if (aCurrency.CurrencyId().empty()) return std::string(aField) + ".currencyId is empty";
  if (aCurrency.Min() > aCurrency.Max()) return std::string(aField) + ".minValue is above maxValue";
  if (aCurrency.Value() < aCurrency.Min() || aCurrency.Value() > aCurrency.Max())
    return std::string(aField) + ".value is outside minValue..maxValue";
  return "";
}
}  // namespace

std::string PlayerConfig::Validate() const {
  const std::pair<const char*, const VirtualCurrency*> lCurrencies[] = {
      {"coins", &coins},           {"bank", &bank},           {"tickets", &tickets},
      {"lives", &lives},           {"jackhammers", &jackhammers}, {"balloons", &balloons},
      {"fireworks", &fireworks},   {"barrels", &barrels},     {"rainbows", &rainbows},
      {"eliteEagles", &eliteEagles}, {"eliteFreefalls", &eliteFreefalls}, {"eliteBrooms", &eliteBrooms}};
  std::set<std::string> lIds;
  for (const auto& [lField, lCurrency] : lCurrencies) {
    if (std::string lProblem = CheckCurrency(lField, *lCurrency); !lProblem.empty()) return lProblem;
    if (!lIds.insert(lCurrency->CurrencyId()).second) return std::string(lField) + ".currencyId is used twice";
  }
  if (!(lives.TimeTillLifeUp() > 0)) return "lives.timeTillLifeUp must be above 0";
  if (bank.BankMultiplier() < 0) return "bank.bankMultiplier must not be negative";
  if (currentLevelNumber < 0) return "currentLevelNumber must not be negative";
  if (baseDailyLogin.LoginId().empty()) return "baseDailyLogin.loginId is empty";
  if (baseDailyLogin.LoginBonuses().empty()) return "baseDailyLogin.loginBonuses is empty";
  for (size_t i = 0; i < baseDailyLogin.LoginBonuses().size(); ++i) {
    for (const InAppPurchaseReward& lReward : baseDailyLogin.LoginBonuses()[i].rewards) {
      const int lType = static_cast<int>(lReward.rewardType);
      if (lType < 0 || lType > static_cast<int>(Currencies::BOOST_ELITE_BROOM) || lReward.rewardType == Currencies::RESEARCH)
        return "baseDailyLogin.loginBonuses[" + std::to_string(i) + "].rewards: no currency " + std::to_string(lType);
    }
  }
  if (lifeCapItems.ID() == miscCatalogue.ID()) return "lifeCapItems.id and miscCatalogue.id are the same";
  std::set<std::string> lItems;
  for (const auto& lItem : lifeCapItems.Items())
    if (!lItems.insert(lItem.ID()).second) return "lifeCapItems.items: the id " + lItem.ID() + " is used twice";
  lItems.clear();
  for (const auto& lItem : miscCatalogue.Items())
    if (!lItems.insert(lItem.ID()).second) return "miscCatalogue.items: the id " + lItem.ID() + " is used twice";
  return "";
}

std::optional<PlayerConfig> PlayerConfig::Load(std::string_view aPath) {
  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  const std::string lWhere = Resources::FileOf(aPath) ? Resources::FileOf(aPath)->string() : std::string(aPath);
  if (!lJson) {
    Log::Error("Player configuration " + lWhere + ": " + (lError.empty() ? "not found" : lError));
    return std::nullopt;
  }
  PlayerConfig lConfig;
  try {
    from_json(*lJson, lConfig);
  } catch (const nlohmann::json::exception& lEx) {
    Log::Error("Player configuration " + lWhere + ": " + lEx.what());
    return std::nullopt;
  }
  if (std::string lProblem = lConfig.Validate(); !lProblem.empty()) {
    Log::Error("Player configuration " + lWhere + ": " + lProblem);
    return std::nullopt;
  }
  return lConfig;
}
