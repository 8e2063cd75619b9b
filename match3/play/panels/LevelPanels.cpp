/*
 * Switches a panel's canvas and animator together, and pairs each picture set on an icon with a
 * caption that PictureCaption finds or derives.
 */
#include "match3/play/panels/LevelPanels.h"

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"

void CanvasAnimatorPair::Show(bool aVisible) {
  if (Canvas* lCanvas = canvas.Get()) lCanvas->SetEnabled(aVisible);
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool("IsVisible", aVisible);
}

// Show(false) disables the canvas at once, so this turns false without waiting for any closing
// animation.
bool CanvasAnimatorPair::IsShown() const {
  const Canvas* lCanvas = canvas.Get();
  return lCanvas && lCanvas->IsEnabled() && lCanvas->GetGameObject().ActiveInHierarchy();
}

void ImageTextPair::SetPicture(const std::string& aSprite) {
  if (Image* lImage = image.Get()) lImage->SetSprite(aSprite);
  if (Text* lCaption = caption.Get()) lCaption->SetText(PictureCaption(aSprite));
}

void ObjectiveIconData::SetPicture(const std::string& aSprite) {
  if (Image* lImage = image.Get()) lImage->SetSprite(aSprite);
  if (Text* lCaption = caption.Get()) lCaption->SetText(PictureCaption(aSprite));
}

std::string PictureCaption(const std::string& aSprite) {
  // The name in the player's language, from the goal names' table; a picture the table lacks is named
  // after its sprite.
  const LocalizationManager* lLocalization = LocalizationManager::Instance();
  // The table is opened anew on each call, so the next caption follows a changed language; without
  // a manager English is used.
  const TranslationContainer lNames(kGoalNamesTable, lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string("en"));
  if (lNames.Contains(aSprite)) return lNames.Item(aSprite);
  // "Goal_Big_Box" is cut at the first '_' and reads "Big Box"; a name without '_' stays whole.
  const size_t lCut = aSprite.find('_');
  std::string lName = lCut == std::string::npos ? aSprite : aSprite.substr(lCut + 1);
  for (char& lChar : lName)
    if (lChar == '_') lChar = ' ';
  return lName;
}
