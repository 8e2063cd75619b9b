/*
 * Each skin change goes through Apply, which skips parts that are not linked. GrabDefaults must
 * run before the first skin, or the reset would bring back a skinned picture.
 */
#include "park/controller/ParkHardUISwap.h"

#include "app/localization/MenuTranslator.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

void ParkHardUISwap::GrabDefaults() {
  if (defaultsGrabbed) return;
  // Raised even if the image handles are still empty, so link them first: later calls remember
  // nothing.
  defaultsGrabbed = true;
  if (Image* lPlay = playButtonImage.Get()) defaultPlaySprite = lPlay->GetSprite();
  if (Image* lBackground = popupBGImage.Get()) defaultBGSprite = lBackground->GetSprite();
}

void ParkHardUISwap::Apply(const std::string& aPlay, const std::string& aBackground, const char* aRibbonId, int aWorn) {
  if (Image* lPlay = playButtonImage.Get()) lPlay->SetSprite(aPlay);
  if (Image* lBackground = popupBGImage.Get()) lBackground->SetSprite(aBackground);
  if (Text* lRibbon = ribbonDifficultyText.Get()) {
    const MenuTranslator* lTranslator = ribbonMenuTrans.Get();
    // A null id empties the ribbon; without a translator the raw id appears, such as "LEVEL_HARD".
    lRibbon->SetText(!aRibbonId ? std::string() : lTranslator ? lTranslator->GetAltText(aRibbonId) : std::string(aRibbonId));
  }
  worn = aWorn;
}

void ParkHardUISwap::SetUIHard() { Apply(sprPlayButtonHard, sprPopupBGHard, "LEVEL_HARD", 1); }
void ParkHardUISwap::SetUISuperHard() { Apply(sprPlayButtonSuperHard, sprPopupBGSuperHard, "LEVEL_SUPER_HARD", 2); }
void ParkHardUISwap::ResetBGAndInner() { Apply(defaultPlaySprite, defaultBGSprite, nullptr, 0); }

void ParkHardUISwap::SetEventSprites(const std::string& aBackground) {
  // Leaves worn alone; the next Apply replaces this background.
  if (Image* lBackground = popupBGImage.Get(); lBackground && !aBackground.empty()) lBackground->SetSprite(aBackground);
}
