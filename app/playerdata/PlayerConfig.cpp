/*
 * Reads the player configuration from a JSON resource and hands it out only when it is complete
 * and consistent. Load parses strictly into a fresh PlayerConfig, then runs Validate, which
 * returns the first problem as text or an empty string when there is none. Each failure is logged
 * with its source and gives nullopt, so a caller never receives a half-read configuration.
 */
#include "app/playerdata/PlayerConfig.h"

#include <set>

#include "engine/Log.h"
#include "engine/ContentReader.h"
#include "engine/Resources.h"

namespace {
std::string CheckCurrency(const char* aField, const VirtualCurrency& aCurrency) {
  if (aCurrency.CurrencyId().empty()) return std::string(aField) + ".currencyId: is empty";
  // Checked before the value, since with crossed limits no value could pass and the message would
  // blame the wrong field.
  if (aCurrency.Min() > aCurrency.Max()) return std::string(aField) + ".minValue: is above maxValue";
  if (aCurrency.Value() < aCurrency.Min() || aCurrency.Value() > aCurrency.Max())
    return std::string(aField) + ".value: is outside minValue..maxValue";
  return "";
}
}  // namespace

std::string PlayerConfig::Validate() const {
  // Bank and lives are checked through their VirtualCurrency base; their own extra fields are
  // tested after the loop.
  const std::pair<const char*, const VirtualCurrency*> lCurrencies[] = {
      {"coins", &coins},           {"bank", &bank},           {"tickets", &tickets},
      {"lives", &lives},           {"jackhammers", &jackhammers}, {"balloons", &balloons},
      {"fireworks", &fireworks},   {"barrels", &barrels},     {"rainbows", &rainbows},
      {"eliteEagles", &eliteEagles}, {"eliteFreefalls", &eliteFreefalls}, {"eliteBrooms", &eliteBrooms}};
  std::set<std::string> lIds;
  for (const auto& [lField, lCurrency] : lCurrencies) {
    if (std::string lProblem = CheckCurrency(lField, *lCurrency); !lProblem.empty()) return lProblem;
    // insert reports false in second when the id is already in the set, so the later of two fields
    // sharing an id is the one named.
    if (!lIds.insert(lCurrency->CurrencyId()).second) return std::string(lField) + ".currencyId: is used twice";
  }
  // Written as a negated comparison so that a floating-point NaN fails too; "<= 0" would let it
  // through.
  if (!(lives.TimeTillLifeUp() > 0)) return "lives.timeTillLifeUp: is not above 0";
  if (bank.BankMultiplier() < 0) return "bank.bankMultiplier: is below 0";
  if (currentLevelNumber < 0) return "currentLevelNumber: is below 0";
  if (baseDailyLogin.LoginId().empty()) return "baseDailyLogin.loginId: is empty";
  if (baseDailyLogin.LoginBonuses().empty()) return "baseDailyLogin.loginBonuses: is empty";
  for (size_t i = 0; i < baseDailyLogin.LoginBonuses().size(); ++i) {
    for (const InAppPurchaseReward& lReward : baseDailyLogin.LoginBonuses()[i].rewards) {
      // An enum can hold a number outside its list, so the range is tested on the int.
      // BOOST_ELITE_BROOM serves as the upper bound: a currency numbered above it is refused until
      // this line changes. RESEARCH is refused because it has no counter in the player data.
      const int lType = static_cast<int>(lReward.rewardType);
      if (lType < 0 || lType > static_cast<int>(Currencies::BOOST_ELITE_BROOM) || lReward.rewardType == Currencies::RESEARCH)
        return "baseDailyLogin.loginBonuses[" + std::to_string(i) + "].rewards: " + std::to_string(lType) + " is no currency";
    }
  }
  if (lifeCapItems.ID() == miscCatalogue.ID()) return "lifeCapItems.id: is also miscCatalogue.id";
  std::set<std::string> lItems;
  for (const auto& lItem : lifeCapItems.Items())
    if (!lItems.insert(lItem.ID()).second) return "lifeCapItems.items: the id " + ContentReader::Quoted(lItem.ID()) + " is used twice";
  // Cleared between the catalogues, so an item id must be unique within each one but may appear in
  // both.
  lItems.clear();
  for (const auto& lItem : miscCatalogue.Items())
    if (!lItems.insert(lItem.ID()).second) return "miscCatalogue.items: the id " + ContentReader::Quoted(lItem.ID()) + " is used twice";
  return "";
}

std::optional<PlayerConfig> PlayerConfig::Load(std::string_view aPath) {
  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  const std::string lWhere = Resources::FileOf(aPath) ? Resources::FileOf(aPath)->string() : std::string(aPath);
  if (!lJson) {
    Log::Error("Player configuration " + ContentReader::Line(lWhere, lError.empty() ? "not found" : lError));
    return std::nullopt;
  }
  ContentReader lReader;
  PlayerConfig lConfig;
  // A root that is not an object skips the read, and the reader's failure state below covers both
  // cases.
  if (lReader.RequireObject(*lJson, "")) lReader.ReadStrictValue(*lJson, "", lConfig);
  if (lReader.Failed()) {
    Log::Error("Player configuration " + lReader.Line(lWhere));
    return std::nullopt;
  }
  if (std::string lProblem = lConfig.Validate(); !lProblem.empty()) {
    Log::Error("Player configuration " + ContentReader::Line(lWhere, lProblem));
    return std::nullopt;
  }
  return lConfig;
}
