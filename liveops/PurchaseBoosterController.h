#pragma once
// The coin booster popup ("BoosterPurchase" in a level, "PuzzleSetupBoosterPurchase" on the park's
// puzzle-setup panel): filled for one booster (a carried-in booster or an elite booster), it sells
// boosterAmount of it for boosterCost coins. Too few coins open the store above it.
//
// Choices: a purchase that the booster's counter cannot hold (its bound, 999) is refused before any
// coin is taken, and the popup says why; the opener hears of the popup's closing (onClosed).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Button;
class Image;
class Text;
class VirtualCurrency;
class Match3PublicInterface;

// One booster as the popup sells it.
struct BoosterData {
  std::string name;        // translation key of its name
  std::string desc;        // translation key of its description
  std::string sprite;      // its picture
  int boosterCost = 500;   // coins
  int boosterAmount = 3;   // boosters one purchase gives
};

class PurchaseBoosterController : public Component {
  JR_COMPONENT(PurchaseBoosterController)
 public:
  static constexpr const char* kStoreMenu = "Store";
  static constexpr const char* kTemplate = "Menus/BoosterPurchase";
  PurchaseBoosterController() = default;

  // Scene data: the regular boosters (jackhammer, balloon, firework, barrel, rainbow) and the elite
  // boosters (eagle, freefall, broom), indexed like the player's stocks.
  std::vector<BoosterData> boosterData;
  std::vector<BoosterData> eliteBoosterData;
  Handle<Text> costText, amountText, titleText, descText;
  Handle<Text> statusText;                    // why a purchase was refused ("" otherwise)
  Handle<Image> sprite;
  Handle<Button> purchaseButton;
  Handle<Match3PublicInterface> matchInterface;  // the level's facade; empty outside a level

  // Run-time state: which stock a purchase credits.
  int32_t currentIndex = -1;
  bool isElite = false;
  // Called once when the popup closes (set by whoever opened it; cleared after the call).
  std::function<void()> onClosed;

  // Fills the popup for booster aIndex; with aIsElite the elite list and its stocks are meant.
  void showBoosterData(int32_t aIndex, bool aIsElite);
  // The buy button.
  void purchaseBooster();
  // The close button and the back key: closes the popup.
  void Close();

  // The entry and the stock the popup sells now (none before showBoosterData or for a bad index).
  const BoosterData* CurrentData() const;
  VirtualCurrency* CurrentBooster() const;

  // The booster lists the popups sell (names, descriptions, costs).
  static std::vector<BoosterData> DefaultBoosters();
  static std::vector<BoosterData> DefaultEliteBoosters();
};
