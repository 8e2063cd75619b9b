#pragma once
// The small parts of the level's panels that the level controller fills: a panel's canvas with its
// animator, a picture with its text (the icons of the intro, out-of-moves, retry and end-game panels)
// and an objective icon of the play screen. The terminal shows no pictures, so each icon also carries
// a caption naming its picture; the controller writes it whenever it sets the picture.
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

// A panel: showing it enables its canvas and sets the animator's bool "IsVisible".
class CanvasAnimatorPair : public Component {
  JR_COMPONENT(CanvasAnimatorPair)
 public:
  CanvasAnimatorPair() = default;
  Handle<Canvas> canvas;
  Handle<Animator> animator;  // may be empty
  Canvas* MyCanvas() const { return canvas.Get(); }
  Animator* MyAnimator() const { return animator.Get(); }
  void Show(bool aVisible);
  bool IsShown() const;
};

// An icon of a panel: a picture and its text.
class ImageTextPair : public Component {
  JR_COMPONENT(ImageTextPair)
 public:
  ImageTextPair() = default;
  Handle<Image> image;
  Handle<Text> text;
  Handle<Text> caption;  // names the picture for the terminal; may be empty
  Image* MyImage() const { return image.Get(); }
  Text* MyText() const { return text.Get(); }
  // Sets the picture and its caption.
  void SetPicture(const std::string& aSprite);
};

// An objective icon of the play screen: picture, remaining count and completion animator.
class ObjectiveIconData : public Component {
  JR_COMPONENT(ObjectiveIconData)
 public:
  ObjectiveIconData() = default;
  Handle<Image> image;
  Handle<Text> text;
  Handle<Animator> animator;  // may be empty
  Handle<Text> caption;       // names the picture for the terminal; may be empty
  Image* MyIconImage() const { return image.Get(); }
  Text* MyCounterText() const { return text.Get(); }
  Animator* MyCompletionAnimator() const { return animator.Get(); }
  void SetPicture(const std::string& aSprite);
};

// The caption of a picture in the player's language, from the text table kGoalNamesTable keyed by the
// sprite ("Tile_Red" reads "Red", in German "Rot"); a sprite the table lacks reads as its name after
// the first '_' ("Modifier_Ice" reads "Ice").
inline constexpr const char* kGoalNamesTable = "GoalNames.xml";
std::string PictureCaption(const std::string& aSprite);
