#pragma once
// Toggles, sliders, input fields and scroll views. Each notifies through an event (scene-bound
// listeners first) only when its value really changes; the WithoutNotify setters never notify.
#include <string>

#include "engine/EventSystem.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

class RectTransform;
class ToggleGroup;

// An on/off switch; a click flips it while usable. In a group, switching one on switches the others
// off, and the last one on cannot be switched off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
  JR_COMPONENT(Toggle)
 public:
  Toggle() = default;
  Event<bool> onValueChanged;
  Handle<Graphic> graphic;  // shown (enabled) while on
  Handle<ToggleGroup> group;

  bool IsOn() const { return mIsOn; }
  void SetIsOn(bool aOn) { Set(aOn, true); }
  void SetIsOnWithoutNotify(bool aOn) { Set(aOn, false); }
  void OnPointerClick(PointerEventData&) override { Press(); }
  // Clicks the toggle as a tap would; false when it is not usable.
  bool Press();

 private:
  void Set(bool aOn, bool aNotify);
  bool mIsOn = false;
};

class ToggleGroup : public Component {
  JR_COMPONENT(ToggleGroup)
 public:
  ToggleGroup() = default;
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
};

// A value between minValue and maxValue (whole numbers when asked), set in code or by dragging along
// its rectangle's width.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
  JR_COMPONENT(Slider)
 public:
  Slider() = default;
  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Handle<Image> fillImage;  // its fill amount follows the normalized value

  float Value() const { return mValue; }
  void SetValue(float aValue) { Set(aValue, true); }
  void SetValueWithoutNotify(float aValue) { Set(aValue, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float aValue) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(aValue)); }
  void OnPointerDown(PointerEventData& aData) override { FromPointer(aData.position); }
  void OnDrag(PointerEventData& aData) override { FromPointer(aData.position); }

 private:
  void Set(float aValue, bool aNotify);
  void FromPointer(const Vector2& aScreen);
  float mValue = 0;
};

// A one-line text entry. A tap focuses it; while focused, Type adds text (within characterLimit,
// 0 = none) and Submit ends the edit. The front end types through these.
class InputField : public Selectable, public IPointerClickHandler {
  JR_COMPONENT(InputField)
 public:
  InputField() = default;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  int characterLimit = 0;  // characters (code points); 0 = no limit
  Handle<Text> textComponent;  // shows the text

  const std::string& GetText() const { return mText; }
  void SetText(std::string aText);
  void SetTextWithoutNotify(std::string aText);
  bool IsFocused() const { return mFocused; }
  void ActivateInputField();
  void DeactivateInputField();
  // Adds text at the end while focused and usable; false otherwise.
  bool Type(std::string_view aText);
  bool Backspace();
  // Ends the edit: onEndEdit with the text, focus lost.
  void Submit();
  void OnPointerClick(PointerEventData&) override { ActivateInputField(); }

 private:
  std::string Limited(std::string aText) const;
  void Show();
  std::string mText;
  bool mFocused = false;
};

// A scroll view: dragging moves its content within the viewport (its own rectangle when none).
// The normalized position is 0..1 on each axis: x 0 shows the content's left edge, y 1 its top edge.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  JR_COMPONENT(ScrollRect)
 public:
  ScrollRect() = default;
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Event<Vector2> onValueChanged;

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(const Vector2& aPosition);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float aY) { SetNormalizedPosition({NormalizedPosition().x, aY}); }
  void SetHorizontalNormalizedPosition(float aX) { SetNormalizedPosition({aX, NormalizedPosition().y}); }
  bool IsDragging() const { return mDragging; }

  void OnBeginDrag(PointerEventData&) override { mDragging = true; }
  void OnDrag(PointerEventData& aData) override;
  void OnEndDrag(PointerEventData&) override { mDragging = false; }

 private:
  RectTransform* View() const;
  // How far the content's rectangle can move within the view (>= 0), and where it is now.
  void Range(Vector2& aSlack, Vector2& aOffset) const;
  bool mDragging = false;
};
