#pragma once
// The one-time consent panel of the start scene.
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

class ConsentMenuController : public Component {
  JR_COMPONENT(ConsentMenuController)
 public:
  static constexpr std::string_view kConsentKey = "Consent";

  ConsentMenuController() = default;

  // Scene data.
  bool isConfiguredToCheckAppleTracking = false;
  Handle<Animator> thisAnimator;    // triggers "show" and "hide"
  Event<> OnAgree;                  // run once, by the first Agree
  Handle<RectTransform> logoRectTrans;
  Handle<Text> description;

  void ShowMenu();
  void HideMenu();
  // Stores "Consent" = 1, hides the panel, runs OnAgree and drops its listeners.
  void Agree();
  void OpenTermsOfUse();
  void OpenPrivacyPolicy();
};
