#pragma once
// The booster-purchase popup "BoosterPurchase": filled for one booster (a carried-in booster or an
// elite booster) and shown by the menu manager. The store is not open in this game yet, so the popup
// says so instead of offering a price, and its one button closes it; the opener hears of the closing.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"

class Text;

class PurchaseBoosterController : public Component {
  JR_COMPONENT(PurchaseBoosterController)
 public:
  PurchaseBoosterController() = default;

  // Scene data.
  Handle<Text> boosterNameText;  // which booster the player asked for

  // Run-time state: which stock a purchase would credit.
  int32_t boosterIndex = -1;
  bool isElite = false;
  // Called once when the popup closes (set by whoever opened it; cleared after the call).
  std::function<void()> onClosed;

  // Fills the popup for booster aIndex; with aIsElite the elite list and its stocks are meant.
  void showBoosterData(int32_t aIndex, bool aIsElite);
  // The popup's button and the back key: closes the popup.
  void Close();

  // The translation ids of the boosters' names, by kind and index.
  static const char* BoosterNameId(int32_t aIndex, bool aIsElite);
};
