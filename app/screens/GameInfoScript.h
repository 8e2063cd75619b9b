#pragma once
// The info screen ("Info"): the version, and the ways to the credits, the terms of use and the
// privacy screen.
#include "engine/Component.h"
#include "engine/Handle.h"

class MenuTranslator;
class Text;

class GameInfoScript : public Component {
  JR_COMPONENT(GameInfoScript)
 public:
  GameInfoScript() = default;

  // Scene data.
  Handle<Text> versionText;
  Handle<MenuTranslator> translator;

  void InitiateCredits();
  void URLGoToTerms();
  void URLGotoPrivacy();

 protected:
  void Start() override;
};
