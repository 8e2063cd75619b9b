/*
 * Puts the texture for the current language on the marquee images. ChangeLanguage picks the
 * language, TextureFor maps it to a texture name, and marquees without a live object or an Image
 * are skipped.
 */
#include "app/localization/LoadingLocalization.h"

#include "app/localization/LocalizationManager.h"
#include "engine/UIGraphic.h"

const std::string& LoadingLocalization::TextureFor(SystemLanguage aLanguage) const {
  switch (aLanguage) {
    case SystemLanguage::Dutch: return dutchText;
    case SystemLanguage::French: return frenchText;
    case SystemLanguage::German: return germanText;
    case SystemLanguage::Italian: return italianText;
    case SystemLanguage::Spanish: return spanishText;
    default: return englishText;
  }
}

void LoadingLocalization::ChangeLanguage() {
  const LocalizationManager* lManager = LocalizationManager::Instance();
  // Without a manager the device language decides, unchecked against the offered ones; one with no
  // case in TextureFor, such as Polish, shows englishText.
  const SystemLanguage lLanguage = lManager ? lManager->CurrentLanguage() : LocalizationManager::DeviceLanguage();
  const std::string& lTexture = TextureFor(lLanguage);
  for (const Handle<GameObject>& lMarquee : marquees)
    if (GameObject* lObject = lMarquee.Get())
      if (Image* lImage = lObject->GetComponent<Image>()) lImage->SetSprite(lTexture);
}
