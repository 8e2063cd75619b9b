// Show and hide order of the menu stack, target-menu mode, idle unloading, the back key and the
// small panel components, stepped frame by frame.
#include <gmock/gmock.h>

#include "app/menus/AnimatedShowable.h"
#include "app/menus/DestroyOnStart.h"
#include "app/menus/ErrorPopupController.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "tests/app/MenuFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
constexpr const char* kCountingTemplate = "Tests/Menus/Counting";
constexpr const char* kPopupTemplate = "Tests/Menus/Popup";

// A template menu that counts how many copies of it were made.
int& CopiesMade() {
  // The count lasts for the whole test program, so a test that reads it sets it back to 0 first.
  static int sCopies = 0;
  return sCopies;
}
class CopyCounter : public Component {
  JR_COMPONENT(CopyCounter)
 public:
  CopyCounter() = default;

 protected:
  // Awake runs once for each copy, which makes it the place to count them.
  void Awake() override { ++CopiesMade(); }
};

// Records the named messages its object receives.
class Receiver : public Component {
  JR_COMPONENT(Receiver)
 public:
  Receiver() = default;
  std::vector<std::string> got;
  // Accepts every message by name and drops its argument; returning true reports it as handled.
  bool HandleMessage(std::string_view aName, const MessageArg&) override {
    got.emplace_back(aName);
    return true;
  }
};

void RegisterTestTemplates() {
  // Templates stay registered from one test to the next, so this may be called at the start of
  // each test that needs them and registers them just once.
  if (Resources::IsTemplateRegistered(kCountingTemplate)) return;
  Resources::RegisterTemplate(kCountingTemplate, [](GameObject& aRoot) {
    auto& lCanvas = aRoot.AddComponent<Canvas>();
    aRoot.AddComponent<SimpleShowable>().canvas = &lCanvas;
    aRoot.AddComponent<CopyCounter>();
  });
  Resources::RegisterTemplate(kPopupTemplate, [](GameObject& aRoot) {
    auto& lCanvas = aRoot.AddComponent<Canvas>();
    aRoot.AddComponent<SimpleShowable>().canvas = &lCanvas;
    auto& lPopup = aRoot.AddComponent<ErrorPopupController>();
    lPopup.title = &GameObject::Create("Title", &aRoot.GetTransform()).AddComponent<Text>();
    lPopup.description = &GameObject::Create("Description", &aRoot.GetTransform()).AddComponent<Text>();
  });
}

// The usual starting point for the stack tests: Base is showing and set as the base UI, while A, B
// and C are registered but closed. The record is emptied last, so it begins with the test's own
// first action.
class MenuStackOrder : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    mBase = &Panel("Base");
    mBase->Show();
    mStack->SetBaseUI(mBase);
    mA = &Panel("A");
    mB = &Panel("B");
    mC = &Panel("C");
    mManager->AddSceneMenu("A", *mA);
    mManager->AddSceneMenu("B", *mB);
    mManager->AddSceneMenu("C", *mC);
    TakeRecord();
  }
  SimpleShowable* mBase = nullptr;
  SimpleShowable *mA = nullptr, *mB = nullptr, *mC = nullptr;
};

// The order matters in both directions: the panel that leaves is hidden before the one that
// arrives is shown. The base UI is not a stack entry; it comes back when the stack runs empty.
TEST_F(MenuStackOrder, AMenuOverTheBaseUiHidesItAndClosingShowsItAgain) {
  mManager->ShowMenu("A");
  EXPECT_THAT(TakeRecord(), ElementsAre("hide Base", "show A"));
  EXPECT_TRUE(mA->IsShowing());
  EXPECT_FALSE(mBase->IsShowing());
  EXPECT_FALSE(mManager->IsShowingBaseUI());
  mManager->CloseMenu();
  EXPECT_THAT(TakeRecord(), ElementsAre("hide A", "show Base"));
  EXPECT_TRUE(mManager->IsShowingBaseUI());
}

TEST_F(MenuStackOrder, APopupOverAMenuThatStaysVisibleShowsThatMenuAgainOnClose) {
  // The false makes this panel one that is not hidden when another menu opens over it. The record
  // shows no "hide Stays", yet closing the popup shows the panel again, so its show steps must
  // cope with a panel that is already visible.
  SimpleShowable& lStays = Panel("Stays", false);
  mManager->AddSceneMenu("Stays", lStays);
  mManager->ShowMenu("Stays");
  mManager->ShowMenu("A");
  EXPECT_TRUE(lStays.IsShowing());
  mManager->CloseMenu();
  EXPECT_THAT(TakeRecord(), ElementsAre("hide Base", "show Stays", "show A", "hide A", "show Stays"));
}

// The repeated call only logs a notice and then pushes a second entry for the same panel. With two
// entries it takes two closes to reach the base UI, and the first of them hides A and shows it
// again.
TEST_F(MenuStackOrder, ShowingTheTopMenuAgainStacksItTwice) {
  mManager->ShowMenu("A");
  TakeRecord();
  mManager->ShowMenu("A");
  EXPECT_TRUE(Log().Contains("Menu A is already on the stack"));
  EXPECT_THAT(TakeRecord(), ElementsAre("hide A", "show A"));
  EXPECT_EQ(mStack->Count(), 2u);
  mManager->CloseMenu();
  EXPECT_THAT(TakeRecord(), ElementsAre("hide A", "show A"));
  mManager->CloseMenu();
  EXPECT_THAT(TakeRecord(), ElementsAre("hide A", "show Base"));
}

// With A, B and C stacked, closing A pops C, then B, then A, and each menu uncovered on the way is
// shown briefly before it is hidden. The change event is raised only once, at the end, with the
// base UI as its argument.
TEST_F(MenuStackOrder, ClosingAMenuThreeDeepPopsEveryMenuAboveItOneByOne) {
  mManager->ShowMenu("A");
  mManager->ShowMenu("B");
  mManager->ShowMenu("C");
  TakeRecord();
  std::vector<BaseShowable*> lChanges;
  auto lListen = mManager->onActiveMenuChanged.Connect([&](BaseShowable* aNow) { lChanges.push_back(aNow); });
  mManager->CloseMenu(mA);
  EXPECT_THAT(TakeRecord(), ElementsAre("hide C", "show B", "hide B", "show A", "hide A", "show Base"));
  EXPECT_THAT(lChanges, ElementsAre(mBase));
  // Not stacked any more: nothing happens.
  mManager->CloseMenu(mA);
  EXPECT_THAT(TakeRecord(), IsEmpty());
}

// The first half clears a stack with nothing on it, which must not bring back a base UI that was
// hidden deliberately. With menus on the stack the base UI does return, and B disappears without
// leaving a hide entry in the record.
TEST_F(MenuStackOrder, ClearingAnEmptyStackLeavesAHiddenBaseUiHidden) {
  mBase->Hide();
  TakeRecord();
  mManager->Clear();
  EXPECT_THAT(TakeRecord(), IsEmpty());
  mManager->ShowMenu("A");
  mManager->ShowMenu("B");
  TakeRecord();
  mManager->InstantHideAllMenus();
  // The top goes without an event, the base UI is shown.
  EXPECT_THAT(TakeRecord(), ElementsAre("show Base"));
  EXPECT_FALSE(mB->IsShowing());
}

// Listeners hear the base UI even though no panel was shown or hidden, so they cannot take an
// event as proof that a menu was closed.
TEST_F(MenuStackOrder, CloseOnAnEmptyStackStillReportsTheBaseUi) {
  std::vector<BaseShowable*> lChanges;
  auto lListen = mManager->onActiveMenuChanged.Connect([&](BaseShowable* aNow) { lChanges.push_back(aNow); });
  mManager->CloseMenu();
  EXPECT_THAT(lChanges, ElementsAre(mBase));
  EXPECT_THAT(TakeRecord(), IsEmpty());
}

// The swap happens within the call because the old base UI is showing. A name that is not
// registered leaves the current base UI in place.
TEST_F(MenuStackOrder, ANewBaseUiReplacesAShowingOneAtOnce) {
  SimpleShowable& lOther = Panel("Other");
  mManager->AddSceneMenu("Other", lOther);
  TakeRecord();
  mManager->SetBaseUIMenuName("Other");
  EXPECT_THAT(TakeRecord(), ElementsAre("hide Base", "show Other"));
  EXPECT_EQ(mManager->BaseUIMenuName(), "Other");
  mManager->SetBaseUIMenuName("Nope");
  EXPECT_EQ(mManager->BaseUI(), &lOther);
}

// The name is found by comparing each entry's instance with the current base UI. With no base UI
// set, that comparison matches an entry whose copy has not been made yet: Placed already has its
// panel and is passed over.
TEST_F(MenuTest, BaseUiNameWithoutABaseUiMatchesTheFirstKeyWithoutAnInstance) {
  RegisterTestTemplates();
  mManager->AddSceneMenu("Placed", Panel("Placed"));
  mManager->AddMenu("NotYetMade", kCountingTemplate);
  EXPECT_EQ(mManager->BaseUIMenuName(), "NotYetMade");
}

// While a target key is set, showing another menu is refused, and so is showing the target again
// once it is open. CloseMenu and the back key cannot remove the target either.
TEST_F(MenuStackOrder, TargetMenuModeLetsOnlyTheTargetOpenAndKeepsItOpen) {
  mManager->setTargetMenuKey("B");
  mManager->ShowMenu("A");
  EXPECT_TRUE(Log().Contains("Menu Mngr: Rejected show menu attempt to A"));
  EXPECT_THAT(TakeRecord(), IsEmpty());
  mManager->ShowMenu("B");
  EXPECT_TRUE(Log().Contains("Menu Mngr: Target menu is correct and our current menukey is not the target"));
  EXPECT_THAT(TakeRecord(), ElementsAre("hide Base", "show B"));
  // The log is cleared so that the rejection found next must come from the second attempt to open
  // B.
  Log().Clear();
  mManager->ShowMenu("B");
  EXPECT_TRUE(Log().Contains("Menu Mngr: Rejected show menu attempt to B"));
  mManager->CloseMenu();
  EXPECT_TRUE(Log().Contains("Menu Mngr: Rejected close, we are already at the target menu."));
  World().Input().KeyPress(Input::kBackKey);
  Step(3);
  EXPECT_TRUE(mB->IsShowing());
  // Closing by key is the way out that target mode leaves open. The target key stays set until it
  // is disabled, after which A can be opened again.
  mManager->CloseMenuByKey("B");
  EXPECT_THAT(TakeRecord(), ElementsAre("hide B", "show Base"));
  mManager->disableTargetMenuKey();
  mManager->ShowMenu("A");
  EXPECT_TRUE(mA->IsShowing());
}

TEST_F(MenuTest, UnknownKeysAndBrokenReferencesLogAndShowNothing) {
  mManager->ShowMenu("Nowhere");
  EXPECT_TRUE(Log().Contains("Failed to find menu with key Nowhere"));
  mManager->AddMenu("NoPath", "");
  mManager->AddMenu("BadPath", "Tests/Menus/NotThere");
  mManager->ShowMenu("NoPath");
  mManager->ShowMenu("BadPath");
  // Three failed calls leave five lines: one for the unknown key, and two each for the empty path
  // and the missing template, the cause first and then the menu's key. The list is read before the
  // null push, which logs a message of its own.
  const auto lErrors = Log().Texts(LogLevel::Error);
  EXPECT_THAT(lErrors, ElementsAre("Failed to find menu with key Nowhere", "Empty resource path for menu.",
                                   "Failed to create instance for menu NoPath",
                                   "Failed to load menu resource Tests/Menus/NotThere",
                                   "Failed to create instance for menu BadPath"));
  mStack->Push(nullptr, false);
  EXPECT_TRUE(Log().Contains("Cannot push null menu"));
  EXPECT_EQ(mStack->Count(), 0u);
}

// The popup opens under the key "PopupMenu", so a template has to be registered under exactly that
// name. The description looks like a text id, but it is displayed as given and not translated.
TEST_F(MenuTest, TheMessagePopupShowsItsTextsUnchanged) {
  RegisterTestTemplates();
  mManager->AddMenu("PopupMenu", kPopupTemplate);
  mManager->TriggerMessagePopup("Error", "NO_NETWORK");
  BaseShowable* lPopup = mStack->Current();
  ASSERT_NE(lPopup, nullptr);
  auto* lController = lPopup->GetComponent<ErrorPopupController>();
  EXPECT_EQ(lController->title->GetText(), "Error");
  EXPECT_EQ(lController->description->GetText(), "NO_NETWORK");
}

TEST_F(MenuTest, AnIdleMenuIsUnloadedAtTheFirstScanAfterItsTimeAndRemadeLater) {
  RegisterTestTemplates();
  CopiesMade() = 0;
  mManager->AddMenu("Counting", kCountingTemplate, 3.0f);
  SimpleShowable& lPlaced = Panel("Placed");
  mManager->AddSceneMenu("Placed", lPlaced);
  auto lPlacedRef = mManager->menus.Item("Placed");
  // Half a second is far shorter than the wait below, so the placed panel outlives its limit by
  // several scans. It survives because it belongs to the scene and was not made from a template.
  lPlacedRef->unloadAfterSeconds = 0.5f;
  mManager->ShowMenu("Placed");
  mManager->CloseMenu();
  mManager->ShowMenu("Counting");
  BaseShowable* lFirst = mStack->Current();
  ASSERT_NE(lFirst, nullptr);
  EXPECT_EQ(CopiesMade(), 1);
  // The handle turns empty when the menu is destroyed, which the raw pointer could not show.
  Handle<BaseShowable> lFirstHandle(lFirst);
  StepSeconds(2.0);
  mManager->CloseMenu();
  const float lHiddenAt = Time::ScaledTime();
  // Scans come every 1.5 s from the manager's start: at 1.5, 3.0, 4.5, 6.0 ...
  ASSERT_TRUE(StepUntil(600, [&] { return !lFirstHandle; }));
  // The menu is hidden at about 2.0 s, so its 3 seconds end at about 5.0. The scan at 4.5 comes
  // too early and the one at 6.0 removes it, roughly 4 seconds after hiding. The upper bound is
  // the limit plus one scan interval and a small margin, 3.0 + 1.5 + 0.1 = 4.6.
  const float lGoneAt = Time::ScaledTime();
  EXPECT_GE(lGoneAt - lHiddenAt, 3.0f);
  EXPECT_LT(lGoneAt - lHiddenAt, 3.0f + MenuManager::kCleanupInterval + 0.1f);
  EXPECT_TRUE(lPlaced.GetGameObject().ActiveInHierarchy()) << "a panel placed in the scene is never unloaded";
  mManager->ShowMenu("Counting");
  EXPECT_EQ(CopiesMade(), 2);
  EXPECT_NE(mStack->Current(), nullptr);
}

// Each wait of 4 seconds spans at least two scans at 1.5 s intervals, and the limit is only 0.1 s,
// so a menu that could be unloaded would be gone by the end of it.
TEST_F(MenuTest, AStackedOrNeverHiddenMenuIsNotUnloaded) {
  RegisterTestTemplates();
  mManager->AddMenu("Counting", kCountingTemplate, 0.1f);
  mManager->ShowMenu("Counting");
  Handle<BaseShowable> lMenu(mStack->Current());
  StepSeconds(4.0);
  EXPECT_TRUE(lMenu) << "shown menus stay";
  mManager->InstantHideAllMenus();
  StepSeconds(4.0);
  EXPECT_TRUE(lMenu) << "a menu that never raised its hide event stays";
}

// While overrides are registered the key runs each of them and leaves the stack alone. Once both
// are removed by the ids they were given, the same key closes B, then A, and with nothing left to
// close it reports that there are no menus.
TEST_F(MenuStackOrder, TheBackKeyRunsOverridesOrClosesTheTopMenuOrReportsNoMenus) {
  mManager->ShowMenu("A");
  mManager->ShowMenu("B");
  TakeRecord();
  int lFirst = 0, lSecond = 0;
  const uint64_t lOne = mBack->AddOverrideEvent([&] { ++lFirst; });
  const uint64_t lTwo = mBack->AddOverrideEvent([&] { ++lSecond; });
  World().Input().KeyPress(Input::kBackKey);
  Step(3);
  EXPECT_EQ(lFirst, 1);
  EXPECT_EQ(lSecond, 1);
  EXPECT_THAT(TakeRecord(), IsEmpty());
  mBack->RemoveOverrideEvent(lOne);
  mBack->RemoveOverrideEvent(lTwo);
  World().Input().KeyPress(Input::kBackKey);
  Step(3);
  EXPECT_THAT(TakeRecord(), ElementsAre("hide B", "show A"));
  World().Input().KeyPress(Input::kBackKey);
  Step(3);
  EXPECT_THAT(TakeRecord(), ElementsAre("hide A", "show Base"));
  World().Input().KeyPress(Input::kBackKey);
  Step(3);
  EXPECT_THAT(TakeRecord(), ElementsAre("no menus"));
}

// Showing B switches the key off, and an ordinary Hide switches it on again. The instant hide
// skips that step, so the key stays off with no menu open until Hide is called, which works even
// though the panel is no longer showing.
TEST_F(MenuStackOrder, APanelThatSwitchesTheBackKeyOffKeepsItOffAfterAnInstantHide) {
  mB->disableAndroidBackButton = true;
  mManager->ShowMenu("B");
  EXPECT_FALSE(mBack->isEnabled);
  mManager->InstantHideAllMenus();
  EXPECT_FALSE(mBack->isEnabled);
  World().Input().KeyPress(Input::kBackKey);
  Step(3);
  TakeRecord();
  mB->Hide();
  EXPECT_TRUE(mBack->isEnabled);
}

// The receiver sits on a child of the panel, so the messages must travel down the hierarchy. The
// clock is moved on before each call, so the two recorded times differ and neither can pass by
// still being zero.
TEST_F(MenuStackOrder, ShowAndHideRecordTheGameClockAndSendMessagesWhenAsked) {
  mA->showHideMessagedEnabled = true;
  auto& lReceiver = GameObject::Create("Child", &mA->GetTransform()).AddComponent<Receiver>();
  StepSeconds(1.0);
  mManager->ShowMenu("A");
  EXPECT_FLOAT_EQ(mA->LastShowTime, Time::ScaledTime());
  StepSeconds(1.0);
  mManager->CloseMenu();
  EXPECT_FLOAT_EQ(mA->LastHideTime, Time::ScaledTime());
  EXPECT_THAT(lReceiver.got, ElementsAre("OnShowableShow", "OnShowableHide"));
}

class AnimatedPanel : public MenuTest {
 protected:
  // The object is inactive until the canvas and the animator are assigned, so the panel does not
  // wake without them. The controller declares the "IsVisible" flag but has just one idle state,
  // so the delay the test measures does not come from an animation's length.
  AnimatedShowable& Make() {
    auto lController = std::make_shared<AnimatorController>();
    lController->parameters.push_back({"IsVisible", AnimatorParameterType::Bool, 0});
    AnimatorController::Layer lLayer;
    lLayer.name = "Base Layer";
    AnimatorController::State lIdle;
    lIdle.name = "Idle";
    lLayer.states.push_back(lIdle);
    lController->layers.push_back(lLayer);
    GameObject& lObject = GameObject::Create("Animated");
    lObject.SetActive(false);
    auto& lCanvas = lObject.AddComponent<Canvas>();
    auto& lAnimator = lObject.AddComponent<Animator>();
    lAnimator.SetController(lController);
    auto& lShowable = lObject.AddComponent<AnimatedShowable>();
    lShowable.canvas = &lCanvas;
    lShowable.animator = &lAnimator;
    lObject.SetActive(true);
    return lShowable;
  }
};

// Hide ends the showing state at once, but the canvas follows later: it is still on after 0.45 s
// and off after 0.55 s.
TEST_F(AnimatedPanel, TheCanvasGoesOffHalfASecondAfterHideUnlessShownAgain) {
  AnimatedShowable& lPanel = Make();
  lPanel.Show();
  EXPECT_TRUE(lPanel.IsShowing());
  lPanel.Hide();
  EXPECT_FALSE(lPanel.IsShowing());
  EXPECT_TRUE(lPanel.CanvasEnabled()) << "the hide animation plays on a visible canvas";
  StepSeconds(0.45);
  EXPECT_TRUE(lPanel.CanvasEnabled());
  StepSeconds(0.1);
  EXPECT_FALSE(lPanel.CanvasEnabled());

  // The second round shows the panel again 0.25 s after hiding and then waits 0.5 s more. At 0.75
  // s after the hide a switch-off left pending would have taken effect, so Show has to cancel it.
  // InstantHide does not wait and turns the canvas off within the call.
  lPanel.Show();
  lPanel.Hide();
  StepSeconds(0.25);
  lPanel.Show();
  StepSeconds(0.5);
  EXPECT_TRUE(lPanel.CanvasEnabled()) << "shown again before the switch-off";
  lPanel.InstantHide();
  EXPECT_FALSE(lPanel.CanvasEnabled());
  EXPECT_FALSE(lPanel.IsShowing());
}

// The object must still exist after one frame and be gone after the next. It is held through a
// handle, which can be asked after the object has been destroyed, while a reference could not.
TEST_F(MenuTest, DestroyOnStartLeavesAfterTheSecondFrame) {
  Handle<GameObject> lObject(&GameObject::Create("Gone"));
  lObject->AddComponent<DestroyOnStart>();
  Step(1);
  EXPECT_TRUE(lObject);
  Step(1);
  EXPECT_FALSE(lObject);
}
}  // namespace
