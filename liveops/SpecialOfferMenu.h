#pragma once
// The menu "SpecialOffer": the player's first activated offer with its rewards, its sale percentage
// and its price, bought through the normal purchase flow.
//
// Choices: a bought offer is removed by the id of the offer that was bought (an offer that expired
// while the receipt validated would otherwise take another one with it); without a running store the
// buy button says why it cannot buy.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class GameObject;
class Text;

class SpecialOfferMenuController : public Component {
  JR_COMPONENT(SpecialOfferMenuController)
 public:
  static constexpr const char* kMenu = "SpecialOffer";
  SpecialOfferMenuController() = default;

  // Scene data: the seven boosters' objects and texts (jackhammer, balloon, firework, party barrel,
  // elite freefall, elite broom, elite eagle), the life, the coins, the cost, the percentage.
  std::array<Handle<GameObject>, 7> boosterObjects;
  std::array<Handle<Text>, 7> boosterTexts;
  Handle<GameObject> lifeObject;
  Handle<Text> lifeText, coinText, costText, percentageText, statusText;

  Event<>& OnMenuClosed() { return onMenuClosed; }

  void InitializeMenu();
  void PurchaseOffer();
  void RemoveOffer();
  void GoToPark();
  void CloseMenu();

  // The offer the menu shows ("" when none).
  const std::string& ShownOfferId() const { return shownOfferId; }

 private:
  std::string shownOfferId;
  Event<> onMenuClosed;
};

namespace SpecialOfferMenu {
void Register();
}  // namespace SpecialOfferMenu
