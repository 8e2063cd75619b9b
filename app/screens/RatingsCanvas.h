#pragma once
// The rating prompt ("RatingsPrompt"): a yes sends the player to the store page, a no offers a
// feedback e-mail; either toggle, when on, stops further prompts.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class GameObject;
class Text;
class Toggle;

class RatingsCanvas : public Component {
  JR_COMPONENT(RatingsCanvas)
 public:
  static constexpr std::string_view kEmailSubject = "Tov_Feedback";

  RatingsCanvas() = default;

  // Scene data.
  Handle<GameObject> PromptCanvas;    // not used
  Handle<GameObject> showable;        // not used
  Handle<GameObject> EmailForm;       // the feedback form
  Handle<GameObject> AndroidPrompt;   // the question
  Handle<Text> googlePlayLabel;       // its object is switched on with the prompt
  Handle<Text> EmailBody;             // the typed feedback
  Handle<Toggle> DontAskToggle;
  Handle<Toggle> AndroidAskToggle;

  void PromptRating();
  void Yes_Enjoying();
  void Not_Enjoying();
  void SendEmail();
  void CloseEmailCanvas();
  void CloseAndroidPrompt();
  // Form-encodes the UTF-8 text for a web address, with "%20" for a space.
  static std::string MyEscapeURL(const std::string& aUrl);

 protected:
  void OnEnable() override;

 private:
  void ShowQuestion(bool aQuestion);
  bool AnyToggleOn() const;
  static void StopPrompts();
};
