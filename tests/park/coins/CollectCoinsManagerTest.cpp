/*
 * Follows a coin prompt from its creation over a finished building, through collection by tap or
 * by the collector menu, to its removal. Payment is immediate while the prompt's countdown runs on
 * over later frames, so the tests check balances at once and step the world before checking that
 * prompts are gone. The manager keeps an entry for each prompt after it disappears, which is what
 * separates one visit from the next.
 */
#include "park/coins/CollectCoinsManager.h"

#include "CoinsFixture.h"
#include "engine/Animator.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/AnalyticsManager.h"
#include "park/coins/CoinCollectorButton.h"
#include "park/coins/CoinCollectorMenuController.h"
#include "park/coins/CollectCoinsController.h"
#include "park/controller/ParkControllerScene.h"
#include "park/controller/PromptAnchors.h"

namespace park_test {
namespace {

TEST_F(CoinPrompts, BuildingsWithCoinsWaitingGetAPromptShowingTheirDailyCoins) {
  ASSERT_NE(manager->PromptOf(*ten), nullptr);
  ASSERT_NE(manager->PromptOf(*twenty), nullptr);
  // A finished building that pays 0 gets no prompt, which is why the logged count is 2 for three
  // buildings.
  EXPECT_EQ(manager->PromptOf(*none), nullptr);
  EXPECT_EQ(manager->PromptOf(*ten)->coinText.Get()->GetText(), "10");
  EXPECT_TRUE(manager->checkIfCoinPromptsSpawned());
  EXPECT_TRUE(Log().Contains("Coin prompt count:2"));
}

// The prompt floats over the building's 3D button, not the building; a building without any 3D button
// gets no prompt.
TEST_F(CoinPrompts, APromptFloatsOverTheBuildingsThreeDButton) {
  OverworldTaskObject& lStand = Building(Asset("PopcornStand", 0, 2, 15), "PopcornStand");
  lStand.GetTransform().SetPosition({10, 0, 4});
  ButtonOf(lStand).GetTransform().SetLocalPosition({2, 0, 3});
  lStand.MarkTaskAnimComplete();  // finished during the visit: its prompt comes at once
  CollectCoinsController* lPrompt = manager->PromptOf(lStand);
  ASSERT_NE(lPrompt, nullptr);
  // The stand at (10, 0, 4) plus the button's local (2, 0, 3) gives (12, 0, 7), to which the
  // common prompt offset is added.
  EXPECT_EQ(lPrompt->GetTransform().Position(), Vector3(12, 0, 7) + PromptAnchors::BaseOffset());

  OverworldTaskObject& lBare = Building(Asset("Kiosk", 0, 2, 15), "Kiosk");
  // Destroyed immediately, because the building is finished in this same frame and the button must
  // already be gone by then.
  GameObject::DestroyImmediate(&ButtonOf(lBare));
  lBare.MarkTaskAnimComplete();
  // Finishing the building has already had its chance to add a prompt; the direct call must refuse
  // as well.
  manager->TryAddIncomePrompt(&lBare);
  EXPECT_EQ(manager->PromptOf(lBare), nullptr);
}

TEST_F(CoinPrompts, ATapCollectsOnceAndThePromptCountsDownAndGoes) {
  const int lCoins = Data().coins.Value();
  CollectCoinsController* lPrompt = manager->PromptOf(*ten);
  lPrompt->CollectCoins();
  // All 10 coins are in the balance before the countdown has moved; the falling number is display
  // only.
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
  // The two entries are the spent one of `ten` and the live one of `twenty`. The spent entry
  // remains, and no second one was added for the same building.
  EXPECT_EQ(manager->PromptEntries(), 2u);
}

TEST_F(CoinPrompts, TheCollectorCollectsEveryPromptAtOnceAndReportsIt) {
  CoinCollectorMenuController* lMenu = OpenCollector();
  ASSERT_NE(lMenu, nullptr);
  EXPECT_EQ(lMenu->coinText.Get()->GetText(), "30");
  EXPECT_TRUE(lMenu->collectButton.Get()->IsInteractable());
  const int lCoins = Data().coins.Value();
  lMenu->CollectAllCoins();
  // One event carries the sum of both prompts, 10 + 20, rather than one event per building.
  EXPECT_EQ(collectorEvents, (std::vector<std::string>{"coins_collected=30"}));
  EXPECT_EQ(Data().coins.Value(), lCoins + 30);
  EXPECT_FALSE(Menus().IsMenuCurrent("CoinCollectorMenu"));
  // Closing the menu does not cut the countdowns short; the prompts finish by themselves over the
  // next seconds.
  EXPECT_TRUE(manager->PromptOf(*ten)->IsCounting());
  EXPECT_TRUE(manager->PromptOf(*twenty)->IsCounting());
  StepSeconds(3);
  EXPECT_EQ(manager->PromptOf(*ten), nullptr);
  EXPECT_EQ(manager->PromptOf(*twenty), nullptr);
  EXPECT_FALSE(manager->checkIfCoinPromptsSpawned()) << "their entries stay for the visit, but no prompt shows";
  lMenu = OpenCollector();
  EXPECT_EQ(lMenu->coinText.Get()->GetText(), "0");
  EXPECT_FALSE(lMenu->collectButton.Get()->IsInteractable());
}

TEST_F(CoinPrompts, TheNextServerDayPaysAgainOnTheNextParkLoad) {
  ten->CollectCoins();
  World().Clock().Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(ten->HasCoinsAvailable());
  // A second manager stands in for the next park load. The first one still holds its entry for
  // `ten` from this visit, so the new prompt is looked for in a manager that starts without
  // entries.
  auto& lNextVisit = GameObject::Create("NextHud").AddComponent<CollectCoinsManager>();
  StepSeconds(0.2);
  EXPECT_NE(lNextVisit.PromptOf(*ten), nullptr);
}

TEST_F(CoinPrompts, ABuildingFinishedDuringTheVisitGetsItsPromptAtOnce) {
  OverworldTaskObject& lLate = Building(Asset("BalloonRide", 0, 2, 80), "BalloonRide");
  Step();
  // A frame has passed and the building could pay 80, but it is not finished yet, so there is no
  // prompt. After MarkTaskAnimComplete the prompt is there without another Step.
  EXPECT_EQ(manager->PromptOf(lLate), nullptr);
  lLate.MarkTaskAnimComplete();
  ASSERT_NE(manager->PromptOf(lLate), nullptr);
  EXPECT_EQ(manager->PromptOf(lLate)->coinText.Get()->GetText(), "80");
}

TEST_F(CoinPrompts, ShowOnlyWhileTheParkMenuIsTheActiveMenu) {
  Canvas* lCanvas = manager->PromptOf(*ten)->PromptCanvas();
  ASSERT_TRUE(lCanvas->IsEnabled());
  Menus().ShowMenu("BuildMenu");
  // The menu change reaches the canvas by the next frame. The prompt is only hidden, not removed:
  // the same canvas is switched on again after the menu closes.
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
  // A straight fade would give exactly 0.9 here, so a higher value shows that the curve starts
  // slowly, although it still passes through 0.5 at the middle.
  EXPECT_GT(CollectCoinsController::SfxVolume(0.1f), 0.9f) << "eased";
}

}  // namespace
}  // namespace park_test
