#include "app/screens/ConsentMenuController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/WebBrowser.h"

void ConsentMenuController::ShowMenu() {
  if (RectTransform* lLogo = logoRectTrans.Get()) {
    Vector2 lPosition = lLogo->AnchoredPosition();
    lPosition.x = isConfiguredToCheckAppleTracking ? std::fabs(lPosition.x) : -std::fabs(lPosition.x);
    lLogo->SetAnchoredPosition(lPosition);
  }
  GetGameObject().SetActive(true);
  if (Animator* lAnimator = thisAnimator.Get()) lAnimator->SetTrigger("show");
}

void ConsentMenuController::HideMenu() {
  if (Animator* lAnimator = thisAnimator.Get()) lAnimator->SetTrigger("hide");
}

void ConsentMenuController::Agree() {
  StoredSettings::SetInt(kConsentKey, 1);
  Log::Info("Consent Menu - Android Detected, agreed to consent");
  HideMenu();
  OnAgree.Invoke();
  OnAgree.RemoveAllListeners();
}

void ConsentMenuController::OpenTermsOfUse() {
  WebBrowser::Open(StoredSettings::GetString(kTermsUrlKey, kDefaultTermsUrl));
}

void ConsentMenuController::OpenPrivacyPolicy() {
  WebBrowser::Open(StoredSettings::GetString(kPrivacyUrlKey, kDefaultPrivacyUrl));
}
