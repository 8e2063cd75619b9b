#pragma once
// The backend's remote override data: the title data's "hotfix" value. It replaces store prices and
// discount windows, product contents and daily-login calendars, and adds special offers, without a new
// build. Every member may be absent; absent and empty arrays change nothing.
#include <optional>
#include <string>
#include <vector>

#include "app/playerdata/DailyLogin.h"
#include "liveops/PurchaseRecords.h"

struct HotfixGameData {
  std::optional<std::vector<PurchaseId>> purchaseIds;           // a known id is replaced, a new one added
  std::optional<std::vector<InAppPurchaseData>> iapData;        // products' contents
  std::optional<std::vector<SpecialOffer>> specialOfferData;    // only new offer ids are added
  std::optional<std::vector<DailyLogin>> dailyLogins;           // calendars to replace or add

  // A developer aid: fills the record with a fixed sample (a purchase id, a product, an offer and a
  // calendar) and writes its JSON text to the log, to start a hotfix from. The game never calls it.
  void AssembleTestData();
};

inline void to_json(OrderedJson& aJson, const HotfixGameData& aData) {
  aJson = OrderedJson::object();
  if (aData.purchaseIds) aJson["purchaseIds"] = *aData.purchaseIds;
  if (aData.iapData) aJson["iapData"] = *aData.iapData;
  if (aData.specialOfferData) aJson["specialOfferData"] = *aData.specialOfferData;
  if (aData.dailyLogins) aJson["dailyLogins"] = *aData.dailyLogins;
}
inline void from_json(const OrderedJson& aJson, HotfixGameData& aData) {
  if (!aJson.is_object()) throw OrderedJson::type_error::create(302, "not an object", &aJson);
  auto lRead = [&](const char* aKey, auto& aMember) {
    if (auto lIt = aJson.find(aKey); lIt != aJson.end() && !lIt->is_null())
      aMember = lIt->get<typename std::decay_t<decltype(aMember)>::value_type>();
  };
  lRead("purchaseIds", aData.purchaseIds);
  lRead("iapData", aData.iapData);
  lRead("specialOfferData", aData.specialOfferData);
  lRead("dailyLogins", aData.dailyLogins);
}
