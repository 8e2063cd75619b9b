/*
 * Dresses a level popup for hard, super hard or event play by swapping sprites on images that may
 * each be absent. GrabDefaults has to run before a skin is applied, because ResetBGAndInner puts
 * back whatever was stored without looking at the flags. SetEventSprites only stores names; they
 * show after the next SetUIToEvent.
 */
#include "match3/play/FXHardUI.h"

#include "app/localization/MenuTranslator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

void FXHardUI::GrabDefaults() {
  // The flag keeps the first sprite found, so a later call cannot store an event background as the
  // default.
  if (Image* lBG = popupBGImage.Get(); lBG && !hasDefaultBG) {
    defaultBGSprite = lBG->GetSprite();
    hasDefaultBG = true;
  }
  if (Image* lInner = popupInnerBoxImage.Get(); lInner && !hasDefaultInnerBox) {
    defaultInnerBoxSprite = lInner->GetSprite();
    hasDefaultInnerBox = true;
  }
}

void FXHardUI::ApplySkin(const std::string& aPlay, const std::string& aTopper, const std::string& aRibbon,
                         const std::string& aEdging, const char* aKey) {
  // Clears an event background first, as the difficulty skins bring none of their own.
  ResetBGAndInner();
  if (Image* lPlay = playButtonImage.Get()) lPlay->SetSprite(aPlay);
  if (Image* lTopper = puzzleTitleTopperImage.Get()) {
    lTopper->GetGameObject().SetActive(true);
    lTopper->SetSprite(aTopper);
    // The ribbon and its text are handled only when the topper image exists.
    if (Image* lRibbon = puzzleRibbonImage.Get()) {
      lRibbon->GetGameObject().SetActive(true);
      lRibbon->SetSprite(aRibbon);
    }
    if (Text* lText = ribbonDifficultyText.Get()) {
      ribbonMenuTrans = lText->GetGameObject().GetComponent<MenuTranslator>();
      // Without a translator on the text's object the old text stays.
      if (MenuTranslator* lTranslator = ribbonMenuTrans.Get()) lText->SetText(lTranslator->GetAltText(aKey));
    }
  }
  if (Image* lEdging = match3ObjectiveEdgingImage.Get()) lEdging->SetSprite(aEdging);
}

void FXHardUI::SetUIHard() {
  Log::Info("UI SET TO HARD");
  ApplySkin(sprPlayButtonHard, sprLevelTitleTopperHard, sprLevelRibbonHard, sprObjectiveEdgingHard, "HARD");
}

void FXHardUI::SetUISuperHard() {
  Log::Info("UI SET TO SUPER HARD");
  ApplySkin(sprPlayButtonSuperHard, sprLevelTitleTopperSuperHard, sprLevelRibbonSuperHard, sprObjectiveEdgingSuperHard,
            "SUPER_HARD");
}

void FXHardUI::ResetBGAndInner() {
  if (Image* lInner = popupInnerBoxImage.Get()) lInner->SetSprite(defaultInnerBoxSprite);
  if (Image* lBG = popupBGImage.Get()) lBG->SetSprite(defaultBGSprite);
}

// Hides the topper and ribbon only; the play button and objective edging keep their last sprites.
void FXHardUI::ResetDifficulty() {
  for (Image* lPart : {puzzleTitleTopperImage.Get(), puzzleRibbonImage.Get()})
    if (lPart && lPart->GetGameObject().ActiveSelf()) lPart->GetGameObject().SetActive(false);
}

void FXHardUI::SetUIToEvent() {
  ResetDifficulty();
  // With no event sprite stored, the image keeps the one it shows.
  if (Image* lBG = popupBGImage.Get(); lBG && !eventBGSprite.empty()) lBG->SetSprite(eventBGSprite);
  if (Image* lInner = popupInnerBoxImage.Get(); lInner && !eventInnerBoxSprite.empty()) lInner->SetSprite(eventInnerBoxSprite);
}

void FXHardUI::SetEventSprites(const std::string& aInnerBoxSprite, const std::string& aPopupSkin) {
  // An empty argument leaves the earlier sprite in place, so either one can be changed alone.
  if (!aInnerBoxSprite.empty()) eventInnerBoxSprite = aInnerBoxSprite;
  if (!aPopupSkin.empty()) eventBGSprite = aPopupSkin;
}
