#pragma once
// One objective of the level: how many pops it needs, how many counted, how many the panels show,
// and the labels it writes. The shown count follows the counted one only when a marker lands (or a
// caller refreshes it), so the icon's number falls as the markers arrive.
#include <cstdint>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

struct ObjectiveTracking {
  int32_t currentCount = 0;   // pops counted so far
  int32_t requiredCount = 0;  // pops needed
  int32_t displayCount = 0;   // count shown on the panels
  Handle<Text> primaryUI;              // remaining count on the in-play icon
  Handle<Text> outOfMovesUI;           // "count/required" on the out-of-moves panel
  Handle<Text> outOfMovesSuccessText;  // "O" or "X" there
  Handle<Text> endGameUI;              // "count/required" on the end-game panel
  Handle<Text> endGameSuccessText;     // "O" or "X" there
  Handle<Image> iconImage;             // the in-play icon
  Handle<Animator> successAnimator;    // the in-play icon's animator
  Color succeededColor{0, 1, 0, 1};
  Color failedColor{1, 0, 0, 1};

  bool IsMet() const { return currentCount >= requiredCount; }
  // Rewrites every label from displayCount.
  void UpdateText();
  // The shown count catches up with the counted one.
  void TriggerDisplayCounter() {
    displayCount = currentCount;
    UpdateText();
  }
};
