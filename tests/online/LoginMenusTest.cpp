// The login road's menus on their own: the name prompt's character cut, length and filter, the
// save-sync choice's labels and its missing backend copy, and the profile's portraits (the social
// slot, the offline switch, the portrait id as text).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PlayerDataBoot.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/SaveFile.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/NameMenuController.h"
#include "online/PlayerPortraitManager.h"
#include "online/ProfileChangeScript.h"
#include "online/SaveSyncMenuController.h"
#include "services/BadWordFilter.h"
#include "support/TestWorld.h"

namespace {

// Builds the name prompt, the save-sync choice and the profile by hand from bare game objects,
// feeds them typed text and presses, and reads the results back from labels, the log and the
// player data. The base fixture boots the player data that all the tests share through Data(), and
// the two derived fixtures add a builder for their own menu. A menu's fields are wired first and
// the world is stepped afterwards, because the save-sync and profile menus do their start-up work
// in that step. The current word filter outlives a single test, so it is reset on both sides of
// each one.
class LoginMenus : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    BadWordFilter::ResetCurrent();
    ASSERT_TRUE(BootPlayerData());
  }
  void TearDown() override {
    // One test installs a filter that refuses every name. Left in place, it would make later name
    // tests in the same process fail.
    BadWordFilter::ResetCurrent();
    EngineFixture::TearDown();
  }
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
  static Text& Label(const char* aName, GameObject& aParent) {
    return GameObject::Create(aName, &aParent.GetTransform()).AddComponent<Text>();
  }
  // The name prompt as its menu builds it: the field (16 characters) tells the menu of each change.
  NameMenuController& NamePrompt() {
    GameObject& lRoot = GameObject::Create("EnterName");
    NameMenuController& lMenu = lRoot.AddComponent<NameMenuController>();
    InputField& lField = GameObject::Create("NameField", &lRoot.GetTransform()).AddComponent<InputField>();
    lField.characterLimit = 16;
    lMenu.inputField = &lField;
    lMenu.confirmButton = &GameObject::Create("ConfirmName", &lRoot.GetTransform()).AddComponent<Button>();
    // This listener is the only link from the field to the menu: without it typed text would never
    // reach HandleTextChange and no character would be cut. The captured reference is bound to the
    // component itself, so it stays valid after this function returns.
    lField.onValueChanged.AddListener([&lMenu](const std::string&) { lMenu.HandleTextChange(); });
    return lMenu;
  }
};

TEST_F(LoginMenus, TheNamePromptCutsAtTheFirstBadCharacterAndRefusesShortOrFilteredNames) {
  struct Case {
    const char* typed;
    const char* shown;     // the field after typing
    const char* accepted;  // the player's name after confirming; "" = refused
  };
  // The cut drops everything from the first bad character on, so "Bob_Smith" leaves "Bob" and not
  // "BobSmith". Outer spaces stay in the field and are trimmed only on confirming: " Robin, Jr.  "
  // is shown as typed but stored as "Robin, Jr.".
  const std::vector<Case> kCases{
      {"Ann_", "Ann", "Ann"},
      {"Bob_Smith", "Bob", "Bob"},
      {"  Al  ", "  Al  ", ""},  // "Al" once trimmed: too short
      {"foo.com", "foo.com", ""},  // a web domain
      {"hell yes", "hell yes", ""},  // a listed word
      {"Hello there", "Hello there", "Hello there"},  // a word that holds one is no bad word
      {" Robin, Jr.  ", " Robin, Jr.  ", "Robin, Jr."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    // A known name to fall back on: a refused case must leave it untouched. It is set again for
    // each case because an accepted name replaces it.
    Data().SetPlayerName("Before");
    NameMenuController& lMenu = NamePrompt();
    int lReleased = 0;
    lMenu.ShowNamePrompt(NameType::Player, [&] { ++lReleased; });
    InputField& lField = *lMenu.inputField.Get();
    lField.SetText("");
    lField.Type(c.typed);
    EXPECT_EQ(lField.GetText(), c.shown);
    // The button is usable even for names that will be refused, since the refusal happens in
    // HandleConfirm.
    EXPECT_TRUE(lMenu.confirmButton.Get()->IsInteractable());
    lMenu.HandleConfirm();
    const bool lAccepted = std::string(c.accepted) != "";
    EXPECT_EQ(Data().PlayerName(), lAccepted ? c.accepted : "Before");
    EXPECT_EQ(lReleased, lAccepted ? 1 : 0) << "a refused name keeps the caller waiting";
    // The prompt's callback refers to this iteration's counter, so the prompt goes before the
    // counter does.
    GameObject::DestroyImmediate(&lMenu.GetGameObject());
  }
  // The length rule's messages.
  NameMenuController& lMenu = NamePrompt();
  lMenu.ShowNamePrompt(NameType::Player, {});
  std::string lName, lMessage;
  lMenu.inputField.Get()->SetText("  Al  ");
  EXPECT_FALSE(lMenu.TrimGetAndVerifyName(lName, true, lMessage));
  EXPECT_EQ(lMessage, "Name is too short.");
  // The limit is lowered after the text is set, so the field holds two characters against a limit
  // of one. "Al" is then both too short and too long, and the expected message shows that the
  // upper limit is the one reported. That limit is read from the field's characterLimit.
  lMenu.inputField.Get()->SetTextWithoutNotify("Al");
  lMenu.inputField.Get()->characterLimit = 1;
  EXPECT_FALSE(lMenu.TrimGetAndVerifyName(lName, true, lMessage));
  EXPECT_EQ(lMessage, "Name is too long.");
}

// The filter fails closed: "Robin" breaks no length or character rule, so only the filter's failed
// load can refuse it.
TEST_F(LoginMenus, AFilterThatIsNotReadyRefusesEveryName) {
  BadWordFilter lBroken;
  // The word list is valid here, so a bad domain list alone is enough to fail the whole load.
  EXPECT_FALSE(lBroken.Load("fine\n", "\xff\xfe\n"));  // a domain list that is not UTF-8
  BadWordFilter::ReplaceCurrent(lBroken);
  Data().SetPlayerName("Before");
  NameMenuController& lMenu = NamePrompt();
  int lReleased = 0;
  lMenu.ShowNamePrompt(NameType::Player, [&] { ++lReleased; });
  lMenu.inputField.Get()->SetText("Robin");
  lMenu.HandleConfirm();
  EXPECT_EQ(Data().PlayerName(), "Before");
  EXPECT_EQ(lReleased, 0);
}

class SaveSyncLabels : public LoginMenus {
 protected:
  SaveSyncMenuController& Menu() {
    GameObject& lRoot = GameObject::Create("SaveSync");
    SaveSyncMenuController& lMenu = lRoot.AddComponent<SaveSyncMenuController>();
    lMenu.localNameText = &Label("LocalName", lRoot);
    lMenu.localLevelText = &Label("LocalLevel", lRoot);
    lMenu.localCoinText = &Label("LocalCoins", lRoot);
    lMenu.cloudNameText = &Label("CloudName", lRoot);
    lMenu.cloudLevelText = &Label("CloudLevel", lRoot);
    lMenu.cloudCoinText = &Label("CloudCoins", lRoot);
    lMenu.cloudButton = &GameObject::Create("LoadCloud", &lRoot.GetTransform()).AddComponent<Button>();
    return lMenu;
  }
  // The order is fixed, local name, level and coins and then the same three for the cloud, and the
  // expected lists in the tests depend on it.
  static std::vector<std::string> Labels(const SaveSyncMenuController& aMenu) {
    std::vector<std::string> lOut;
    for (const Handle<Text>* lText : {&aMenu.localNameText, &aMenu.localLevelText, &aMenu.localCoinText,
                                      &aMenu.cloudNameText, &aMenu.cloudLevelText, &aMenu.cloudCoinText})
      lOut.push_back(lText->Get()->GetText());
    return lOut;
  }
  void SaveLocally(const std::string& aName, int aLevel, int aCoins) {
    Data().SetPlayerName(aName);
    Data().currentLevelNumber = aLevel;
    // Coins can only be added here, so the difference is added: holding 50 and wanting 120 adds
    // 70.
    Data().Coins().AddValue(aCoins - Data().Coins().Value(), true);
    bool lDone = false;
    Data().SaveData([&](PersistentGameData::VoidAsyncOp&) { lDone = true; });
    // Saving is asynchronous, and the menu reads the save back, so the test must not go on before
    // the callback has run.
    ASSERT_TRUE(StepUntil(60, [&] { return lDone; }));
  }
};

TEST_F(SaveSyncLabels, BothSavesShowTheirNameLevelPlusOneAndCoins) {
  SaveLocally("Ann", 4, 120);
  auto lCloud = std::make_shared<PersistentGameData::SaveFile>();
  lCloud->deviceId = "another-device";
  lCloud->playerName = "Far";
  lCloud->level = 0;
  lCloud->coins = 900;
  // The cloud save is handed over before the menu's first step, which is when the labels are
  // filled.
  Data().SetCloudSave(lCloud, {});
  SaveSyncMenuController& lMenu = Menu();
  Step();  // the menu starts: the local save is read again
  // Stored levels count from zero and the labels from one: 4 shows as 5 and 0 as 1.
  EXPECT_EQ(Labels(lMenu),
            (std::vector<std::string>{"NAME:Ann", "LEVEL:5", "COINS:120", "NAME:Far", "LEVEL:1", "COINS:900"}));
  EXPECT_TRUE(lMenu.cloudButton.Get()->IsInteractable());
}

// Mend: with no backend copy the cloud column says so and its button cannot be pressed.
TEST_F(SaveSyncLabels, NoBackendCopyShowsThereIsNoneAndItsButtonCannotBePressed) {
  SaveLocally("Ann", 4, 120);
  SaveSyncMenuController& lMenu = Menu();
  Step();
  // The notice takes the place of the cloud name, and the level and coin labels are blanked.
  EXPECT_EQ(Labels(lMenu), (std::vector<std::string>{"NAME:Ann", "LEVEL:5", "COINS:120", "SAVESYNC_NO_CLOUD", "", ""}));
  EXPECT_FALSE(lMenu.cloudButton.Get()->IsInteractable());
  lMenu.LoadCloud();  // pressed anyway: nothing loads over the local save
  Step(3);
  EXPECT_EQ(Data().currentLevelNumber, 4);
  EXPECT_EQ(Data().PlayerName(), "Ann");
}

class Portraits : public LoginMenus {
 protected:
  void SetUp() override {
    LoginMenus::SetUp();
    // Profile() reaches the catalogue through the manager's Instance(), so the manager must exist
    // and be loaded before a menu is built.
    PlayerPortraitManager& lManager = GameObject::Create("Portraits").AddComponent<PlayerPortraitManager>();
    ASSERT_TRUE(lManager.LoadCatalogue());
  }
  // The profile with a button for each portrait of the catalogue.
  ProfileChangeScript& Profile() {
    GameObject& lRoot = GameObject::Create("ProfileChange");
    ProfileChangeScript& lMenu = lRoot.AddComponent<ProfileChangeScript>();
    for (const Portrait& lPortrait : PlayerPortraitManager::Instance()->portraitsList) {
      GameObject& lObject = GameObject::Create("Portrait_" + lPortrait.id, &lRoot.GetTransform());
      UIProfilePicButton& lButton = lObject.AddComponent<UIProfilePicButton>();
      lButton.portraitId = lPortrait.id;
      lButton.profileScript = &lMenu;
      lButton.profilePicImage = &Label("Label", lObject);
      if (lPortrait.id == PlayerPortraitManager::Instance()->FacebookId()) lMenu.facebookButtonScript = &lButton;
      // Plain pointers for the tests to press by id; the buttons belong to their game objects.
      mButtons[lPortrait.id] = &lButton;
    }
    lMenu.switchPortraitButton = &GameObject::Create("SwitchPortrait", &lRoot.GetTransform()).AddComponent<Button>();
    // The menu starts only now, once its buttons and the social slot are wired.
    Step();
    return lMenu;
  }
  std::map<std::string, UIProfilePicButton*> mButtons;
};

TEST_F(Portraits, TheSocialSlotCannotBeChosenUntilItsPictureLoads) {
  ProfileChangeScript& lMenu = Profile();
  UIProfilePicButton& lSocial = *mButtons.at("portrait_social");
  lSocial.reportPressed();
  EXPECT_FALSE(lSocial.isSelected);
  EXPECT_EQ(lMenu.Selected(), nullptr);
  EXPECT_TRUE(Log().Contains("No valid facebook image yet"));
  // Another slot can be chosen meanwhile.
  mButtons.at("portrait_goldie")->reportPressed();
  EXPECT_EQ(lMenu.Selected(), mButtons.at("portrait_goldie"));
  EXPECT_FALSE(lMenu.IsFacebookImageLoaded());
}

// Mends: offline the switch says why nothing happens and stays usable; a bad saved id shows the
// default portrait.
TEST_F(Portraits, OfflineTheSwitchStaysUsableAndABadSavedIdShowsTheDefault) {
  // Saved before the menu is built, so the menu starts with an id that none of its buttons
  // carries.
  Data().SetPlayerPortraitId("portrait_gone");
  ProfileChangeScript& lMenu = Profile();
  EXPECT_EQ(lMenu.Confirmed(), nullptr) << "no button holds the unknown id";
  // The default is chosen when the portrait is looked up; the unknown id itself stays in the save,
  // as the last check shows.
  EXPECT_EQ(PlayerPortraitManager::Instance()->GetPortrait(Data().PlayerPortraitId()), "Portrait_Sam");
  mButtons.at("portrait_maggie")->reportPressed();
  lMenu.ReportConfirmButtonPressed();
  EXPECT_TRUE(Log().Contains("The portrait is not switched: the game is offline"));
  EXPECT_TRUE(lMenu.switchPortraitButton.Get()->IsInteractable());
  EXPECT_EQ(Data().PlayerPortraitId(), "portrait_gone") << "nothing switched";
}

}  // namespace
