// The gear menu, the settings screen, the info, credits and privacy screens.
#include "app/screens/ConsentMenuController.h"
#include "app/screens/CreditsScript.h"
#include "app/screens/GameInfoScript.h"
#include "app/screens/PrivacySettings.h"
#include "app/screens/SettingsMenuController.h"
#include "app/screens/SuperSettingsController.h"
#include "engine/RectTransform.h"
#include "engine/StoredSettings.h"
#include "engine/UIGraphic.h"
#include "services/CustomerSupport.h"
#include "tests/app/ScreenFixture.h"

namespace {
using Brassfern::Utilities::AudioManager;

// Stands for the level controller: its presence marks a level scene.
class Match3Base : public Component {
  JR_COMPONENT(Match3Base)
 public:
  Match3Base() = default;
};

// The menu is built on the first call of Gear and not in a set-up step, so a test can first put a
// level object into the world and get the level form of the menu.
class GearMenuTest : public ScreenTest {
 protected:
  // Builds the menu under a canvas of its own with "Park" as the scene its home button leads to.
  // Later calls return the same controller while the handle still holds it, so a test may call
  // Gear again in each line.
  SettingsMenuController& Gear() {
    if (!mGear) {
      GameObject& lHud = GameObject::Create("HUD");
      lHud.AddComponent<Canvas>();
      mGear = &ScreenMenus::BuildGearMenu(lHud.GetTransform(), "Park");
    }
    return *mGear.Get();
  }
  // The step after each half puts press and release into separate frames, so the menu sees a full
  // touch rather than both ends at once.
  void Tap(Vector2 aPoint) {
    World().Input().PointerDown(aPoint);
    Step();
    World().Input().PointerUp(aPoint);
    Step();
  }
  // The middle of the rectangle in world units: x 100 with width 40 gives 120.
  Vector2 Centre(const Handle<RectTransform>& aRect) {
    const Rect lRect = aRect->WorldRect();
    return {lRect.x + lRect.width / 2, lRect.y + lRect.height / 2};
  }
  Handle<SettingsMenuController> mGear;
};

// No Match3Base exists in this world, so the entry takes its settings form: the settings icon, and
// a press that opens the screen.
TEST_F(GearMenuTest, InTheParkTheEntryOpensTheSettingsScreen) {
  SettingsMenuController& lGear = Gear();
  EXPECT_FALSE(lGear.openContent->ActiveSelf());
  lGear.ToggleSettingsMenu();
  EXPECT_TRUE(lGear.IsOpen());
  EXPECT_TRUE(lGear.openContent->ActiveSelf());
  EXPECT_EQ(lGear.superSettingsImage->GetSprite(), "icon_settings");
  lGear.InitiateSettingsMenu();
  EXPECT_NE(Current<SuperSettingsController>(), nullptr);
}

TEST_F(GearMenuTest, InALevelTheEntrySwitchesHintsAndGreysOut) {
  // The level object has to be there before the menu opens, because the entry's icon and its
  // action are expected to differ from the park's.
  GameObject::Create("Level").AddComponent<Match3Base>();
  SettingsMenuController& lGear = Gear();
  lGear.ToggleSettingsMenu();
  EXPECT_TRUE(lGear.isHintOptionVisible);
  EXPECT_EQ(lGear.superSettingsImage->GetSprite(), "icon_hint");
  lGear.InitiateSettingsMenu();
  // The switch starts on, so the first press turns it off and the second one, below, turns it on
  // again.
  EXPECT_FALSE(Data().isHintSystemEnabled);
  EXPECT_EQ(lGear.superSettingsImage->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  // In a level the same call that opens the settings screen in the park must leave the menu stack
  // empty.
  EXPECT_EQ(Menus().Current(), nullptr);
  lGear.InitiateSettingsMenu();
  EXPECT_TRUE(Data().isHintSystemEnabled);
  EXPECT_EQ(lGear.superSettingsImage->GetColor(), Colors::White);
}

TEST_F(GearMenuTest, TheHintSwitchIsSavedAndReadBackAfterARestart) {
  GameObject::Create("Level").AddComponent<Match3Base>();
  Gear().ToggleSettingsMenu();
  Gear().InitiateSettingsMenu();
  // The press only marks the data as changed; the write comes with the next step, so a restart
  // before it would lose the choice.
  EXPECT_TRUE(Data().IsDirty());
  Step();  // saved late in the frame
  Restart();
  Data().LoadLocalSave();
  // Hints are on by default, so an off value after the load can have come only from the save.
  EXPECT_FALSE(Data().isHintSystemEnabled);
}

TEST_F(GearMenuTest, ATouchOutsideClosesATouchInsideKeepsItOpen) {
  SettingsMenuController& lGear = Gear();
  lGear.ToggleSettingsMenu();
  // The middle of the click bounds counts as inside, so this full press and release must leave the
  // menu open.
  Tap(Centre(lGear.clickBounds));
  EXPECT_TRUE(lGear.IsOpen());
  // This point lies outside the click bounds; the touch must both clear the open state and hide
  // the content.
  Tap({100, 1800});
  EXPECT_FALSE(lGear.IsOpen());
  EXPECT_FALSE(lGear.openContent->ActiveSelf());
}

TEST_F(GearMenuTest, MusicAndSoundTogglesMuteAndStoreThePreference) {
  SettingsMenuController& lGear = Gear();
  EXPECT_EQ(lGear.musicButtonImage->GetSprite(), "icon_music_on");
  lGear.ToggleMusic();
  EXPECT_TRUE(Audio().IsChannelMuted("Music"));
  // The fallback is the opposite of the expected value, here 0 against 1 and at the end of the
  // test 1 against 0, so a missing key cannot pass for a stored one.
  EXPECT_EQ(StoredSettings::GetInt(AudioManager::kMusicMutedKey, 0), 1);
  EXPECT_EQ(lGear.musicButtonImage->GetSprite(), "icon_music_off");
  EXPECT_FALSE(Audio().IsChannelMuted("SFX"));
  // One sound switch drives two channels, SFX and UI, while the music channel has a switch of its
  // own.
  lGear.ToggleSFX();
  EXPECT_TRUE(Audio().IsChannelMuted("SFX"));
  EXPECT_TRUE(Audio().IsChannelMuted("UI"));
  EXPECT_EQ(lGear.sfxButtonImage->GetSprite(), "icon_sfx_off");
  lGear.ToggleMusic();
  lGear.ToggleSFX();
  EXPECT_FALSE(Audio().IsChannelMuted("Music"));
  EXPECT_FALSE(Audio().IsChannelMuted("UI"));
  EXPECT_EQ(StoredSettings::GetInt(AudioManager::kSFXMutedKey, 1), 0);
}

// The test world has no loading screen, so an attempt to leave shows up as a log line. That line's
// absence proves the disabled button did nothing, and its presence afterwards proves the check can
// see an attempt.
TEST_F(GearMenuTest, ADisabledHomeButtonGoesNowhere) {
  SettingsMenuController& lGear = Gear();
  lGear.ToggleHomeButton(false);
  EXPECT_FALSE(lGear.homeButton->IsInteractable());
  EXPECT_EQ(lGear.homeButtonImage->GetSprite(), "icon_home_off");
  // Emptied so that a line logged earlier cannot be taken for the result of the next call.
  Log().Clear();
  lGear.GoToMainMenu();
  EXPECT_FALSE(Log().Contains("No loading screen to go to Park"));
  lGear.ToggleHomeButton(true);
  lGear.GoToMainMenu();
  EXPECT_TRUE(Log().Contains("No loading screen to go to Park"));
}

class SuperSettingsTest : public ScreenTest {
 protected:
  // Shows the screen and runs one frame before handing it out. The result is dereferenced without
  // a check, so the screen must be the current menu by then.
  SuperSettingsController& Open() {
    Menus().ShowMenu("SuperSettings");
    Step();  // its first frame
    return *Current<SuperSettingsController>();
  }
};

TEST_F(SuperSettingsTest, OneTabAtATimeAndItStaysAcrossALanguageChange) {
  SuperSettingsController& lScreen = Open();
  EXPECT_TRUE(lScreen.settingsTabAnchor->ActiveSelf());
  EXPECT_FALSE(lScreen.socialTabAnchor->ActiveSelf());
  ASSERT_TRUE(Press("SocialTab"));
  EXPECT_FALSE(lScreen.settingsTabAnchor->ActiveSelf());
  EXPECT_TRUE(lScreen.socialTabAnchor->ActiveSelf());
  EXPECT_FALSE(lScreen.moreGamesTabAnchor->ActiveSelf());
  // An unknown name must leave the open tab as it was, not close all of them.
  lScreen.SetTabActive("social");  // not a tab name
  EXPECT_TRUE(lScreen.socialTabAnchor->ActiveSelf());
  // The change of language has to refresh the texts in place without falling back to the first
  // tab.
  LocalizationManager::Instance()->SetCurrentLanguage(SystemLanguage::French);
  EXPECT_TRUE(lScreen.socialTabAnchor->ActiveSelf());
  EXPECT_EQ(TextAt("Title"), "Réglages");
  EXPECT_EQ(lScreen.pushNotifText->GetText(), "Notifications : activées");
}

TEST_F(SuperSettingsTest, PushToggleFlipsTheChoiceAndTheRegistration) {
  // Records the order of the calls. The callbacks hold this list by reference, so they must not
  // run after the test has ended.
  std::vector<std::string> lCalls;
  ScreenServices::Current().unregisterForPush = [&] { lCalls.push_back("unregister"); };
  ScreenServices::Current().registerForPush = [&] { lCalls.push_back("register"); };
  SuperSettingsController& lScreen = Open();
  EXPECT_EQ(lScreen.pushNotifText->GetText(), "Notifications: on");
  ASSERT_TRUE(Press("SettingsPage/PushButton"));
  EXPECT_FALSE(Data().pushEnabled);
  EXPECT_EQ(lScreen.pushNotifText->GetText(), "Notifications: off");
  // The second flip goes from off to on, which is why "register" follows "unregister" in the list.
  lScreen.TogglePushNotifications();
  EXPECT_EQ(lCalls, (std::vector<std::string>{"unregister", "register"}));
  EXPECT_TRUE(Log().Contains("Toggle Push Notifs"));
  ScreenServices::Reset();  // no notification manager: the choice still flips
  lScreen.TogglePushNotifications();
  // Third flip: on to off at the button, off to on by the direct call, and on to off here with no
  // callbacks installed.
  EXPECT_FALSE(Data().pushEnabled);
}

TEST_F(SuperSettingsTest, TheNotificationChoiceIsSavedAndReadBackAfterARestart) {
  Open().TogglePushNotifications();
  EXPECT_TRUE(Data().IsDirty());
  Step();  // saved late in the frame
  Restart();
  Data().LoadLocalSave();
  // Notifications start on, so off after the restart shows that the saved choice was read.
  EXPECT_FALSE(Data().pushEnabled);
}

TEST_F(SuperSettingsTest, FacebookConnectErrors) {
  SuperSettingsController& lScreen = Open();
  lScreen.InitiateFacebookConnect();  // offline
  EXPECT_EQ(TextAt("Description"), "Game is currently in offline mode. Return to the main menu in order to establish a connection.");
  // Closes the error popup so that the settings screen is the current menu again for the next
  // part.
  Menus().CloseMenu();

  // The fake login keeps the two failure callbacks instead of calling them, so the test can fire
  // each error when it wants and look at the screen in between.
  ScreenServices::ErrorCallback lLinkFailure, lLoginFailure;
  ScreenServices::Current().isLoggedIn = [] { return true; };
  ScreenServices::Current().isLinkedToFacebook = [] { return false; };
  // Of the six arguments the second is the link failure and the fourth the login failure; the
  // others are ignored.
  ScreenServices::Current().facebookLogin = [&](auto, auto aLinkFailure, auto, auto aLoginFailure, auto, auto) {
    lLinkFailure = aLinkFailure;
    lLoginFailure = aLoginFailure;
  };
  lScreen.InitiateFacebookConnect();
  // An identity already claimed opens no popup here, so the settings screen must still be on top.
  // The next code, 1001, does open one, with number and name in its text.
  lLinkFailure({1012, "LinkedAccountAlreadyClaimed"});
  EXPECT_EQ(Current<SuperSettingsController>(), &lScreen);  // silent
  lLinkFailure({1001, "InvalidParams"});
  EXPECT_EQ(TextAt("Description"),
            "Unable to login to facebook account. Please try again later. \n \n Error Code: 1001 (InvalidParams)");
  Menus().CloseMenu();
  lLoginFailure({2, "ConnectionError"});
  EXPECT_EQ(TextAt("Description"), "Unable to login to game servers. Please try again later. \n \n Error Code: 2 (ConnectionError)");
}

TEST_F(SuperSettingsTest, PageOpenersLogAndOpenTheirAddress) {
  SuperSettingsController& lScreen = Open();
  lScreen.URLGoToTwitter();
  lScreen.GoToInfo();
  EXPECT_TRUE(Log().Contains("URL twitter"));
  EXPECT_TRUE(Log().Contains("Info page"));
  // Only the first call opens an address; the info page is a screen of the game, so one entry is
  // expected after two calls.
  ASSERT_EQ(mOpened.size(), 1u);
  EXPECT_EQ(mOpened[0], "https://www.example.com/joyridge/twitter");
  EXPECT_NE(Current<GameInfoScript>(), nullptr);
}

TEST_F(SuperSettingsTest, HelpOpensTheFaqOnlyWithTheSupportClient) {
  SuperSettingsController& lScreen = Open();
  // The support client is shared by the whole program, so the test clears it first to start
  // without one and clears it again at the end, to keep it from reaching later tests.
  CustomerSupport::Reset();
  lScreen.InitiateHelp();
  EXPECT_TRUE(Log().Contains("Help start"));
  EXPECT_TRUE(mOpened.empty());
  CustomerSupport::Install("key", "help.example.com", "app");
  lScreen.InitiateHelp();
  ASSERT_EQ(mOpened.size(), 1u);
  EXPECT_EQ(mOpened[0], "https://help.example.com/faq");
  CustomerSupport::Reset();
}

TEST_F(SuperSettingsTest, ThePlayerDataInstallsTheSupportClientSoHelpOpensTheFaq) {
  CustomerSupport::Reset();
  // The domain must be stored before the screen opens, since Open runs the frame in which the
  // client is installed from it.
  StoredSettings::SetString("SupportDomain", "help.example.com");
  SuperSettingsController& lScreen = Open();  // the player data's first frame installs the client
  EXPECT_TRUE(CustomerSupport::IsInstalled());
  lScreen.InitiateHelp();
  ASSERT_EQ(mOpened.size(), 1u);
  EXPECT_EQ(mOpened[0], "https://help.example.com/faq");
  CustomerSupport::Reset();
}

// The consent panel and the info and privacy screens open the same publisher pages.
TEST_F(ScreenTest, TheTermsAndPrivacyPagesHaveOneAddressEach) {
  auto& lConsent = GameObject::Create("Consent").AddComponent<ConsentMenuController>();
  lConsent.OpenTermsOfUse();
  lConsent.OpenPrivacyPolicy();
  Menus().ShowMenu("Info");
  Step();
  Current<GameInfoScript>()->URLGoToTerms();
  Menus().ShowMenu("PrivacySettings");
  Step();
  Current<PrivacySettings>()->OpenVelmoPrivacyPolicy();
  // The consent panel gave entries 0 (terms) and 1 (privacy), the info screen entry 2 (terms) and
  // the privacy screen entry 3 (privacy), so 0 pairs with 2 and 1 with 3.
  ASSERT_EQ(mOpened.size(), 4u);
  EXPECT_EQ(mOpened[0], mOpened[2]);
  EXPECT_EQ(mOpened[1], mOpened[3]);
  EXPECT_EQ(mOpened[0], "https://www.joyridge-game.com/terms");
  EXPECT_EQ(mOpened[1], "https://www.joyridge-game.com/privacy");
}

TEST_F(ScreenTest, InfoShowsTheVersionAndLeadsToCreditsAndPrivacy) {
  StoredSettings::SetString("AppVersion", "1.2.3");
  Menus().ShowMenu("Info");
  Step();
  EXPECT_EQ(TextAt("Version"), "Version 1.2.3");
  ASSERT_TRUE(Press("CreditsButton"));
  CreditsScript* lCredits = Current<CreditsScript>();
  ASSERT_NE(lCredits, nullptr);
  Step();  // its first frame finds the content
  // Taken after the first frame, because the content rectangle is not found before it.
  const float lStart = lCredits->ContentRect()->AnchoredPosition().y;
  StepSeconds(1.0);
  // The credits scroll upwards by 120 units in a second, give or take 2.1.
  EXPECT_NEAR(lCredits->ContentRect()->AnchoredPosition().y - lStart, 120.0f, 2.1f);
  // Closing the credits brings back the info screen, whose privacy button is pressed next.
  Menus().CloseMenu();
  ASSERT_TRUE(Press("PrivacyButton"));
  ASSERT_NE(Current<PrivacySettings>(), nullptr);
}

TEST_F(ScreenTest, PrivacyConsentToggleFlipsTheLabelAndMarksDirty) {
  std::vector<bool> lConsents;
  ScreenServices::Current().setAdConsent = [&](bool aConsent) { lConsents.push_back(aConsent); };
  Menus().ShowMenu("PrivacySettings");
  Step();
  PrivacySettings& lPrivacy = *Current<PrivacySettings>();
  EXPECT_EQ(lPrivacy.fyberButtonText->GetText(), "Personalised ads: on");
  ASSERT_TRUE(Press("ConsentButton"));
  EXPECT_FALSE(Data().gdprConsent);
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(lPrivacy.fyberButtonText->GetText(), "Personalised ads: off");
  EXPECT_TRUE(Log().Contains("GDPR CONSENT: False"));
  // The save clears the changed mark, so the check after the second press proves that this press
  // set it anew.
  Step();  // saved
  ASSERT_TRUE(Press("ConsentButton"));
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(lPrivacy.fyberButtonText->GetText(), "Personalised ads: on");
  EXPECT_EQ(lConsents, (std::vector<bool>{false, true}));
}
}  // namespace
