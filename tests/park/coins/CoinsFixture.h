/*
 * Sets up the world that the coin tests share. The buildings are finished before the manager is
 * created, so their prompts come from its own start and not from a building finishing during the
 * visit. Tests then act on the manager, the buildings or the opened collector menu, and read
 * analytics from collectorEvents.
 */
#pragma once
// Finished park buildings paying 10, 20 and 0 coins a day, the park's coin-prompt manager over them, the
// "CoinCollectorMenu" and an analytics manager whose "coin_collector_used" events are recorded.
#include <string>
#include <vector>

#include "park/ParkFixture.h"
#include "online/AnalyticsManager.h"
#include "park/coins/CollectCoinsManager.h"
#include "park/coins/CoinCollectorMenuController.h"
#include "park/controller/ParkControllerScene.h"

namespace park_test {

class CoinPrompts : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    ParkControllerScene::Register();
    Menus().AddMenu("CoinCollectorMenu", std::string(ParkControllerScene::kCoinCollectorTemplate));
    GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
    // Connected before any test body runs, so the first collection is already recorded. Only the
    // first parameter is kept, as name=value, for example "coins_collected=30".
    analyticsListener = AnalyticsManager::OnEventLogged().Connect([this](const AnalyticsEvent& aEvent) {
      if (aEvent.eventName == "coin_collector_used") collectorEvents.push_back(aEvent.eventParams.at(0).paramName + "=" + aEvent.eventParams.at(0).ValueText());
    });
    ten = &Finished("FrontGate", 10);
    twenty = &Finished("CandyStand", 20);
    none = &Finished("WelcomeSign", 0);
    manager = &GameObject::Create("ParkHud").AddComponent<CollectCoinsManager>();
    // Gives the manager time to create its prompts; tests use PromptOf straight away.
    StepSeconds(0.2);
  }
  OverworldTaskObject& Finished(const std::string& aName, int aCoins) {
    OverworldTaskObject& lBuilding = Building(Asset(aName, 0, 2, aCoins), aName);
    lBuilding.MarkTaskAnimComplete();
    return lBuilding;
  }
  CoinCollectorMenuController* OpenCollector() {
    auto* lMenu = Menus().ShowAndGetMenu<CoinCollectorMenuController>("CoinCollectorMenu");
    // The menu has no prompts to total until it is given the manager. A null result means that it
    // could not be shown, and callers check for it.
    if (lMenu) lMenu->Initialize(manager);
    return lMenu;
  }

  OverworldTaskObject* ten = nullptr;
  OverworldTaskObject* twenty = nullptr;
  OverworldTaskObject* none = nullptr;
  CollectCoinsManager* manager = nullptr;
  std::vector<std::string> collectorEvents;
  // Declared after collectorEvents, so it is destroyed first and the callback cannot write to a
  // vector that is gone.
  ScopedConnection analyticsListener;  // the event outlives the test
};

}  // namespace park_test
