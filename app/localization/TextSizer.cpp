/*
 * Resizes a panel around its label when something relevant has changed. Update compares the text,
 * size and axes with those of the last resize, then clamps the label's preferred size, adds the
 * padding and writes the result. Refresh supplies the rectangles it works on and forces one pass.
 */
#include "app/localization/TextSizer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// Below the lower bound gives the lower bound, above the upper the upper (the lower wins when the
// bounds cross).
float ClampTo(float aValue, float aMin, float aMax) { return std::max(aMin, std::min(aValue, aMax)); }
}  // namespace

Vector2 TextSizer::SelfSize() const {
  const RectTransform* lSelf = _selfRectTransform.Get();
  return lSelf ? lSelf->Size() : Vector2{0, 0};
}

// On an axis that is not controlled both bounds are equal: a panel 200 wide with padding 20 gives
// 180 for each, the room the text has now.
float TextSizer::MinX() const { return Controls(Mode::Horizontal) ? MinSize.x : SelfSize().x - Padding.x; }
float TextSizer::MaxX() const { return Controls(Mode::Horizontal) ? MaxSize.x : SelfSize().x - Padding.x; }
float TextSizer::MinY() const { return Controls(Mode::Vertical) ? MinSize.y : SelfSize().y - Padding.y; }
float TextSizer::MaxY() const { return Controls(Mode::Vertical) ? MaxSize.y : SelfSize().y - Padding.y; }

void TextSizer::Refresh() {
  _forceRefresh = true;
  ::Text* lLabel = Text.Get();
  // While this is set Update returns at once, so a label assigned later needs another Refresh.
  _isTextNull = lLabel == nullptr;
  if (lLabel) _textRectTransform = lLabel->GetGameObject().GetComponent<RectTransform>();
  _selfRectTransform = GetGameObject().GetComponent<RectTransform>();
}

void TextSizer::Update() {
  if (_isTextNull) return;
  ::Text* lLabel = Text.Get();
  RectTransform* lSelf = _selfRectTransform.Get();
  if (!lLabel || !lSelf) return;
  if (lLabel->GetText() == _lastText && lSelf->Size() == _lastSize && !_forceRefresh &&
      ControlAxes == _lastControlAxes)
    return;

  const Vector2 lPreferred = lLabel->GetPreferredValues(MaxX(), MaxY());
  // The bounds limit the text before padding: a preferred width of 150 with bounds 0 and 100 and
  // padding 20 gives 120.
  const Vector2 lSize{ClampTo(lPreferred.x, MinX(), MaxX()) + Padding.x, ClampTo(lPreferred.y, MinY(), MaxY()) + Padding.y};
  RectTransform* lTextRect = ResizeTextObject ? _textRectTransform.Get() : nullptr;
  if (Controls(Mode::Horizontal)) {
    lSelf->SetSizeWithCurrentAnchors(kAxisX, lSize.x);
    if (lTextRect) lTextRect->SetSizeWithCurrentAnchors(kAxisX, lSize.x);
  }
  if (Controls(Mode::Vertical)) {
    lSelf->SetSizeWithCurrentAnchors(kAxisY, lSize.y);
    if (lTextRect) lTextRect->SetSizeWithCurrentAnchors(kAxisY, lSize.y);
  }
  _lastText = lLabel->GetText();
  // Read back after resizing, so the sizer's own change does not count as a new size next frame.
  _lastSize = lSelf->Size();
  _lastControlAxes = ControlAxes;
  _forceRefresh = false;
}
