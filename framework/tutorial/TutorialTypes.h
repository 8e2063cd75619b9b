#pragma once
// The match-3 tutorial's small shared types: what ends a tutorial step, and who speaks and how.
#include <cstdint>
#include <string_view>

// What ends the current tutorial step.
enum class TutorialAdvanceTypeEnum : int32_t {
  ClickAnywhere = 0,
  ClickButton = 1,
  MakeMatch = 2,
  Booster_Select = 3,
  Booster_Use = 4,
  EliteBooster_Use = 5,
};

std::string_view TutorialAdvanceTypeName(TutorialAdvanceTypeEnum aType);

// The speaker of the tutorial's dialogue window.
enum class WindowCharacterEnum : int32_t { NONE = 0, SAM = 1, MAGGIE = 2, TYLER = 3 };

// The speaker's expression.
enum class WindowEmotionEnum : int32_t { NONE = 0, DEFAULT = 1, HAPPY = 2, SURPRISED = 3, ANGRY = 4 };
