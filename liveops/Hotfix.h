#pragma once
// Reading the title data's "hotfix" value (a HotfixGameData as JSON) and handing it to the player
// data, which passes it on to the purchase controller and the daily-login calendars.
//
// Outside input: text that is not the record is refused whole with one line; a reward of a currency
// with no counter (RESEARCH, or a number that is no currency) is left out with one line; so is a
// special offer whose product the store does not sell (checked when the purchase controller merges it).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/playerdata/HotfixGameData.h"

namespace Hotfix {
// The record of a hotfix text; nullopt with aError set when it is not one. aLines gets one line per
// left-out reward.
std::optional<HotfixGameData> Parse(std::string_view aText, std::string* aError, std::vector<std::string>* aLines);
// A title data answer's "hotfix", when it has one: parsed and applied to the player data (logged on
// failure). The login screen calls it with every title data it reads.
void ApplyFromTitleData(const nlohmann::json& aTitleData);
// A reward's currency has a counter.
bool HasCounter(Currencies aCurrency);
}  // namespace Hotfix
