#pragma once
// One day of the daily-login menu: "Day n", the icons of its rewards and the claim button.
#include <string>

#include "app/playerdata/Currencies.h"
#include "app/playerdata/DailyLoginBonus.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Button;
class DailyLoginMenu;
class GameObject;
class Text;

class DailyLoginSection : public Component {
  JR_COMPONENT(DailyLoginSection)
 public:
  DailyLoginSection() = default;

  // Scene data.
  Handle<Text> dayText;
  Handle<GameObject> rewardContent;  // holds the reward icons
  Handle<Button> claimButton;        // interactable exactly while the day is claimable

  void Initialize(DailyLoginMenu& aParent, const DailyLoginBonus& aBonus);
  void SpawnIcon(Currencies aCurrencyType, int aAmount);
  void Refresh();
  // Pays the day's rewards, shows them in a reward popup and closes the menu; nothing unless claimable.
  void ClaimReward();

  const DailyLoginBonus& Bonus() const { return bonus; }
  bool IsClaimable() const;

 protected:
  void Awake() override;

 private:
  Handle<DailyLoginMenu> parent;
  DailyLoginBonus bonus;
};
