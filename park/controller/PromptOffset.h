#pragma once
// Where and how large the prompts over a park building appear: the coin prompt, the research
// indicators and the build timer. A building without the component behaves as if all were zero.
#include "engine/Component.h"
#include "engine/Math.h"

class PromptOffset : public Component {
  JR_COMPONENT(PromptOffset)
 public:
  PromptOffset() = default;

  // Scene data, world units.
  Vector3 collectCoinPositionOffset{0, 0, 0};        // added to the coin prompt's position
  Vector3 collectCoinScaleOffset{0, 0, 0};           // added to the coin prompt's scale
  Vector3 researchIndicatorPositionOffset{0, 0, 0};  // research indicators and the build timer: position
  Vector3 researchIndicatorScaleOffset{0, 0, 0};     // research indicators and the build timer: scale
};
