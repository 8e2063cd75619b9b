/*
 * Builds the friends menu and the park button that opens it, as objects and components made in
 * code. Register hands BuildFriendList and AddToParkHud over as functions instead of building
 * anything itself. BuildFriendList fills the controller's handles as it goes: the row template,
 * the content that takes the rows, the connect panel and the two request buttons. From then on
 * FriendsListMenuController drives the menu, copying the row once for each friend and switching
 * the panel and buttons.
 */
#include "online/FriendListScenes.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "app/screens/ScreenServices.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "online/FriendListEntry.h"
#include "online/FriendsListMenuController.h"
#include "online/LoginScenes.h"
#include "story/TaskToastManager.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kTemplate = "Menus/FriendList";
constexpr int kMenuOrder = 12;
// The menu and the park button share the login scenes' text file.
const std::string kFile(LoginScenes::kTextFile);

// A badge: an image with its word, hidden until shown.
Image& Badge(const std::string& aName, Transform& aParent, float aX, MenuTranslator& aTranslator, const char* aTextId) {
  GameObject& lObject = Element(aName, aParent, {aX, -40}, {200, 60});
  Image& lImage = lObject.AddComponent<Image>();
  // The sprite follows from the badge's name: "AskedLife" asks for "friend_AskedLife", so renaming
  // a badge also changes its sprite.
  lImage.SetSprite("friend_" + aName);
  Label("Label", lObject.GetTransform(), {0, 0}, &aTranslator, aTextId);
  lObject.SetActive(false);
  return lImage;
}

// The row template: its button is the banner; the texts and badges are the button's label.
FriendListEntry& RowTemplate(Transform& aParent, MenuTranslator& aTranslator) {
  GameObject& lRow = Element("FriendTemplate", aParent, {0, 0}, {900, 140});
  // The template stays inactive and serves only to be copied; Init sets each copy active.
  lRow.SetActive(false);
  Image& lBanner = lRow.AddComponent<Image>();
  lBanner.SetSprite(FriendListEntry::kBannerSprite);
  Button& lButton = lRow.AddComponent<Button>();
  lButton.targetGraphic = &lBanner;
  FriendListEntry& lEntry = lRow.AddComponent<FriendListEntry>();
  Transform& lT = lRow.GetTransform();
  lEntry.bannerImage = &lBanner;
  lEntry.button = &lButton;
  lEntry.positionText = &Label("Position", lT, {-400, 20}, nullptr, "");
  lEntry.nameText = &Label("Name", lT, {-150, 20}, nullptr, "");
  lEntry.levelText = &Label("Level", lT, {150, 20}, nullptr, "");
  GameObject& lPicture = Element("Picture", lT, {350, 20}, {100, 100});
  lEntry.profilePicture = &lPicture.AddComponent<Image>();
  Label("Label", lPicture.GetTransform(), {0, 0}, &aTranslator, "FRIENDS_PICTURE");
  lPicture.SetActive(false);
  lEntry.profilePictureBorder = &Element("PictureBorder", lT, {350, 20}, {110, 110}).AddComponent<Image>("friend_picture_border");
  lEntry.askedLifeImage = &Badge("AskedLife", lT, -300, aTranslator, "FRIENDS_ASKED_YOU");
  lEntry.askLifeImage = &Badge("AskLife", lT, -100, aTranslator, "FRIENDS_YOU_ASKED");
  lEntry.sendLifeImage = &Badge("SendLife", lT, 100, aTranslator, "FRIENDS_LIFE_SENT");
  lEntry.receiveLifeImage = &Badge("ReceiveLife", lT, 300, aTranslator, "FRIENDS_LIFE_WAITS");
  lButton.onClick.AddSceneListener(Call(lEntry, &FriendListEntry::OnSelect));
  return lEntry;
}

void BuildFriendList(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder);
  // No label here carries these texts. The controller's Key looks up the message and title ones by
  // name when it sends a request, so they have to be listed for this translator.
  ExtraTexts(lTranslator, {"LEVEL", "ASK_FRIENDS_MESSAGE", "ASK_FRIENDS_TITLE", "SEND_MESSAGE", "SEND_TITLE",
                           "REWARD_TITLE", "REWARD_BUTTON"});
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 850}, &lTranslator, "FRIENDS_TITLE");
  auto& lMenu = aRoot.AddComponent<FriendsListMenuController>();
  lMenu.translator = &lTranslator;
  GameObject& lContent = Element("Content", lRoot, {0, 300}, {1000, 1000});
  lMenu.content = &lContent;
  lMenu.friendEntry = &RowTemplate(lContent.GetTransform(), lTranslator);
  GameObject& lConnect = Element("ConnectPanel", lRoot, {0, 300}, {1000, 400});
  Label("Text", lConnect.GetTransform(), {0, 100}, &lTranslator, "FRIENDS_CONNECT_TEXT");
  LabelledButton("ConnectFacebook", lConnect.GetTransform(), {0, -100}, &lTranslator, "FRIENDS_CONNECT",
                 Call(lMenu, &FriendsListMenuController::LoginToFacebook));
  // Hidden at first; OpeningStep shows it when the account is not linked or there is no access
  // token.
  lConnect.SetActive(false);
  lMenu.connectToFacebookContent = &lConnect;
  // The controller keeps both buttons because RefreshButtons switches them with the selection and
  // while requests are running.
  lMenu.askFriendsButton = &LabelledButton("AskFriends", lRoot, {-250, -600}, &lTranslator, "FRIENDS_ASK",
                                           Call(lMenu, &FriendsListMenuController::AskFriendsButton));
  lMenu.sendButton = &LabelledButton("SendLives", lRoot, {250, -600}, &lTranslator, "FRIENDS_SEND",
                                     Call(lMenu, &FriendsListMenuController::SendButton));
  CloseButton(lRoot, {0, -850}, &lTranslator);
}

void AddToParkHud(GameObject& aHud) {
  // The translator sits on an object of its own under the HUD, while the button is a child of the
  // HUD itself.
  GameObject& lHolder = GameObject::Create("FriendsOpener", &aHud.GetTransform());
  MenuTranslator& lTranslator = lHolder.AddComponent<MenuTranslator>();
  lTranslator.fileName = kFile;
  LabelledButton("FriendsButton", aHud.GetTransform(), {-400, 500}, &lTranslator, "FRIENDS_OPEN", [] {
    // The manager is looked up at each press, and a press without one does nothing.
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(FriendsListMenuController::kMenuKey);
  });
}
}  // namespace

namespace FriendListScenes {
void Register() {
  // Set on every call, ahead of the guard below, so the services that are current at that moment
  // get the hook even when the rest is already registered.
  ScreenServices::Current().primeFacebookToast = [] {
    if (TaskToastManager* lToasts = TaskToastManager::Instance()) lToasts->SetIsPrimedForFacebookToast(true);
  };
  static bool sRegistered = false;
  // The registrations below are made once per run of the program; a second call must not add the
  // same menu and HUD extension again.
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kTemplate, BuildFriendList);
  SceneMenuTable::Add("Park", FriendsListMenuController::kMenuKey, kTemplate);
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddToParkHud);
}
}  // namespace FriendListScenes
