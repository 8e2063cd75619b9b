/*
 * Runs the rating prompt as two pages, the question and the feedback form, of which ShowQuestion
 * shows one and hides the other. Enabling the prompt returns it to the question. A yes stops
 * further prompts at once; otherwise the toggles decide, and they are read on a no and on closing.
 */
#include "app/screens/RatingsCanvas.h"

#include "app/screens/AppLinks.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/AnalyticsManager.h"

namespace {
void LogEnjoying(const char* aAnswer) {
  if (AnalyticsManager::Instance()) AnalyticsManager::LogEvent("prompted_rating", AnalyticsParameter("is_enjoying", aAnswer));
}

void SetShown(const Handle<GameObject>& aObject, bool aShown) {
  if (GameObject* lObject = aObject.Get()) lObject->SetActive(aShown);
}

// A missing toggle counts as off.
bool IsOn(const Handle<Toggle>& aToggle) {
  const Toggle* lToggle = aToggle.Get();
  return lToggle && lToggle->IsOn();
}
}  // namespace

void RatingsCanvas::OnEnable() {
  PromptRating();
  if (Text* lLabel = googlePlayLabel.Get()) lLabel->GetGameObject().SetActive(true);
}

void RatingsCanvas::ShowQuestion(bool aQuestion) {
  SetShown(AndroidPrompt, aQuestion);
  SetShown(EmailForm, !aQuestion);
}

void RatingsCanvas::PromptRating() { ShowQuestion(true); }
void RatingsCanvas::CloseEmailCanvas() { ShowQuestion(true); }

bool RatingsCanvas::AnyToggleOn() const { return IsOn(DontAskToggle) || IsOn(AndroidAskToggle); }

void RatingsCanvas::StopPrompts() {
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    lData->SetDontPromptRatingAgain(true);
    lData->MarkDirty();
  }
}

void RatingsCanvas::Yes_Enjoying() {
  LogEnjoying("yes");
  StopPrompts();
  AppLinks::Open(AppLinks::StoreLink());
}

void RatingsCanvas::Not_Enjoying() {
  LogEnjoying("no");
  SetShown(AndroidPrompt, false);
  SetShown(EmailForm, true);
  if (IsOn(DontAskToggle)) StopPrompts();
  if (IsOn(AndroidAskToggle)) StopPrompts();
}

// A missing body gives an empty text. Subject and body are escaped because a raw "&" in the
// feedback would start a new field of the address; it becomes "%26".
void RatingsCanvas::SendEmail() {
  const Text* lBody = EmailBody.Get();
  AppLinks::Open("mailto:" + AppLinks::Get(AppLinks::kSupportEmail) + "?subject=" +
                 MyEscapeURL(std::string(kEmailSubject)) + "&body=" + MyEscapeURL(lBody ? lBody->GetText() : ""));
  ShowQuestion(true);
}

void RatingsCanvas::CloseAndroidPrompt() {
  if (AnyToggleOn()) StopPrompts();
  SetShown(AndroidPrompt, false);
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
}

std::string RatingsCanvas::MyEscapeURL(const std::string& aUrl) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string lOut;
  // The bytes are taken as unsigned so that the shift below gives an index from 0 to 15. A letter
  // outside ASCII is written byte by byte: "é" is C3 A9 in UTF-8 and becomes "%C3%A9".
  for (const unsigned char lChar : aUrl) {
    const bool lPlain = (lChar >= 'a' && lChar <= 'z') || (lChar >= 'A' && lChar <= 'Z') ||
                        (lChar >= '0' && lChar <= '9') || lChar == '-' || lChar == '_' || lChar == '.' || lChar == '*';
    if (lPlain) {
      lOut += static_cast<char>(lChar);
    } else if (lChar == ' ') {
      lOut += "%20";  // the form encoding's "+", replaced
    } else {
      lOut += '%';
      lOut += kHex[lChar >> 4];
      lOut += kHex[lChar & 0xF];
    }
  }
  return lOut;
}
