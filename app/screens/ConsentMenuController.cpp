/*
 * Drives the panel through its animator and records consent before anyone waiting for it is told.
 * The hide step only sets a trigger and leaves the object active.
 */
#include "app/screens/ConsentMenuController.h"

#include <cmath>

#include "app/screens/AppLinks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/WebBrowser.h"

void ConsentMenuController::ShowMenu() {
  if (RectTransform* lLogo = logoRectTrans.Get()) {
    Vector2 lPosition = lLogo->AnchoredPosition();
    // Taking the absolute value first makes repeated shows harmless: x = -40 or 40 ends at 40 with
    // the flag set, at -40 without it.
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
  // Dropped after the run, so a second Agree stores 1 again but calls nobody.
  OnAgree.RemoveAllListeners();
}

void ConsentMenuController::OpenTermsOfUse() {
  // The publisher's pages have one setting and one default each, shared with the info screens.
  AppLinks::Open(AppLinks::Get(AppLinks::kTermsOfUse));
}

void ConsentMenuController::OpenPrivacyPolicy() {
  AppLinks::Open(AppLinks::Get(AppLinks::kPrivacyPolicy));
}
