#pragma once
// UI graphics (images and labels) and selectables (buttons, toggles, sliders, input fields).
//
// A graphic draws on the canvas above it while enabled on an active object, in hierarchy order (later
// draws on top); raycastTarget graphics are what the pointer hits (see EventSystem.h). Its colour's
// alpha multiplies with the canvas groups above it.
// A selectable is usable while it is interactable, enabled on an active object and every canvas group
// above it is interactable.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class RectTransform;
class Canvas;

class Graphic : public Component {
 public:
  Color GetColor() const { return mColor; }
  void SetColor(const Color& aColor) { mColor = aColor; }
  bool raycastTarget = true;  // the pointer can hit it

  // Drawn: enabled on an active object under a canvas, every canvas above enabled.
  bool IsDrawn() const;
  // The colour's alpha times the canvas groups' alpha.
  float EffectiveAlpha() const;
  RectTransform* GetRectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* GetCanvas() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  void Awake() override;

 private:
  Color mColor = Colors::White;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
  JR_COMPONENT(Image)
 public:
  Image() = default;
  explicit Image(std::string aSprite) : mSprite(std::move(aSprite)) {}

  // The sprite by name; empty draws a plain rectangle of the colour.
  const std::string& GetSprite() const { return mSprite; }
  void SetSprite(std::string aSprite) { mSprite = std::move(aSprite); }
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  // 0..1, the filled part of a Filled image.
  float FillAmount() const { return mFillAmount; }
  void SetFillAmount(float aAmount) { mFillAmount = Mathf::Clamp01(aAmount); }
  // Sizes the rectangle to the sprite's native size (a unit sprite is 100 x 100 pixels here).
  void SetNativeSize();

 private:
  std::string mSprite;
  float mFillAmount = 1.0f;
};

class Selectable : public Component {
 public:
  bool IsInteractable() const { return mInteractable; }
  void SetInteractable(bool aInteractable) { mInteractable = aInteractable; }
  // Interactable, enabled on an active object, and no canvas group above forbids it.
  bool IsUsable() const;
  Handle<Graphic> targetGraphic;
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  // the tint while not interactable

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  void Awake() override { EventSystem::Install(); }

 private:
  bool mInteractable = true;
};

// A button: a click (a press and release over it, or Press) runs the onClick listeners, scene-bound
// ones first, while the button is usable.
class Button : public Selectable, public IPointerClickHandler {
  JR_COMPONENT(Button)
 public:
  Button() = default;

  Event<> onClick;
  void OnPointerClick(PointerEventData& aData) override {
    (void)aData;
    Press();
  }

  // Clicks the button as a tap would. False (and nothing runs) when it is not usable.
  bool Press();
  int ClickCount() const { return mClicks; }

  // The button on the object at aPath (GameObject::Find rules), or null.
  static Button* Find(std::string_view aPath);

 private:
  int mClicks = 0;
};
