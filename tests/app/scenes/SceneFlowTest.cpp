// The loading screen's road between scenes, the start scene's consent, and the expansion-file gate.
#include <gmock/gmock.h>

#include "app/screens/ConsentMenuController.h"
#include "app/scenes/LoadingController.h"
#include "app/localization/LocalizationManager.h"
#include "app/scenes/NavigateToScene.h"
#include "app/scenes/OBBHandler.h"
#include "app/scenes/ObbController.h"
#include "app/scenes/PermissionManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/StartScreenController.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/UIGraphic.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "services/AndroidPermissions.h"
#include "services/Device.h"
#include "services/ExpansionFiles.h"
#include "services/WebBrowser.h"
#include "support/LoginScreen.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;

namespace {
// Gives an empty name while no scene has been loaded, which the hand-built gates below rely on.
std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

class SceneFlow : public EngineFixture {
 protected:
  // The engine has to be up before the scenes are registered. The resets clear what an earlier
  // test left in the shared device, browser and expansion-file state.
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterAppScenes();
    Device::Reset();
    WebBrowser::Reset();
    ExpansionFiles::Reset();
  }
  void TearDown() override {
    Device::Reset();
    EngineFixture::TearDown();
  }
  // Straight into the park (as a scene loaded directly), with its own loading screen.
  void StartInPark() {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
    // Gives the objects of the scene time to start, among them the loading screen that is looked
    // up next.
    Step(2);
    ASSERT_NE(LoadingController::Instance(), nullptr);
  }
  // Needs a live loading screen, so StartInPark() or a finished scene load must come first.
  Canvas* LoadingCanvas() { return LoadingController::Instance()->GetComponent<Canvas>(); }
};

TEST_F(SceneFlow, AChangeFadesInHopsThroughNothingAndFadesOutOnArrival) {
  StartInPark();
  LoadingController& lLoading = *LoadingController::Instance();
  EXPECT_FALSE(LoadingCanvas()->IsEnabled());
  lLoading.StartLoadToScene("Match3");
  lLoading.StartLoadToScene("Start");  // ignored during the change
  // Two frames in, the canvas already covers the screen while the old scene is still active, so
  // the player does not see the scene being replaced.
  Step(2);
  EXPECT_TRUE(LoadingCanvas()->IsEnabled());
  EXPECT_EQ(ActiveScene(), "Park");
  StepSeconds(1.9);
  std::vector<std::string> lSeen;
  // Notes a scene name when it differs from the last one noted, so a scene that lasts many frames
  // appears once. Park comes first because the fade is still running after 1.9 seconds.
  ASSERT_TRUE(StepUntil(60, [&] {
    if (lSeen.empty() || lSeen.back() != ActiveScene()) lSeen.push_back(ActiveScene());
    return ActiveScene() == "Match3";
  }));
  EXPECT_THAT(lSeen, ElementsAre("Park", "Nothing", "Match3"));
  // The empty scene in between does not count as a major one; otherwise this would read "Nothing".
  EXPECT_EQ(lLoading.LastMajorScene, "Park");
  Step(3);
  EXPECT_FALSE(lLoading.IsLoading());
  EXPECT_FALSE(LoadingCanvas()->IsEnabled());
  EXPECT_EQ(LoadingController::Instance(), &lLoading) << "one loading screen for the whole run";
  EXPECT_EQ(lLoading.LastMajorScene, "Park");
}

TEST_F(SceneFlow, FinishLoadWithoutAChangeTouchesNothing) {
  StartInPark();
  LoadingController& lLoading = *LoadingController::Instance();
  lLoading.FinishLoad();
  // A FadeOut set with no change under way would start an animation on a screen that is not
  // showing.
  EXPECT_FALSE(lLoading.loadingAnimator->IsTriggerSet("FadeOut"));
}

TEST_F(SceneFlow, AnotherLoadingScreenDestroysItself) {
  StartInPark();
  // A handle turns false when its object is destroyed, so it can still be asked afterwards; a raw
  // pointer could not.
  Handle<LoadingController> lFirst(LoadingController::Instance());
  GameObject* lTemplate = Resources::LoadTemplate(NavigateToScene::kLoadingTemplate);
  // This is the template NavigateToScene uses, so a second copy is made while the first is still
  // in place.
  Handle<GameObject> lSecond(&GameObject::Instantiate(*lTemplate));
  Step(1);
  EXPECT_FALSE(lSecond);
  EXPECT_EQ(LoadingController::Instance(), lFirst.Get());
}

TEST_F(SceneFlow, TheMarqueeShowsTheCurrentLanguageAndEnglishForOthers) {
  StartInPark();
  LoadingLocalization& lLoc = *LoadingController::Instance()->loc;
  // There is no marquee for Japanese, so the English one is used; Dutch has its own.
  EXPECT_EQ(lLoc.TextureFor(SystemLanguage::Japanese), "LoadingMarquee_en");
  EXPECT_EQ(lLoc.TextureFor(SystemLanguage::Dutch), "LoadingMarquee_nl");
  LocalizationManager::Instance()->SetCurrentLanguage(SystemLanguage::German);
  // TextureFor only answers which picture fits. This call takes the current language and puts the
  // picture on the marquees, so the language has to be set first.
  lLoc.ChangeLanguage();
  EXPECT_EQ(lLoc.marquees[0]->GetComponent<Image>()->GetSprite(), "LoadingMarquee_de");
}

struct ConsentCase {
  const char* name;
  // The -2 is a mark for this table and is not written to the settings. It differs from -1, which
  // is stored and still counts as no answer.
  int stored;  // -2: no setting
  bool panelShown;
};
JR_CASE_PRINTS_NAME(ConsentCase)
class StartConsent : public SceneFlow, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(StartConsent, ThePanelShowsOnlyWithoutAStoredAnswer) {
  // Stored before the scene is loaded, because the start screen decides on the panel as it starts.
  if (GetParam().stored != -2) StoredSettings::SetInt("Consent", GetParam().stored);
  ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
  Step(2);
  auto* lStart = GameObject::FindObjectOfType<StartScreenController>();
  ASSERT_NE(lStart, nullptr);
  ConsentMenuController& lConsent = *lStart->consentMenu;
  EXPECT_EQ(lConsent.GetGameObject().ActiveSelf(), GetParam().panelShown);
  // The panel and the rest of the start screen are opposites: one is active exactly when the other
  // is not.
  EXPECT_EQ(lStart->objectsToEnable[0]->ActiveSelf(), !GetParam().panelShown);
  if (!GetParam().panelShown) {
    EXPECT_TRUE(Log().Contains("Start - Already have consent, enable immediately"));
    return;
  }
  lConsent.OpenTermsOfUse();
  EXPECT_THAT(WebBrowser::Opened(), ElementsAre("https://www.joyridge-game.com/terms"));
  // Agreeing does three things at once: it stores 1, so that the next start skips the panel,
  // enables the objects that were held back, and writes the log line.
  lConsent.Agree();
  EXPECT_EQ(StoredSettings::GetInt("Consent", -1), 1);
  EXPECT_TRUE(lStart->objectsToEnable[0]->ActiveSelf());
  EXPECT_TRUE(Log().Contains("Consent Menu - Android Detected, agreed to consent"));
  // The first agreement has filled the log, so it is emptied to see what the second one adds.
  Log().Clear();
  lConsent.Agree();
  EXPECT_FALSE(Log().Contains("Start - Loading all objects")) << "a second agreement calls nothing";
  Step(2);
  EXPECT_FALSE(lConsent.GetComponent<Canvas>()->IsEnabled()) << "the hide animation takes the panel away";
}

INSTANTIATE_TEST_SUITE_P(SceneFlow, StartConsent,
                         ::testing::Values(ConsentCase{"FirstRun", -2, true}, ConsentCase{"NotAsked", -1, true},
                                           ConsentCase{"ZeroCounts", 0, false}, ConsentCase{"Agreed", 1, false}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(SceneFlow, TheStartSceneLoadsTheLocalSaveAndGoesToThePark) {
  // With a stored answer the consent panel does not hold up the way to the login screen.
  StoredSettings::SetInt("Consent", 1);
  ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
  ASSERT_TRUE(PassTheLoginScreen(World()));
  ASSERT_TRUE(StepUntil(600, [] { return ActiveScene() == "Park"; }));
  EXPECT_TRUE(PersistentGameData::Instance()->IsDataLoaded());
  EXPECT_EQ(LoadingController::Instance()->LastMajorScene, "Start");
}

TEST_F(SceneFlow, TheSplashWaitsThenTheGateOpensStraightToStart) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("Splash"));
  // Just short of the wait, so a splash that ends too early is caught here.
  StepSeconds(1.9);
  EXPECT_EQ(ActiveScene(), "Splash");
  ASSERT_TRUE(StepUntil(30, [] { return ActiveScene() == std::string(kAppGateScene); }));
  ASSERT_TRUE(StepUntil(5, [] { return ActiveScene() == "Start"; })) << "the file is there: no fade";
  EXPECT_TRUE(Log().Contains("!!! KDW: Loading scene. !!!"));
  EXPECT_FALSE(Log().Contains("!!! KDW: External storage permission has been authroized. !!!"));
}

TEST_F(SceneFlow, TheGateShowsNoPanelBeforeItKnowsWhichOne) {
  StoredSettings::SetInt(ExpansionFiles::kMissingSetting, 1);
  ASSERT_TRUE(SceneManager::LoadSceneNow(kAppGateScene));
  auto* lGate = GameObject::FindObjectOfType<ObbController>();
  ASSERT_NE(lGate, nullptr);
  // Checked between the load and the first frame, so the canvases have to be off as the scene is
  // built and not merely switched off by the gate's first update. Pointers to the handles let one
  // loop cover all four.
  for (const Handle<Canvas>* lCanvas : {&lGate->writePermissionDeniedCanvas, &lGate->missingObbCanvas,
                                        &lGate->loadingCanvas, &lGate->sceneTransitionCanvas})
    EXPECT_FALSE((*lCanvas)->IsEnabled()) << (*lCanvas)->GetName() << " shows before the first frame";
  Step(3);
  EXPECT_TRUE(lGate->missingObbCanvas->IsEnabled()) << "then the one that fits, alone";
  EXPECT_FALSE(lGate->writePermissionDeniedCanvas->IsEnabled());
  EXPECT_FALSE(lGate->loadingCanvas->IsEnabled());
}

TEST_F(SceneFlow, AMissingFileWaitsForThePermissionAndTheDownloadThenFades) {
  // Both settings must be in place before the scene loads: the gate asks for the permission first
  // and looks at the file after that.
  StoredSettings::SetInt(AndroidPermissions::kRefuseSetting, 1);
  StoredSettings::SetInt(ExpansionFiles::kMissingSetting, 1);
  ASSERT_TRUE(SceneManager::LoadSceneNow(kAppGateScene));
  Step(3);
  auto* lGate = GameObject::FindObjectOfType<ObbController>();
  ASSERT_NE(lGate, nullptr);
  EXPECT_EQ(lGate->currentState, ObbController::State::WritePermissionDenied);
  EXPECT_TRUE(lGate->writePermissionDeniedCanvas->IsEnabled());
  EXPECT_FALSE(lGate->missingObbCanvas->IsEnabled());
  // Nothing is called on the gate here. It notices by itself, within two frames, that the
  // permission is no longer refused, and moves on to the missing file.
  StoredSettings::DeleteKey(AndroidPermissions::kRefuseSetting);
  Step(2);
  EXPECT_EQ(lGate->currentState, ObbController::State::MissingObb);
  EXPECT_TRUE(lGate->missingObbCanvas->IsEnabled());
  EXPECT_FALSE(lGate->writePermissionDeniedCanvas->IsEnabled());
  std::string lError;
  lGate->StartDownloadObb();
  Step(2);
  EXPECT_EQ(lGate->currentState, ObbController::State::Nothing);
  EXPECT_TRUE(lGate->sceneTransitionCanvas->IsEnabled()) << "the fade plays when the file came later";
  // The fade has to play out before the scene changes, so the gate is still active at this point.
  // With the file present from the start, the gate goes on without a fade.
  StepSeconds(0.4);
  EXPECT_EQ(ActiveScene(), std::string(kAppGateScene));
  ASSERT_TRUE(StepUntil(10, [] { return ActiveScene() == "Start"; }));
}

TEST_F(SceneFlow, WithoutAnExpansionFolderTheGateSaysTheFileIsMissingEveryFrame) {
  StoredSettings::SetInt(ExpansionFiles::kNoFolderSetting, 1);
  ASSERT_TRUE(SceneManager::LoadSceneNow(kAppGateScene));
  Step(4);
  const auto lLines = Log().Texts(LogLevel::Info);
  // Four frames give room for the start of the gate; two or more lines show that the check is
  // repeated and not made once.
  EXPECT_GE(std::count(lLines.begin(), lLines.end(), "!!! KDW: Missing expansion file. !!!"), 2);
  EXPECT_EQ(ActiveScene(), std::string(kAppGateScene));
}

struct ApiCase {
  const char* text;
  int level;  // -1: none
};
JR_CASE_PRINTS(ApiCase, text)
class ApiLevel : public ::testing::TestWithParam<ApiCase> {};
TEST_P(ApiLevel, IsReadAfterTheApiMark) {
  const auto lLevel = OBBHandler::ParseApiLevel(GetParam().text);
  // A negative level in the table asks for an empty result. Otherwise an empty result is turned
  // into -1, so it fails the comparison instead of throwing.
  if (GetParam().level < 0)
    EXPECT_FALSE(lLevel);
  else
    EXPECT_EQ(lLevel.value_or(-1), GetParam().level);
}
// The digits must follow the mark directly: "API-28 (" gives 28 and stops at the space, while
// "API-x1" gives nothing although a digit comes later. The texts hold spaces and slashes, which
// test names may not, so they are sanitized first.
INSTANTIATE_TEST_SUITE_P(SceneFlow, ApiLevel,
                         ::testing::Values(ApiCase{"Android OS 9 / API-28 (PPR1.180610.011)", 28},
                                           ApiCase{"Android OS 5.1 / API-22", 22}, ApiCase{"Android OS", -1},
                                           ApiCase{"Android OS / API-x1 (b)", -1}),
                         [](const auto& aInfo) { return CaseName::Sanitized(aInfo.param.text); });

// A gate scene of the routine kind with the permission plug-in.
class HandlerGate : public SceneFlow {
 protected:
  // Builds the gate from single objects instead of loading a scene, so the active scene has no
  // name until the handler loads Start. The system text is set first because the handler takes its
  // API level from it.
  OBBHandler& Make(const std::string& aSystem) {
    Device::SetOperatingSystem(aSystem);
    GameObject::Create("Plugin").AddComponent<PermissionManager>();
    GameObject& lObject = GameObject::Create("Gate");
    // The object stays inactive while the handler gets its two references, and is switched on when
    // they are in place; the handler then does not start with empty ones.
    lObject.SetActive(false);
    auto& lHandler = lObject.AddComponent<OBBHandler>();
    lHandler.permissionDeniedObj = &GameObject::Create("Denied", &lObject.GetTransform());
    lHandler.loadingTextObj = &GameObject::Create("LoadingText", &lObject.GetTransform());
    lObject.SetActive(true);
    return lHandler;
  }
};

TEST_F(HandlerGate, APresentFileLoadsStartAfterASecond) {
  Make("Android OS 9 / API-28 (x)");
  StepSeconds(0.9);
  // The file is present, but the handler still waits a second before it goes on.
  EXPECT_EQ(ActiveScene(), "");
  ASSERT_TRUE(StepUntil(10, [] { return ActiveScene() == "Start"; }));
}

TEST_F(HandlerGate, OnApiLevel22TheDownloadStartsWithoutAsking) {
  StoredSettings::SetInt(ExpansionFiles::kMissingSetting, 1);
  OBBHandler& lHandler = Make("Android OS 5.1 / API-22");
  // Just past the handler's one-second wait, so it has read the version and found the file
  // missing.
  StepSeconds(1.1);
  EXPECT_EQ(lHandler.androidVersion, 22);
  EXPECT_TRUE(lHandler.permissionDeniedObj->ActiveSelf());
  // The count is compared with its value at this point, so requests made earlier do not matter. On
  // level 22 none of the three calls below may add one.
  const int lAsked = AndroidPermissions::RequestCount();
  lHandler.RetryPermissionRequest();
  lHandler.InitiateObb();
  lHandler.InitiateObb();  // restarts the one resource test
  EXPECT_EQ(AndroidPermissions::RequestCount(), lAsked);
  EXPECT_TRUE(lHandler.isDownloading);
  EXPECT_EQ(ExpansionFiles::FetchCount(), 2);
  ASSERT_TRUE(StepUntil(40, [] { return ActiveScene() == "Start"; }));
}

TEST_F(HandlerGate, ARefusedPermissionShowsTheRefusalAndAGrantedOneDownloads) {
  StoredSettings::SetInt(ExpansionFiles::kMissingSetting, 1);
  StoredSettings::SetInt(AndroidPermissions::kRefuseSetting, 1);
  OBBHandler& lHandler = Make("Android OS 9 / API-28 (x)");
  StepSeconds(1.1);
  EXPECT_EQ(lHandler.androidVersion, 28);
  lHandler.RetryPermissionRequest();
  // The loading text shows at once, while the answer is still open; the refusal can appear only
  // after the reply.
  EXPECT_TRUE(lHandler.loadingTextObj->ActiveSelf());
  Step(2);  // the plug-in answers on a later frame
  EXPECT_TRUE(lHandler.permissionDeniedObj->ActiveSelf());
  EXPECT_FALSE(lHandler.isDownloading);
  // The same handler must accept another try after a refusal, without the scene being loaded
  // again.
  StoredSettings::DeleteKey(AndroidPermissions::kRefuseSetting);
  lHandler.RetryPermissionRequest();
  Step(2);
  EXPECT_TRUE(lHandler.isDownloading);
  ASSERT_TRUE(StepUntil(40, [] { return ActiveScene() == "Start"; }));
}

TEST_F(HandlerGate, APluginReplyWithoutARequestIsIgnored) {
  Make("Android OS 9 / API-28 (x)");
  PermissionManager* lPermissions = PermissionManager::GetInstance();
  ASSERT_NE(lPermissions, nullptr);
  // The component has given its object this name in place of "Plugin". The name matters because
  // replies are sent to the object by name, as done below.
  EXPECT_EQ(lPermissions->GetGameObject().GetName(), "PermissionManager");
  // No request is open, so this reply has no callback to call and must simply pass.
  lPermissions->PermissionRequestCallbackInternal("PERMISSION_GRANTED");
  std::vector<bool> lAnswers;
  // Set directly, without AskPermission, so the only replies are those the test sends.
  lPermissions->callback = [&](bool aGranted) { lAnswers.push_back(aGranted); };
  // Object and method are both found by their text, so renaming either one would cut off the
  // replies without a compile error.
  GameObject::Find("PermissionManager")->SendMessage("PermissionRequestCallbackInternal", std::string("PERMISSION_DENIED"));
  // The request is answered: a second reply finds no callback.
  lPermissions->PermissionRequestCallbackInternal("PERMISSION_GRANTED");
  EXPECT_THAT(lAnswers, ElementsAre(false));
}

TEST_F(HandlerGate, EachRequestIsAnsweredOnceAndACallbackMayAskAgain) {
  Make("Android OS 9 / API-28 (x)");
  PermissionManager* lPermissions = PermissionManager::GetInstance();
  ASSERT_NE(lPermissions, nullptr);
  std::vector<std::string> lAnswers;
  // The stored callback has to be cleared before it is called. If it were cleared afterwards, the
  // second request, made inside the first answer, would be wiped out and "second granted" would
  // not arrive.
  lPermissions->AskPermission(PermissionManager::AndroidPermissions::writeExternalStorage, [&](bool aGranted) {
    lAnswers.push_back(aGranted ? "first granted" : "first denied");
    // Asking again from the answer keeps the new request pending.
    lPermissions->AskPermission(PermissionManager::AndroidPermissions::writeExternalStorage,
                                [&](bool aAgain) { lAnswers.push_back(aAgain ? "second granted" : "second denied"); });
  });
  // Two frames for each reply: the first pair answers the first request and opens the second, the
  // next pair answers that one.
  Step(2);  // the first reply
  Step(2);  // the second reply
  lPermissions->PermissionRequestCallbackInternal("PERMISSION_GRANTED");  // nothing is pending
  EXPECT_THAT(lAnswers, ElementsAre("first granted", "second granted"));
  EXPECT_FALSE(lPermissions->callback);
}
}  // namespace
