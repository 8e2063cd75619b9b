/*
 * Swaps the speaker's portrait and name in the tutorial window and passes the fade clips'
 * animation events on to the Reelkit dispatcher. The speaker set last is remembered in
 * currentCharacter, and a later expression change picks its sprite from that speaker's set, so the
 * speaker has to be set before the expression.
 */
#include "framework/tutorial/TutorialData.h"

#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitDispatch.h"

std::string_view TutorialAdvanceTypeName(TutorialAdvanceTypeEnum aType) {
  switch (aType) {
    case TutorialAdvanceTypeEnum::ClickAnywhere: return "ClickAnywhere";
    case TutorialAdvanceTypeEnum::ClickButton: return "ClickButton";
    case TutorialAdvanceTypeEnum::MakeMatch: return "MakeMatch";
    case TutorialAdvanceTypeEnum::Booster_Select: return "Booster_Select";
    case TutorialAdvanceTypeEnum::Booster_Use: return "Booster_Use";
    case TutorialAdvanceTypeEnum::EliteBooster_Use: return "EliteBooster_Use";
  }
  // Reached only by a value outside the enum, such as a cast integer 6.
  return "Unknown";
}

void TutorialData::setPortraitCharacter(WindowCharacterEnum aCharacter) {
  currentCharacter = aCharacter;
  // Starts from the speaker's base sprite, which is why a change of speaker drops the expression
  // shown before.
  const std::string* lSprite = &samSprite;
  const char* lName = "Sam";
  if (aCharacter == WindowCharacterEnum::TYLER) {
    lSprite = &tylerSprite;
    lName = "Tyler";
  } else if (aCharacter == WindowCharacterEnum::MAGGIE) {
    lSprite = &maggieSprite;
    lName = "Maggie";
  }
  if (Image* lImage = portraitImage.Get()) lImage->SetSprite(*lSprite);
  if (Text* lLabel = portraitText.Get()) lLabel->SetText(lName);
}

void TutorialData::setEmotion(WindowEmotionEnum aEmotion) {
  // After setPortraitCharacter(NONE) the window shows Sam, yet currentCharacter is NONE, so his
  // portrait keeps the base sprite whatever expression is asked for.
  if (currentCharacter == WindowCharacterEnum::NONE) return;
  struct Faces {
    const std::string* base;
    const std::string* happy;
    const std::string* surprised;
    const std::string* angry;
  };
  Faces lFaces{&samSprite, &samSpriteHappy, &samSpriteSurprised, &samSpriteAngry};
  if (currentCharacter == WindowCharacterEnum::MAGGIE)
    lFaces = {&maggieSprite, &maggieSpriteHappy, &maggieSpriteSurprised, &maggieSpriteAngry};
  else if (currentCharacter == WindowCharacterEnum::TYLER)
    lFaces = {&tylerSprite, &tylerSpriteHappy, &tylerSpriteSurprised, &tylerSpriteAngry};
  // NONE and DEFAULT match none of the tests below and keep the base sprite, so DEFAULT after
  // HAPPY brings the plain face back.
  const std::string* lSprite = lFaces.base;
  if (aEmotion == WindowEmotionEnum::HAPPY) lSprite = lFaces.happy;
  if (aEmotion == WindowEmotionEnum::SURPRISED) lSprite = lFaces.surprised;
  if (aEmotion == WindowEmotionEnum::ANGRY) lSprite = lFaces.angry;
  if (Image* lImage = portraitImage.Get()) lImage->SetSprite(*lSprite);
}

void TutorialAnimTriggerScript::AnimTriggerFadeIn() {
  Brassfern::Reelkit::ReelkitDispatch::GetInstance().Trigger("fadein", false);
}

void TutorialAnimTriggerScript::AnimTriggerFadeOut() {
  Brassfern::Reelkit::ReelkitDispatch::GetInstance().Trigger("fadeout", false);
}

// Returns false for any other message name, so the caller can tell that it was not handled here.
bool TutorialAnimTriggerScript::HandleMessage(std::string_view aName, const MessageArg&) {
  if (aName == "AnimTriggerFadeIn") AnimTriggerFadeIn();
  else if (aName == "AnimTriggerFadeOut") AnimTriggerFadeOut();
  else return false;
  return true;
}
