#include "park/coins/CollectCoinsManager.h"

#include "park/ParkFixture.h"
#include "engine/Animator.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/AnalyticsManager.h"
#include "park/coins/CoinCollectorButton.h"
#include "park/coins/CoinCollectorMenuController.h"
#include "park/coins/CollectCoinsController.h"
#include "park/controller/ParkControllerScene.h"

namespace park_test {
namespace {

// Finished buildings paying 10, 20 and 0 coins a day, none collected yet, and the park's prompt
// manager started over them.
class CoinPrompts : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    ParkControllerScene::Register();
    Menus().AddMenu("CoinCollectorMenu", std::string(ParkControllerScene::kCoinCollectorTemplate));
    GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
    analyticsListener = AnalyticsManager::OnEventLogged().Connect([this](const AnalyticsEvent& aEvent) {
      if (aEvent.eventName == "coin_collector_used") collectorEvents.push_back(aEvent.eventParams.at(0).paramName + "=" + aEvent.eventParams.at(0).ValueText());
    });
    ten = &Finished("FrontGate", 10);
    twenty = &Finished("CandyStand", 20);
    none = &Finished("WelcomeSign", 0);
    manager = &GameObject::Create("ParkHud").AddComponent<CollectCoinsManager>();
    StepSeconds(0.2);
  }
  OverworldTaskObject& Finished(const std::string& aName, int aCoins) {
    OverworldTaskObject& lBuilding = Building(Asset(aName, 0, 2, aCoins), aName);
    lBuilding.MarkTaskAnimComplete();
    return lBuilding;
  }
  CoinCollectorMenuController* OpenCollector() {
    auto* lMenu = Menus().ShowAndGetMenu<CoinCollectorMenuController>("CoinCollectorMenu");
    if (lMenu) lMenu->Initialize(manager);
    return lMenu;
  }

  OverworldTaskObject* ten = nullptr;
  OverworldTaskObject* twenty = nullptr;
  OverworldTaskObject* none = nullptr;
  CollectCoinsManager* manager = nullptr;
  std::vector<std::string> collectorEvents;
  ScopedConnection analyticsListener;  // the event outlives the test
};

TEST_F(CoinPrompts, BuildingsWithCoinsWaitingGetAPromptShowingTheirDailyCoins) {
  ASSERT_NE(manager->PromptOf(*ten), nullptr);
  ASSERT_NE(manager->PromptOf(*twenty), nullptr);
  EXPECT_EQ(manager->PromptOf(*none), nullptr);
  EXPECT_EQ(manager->PromptOf(*ten)->coinText.Get()->GetText(), "10");
  EXPECT_TRUE(manager->checkIfCoinPromptsSpawned());
  EXPECT_TRUE(Log().Contains("Coin prompt count:2"));
}

TEST_F(CoinPrompts, ATapCollectsOnceAndThePromptCountsDownAndGoes) {
  const int lCoins = Data().coins.Value();
  CollectCoinsController* lPrompt = manager->PromptOf(*ten);
  lPrompt->CollectCoins();
  EXPECT_EQ(Data().coins.Value(), lCoins + 10);
  EXPECT_TRUE(lPrompt->IsCounting());
  StepSeconds(0.2);
  ASSERT_NE(manager->PromptOf(*ten), nullptr);
  EXPECT_LT(std::stoi(manager->PromptOf(*ten)->coinText.Get()->GetText()), 10) << "counting down";
  StepSeconds(3);
  EXPECT_EQ(manager->PromptOf(*ten), nullptr) << "gone";
  // Not again the same server day, and no new prompt in this visit.
  ten->CollectCoins();
  manager->TryAddIncomePrompt(ten);
  EXPECT_EQ(Data().coins.Value(), lCoins + 10);
  EXPECT_EQ(manager->PromptOf(*ten), nullptr);
  EXPECT_EQ(manager->PromptEntries(), 2u);
}

TEST_F(CoinPrompts, TheCollectorCollectsEveryPromptAtOnceAndReportsIt) {
  CoinCollectorMenuController* lMenu = OpenCollector();
  ASSERT_NE(lMenu, nullptr);
  EXPECT_EQ(lMenu->coinText.Get()->GetText(), "30");
  EXPECT_TRUE(lMenu->collectButton.Get()->IsInteractable());
  const int lCoins = Data().coins.Value();
  lMenu->CollectAllCoins();
  EXPECT_EQ(collectorEvents, (std::vector<std::string>{"coins_collected=30"}));
  EXPECT_EQ(Data().coins.Value(), lCoins + 30);
  EXPECT_FALSE(Menus().IsMenuCurrent("CoinCollectorMenu"));
  EXPECT_TRUE(manager->PromptOf(*ten)->IsCounting());
  EXPECT_TRUE(manager->PromptOf(*twenty)->IsCounting());
  StepSeconds(3);
  EXPECT_EQ(manager->PromptOf(*ten), nullptr);
  EXPECT_EQ(manager->PromptOf(*twenty), nullptr);
  lMenu = OpenCollector();
  EXPECT_EQ(lMenu->coinText.Get()->GetText(), "0");
  EXPECT_FALSE(lMenu->collectButton.Get()->IsInteractable());
}

TEST_F(CoinPrompts, TheNextServerDayPaysAgainOnTheNextParkLoad) {
  ten->CollectCoins();
  World().Clock().Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(ten->HasCoinsAvailable());
  auto& lNextVisit = GameObject::Create("NextHud").AddComponent<CollectCoinsManager>();
  StepSeconds(0.2);
  EXPECT_NE(lNextVisit.PromptOf(*ten), nullptr);
}

TEST_F(CoinPrompts, ABuildingFinishedDuringTheVisitGetsItsPromptAtOnce) {
  OverworldTaskObject& lLate = Building(Asset("BalloonRide", 0, 2, 80), "BalloonRide");
  Step();
  EXPECT_EQ(manager->PromptOf(lLate), nullptr);
  lLate.MarkTaskAnimComplete();
  ASSERT_NE(manager->PromptOf(lLate), nullptr);
  EXPECT_EQ(manager->PromptOf(lLate)->coinText.Get()->GetText(), "80");
}

TEST_F(CoinPrompts, ShowOnlyWhileTheParkMenuIsTheActiveMenu) {
  Canvas* lCanvas = manager->PromptOf(*ten)->PromptCanvas();
  ASSERT_TRUE(lCanvas->IsEnabled());
  Menus().ShowMenu("BuildMenu");
  Step();
  EXPECT_FALSE(lCanvas->IsEnabled());
  Menus().CloseMenu();
  Step();
  EXPECT_TRUE(lCanvas->IsEnabled());
}

TEST(CollectCoinsController, TheSoundFadesFromFullToSilentAsTheCountEnds) {
  EXPECT_FLOAT_EQ(CollectCoinsController::SfxVolume(0), 1);
  EXPECT_FLOAT_EQ(CollectCoinsController::SfxVolume(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(CollectCoinsController::SfxVolume(1), 0);
  EXPECT_GT(CollectCoinsController::SfxVolume(0.1f), 0.9f) << "eased";
}

// --- The HUD's coin-collector button ---

class CollectorButton : public CoinPrompts {
 protected:
  void SetUp() override {
    CoinPrompts::SetUp();
    GameObject& lObject = GameObject::Create("CoinCollectorButton");
    button = &lObject.AddComponent<CoinCollectorButton>();
    button->collectCoinsManager = manager;
    animator = &lObject.AddComponent<Animator>();
    animator->SetController("Animators/CoinCollectorButton");
    button->thisAnimCtrl = animator;
    Step();
  }
  CoinCollectorButton* button = nullptr;
  Animator* animator = nullptr;
};

TEST_F(CollectorButton, AsksForAttentionEveryThreeSecondsWhileCoinsWait) {
  EXPECT_TRUE(button->IsACoinCollectActive());
  const auto State = [&](const char* aName) { return animator->GetCurrentAnimatorStateInfo(0).IsName(aName); };
  World().Step(179);  // just under three seconds
  EXPECT_TRUE(State("Idle"));
  World().Step(3);
  EXPECT_TRUE(State("Attention"));
  // Collected: the next check rests.
  manager->CollectAllCoinPrompts();
  StepSeconds(3.1);
  EXPECT_TRUE(State("Idle"));
  EXPECT_FALSE(button->IsACoinCollectActive());
}

TEST_F(CollectorButton, OpensThePurchaseWithoutTheItemAndTheCollectorWithIt) {
  button->ActivateCoinCollector();
  EXPECT_TRUE(Log().ContainsPart("CoinCollectorPurchaseMenu"));
  EXPECT_FALSE(Menus().IsMenuCurrent("CoinCollectorMenu"));
  Data().InventoryData()->TryAddItem("misc_items", "coin_collector");
  button->ActivateCoinCollector();
  ASSERT_TRUE(Menus().IsMenuCurrent("CoinCollectorMenu"));
  EXPECT_EQ(Menus().Current()->GetComponent<CoinCollectorMenuController>()->Manager(), manager);
}

}  // namespace
}  // namespace park_test
