#pragma once
// The backend's remote override data ("hotfix"), as far as the player data reads it. Kept here until
// the live-event subsystem brings the full record.
#include <optional>
#include <vector>

#include "app/playerdata/DailyLogin.h"

struct HotfixGameData {
  std::optional<std::vector<DailyLogin>> dailyLogins;  // calendars to replace or add; may be absent
};

inline void to_json(OrderedJson& aJson, const HotfixGameData& aData) {
  aJson = OrderedJson::object();
  if (aData.dailyLogins) aJson["dailyLogins"] = *aData.dailyLogins;
}
inline void from_json(const OrderedJson& aJson, HotfixGameData& aData) {
  if (!aJson.is_object()) throw OrderedJson::type_error::create(302, "not an object", &aJson);
  if (auto lIt = aJson.find("dailyLogins"); lIt != aJson.end() && !lIt->is_null())
    aData.dailyLogins = lIt->get<std::vector<DailyLogin>>();
}
