#pragma once
// The menu "CoinCollectorMenu": the coins of every prompt in the park, collected with one button.
#include "engine/Component.h"
#include "engine/Handle.h"

class Button;
class CollectCoinsManager;
class Text;

class CoinCollectorMenuController : public Component {
  JR_COMPONENT(CoinCollectorMenuController)
 public:
  static constexpr const char* kMenu = "CoinCollectorMenu";
  static constexpr const char* kAnalyticsEvent = "coin_collector_used";

  CoinCollectorMenuController() = default;

  // Scene data.
  Handle<Text> coinText;
  Handle<Button> collectButton;

  void Initialize(CollectCoinsManager* aManager);
  void Refresh();
  void CollectAllCoins();
  CollectCoinsManager* Manager() const;

 protected:
  void OnEnable() override;

 private:
  Handle<CollectCoinsManager> manager;
};
