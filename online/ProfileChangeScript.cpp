/*
 * Lets the player pick a portrait, rename the player, park and pet, and see the player id. A press
 * on a portrait button goes to the menu script, which accepts or refuses it and remembers the
 * pending button. The confirm step then sends old and new portrait ids to the backend, and only a
 * successful reply changes the saved portrait and the confirmed button. The Facebook picture comes
 * from the player cache or a network reply, and its slot is refused until then. Replies may
 * outlive the menu, so they hold a handle to it and look it up again before touching a button.
 */
#include "online/ProfileChangeScript.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/ScreenServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "framework/AudioManager.h"
#include "online/Login.h"
#include "online/LoginNeighbours.h"
#include "online/NameMenuController.h"
#include "online/PlayerCache.h"
#include "online/PlayerPortraitManager.h"
#include "online/PlayFabManager.h"
#include "services/FacebookSdk.h"

using Brassfern::Utilities::AudioManager;

namespace {
// A missing audio manager, database or clip skips the sound without a message, so callers need no
// check of their own.
void PlaySfx(const char* aKey) {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1;
  if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(aKey, lVolume)) lAudio->PlaySound(lClip, "SFX", "", lVolume);
}
// An unset hook counts as "not complete", so the park and pet buttons stay hidden until the story
// can answer.
bool StoryPartComplete(const char* aId) {
  const auto& lCheck = ScreenServices::Current().isStoryPartComplete;
  return lCheck && lCheck(aId);
}
// The callback keeps the bare pointer aDoneLine until the prompt finishes, so pass string
// literals, as the three rename methods do. It only logs; nothing is stored from here.
void OpenNamePrompt(NameType aType, const char* aDoneLine) {
  MenuManager* lMenus = MenuManager::Instance();
  NameMenuController* lPrompt = lMenus ? lMenus->ShowAndGetMenu<NameMenuController>(NameMenuController::kMenuKey) : nullptr;
  if (lPrompt) lPrompt->ShowNamePrompt(aType, [aDoneLine] { Log::Info(aDoneLine); });
}
}  // namespace

// --- UIProfilePicButton ---

void UIProfilePicButton::Start() {
  if (!profileScript) profileScript = GetGameObject().GetComponentInParent<ProfileChangeScript>();
  updateButtonPic();
}

// The menu's answer becomes isSelected, so a refused press also clears the flag. The redraw comes
// last because it reads that flag.
void UIProfilePicButton::reportPressed() {
  PlaySfx("Dialogue_Proceed");
  // The lookup is repeated so that a press does not depend on Start having run;
  // FindAndConfirmButton presses buttons from code.
  if (!profileScript) profileScript = GetGameObject().GetComponentInParent<ProfileChangeScript>();
  if (ProfileChangeScript* lMenu = profileScript.Get()) isSelected = lMenu->reportButtonSelected(portraitId, *this);
  updateButtonPic();
}
void UIProfilePicButton::reportDeselect() {
  isSelected = false;
  updateButtonPic();
}
// Both flags are set, so a confirmed button also counts as selected. Readers of the state must
// therefore test isConfirmed first, as FrameColour and updateButtonPic do.
void UIProfilePicButton::reportConfirmed() {
  isSelected = isConfirmed = true;
  updateButtonPic();
}
void UIProfilePicButton::reportNotConfirmed() {
  isSelected = isConfirmed = false;
  updateButtonPic();
}
std::string UIProfilePicButton::FrameColour() const {
  if (isConfirmed) return "yellow";
  return isSelected ? "cyan" : "white";
}
void UIProfilePicButton::updateButtonPic() {
  Text* lLabel = profilePicImage.Get();
  if (!lLabel) return;
  const PlayerPortraitManager* lPortraits = PlayerPortraitManager::Instance();
  std::string lPicture = lPortraits ? lPortraits->GetPortrait(portraitId) : portraitId;
  // With no picture name to show, the id stands in for it, so an id "fox" in use reads "fox (in
  // use)".
  if (lPicture.empty()) lPicture = portraitId;
  const char* lState = isConfirmed ? " (in use)" : isSelected ? " (chosen)" : "";
  lLabel->SetText(lPicture + lState);
}

// --- ProfileChangeScript ---

void ProfileChangeScript::OnEnable() {
  if (Button* lSwitch = switchPortraitButton.Get()) lSwitch->SetInteractable(true);
}

// InitializeMenu goes first, so a Facebook picture already in the cache is loaded before the saved
// button is pressed and drawn.
void ProfileChangeScript::Start() {
  InitializeMenu();
  FindAndConfirmButton();
}

void ProfileChangeScript::InitializeMenu() {
  if (!StoryPartComplete(kParkStoryPart)) {
    Log::Info("HAS NOT NAMED PARK YET");
    if (Button* lPark = parkButton.Get()) lPark->GetGameObject().SetActive(false);
  }
  if (!StoryPartComplete(kPetStoryPart)) {
    Log::Info("HAS NOT NAMED SQUIRREL YET");
    if (Button* lPet = petButton.Get()) lPet->GetGameObject().SetActive(false);
  }
  // Without a login the label keeps the text it had. With one, and with no translator, it shows
  // the raw key, such as "PROFILE_ID 12AB" for the id "12AB".
  if (PlayFabManager* lManager = PlayFabManager::Instance(); lManager && lManager->IsLoggedIn())
    if (Text* lId = playerIdText.Get())
      lId->SetText((translator ? translator->GetAltText("PROFILE_ID") : std::string("PROFILE_ID")) + " " +
                   lManager->CurrentUser().ID());
  if (Login::IsLinkedToFacebook()) queryFacebookImage();
}

// Prefers the picture stored in the player cache, which is loaded at once; otherwise it asks
// Facebook and loads the picture when the reply comes. With neither a cached picture nor an access
// token it gives up, and the slot stays unloaded.
void ProfileChangeScript::queryFacebookImage() {
  const auto& lCurrent = PlayerCacheCollection::Current().CurrentPlayerCache();
  if (lCurrent && !lCurrent->facebookProfilePic.empty()) {
    loadFacebookImage(lCurrent->facebookProfilePic);
    return;
  }
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  if (!lToken) return;
  // The reply can arrive after the menu is destroyed, so the callback holds a handle instead of
  // this.
  Handle<ProfileChangeScript> lSelf(this);
  FacebookSdk::API("/" + lToken->userId + "/picture?type=square&height=256&width=256",
                   [lSelf](const nlohmann::json& aReply) {
                     std::string lUrl;
                     // Each level is checked before it is read: on a const json, operator[] with a
                     // missing key is undefined, and get<std::string> throws for another type. A
                     // malformed reply ends as an empty lUrl.
                     if (aReply.contains("data") && aReply["data"].is_object() && aReply["data"].contains("url") &&
                         aReply["data"]["url"].is_string())
                       lUrl = aReply["data"]["url"].get<std::string>();
                     // The cache is filled even when the menu is gone, so the next opening can
                     // skip the request. An empty url leaves the entry looking unfetched, and the
                     // next query asks again.
                     if (const auto& lEntry = PlayerCacheCollection::Current().CurrentPlayerCache())
                       lEntry->facebookProfilePic = lUrl;
                     if (ProfileChangeScript* lMenu = lSelf.Get(); lMenu && !lUrl.empty()) lMenu->loadFacebookImage(lUrl);
                   });
}

// The portrait manager gets the picture before the slot redraws, because updateButtonPic reads the
// name back from that manager.
void ProfileChangeScript::loadFacebookImage(const std::string& aPicture) {
  if (PlayerPortraitManager* lPortraits = PlayerPortraitManager::Instance()) lPortraits->SetFacebookImage(aPicture);
  if (UIProfilePicButton* lSlot = facebookButtonScript.Get()) lSlot->updateButtonPic();
  isFacebookImageLoaded = true;
}

void ProfileChangeScript::FindAndConfirmButton() {
  // A filled buttonArr marks the scan as done, so a second call neither adds the buttons twice nor
  // presses the saved one again.
  if (!buttonArr.empty()) return;
  const PersistentGameData* lData = PersistentGameData::Instance();
  const std::string lSaved = lData ? lData->PlayerPortraitId() : std::string();
  for (UIProfilePicButton* lButton : GetGameObject().GetComponentsInChildren<UIProfilePicButton>(true)) {
    buttonArr.emplace_back(lButton);
    if (lButton->portraitId == lSaved) {
      lButton->reportPressed();
      confirmedButtonScript = lButton;
      // This follows the press because the press may be refused, for example for a Facebook slot
      // whose picture is still loading. reportConfirmed sets both flags whatever the answer was.
      lButton->reportConfirmed();
    }
  }
}

// Returns whether the button may show as selected. The portrait already saved is accepted but does
// not become the pending choice, since there would be nothing to switch.
bool ProfileChangeScript::reportButtonSelected(const std::string& aNewCharacter, UIProfilePicButton& aNewButton) {
  Log::Info("Button pressed");
  const PlayerPortraitManager* lPortraits = PlayerPortraitManager::Instance();
  // The check for an empty FacebookId keeps a button without an id from being taken for the
  // Facebook slot when no such id is known.
  if (lPortraits && !lPortraits->FacebookId().empty() && aNewCharacter == lPortraits->FacebookId() &&
      !isFacebookImageLoaded) {
    Log::Info("No valid facebook image yet");
    return false;
  }
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || aNewCharacter != lData->PlayerPortraitId()) swapSelectedButton(aNewButton);
  return true;
}

void ProfileChangeScript::swapSelectedButton(UIProfilePicButton& aButton) {
  Log::Info("Swapped button to: " + aButton.portraitId);
  // With A pending, a press on B clears A and makes B pending; B's own flag is set later, in
  // reportPressed. Pressing the pending button again deselects nothing.
  if (UIProfilePicButton* lPrevious = selectedButtonScript.Get(); lPrevious && lPrevious != &aButton)
    lPrevious->reportDeselect();
  selectedButtonScript = &aButton;
}

void ProfileChangeScript::ReportConfirmButtonPressed() {
  PlaySfx("Dialogue_Proceed");
  UIProfilePicButton* lSelected = selectedButtonScript.Get();
  // Nothing is sent without a pending choice or when it is the confirmed one. After a successful
  // switch both handles name the same button, so another press stops here.
  if (!lSelected || lSelected == confirmedButtonScript.Get()) return;
  PlaySfx("Task_Complete");
  Log::Info("Profile switch button pressed");
  swapProfile(lSelected->portraitId);
}

void ProfileChangeScript::swapProfile(const std::string& aNewChar) {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager || !lManager->IsLoggedIn()) {
    Log::Info("The portrait is not switched: the game is offline");
    if (MenuManager* lMenus = MenuManager::Instance())
      lMenus->TriggerMessagePopup("Error", "The game is offline: the portrait can be switched once it is online again.");
    return;
  }
  // Disabled while the request is under way, so a second press cannot start another one. Success
  // and error replies both enable it again, so any new exit from them must do the same.
  if (Button* lSwitch = switchPortraitButton.Get()) lSwitch->SetInteractable(false);
  PersistentGameData* lData = PersistentGameData::Instance();
  // Read before the request, because the backend needs the old id as the tag to remove and the
  // success reply overwrites it.
  const std::string lOld = lData ? lData->PlayerPortraitId() : std::string();
  Handle<ProfileChangeScript> lSelf(this);
  lManager->ExecuteCloudScript(
      "SwitchTags", {{"aId", lManager->CurrentUser().ID()}, {"aTagToRemove", lOld}, {"aTagToAdd", aNewChar}}, true,
      [lSelf, aNewChar](const nlohmann::json&) {
        // Saving, publishing and refetching the leaderboard come before the menu check, so a
        // switch the backend accepted is kept even if the player has closed the menu.
        Log::Info("Swapped profile to: " + aNewChar);
        if (PersistentGameData* lNow = PersistentGameData::Instance()) lNow->SetPlayerPortraitId(aNewChar);
        if (PlayFabManager* lNowManager = PlayFabManager::Instance())
          lNowManager->SetUserData(std::string(PersistentGameData::PLAYFAB_PORTRAIT_KEY), aNewChar);
        if (auto& lRefetch = LoginNeighbours::Current().refetchLeaderboard) lRefetch();
        ProfileChangeScript* lMenu = lSelf.Get();
        if (!lMenu) return;
        // Clearing the old button before confirming the new one matters if both are the same: in
        // the reverse order it would end up unconfirmed.
        if (UIProfilePicButton* lOldButton = lMenu->confirmedButtonScript.Get()) lOldButton->reportNotConfirmed();
        if (UIProfilePicButton* lNew = lMenu->selectedButtonScript.Get()) {
          lNew->reportConfirmed();
          lMenu->confirmedButtonScript = lNew;
        }
        if (Button* lSwitch = lMenu->switchPortraitButton.Get()) lSwitch->SetInteractable(true);
      },
      [lSelf](const backend::Error&) {
        // Nothing was saved, and the pending choice is left alone, so the player can simply press
        // the switch button again.
        Log::Info("Error with swapping profile");
        if (ProfileChangeScript* lMenu = lSelf.Get())
          if (Button* lSwitch = lMenu->switchPortraitButton.Get()) lSwitch->SetInteractable(true);
      });
}

void ProfileChangeScript::InitiateProfileNameChange() {
  Log::Info("CHANGE PROFILE NAME");
  OpenNamePrompt(NameType::Player, "PROFILE FINISHED");
}
void ProfileChangeScript::InitiateParkNameChange() {
  Log::Info("CHANGE PARK NAME");
  OpenNamePrompt(NameType::Park, "PARK FINISHED");
}
void ProfileChangeScript::InitiateSquirrelNameChange() {
  Log::Info("CHANGE SQUIRREL NAME");
  OpenNamePrompt(NameType::Pet, "PET FINISHED");
}
