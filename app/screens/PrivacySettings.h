#pragma once
// The privacy screen ("PrivacySettings"): the ad network's consent switch and the privacy policy.
#include "engine/Component.h"
#include "engine/Handle.h"

class MenuTranslator;
class Text;

class PrivacySettings : public Component {
  JR_COMPONENT(PrivacySettings)
 public:
  PrivacySettings() = default;

  // Scene data.
  Handle<Text> fyberButtonText;  // label of the consent button
  Handle<MenuTranslator> translator;

  void ToggleFyberGDPRConsent();
  void OpenVelmoPrivacyPolicy();
  // The label: the "A" text while consent is given, the "B" text while it is not.
  void SetFyberButtonText();

 protected:
  void Start() override { SetFyberButtonText(); }
};
