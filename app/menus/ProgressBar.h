#pragma once
// An eased progress bar with a "value/max" count label: the bar shrinks along scalingVector as the
// shown value falls short of the maximum, and eases towards a new value over the following frames.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Text;
class RectTransform;

class ProgressBar : public Component {
  JR_COMPONENT(ProgressBar)
 public:
  static constexpr float kSettleDistance = 0.03f;  // closer than this, the shown value snaps

  ProgressBar() = default;

  // Scene data.
  Handle<Text> progressText;            // the count label
  Handle<RectTransform> progressBar;    // the bar, scaled by the shown progress
  Vector2 scalingVector{1, 0};          // axes along which the bar shrinks
  float smoothTime = 0.3f;              // seconds of the easing

  float MaxValue() const { return maxValue; }
  // 0 is refused; a new maximum shows the current value at once.
  void SetMaxValue(float aValue);
  float CurrentValue() const { return currentValue; }
  // The bar eases to the value over the next frames.
  void SetCurrentValue(float aValue);
  void ImmediateRefresh();
  float NormalizedProgress() const;
  float DisplayedNormalizedProgress() const;
  float DisplayedValue() const { return displayedValue; }
  // The label's and the bar's objects, on or off together.
  bool IsBarActive() const;
  void SetIsBarActive(bool aActive);
  bool IsAnimating() const { return isAnimating; }
  void SetIsAnimating(bool aAnimating) { isAnimating = aAnimating; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Redraw();

  float displayedValue = 0;  // the value shown now
  float velocity = 0;        // easing state
  float maxValue = 100;
  float currentValue = 0;
  bool isAnimating = false;
};
