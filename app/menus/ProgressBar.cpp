/*
 * Eases a shown value towards a target frame by frame and draws it as a rounded count and a scaled
 * bar. SetCurrentValue only stores the target; Update then moves displayedValue to it, while
 * Awake, SetMaxValue and ImmediateRefresh jump there and redraw at once. An empty label or bar
 * handle is passed over when drawing, but makes IsBarActive false.
 */
#include "app/menus/ProgressBar.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {
// Whole number, halves away from zero.
long RoundAway(float aValue) { return std::lround(aValue); }

// A maximum of 0 gives 0 instead of a division by zero, and 150 of 100 is held at 1.
float Progress(float aValue, float aMax) { return Mathf::Clamp01(aMax != 0 ? aValue / aMax : 0.0f); }
}  // namespace

void ProgressBar::Awake() {
  SetIsBarActive(true);
  displayedValue = currentValue;
  Redraw();
}

void ProgressBar::Update() {
  if (std::fabs(displayedValue - currentValue) > kSettleDistance) {
    displayedValue = Mathf::SmoothDamp(displayedValue, currentValue, velocity, smoothTime,
                                       std::numeric_limits<float>::infinity(), Time::DeltaTime());
    Redraw();
    isAnimating = true;
  } else {
    displayedValue = currentValue;
    // Leftover speed would otherwise carry into the next easing, which should start from rest.
    velocity = 0;
    isAnimating = false;
  }
}

void ProgressBar::SetMaxValue(float aValue) {
  if (aValue == 0 || aValue == maxValue) return;
  maxValue = aValue;
  displayedValue = currentValue;
  Redraw();
}

void ProgressBar::SetCurrentValue(float aValue) {
  currentValue = aValue;
  isAnimating = true;
}

void ProgressBar::ImmediateRefresh() {
  displayedValue = currentValue;
  Redraw();
}

float ProgressBar::NormalizedProgress() const { return Progress(currentValue, maxValue); }
float ProgressBar::DisplayedNormalizedProgress() const { return Progress(displayedValue, maxValue); }

bool ProgressBar::IsBarActive() const {
  const Text* lText = progressText.Get();
  const RectTransform* lBar = progressBar.Get();
  return lText && lBar && lText->GetGameObject().ActiveSelf() && lBar->GetGameObject().ActiveSelf();
}

void ProgressBar::SetIsBarActive(bool aActive) {
  if (Text* lText = progressText.Get()) lText->GetGameObject().SetActive(aActive);
  if (RectTransform* lBar = progressBar.Get()) lBar->GetGameObject().SetActive(aActive);
}

void ProgressBar::Redraw() {
  if (Text* lText = progressText.Get()) lText->SetText(fmt::format("{}/{}", RoundAway(displayedValue), RoundAway(maxValue)));
  if (RectTransform* lBar = progressBar.Get()) {
    const float lMissing = 1.0f - DisplayedNormalizedProgress();
    // With scalingVector (1, 0) and 25 of 100 shown, lMissing is 0.75, so the x scale is 0.25 and
    // y stays 1.
    lBar->GetTransform().SetLocalScale({1.0f - scalingVector.x * lMissing, 1.0f - scalingVector.y * lMissing, 0.0f});
  }
}
