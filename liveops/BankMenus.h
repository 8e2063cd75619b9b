#pragma once
// The coin bank "Bank" and the booster bank "BoosterBank": what each bank holds and the button that
// buys it for real money through the purchase controller. Their products' completion hooks
// (IAPController::OnBankPurchase, OnBoosterBankPurchase) empty the banks into the player's coins and
// boosters.
//
// Choices: the bank's buy button shows the store's localized price of the bank product once the store
// knows it (the fallback "$" cost before), like the booster bank's.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class Button;
class Text;

class BankMenuController : public Component {
  JR_COMPONENT(BankMenuController)
 public:
  static constexpr const char* kMenu = "Bank";
  BankMenuController() = default;

  // Scene data.
  Handle<Button> PurchaseButton;
  Handle<Text> PurchaseButtonText;  // the price, or "Beat more levels!" below the bank's minimum
  Handle<Text> CoinText;            // the bank's coins

  void Refresh();
  // The buy button: the bank product, without callbacks.
  void Purchase();

 // While the menu is shown it follows the bank's changes (bound to the menu's show and hide).
  void OnShown();
  void OnHidden();

 private:
  ScopedConnection bankChanged;
};

class BoosterBankMenuController : public Component {
  JR_COMPONENT(BoosterBankMenuController)
 public:
  static constexpr const char* kMenu = "BoosterBank";
  BoosterBankMenuController() = default;

  // Scene data: the four slots' counts, the buy button and its text.
  Handle<Text> jackhammerAmountText, balloonAmountText, fireworksAmountText, barrelAmountText;
  Handle<Button> purchaseButton;
  Handle<Text> purchaseText;

  void Refresh();
  void Purchase();

 // While the menu is shown it follows the bank's changes (bound to the menu's show and hide).
  void OnShown();
  void OnHidden();

 private:
  ScopedConnection bankChanged;
};

namespace BankMenus {
// Registers the two menus' templates and adds them to the park's menus.
void Register();
}  // namespace BankMenus
