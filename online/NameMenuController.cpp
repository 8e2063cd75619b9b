/*
 * Runs one name prompt from opening to acceptance, with activeNameType deciding which name it
 * concerns. ShowNamePrompt queues the caller's callback, sets the texts and prefills the field;
 * HandleTextChange then keeps the text and the confirm button in step. HandleConfirm verifies,
 * filters, stores, dismisses and finally releases the queue. A refused name leaves the prompt and
 * its queue as they were, so the player can try again.
 */
#include "online/NameMenuController.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "framework/AudioManager.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabManager.h"
#include "services/BadWordFilter.h"

using Brassfern::Utilities::AudioManager;

namespace {
struct Kind {
  const char* title;
  const char* placeholder;
  const char* event;
};
// A type outside the three cases gets default texts and a null event; ApplyNewName reads that null
// as nothing to log or store.
Kind KindOf(NameType aType) {
  switch (aType) {
    case NameType::Player: return {"ENTERPLAYERNAME_TITLE", "ENTERPLAYERNAME_PLACEHOLDER", "player_name_changed"};
    case NameType::Park: return {"ENTERPARKNAME_TITLE", "ENTERPARKNAME_PLACEHOLDER", "park_name_changed"};
    case NameType::Pet: return {"ENTERPETNAME_TITLE", "ENTERPETNAME_PLACEHOLDER", "pet_name_changed"};
  }
  return {"ENTERDEFAULT_TITLE", "ENTERDEFAULT_PLACEHOLDER", nullptr};
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes but counts
// as one, so length limits are not measured in bytes.
size_t CodePoints(const std::string& aText) {
  size_t lCount = 0;
  for (char c : aText)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++lCount;
  return lCount;
}
}  // namespace

// Tests a single byte, so every byte of a multi-byte UTF-8 character is refused: typing "José"
// leaves "Jos".
bool NameMenuController::IsAllowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || IsSpace(c) || c == ',' ||
         c == '!' || c == '?' || c == '.';
}

void NameMenuController::ShowNamePrompt(NameType aNameType, std::function<void()> aCallback) {
  // Callers still waiting from an earlier prompt are released before the new one is queued;
  // otherwise the next accepted name would answer both.
  ExecutePendingCallbacks();
  if (aCallback) pendingCallbacks.push_back(std::move(aCallback));
  SetActiveNameType(aNameType);
  if (Button* lConfirm = confirmButton.Get()) lConfirm->SetInteractable(false);
  InputField* lField = inputField.Get();
  if (!lField) return;
  // Clears what an earlier prompt left, so a missing or skipped stored name shows an empty field.
  lField->SetTextWithoutNotify("");
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    std::string lName;
    if (aNameType == NameType::Player) lName = lData->PlayerName();
    if (aNameType == NameType::Park) lName = lData->ParkName();
    if (aNameType == NameType::Pet) lName = lData->PetName();
    // The login's "Guest_" + id name is no name the player chose: the field starts empty then.
    if (!lName.empty() && !(aNameType == NameType::Player && lName.starts_with("Guest_"))) lField->SetText(lName);
  }
  lField->GetGameObject().SetActive(true);
  lField->ActivateInputField();
}

// Also fixes which name a later ApplyNewName writes. Without a translator the raw text keys are
// shown.
void NameMenuController::SetActiveNameType(NameType aType) {
  activeNameType = aType;
  const Kind lKind = KindOf(aType);
  MenuTranslator* lTranslator = translator.Get();
  if (Text* lTitle = title.Get()) lTitle->SetText(lTranslator ? lTranslator->GetAltText(lKind.title) : lKind.title);
  if (Text* lHint = placeholder.Get())
    lHint->SetText(lTranslator ? lTranslator->GetAltText(lKind.placeholder) : lKind.placeholder);
}

void NameMenuController::HandleTextChange() {
  InputField* lField = inputField.Get();
  if (!lField) return;
  std::string lText = lField->GetText();
  // Scans backwards and cuts at each refused character, so the last cut is at the first one:
  // "ab#c$d" becomes "ab#c", then "ab".
  for (size_t i = lText.size(); i-- > 0;)
    if (!IsAllowed(lText[i])) lText.resize(i);
  // Written back only if something was cut, and without notifying, so the correction does not
  // raise another change event.
  if (lText != lField->GetText()) lField->SetTextWithoutNotify(lText);
  // Only emptiness is tested here; length and content wait for HandleConfirm.
  if (Button* lConfirm = confirmButton.Get()) lConfirm->SetInteractable(!lText.empty());
}

// Leading spaces always go, trailing ones only with aTrimEnd: "Al " passes as three characters
// without it and fails as two with it. On failure aName is left untouched; a missing field counts
// as empty text, hence too short.
bool NameMenuController::TrimGetAndVerifyName(std::string& aName, bool aTrimEnd, std::string& aMessage) const {
  const InputField* lField = inputField.Get();
  std::string lText = lField ? lField->GetText() : std::string();
  size_t lStart = 0;
  while (lStart < lText.size() && IsSpace(lText[lStart])) ++lStart;
  lText.erase(0, lStart);
  if (aTrimEnd)
    while (!lText.empty() && IsSpace(lText.back())) lText.pop_back();
  // A limit of 0 means no upper bound.
  const int lLimit = lField ? lField->characterLimit : 0;
  if (lLimit > 0 && CodePoints(lText) > static_cast<size_t>(lLimit)) {
    aMessage = "Name is too long.";
    return false;
  }
  if (CodePoints(lText) <= 2) {
    aMessage = "Name is too short.";
    return false;
  }
  aName = lText;
  return true;
}

void NameMenuController::HandleConfirm() {
  std::string lName, lMessage;
  MenuManager* lMenus = MenuManager::Instance();
  if (!TrimGetAndVerifyName(lName, true, lMessage)) {
    if (lMenus) lMenus->TriggerMessagePopup("Error", lMessage);
    return;
  }
  const BadWordFilter& lFilter = BadWordFilter::Current();
  // A filter that is not ready refuses every name, with the same message as a bad word.
  if (!lFilter.IsReady() || lFilter.ContainsBadWord(lName) || lFilter.ContainsDomain(lName)) {
    if (lMenus) lMenus->TriggerMessagePopup("Error", "Name is unavailable.");
    return;
  }
  ApplyNewName(lName);
  if (AudioManager* lAudio = AudioManager::Instance(); lAudio && lAudio->cachedDatabase) {
    float lVolume = 1;
    if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip("UI_TicketSpend", lVolume))
      lAudio->PlaySound(lClip, "SFX", "", lVolume);
  }
  // The menu is dismissed before the callbacks run, so a callback that opens another prompt is not
  // closed by this dismissal.
  onDismissal.Invoke();
  ExecutePendingCallbacks();
}

void NameMenuController::ApplyNewName(const std::string& aProposedName) {
  PersistentGameData* lData = PersistentGameData::Instance();
  const Kind lKind = KindOf(activeNameType);
  if (lData && lKind.event) {
    // The old name is copied before the setters below replace it, because the event reports both.
    std::string lPrevious;
    if (activeNameType == NameType::Player) lPrevious = lData->PlayerName();
    if (activeNameType == NameType::Park) lPrevious = lData->ParkName();
    if (activeNameType == NameType::Pet) lPrevious = lData->PetName();
    if (AnalyticsManager::Instance())
      AnalyticsManager::LogEvent(lKind.event, std::vector<AnalyticsParameter>{{"previous_name", lPrevious},
                                                                             {"new_name", aProposedName}});
    if (activeNameType == NameType::Player) {
      lData->SetPlayerName(aProposedName);
      if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->UpdateDisplayName(aProposedName);
    }
    if (activeNameType == NameType::Park) lData->SetParkName(aProposedName);
    if (activeNameType == NameType::Pet) lData->SetPetName(aProposedName);
  }
  if (lData) lData->MarkDirty();
}

void NameMenuController::ExecutePendingCallbacks() {
  std::vector<std::function<void()>> lCallbacks;
  // The queue is emptied before anything runs: a callback may call ShowNamePrompt, which appends
  // to pendingCallbacks and would otherwise disturb this loop. The new entry then waits for its
  // own prompt, and each callback runs once.
  lCallbacks.swap(pendingCallbacks);
  for (auto& lCallback : lCallbacks)
    if (lCallback) lCallback();
}
