/*
 * Holds the state changes behind toggles, sliders, text inputs and scroll views. The notifying
 * paths share one order: drop a change that changes nothing, store the new state, update the
 * linked visual, then invoke the event, so listeners read the new value. Linked objects are
 * fetched from their handles at each use and skipped when null.
 */
#include "engine/UIControls.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

bool Toggle::Press() {
  // The result tells whether the control was usable, not whether its state changed.
  if (!IsUsable()) return false;
  SetIsOn(!mIsOn);
  return true;
}

void Toggle::Set(bool aOn, bool aNotify) {
  ToggleGroup* lGroup = group.Get();
  // In a group without allowSwitchOff, a toggle that is on can't be turned off directly, only by
  // turning on another.
  if (!aOn && mIsOn && lGroup && !lGroup->allowSwitchOff) return;
  if (aOn == mIsOn) return;
  mIsOn = aOn;
  if (Graphic* g = graphic.Get()) g->SetEnabled(aOn);
  if (aOn && lGroup) {
    for (Toggle* lOther : GameObject::FindObjectsOfType<Toggle>(true))
      if (lOther != this && lOther->group == lGroup && lOther->mIsOn) {
        // Written directly rather than through Set(false), which would refuse while the group
        // forbids switching off. This toggle is already on, so listeners called here see the new
        // choice.
        lOther->mIsOn = false;
        if (Graphic* g = lOther->graphic.Get()) g->SetEnabled(false);
        if (aNotify) lOther->onValueChanged.Invoke(false);
      }
  }
  if (aNotify) onValueChanged.Invoke(aOn);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : GameObject::FindObjectsOfType<Toggle>(true))
    if (t->group.Get() == this && t->IsOn()) return true;
  return false;
}

float Slider::NormalizedValue() const {
  // Equal bounds would leave a range of zero length to divide by.
  return maxValue != minValue ? Mathf::InverseLerp(minValue, maxValue, mValue) : 0.0f;
}

void Slider::Set(float aValue, bool aNotify) {
  // The bounds are sorted first, so a reversed range such as 10 to 0 still clamps to 0 through 10.
  float lValue = Mathf::Clamp(aValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) lValue = Mathf::Round(lValue);
  // Compared after rounding: with wholeNumbers, going from 2.2 to 2.4 stays at 2 and fires no
  // event.
  if (lValue == mValue) return;
  mValue = lValue;
  if (Image* lFill = fillImage.Get()) lFill->SetFillAmount(NormalizedValue());
  if (aNotify) onValueChanged.Invoke(mValue);
}

void Slider::FromPointer(const Vector2& aScreen) {
  if (!IsUsable()) return;
  RectTransform* lRect = GetComponent<RectTransform>();
  Vector2 lLocal;
  if (!lRect || !lRect->ScreenPointToLocalPoint(aScreen, lLocal)) return;
  const Rect r = lRect->GetRect();
  if (r.width <= 0) return;
  // Measured from the rectangle's left edge: with r.x = -50 and width 200, a local x of 50 gives
  // 0.5.
  SetNormalizedValue((lLocal.x - r.x) / r.width);
}

std::string InputField::Limited(std::string aText) const {
  // A limit of 0 or less means no limit.
  if (characterLimit <= 0 || Text::CountCodePoints(aText) <= characterLimit) return aText;
  int lSeen = 0;
  for (size_t i = 0; i < aText.size(); ++i) {
    if ((static_cast<unsigned char>(aText[i]) & 0xC0) == 0x80) continue;
    // Cuts where the first surplus character starts, so no UTF-8 sequence is split.
    if (lSeen == characterLimit) return aText.substr(0, i);
    ++lSeen;
  }
  return aText;
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->SetText(mText);
}

void InputField::SetText(std::string aText) {
  // Limited before the comparison, so typing into a full field changes nothing and fires no event.
  std::string lText = Limited(std::move(aText));
  if (lText == mText) return;
  mText = std::move(lText);
  Show();
  onValueChanged.Invoke(mText);
}

void InputField::SetTextWithoutNotify(std::string aText) {
  mText = Limited(std::move(aText));
  Show();
}

void InputField::ActivateInputField() {
  if (IsUsable()) mFocused = true;
}

// Drops the focus without invoking onEndEdit, unlike Submit.
void InputField::DeactivateInputField() { mFocused = false; }

bool InputField::Type(std::string_view aText) {
  if (!mFocused || !IsUsable()) return false;
  // Input is added at the end, and SetText applies the limit and the event.
  SetText(mText + std::string(aText));
  return true;
}

bool InputField::Backspace() {
  if (!mFocused || !IsUsable() || mText.empty()) return false;
  // Steps back from the last byte to the start of its character, so "é" loses both its bytes at
  // once.
  size_t lCut = mText.size() - 1;
  while (lCut > 0 && (static_cast<unsigned char>(mText[lCut]) & 0xC0) == 0x80) --lCut;
  SetText(mText.substr(0, lCut));
  return true;
}

void InputField::Submit() {
  if (!mFocused) return;
  // Cleared before the event, so a listener may focus the field again and a nested Submit does
  // nothing.
  mFocused = false;
  onEndEdit.Invoke(mText);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::Range(Vector2& aSlack, Vector2& aOffset) const {
  aSlack = {0, 0};
  aOffset = {0, 0};
  RectTransform* lContent = content.Get();
  RectTransform* lView = View();
  if (!lContent || !lView) return;
  const Rect c = lContent->WorldRect(), v = lView->WorldRect();
  // How much larger the content is than the view on each axis, 0 when it fits. Content 300 wide in
  // a view of 100 has slack 200; with its left edge 50 past the view's, the offset is 50 and the
  // normalized x 0.25.
  aSlack = glm::max(Vector2(c.width - v.width, c.height - v.height), Vector2(0, 0));
  aOffset = {v.x - c.x, (c.y + c.height) - (v.y + v.height)};  // how far the content's left/top edge is past the view's
}

Vector2 ScrollRect::NormalizedPosition() const {
  Vector2 lSlack, lOffset;
  Range(lSlack, lOffset);
  // The y offset is measured from the top, so it is flipped: 1 is the top and 0 the bottom.
  // Content that fits reports left and top, (0, 1).
  return {lSlack.x > 0 ? Mathf::Clamp01(lOffset.x / lSlack.x) : 0.0f,
          lSlack.y > 0 ? 1.0f - Mathf::Clamp01(lOffset.y / lSlack.y) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(const Vector2& aPosition) {
  RectTransform* lContent = content.Get();
  if (!lContent) return;
  Vector2 lSlack, lOffset;
  Range(lSlack, lOffset);
  const Vector2 lBefore = NormalizedPosition();
  // Moving the content right by d lowers the x offset by d; moving it up by d raises the y offset by d.
  const float lDx = horizontal ? lOffset.x - Mathf::Clamp01(aPosition.x) * lSlack.x : 0.0f;
  // With slack 200 and offset 0, a position of 0 moves the content up by 200, which brings its
  // bottom edge to the view's.
  const float lDy = vertical ? (1.0f - Mathf::Clamp01(aPosition.y)) * lSlack.y - lOffset.y : 0.0f;
  Transform& lT = lContent->GetTransform();
  lT.SetPosition(lT.Position() + Vector3(lDx, lDy, 0));
  const Vector2 lAfter = NormalizedPosition();
  // Compares positions measured before and after the move, so asking for the current position
  // fires nothing.
  if (lAfter != lBefore) onValueChanged.Invoke(lAfter);
}

void ScrollRect::OnDrag(PointerEventData& aData) {
  RectTransform* lContent = content.Get();
  if (!lContent) return;
  Vector2 lSlack, lOffset;
  Range(lSlack, lOffset);
  // Clamped: the content never leaves the view.
  Vector2 lMove{horizontal ? aData.delta.x : 0.0f, vertical ? aData.delta.y : 0.0f};
  // Keeps the new offset between 0 and the slack: with slack 200 and offset 50, x may move from
  // -150 to 50.
  lMove.x = Mathf::Clamp(lMove.x, lOffset.x - lSlack.x, lOffset.x);
  // The signs are reversed from x because moving up raises the y offset.
  lMove.y = Mathf::Clamp(lMove.y, -lOffset.y, lSlack.y - lOffset.y);
  if (lMove == Vector2(0, 0)) return;
  Transform& lT = lContent->GetTransform();
  lT.SetPosition(lT.Position() + Vector3(lMove, 0));
  onValueChanged.Invoke(NormalizedPosition());
}
