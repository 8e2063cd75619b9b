#pragma once
// The tutorial dialogue window: a template ("Menus/Tutorial/TutorialNewB", or its tall-screen
// "Menus/Tutorial/TutorialNewBAlt") with a speaker portrait and name, a body text, a continue button,
// a tap-anywhere hint, a screen-darkening layer and the templates of highlights and arrows. Every
// field is set by the template's builder. The portrait and the name keep their last values for the
// window's lifetime; an expression is not kept across a change of speaker.
#include <string>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "engine/Handle.h"
#include "framework/tutorial/TutorialTypes.h"


class TutorialData : public Component {
  JR_COMPONENT(TutorialData)
 public:
  TutorialData() = default;

  // Scene data.
  Handle<Canvas> canvas;
  Handle<GameObject> dialogueBox;
  Handle<Text> text;
  Handle<GameObject> highlightTemplate;
  Handle<GameObject> arrowTemplate;
  Handle<GameObject> screenDarkeningObject;
  Handle<Button> continueButton;
  Handle<Text> continueButtonText;
  Handle<Text> tapAnywhereText;
  WindowCharacterEnum currentCharacter = WindowCharacterEnum::NONE;
  Handle<Text> portraitText;
  Handle<Image> portraitImage;
  std::string samSprite, tylerSprite, maggieSprite;
  std::string samSpriteHappy, samSpriteSurprised, samSpriteAngry;
  std::string maggieSpriteHappy, maggieSpriteSurprised, maggieSpriteAngry;
  std::string tylerSpriteHappy, tylerSpriteSurprised, tylerSpriteAngry;

  Canvas* MyCanvas() const { return canvas.Get(); }
  GameObject* DialogueBox() const { return dialogueBox.Get(); }
  Text* BodyText() const { return text.Get(); }
  GameObject* HighlightTemplate() const { return highlightTemplate.Get(); }
  GameObject* ArrowTemplate() const { return arrowTemplate.Get(); }
  GameObject* ScreenDarkeningObject() const { return screenDarkeningObject.Get(); }
  Button* ContinueButton() const { return continueButton.Get(); }
  Text* ContinueButtonText() const { return continueButtonText.Get(); }
  Text* TapAnywhereText() const { return tapAnywhereText.Get(); }
  Text* PortraitNameText() const { return portraitText.Get(); }
  Image* PortraitImage() const { return portraitImage.Get(); }

  // Tyler and Maggie by name; every other value (NONE too) shows Sam.
  void setPortraitCharacter(WindowCharacterEnum aCharacter);
  // The current speaker's portrait for the expression; nothing without a speaker.
  void setEmotion(WindowEmotionEnum aEmotion);
};

// Animation events of the window's fades, reported to every running sequence.
class TutorialAnimTriggerScript : public Component {
  JR_COMPONENT(TutorialAnimTriggerScript)
 public:
  TutorialAnimTriggerScript() = default;
  void AnimTriggerFadeIn();
  void AnimTriggerFadeOut();
  // The clips' events "AnimTriggerFadeIn" and "AnimTriggerFadeOut".
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;
};
