#pragma once
// The park HUD's coin-collector button: with the coin-collector item it opens "CoinCollectorMenu"
// (bound to the park's coin prompts), without it the purchase menu; every few seconds it asks for
// attention ("Attention") while coin prompts wait in the park, else rests ("Idle").
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class Animator;
class CollectCoinsManager;

class CoinCollectorButton : public Component {
  JR_COMPONENT(CoinCollectorButton)
 public:
  static constexpr const char* kPurchaseMenu = "CoinCollectorPurchaseMenu";

  CoinCollectorButton() = default;

  // Scene data.
  Handle<CollectCoinsManager> collectCoinsManager;
  std::string coinCollectorCatalogue = "misc_items";
  std::string coinCollectorItem = "coin_collector";
  float checkThreshold = 3.0f;  // seconds between checks
  Handle<Animator> thisAnimCtrl;

  void ActivateCoinCollector();
  void ShowCoinCollector();
  void PurchaseCoinCollector();
  void CheckForActiveCoins();
  bool IsACoinCollectActive() const { return isACoinCollectActive; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float checkTimer = 0;
  bool isACoinCollectActive = false;
};
