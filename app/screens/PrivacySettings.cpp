/*
 * Keeps the consent label in step with the stored consent and opens the privacy policy. A press
 * flips the value in PersistentGameData, passes it to the ad services that are set, and then
 * redraws the label.
 */
#include "app/screens/PrivacySettings.h"

#include "app/screens/AppLinks.h"
#include "app/localization/MenuTranslator.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenText.h"
#include "engine/Log.h"
#include "engine/Text.h"

void PrivacySettings::SetFyberButtonText() {
  Text* lLabel = fyberButtonText.Get();
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lLabel || !translator || !lData) return;
  lLabel->SetText(AltText(translator, lData->gdprConsent ? "A" : "B"));
}

void PrivacySettings::ToggleFyberGDPRConsent() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  lData->SetGDPRConsent(!lData->gdprConsent);
  // Read back after the setter, so the ad service and the log get the value that is really stored.
  const bool lConsent = lData->gdprConsent;
  const ScreenServices& lServices = ScreenServices::Current();
  if (lServices.setAdConsent) lServices.setAdConsent(lConsent);
  Log::Info(std::string("GDPR CONSENT: ") + (lConsent ? "True" : "False"));
  if (lServices.clearAdConsentData) lServices.clearAdConsentData();
  SetFyberButtonText();
  lData->MarkDirty();
}

void PrivacySettings::OpenVelmoPrivacyPolicy() { AppLinks::Open(AppLinks::Get(AppLinks::kPrivacyPolicy)); }
