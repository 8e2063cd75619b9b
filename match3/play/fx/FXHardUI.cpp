/*
 * Swaps sprites on a panel's images to show a difficulty or an event. SetUIHard and SetUISuperHard
 * pass their own sprite names and text key to ApplySkin, which first puts the panel's default
 * background and inner box back. SetUIToEvent hides the topper and ribbon and lays the stored
 * event sprites over the panel. An empty image handle is skipped, so one class serves panels with
 * different parts.
 */
#include "match3/play/fx/FXHardUI.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

// The flags keep the first sprite seen as the default, so a later call cannot record an event
// sprite over it. Images assigned after Awake need another call, made before SetUIToEvent changes
// them.
void FXHardUI::GrabDefaults() {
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
  ResetBGAndInner();
  if (Image* lPlay = playButtonImage.Get()) lPlay->SetSprite(aPlay);
  // The ribbon and its label depend on the topper: without a topper image neither is shown or
  // changed.
  if (Image* lTopper = puzzleTitleTopperImage.Get()) {
    lTopper->GetGameObject().SetActive(true);
    lTopper->SetSprite(aTopper);
    if (Image* lRibbon = puzzleRibbonImage.Get()) {
      lRibbon->GetGameObject().SetActive(true);
      lRibbon->SetSprite(aRibbon);
    }
    if (Text* lText = ribbonDifficultyText.Get()) {
      ribbonMenuTrans = lText->GetGameObject().GetComponent<MenuTranslator>();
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

void FXHardUI::ResetDifficulty() {
  for (Image* lPart : {puzzleTitleTopperImage.Get(), puzzleRibbonImage.Get()})
    if (lPart && lPart->GetGameObject().ActiveSelf()) lPart->GetGameObject().SetActive(false);
}

void FXHardUI::SetUIToEvent() {
  ResetDifficulty();
  // An empty event sprite leaves the image with whatever it shows now.
  if (Image* lBG = popupBGImage.Get(); lBG && !eventBGSprite.empty()) lBG->SetSprite(eventBGSprite);
  if (Image* lInner = popupInnerBoxImage.Get(); lInner && !eventInnerBoxSprite.empty()) lInner->SetSprite(eventInnerBoxSprite);
}

// Stores the names; the images change at the next SetUIToEvent.
void FXHardUI::SetEventSprites(const std::string& aInnerBoxSprite, const std::string& aPopupSkin) {
  if (!aInnerBoxSprite.empty()) eventInnerBoxSprite = aInnerBoxSprite;
  if (!aPopupSkin.empty()) eventBGSprite = aPopupSkin;
}

FXHardUI& FXHardUI::BuildOn(GameObject& aHost, Transform& aPanel, float aTopperY, float aRibbonY,
                            const std::string& aTextFile) {
  // The play button, objective edging and popup images are not set here, so those parts keep their
  // look until the caller assigns them.
  auto& lSkin = aHost.AddComponent<FXHardUI>();
  GameObject& lTopper = MenuBuilder::Element("HardTopper", aPanel, {0, aTopperY}, {400, 100});
  lSkin.puzzleTitleTopperImage = &lTopper.AddComponent<Image>("PuzzleTopper");
  GameObject& lRibbon = MenuBuilder::Element("HardRibbon", aPanel, {0, aRibbonY}, {500, 80});
  lSkin.puzzleRibbonImage = &lRibbon.AddComponent<Image>("PuzzleRibbon");
  Text& lText = MenuBuilder::Label("Difficulty", lRibbon.GetTransform(), {0, 0}, nullptr, "");
  auto& lTranslator = lText.GetGameObject().AddComponent<MenuTranslator>();
  lTranslator.fileName = aTextFile;
  // These keys must match the ones SetUIHard and SetUISuperHard hand to ApplySkin, which looks up
  // the label's text by them.
  MenuBuilder::ExtraTexts(lTranslator, {"HARD", "SUPER_HARD"});
  lSkin.ribbonDifficultyText = &lText;
  lSkin.sprLevelTitleTopperHard = "PuzzleTopper_Hard";
  lSkin.sprLevelTitleTopperSuperHard = "PuzzleTopper_SuperHard";
  lSkin.sprLevelRibbonHard = "PuzzleRibbon_Hard";
  lSkin.sprLevelRibbonSuperHard = "PuzzleRibbon_SuperHard";
  lTopper.SetActive(false);
  lRibbon.SetActive(false);
  return lSkin;
}
