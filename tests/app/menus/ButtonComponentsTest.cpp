// The button components that scene data binds to buttons and animation events: opening and closing a
// menu by key, setting an animator's flag, quitting and the customer-support FAQ.
#include <gmock/gmock.h>

#include "app/menus/AnimatorParamHelper.h"
#include "app/menus/MenuOperations.h"
#include "app/screens/HelpShiftButton.h"
#include "app/screens/QuitGameMenuController.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "services/CustomerSupport.h"
#include "services/WebBrowser.h"
#include "tests/app/MenuFixture.h"

using ::testing::ElementsAre;

namespace {

// Puts a shown base panel and one registered menu beneath the tests, plus a bare button object to
// which each test adds the component it needs.
class ButtonComponents : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    mBase = &Panel("Base");
    mBase->Show();
    mStack->SetBaseUI(mBase);
    mManager->AddSceneMenu("Shop", Panel("Shop"));
    mButton = &GameObject::Create("Button");
    // Showing the base panel has already written to the record. Taking it here empties it, so each
    // test sees only the effects of its own calls.
    TakeRecord();
  }
  // The support settings and the list of opened pages outlive a single test, so they are cleared
  // here for the next one.
  void TearDown() override {
    CustomerSupport::Reset();
    WebBrowser::Reset();
    MenuTest::TearDown();
  }
  SimpleShowable* mBase = nullptr;
  GameObject* mButton = nullptr;
};

// The component holds no reference to the manager that the test would have to set. Both directions
// hide the old panel before showing the new one.
TEST_F(ButtonComponents, MenuOperationsOpenAMenuByKeyAndCloseTheTopOne) {
  auto& lOperations = mButton->AddComponent<MenuOperations>();
  lOperations.ShowMenu("Shop");
  EXPECT_THAT(TakeRecord(), ElementsAre("hide Base", "show Shop"));
  lOperations.CloseMenu();
  EXPECT_THAT(TakeRecord(), ElementsAre("hide Shop", "show Base"));
  EXPECT_TRUE(mManager->IsShowingBaseUI());
}

TEST_F(ButtonComponents, AnimatorParamHelperSetsTheFlagOfTheAnimatorBesideIt) {
  // The smallest controller the test needs: one Bool parameter that starts at 0 and one layer with
  // a single state. The layer is copied into the controller, so its state has to be added before
  // the push.
  auto lController = std::make_shared<AnimatorController>();
  lController->parameters.push_back({"Open", AnimatorParameterType::Bool, 0});
  AnimatorController::Layer lLayer;
  lLayer.name = "Base Layer";
  lLayer.states.push_back({});
  lLayer.states.back().name = "Idle";
  lController->layers.push_back(lLayer);
  auto& lAnimator = mButton->AddComponent<Animator>();
  lAnimator.SetController(lController);
  auto& lHelper = mButton->AddComponent<AnimatorParamHelper>();
  lHelper.SetBoolTrue("Open");
  EXPECT_TRUE(lAnimator.GetBool("Open"));
  lHelper.SetBoolFalse("Open");
  EXPECT_FALSE(lAnimator.GetBool("Open"));
  // Without an animator beside it nothing happens (and nothing breaks).
  GameObject::Create("Bare").AddComponent<AnimatorParamHelper>().SetBoolTrue("Open");
}

TEST_F(ButtonComponents, TheQuitButtonAsksTheProgramToStop) {
  // Checked first, so that the request seen afterwards must come from the button.
  EXPECT_FALSE(Application::IsQuitRequested());
  mButton->AddComponent<QuitGameMenuController>().QuitGame();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ButtonComponents, TheHelpButtonOpensTheFaqPageOfTheSupportDomain) {
  // Of the three values installed, only the domain appears in the opened address.
  CustomerSupport::Install("key", "help.example", "app");
  mButton->AddComponent<HelpShiftButton>().ShowFAQ();
  EXPECT_THAT(WebBrowser::Opened(), ElementsAre("https://help.example/faq"));
}

}  // namespace
