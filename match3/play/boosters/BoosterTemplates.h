#pragma once
// The templates of the booster tiles (jackhammer, balloon, firework, barrel, rainbow, pot of gold,
// the random booster and the shamrock-clover) and of the lerpers that fly to and from the rainbow
// meter. They replace the board's plain booster templates of the same paths.
#include <string_view>

void RegisterBoosterTemplates();

inline constexpr std::string_view kBoosterLerperTemplate = "Effects/BoosterLerper";
inline constexpr std::string_view kRainbowLerperTemplate = "Effects/RainbowLerper";
inline constexpr int kPotOfGoldId = 105;
inline constexpr int kRandomBoosterId = 106;
inline constexpr int kShamrockCloverId = 107;
