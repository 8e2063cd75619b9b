#pragma once
// The test of strength's parts of the park: the HUD button "TestOfStrengthButton" (in its anchor
// "TestOfStrengthAnchor"), the menus "TestOfStrength" (the machine, from the animator
// "Animators/TestOfStrength" and the prizes "TestOfStrength/Prizes") and "BonusTestOfStrength".
// Prizes: {"prizes":[{"prizeId","sprite","prizes":[{"currency": Currencies number, "amount"}]}]};
// a broken file is one logged error and a machine without prizes.
#include <optional>
#include <string>
#include <vector>

#include "app/playerdata/Currencies.h"
#include "engine/Json.h"

namespace TestOfStrengthScenes {
inline constexpr const char* kMenuTemplate = "Menus/TestOfStrength";
inline constexpr const char* kBonusTemplate = "Menus/BonusTestOfStrength";
inline constexpr const char* kPrizesPath = "TestOfStrength/Prizes";
inline constexpr const char* kMachineAnimator = "Animators/TestOfStrength";
inline constexpr const char* kTextFile = "TestOfStrength.xml";

struct PrizeRecord {
  std::string prizeId;
  std::string sprite;
  std::vector<std::pair<Currencies, int>> pays;
};
std::optional<std::vector<PrizeRecord>> PrizesFromJson(const OrderedJson& aJson, std::string& aError);

void Register();
}  // namespace TestOfStrengthScenes
