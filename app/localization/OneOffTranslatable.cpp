/*
 * Fills a label or an image from its own table by the device language, not the one chosen in the
 * game; without an entry the scene's content stays.
 */
#include "app/localization/LocalizationManager.h"
#include "app/localization/OneOffTranslatableImage.h"
#include "app/localization/OneOffTranslatableText.h"

void OneOffTranslatableText::Awake() {
  std::string lText;
  if (translations.TryGetValue(LocalizationManager::DeviceLanguage(), lText))
    if (Text* lBox = textBox.Get()) lBox->SetText(lText);
}

void OneOffTranslatableImage::Awake() {
  std::string lSprite;
  if (translations.TryGetValue(LocalizationManager::DeviceLanguage(), lSprite))
    if (Image* lImage = image.Get()) lImage->SetSprite(lSprite);
}
