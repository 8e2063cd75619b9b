/*
 * Runs one row of the friends menu. SetFriend binds a friend to the row and listens for its
 * changes, and Refresh writes the friend's current name, level and picture into the widgets. A tap
 * goes through OnSelect, which either claims a life the friend sent or passes the selection to the
 * menu controller. The badge images double as state: Shows reads them to decide whether there is
 * something to claim.
 */
#include "online/FriendListEntry.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/RewardPopupController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "online/Friend.h"
#include "online/FriendSaveData.h"
#include "online/FriendsListMenuController.h"
#include "online/PlayFabManager.h"
#include "services/FacebookSdk.h"
#include "services/WebTextureDownloader.h"

namespace {
constexpr int kRequestNotFound = 1922;  // the backend's answer to a delete of a request it no longer has

// Falls back to the key itself, so without a translator the row and the popup still show a text
// such as "LEVEL".
std::string TextOr(const Handle<MenuTranslator>& aTranslator, const char* aKey) {
  const MenuTranslator* lTranslator = aTranslator.Get();
  return lTranslator ? lTranslator->GetAltText(aKey) : std::string(aKey);
}

// The claimed life: added, and shown in the reward popup when the scene offers one.
void GrantLife(const Handle<MenuTranslator>& aTranslator) {
  // Without player data there is nothing to add the life to, so no popup is shown either.
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  Lives& lLives = lData->GetLives();
  lLives.AddValue(1, false);
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  // The life has been added by now; without a menu manager or a popup template it is granted
  // silently.
  if (!lMenus || !lMenus->TryGetShowableTemplate("RewardPopup", lTemplate) || !lTemplate) return;
  BaseShowable& lPopup = GameObject::Instantiate(*lTemplate);
  // The popup is a fresh instance made for this one reward, so it has to go away with its closing.
  lPopup.SetDestroyOnClose(true);
  if (RewardPopupController* lController = lPopup.GetComponent<RewardPopupController>())
    lController->OnActivate({RewardPopup(lLives.DisplayData().CurrencyIcon(), "1")}, TextOr(aTranslator, "REWARD_TITLE"),
                            TextOr(aTranslator, "REWARD_BUTTON"), false, nullptr);
  lMenus->ShowMenu(&lPopup, true);
}
}  // namespace

bool FriendListEntry::Shows(const Handle<Image>& aBadge) {
  const Image* lImage = aBadge.Get();
  return lImage && lImage->IsActiveAndEnabled();
}

void FriendListEntry::Show(const Handle<Image>& aBadge, bool aShown) {
  Image* lImage = aBadge.Get();
  if (!lImage) return;
  // Shows needs the image component enabled as well as its object active, so a badge whose
  // component was switched off must be enabled here before it can count as shown.
  lImage->SetEnabled(true);
  lImage->GetGameObject().SetActive(aShown);
}

// aFriend must not be null: Refresh tolerates that, but connecting to its change event does not.
// The badges start hidden, so whoever fills the row has to show the fitting ones after this call.
void FriendListEntry::SetFriend(int aPosition, std::shared_ptr<Friend> aFriend, FriendsListMenuController& aController) {
  if (Text* lPosition = positionText.Get()) lPosition->SetText(std::to_string(aPosition));
  for (const Handle<Image>* lBadge : {&askedLifeImage, &askLifeImage, &sendLifeImage, &receiveLifeImage}) Show(*lBadge, false);
  controller = &aController;
  friendRecord = std::move(aFriend);
  Refresh();
  // The listener checks the handle on each change, so a change that comes after the row is
  // destroyed does nothing.
  Handle<FriendListEntry> lSelf(this);
  friendChanged = friendRecord->OnDataChanged().Connect(
      [lSelf] {
        if (FriendListEntry* lRow = lSelf.Get()) lRow->Refresh();
      },
      Handle<Object>(this));
}

// Can run at any time: a row without a friend is left as it is, and each missing widget is
// skipped. The level reads "Level 5" without a menu, and the translated word with the number
// otherwise.
void FriendListEntry::Refresh() {
  if (!friendRecord) return;
  const FriendsListMenuController* lMenu = controller.Get();
  if (Text* lName = nameText.Get()) lName->SetText(friendRecord->Name());
  if (Text* lLevel = levelText.Get())
    lLevel->SetText((lMenu ? TextOr(lMenu->translator, "LEVEL") : std::string("Level")) + " " +
                    std::to_string(friendRecord->Level()));
  // The picture over its whole texture; the row's picture object appears once there is one.
  if (const auto& lPicture = friendRecord->ProfilePic())
    if (Image* lImage = profilePicture.Get()) {
      lImage->SetSprite(lPicture->address);
      lImage->GetGameObject().SetActive(true);
    }
}

void FriendListEntry::OnSelect() {
  Log::Info("Select facebook friend.");
  PersistentGameData* lData = PersistentGameData::Instance();
  // A claim needs room for a life as well as the received badge. At full lives, or without player
  // data, the tap selects the friend instead and the gift stays unclaimed.
  const bool lBelowMax = lData && lData->GetLives().Value() < lData->GetLives().Max();
  if (lBelowMax && Shows(receiveLifeImage)) {
    Claim();
    return;
  }
  Log::Info("Not receiving life. Go to friendlist controller.");
  if (FriendsListMenuController* lMenu = controller.Get(); lMenu && friendRecord) lMenu->OnSelect(friendRecord->FacebookId());
}

void FriendListEntry::SetSelected(bool aSelected, const Color& aTint) {
  if (Image* lBanner = bannerImage.Get()) {
    lBanner->SetColor(aTint);
    lBanner->SetSprite(aSelected ? kSelectedBannerSprite : kBannerSprite);
  }
}

// Uses friendRecord without a test, so the received badge may only be shown on a row that has a
// friend.
void FriendListEntry::Claim() {
  Log::Info("Receiving life");
  // Copied first, because the friend's own id is cleared below while the delete still needs it.
  const std::string lRequest = friendRecord->GetLifeId();
  PersistentGameData* lData = PersistentGameData::Instance();
  // The claim is recorded, with the server's time, before the delete goes out, so the record does
  // not depend on the answer arriving.
  if (lData && lData->RequestData())
    lData->RequestData()->AddRequest({lRequest, AppRequestData::DateText(PlayFabManager::ServerTime())},
                                     FriendSaveData::AppRequestType::LIVES_CLAIMED);
  // The setter raises onDataChanged, so this row refreshes within the call.
  friendRecord->SetGetLifeId("");
  // Hidden before the answer comes, so a second tap no longer finds the badge and can't start
  // another claim.
  Show(receiveLifeImage, false);
  // The callback takes the translator's handle and not the row, so the life can be granted even if
  // the menu was closed and the row destroyed meanwhile.
  Handle<MenuTranslator> lTranslator;
  if (const FriendsListMenuController* lMenu = controller.Get()) lTranslator = lMenu->translator;
  FacebookSdk::Graph(lRequest, FacebookSdk::HttpMethod::Delete, [lTranslator](const FacebookSdk::Result& aResult) {
    if (aResult.errorCode == kRequestNotFound) {
      Log::Info("The life was claimed already; it is not granted again.");
      return;
    }
    GrantLife(lTranslator);
  });
}
