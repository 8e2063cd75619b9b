#pragma once
// The counter strip of the park and level screens: coins, tickets, bank, the lives count and the time
// to the next life (or the infinite-lives time left). Any label may be missing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class Text;
class Lives;
class MenuTranslator;

class CurrencyDisplayController : public Component {
  JR_COMPONENT(CurrencyDisplayController)
 public:
  static constexpr std::string_view kInfiniteLives = "\u221e";

  CurrencyDisplayController() = default;

  // Scene data.
  Handle<Text> coins;
  Handle<Text> tickets;
  Handle<Text> researchPoints;  // not written here
  Handle<Text> livesCounter;
  Handle<Text> livesTime;
  Handle<Text> bank;
  Handle<MenuTranslator> translator;  // the menu's translator (timer units, "FULL")

  void Refresh();
  void RefreshCoins();
  void RefreshTickets();
  void RefreshBank();
  void RefreshLivesTime();

  // The timer text of the lives: "FULL" at the maximum, else the time to the next life; while
  // infinite time runs, the time left. aTranslate gives the unit texts.
  static std::string LivesTimeText(const Lives& aLives, const std::function<std::string(const std::string&)>& aTranslate);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ScopedConnection mCoinsListener, mTicketsListener, mBankListener, mDataListener;
};
