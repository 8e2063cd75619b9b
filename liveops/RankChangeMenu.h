#pragma once
// The rank-change popup ("RankChange"): a league's promotion or relegation, the lower tier on the
// left. The tier is stored by the league's settling before the popup shows, so a popup that is never
// seen loses nothing.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class Animator;
class Text;

class RankChangeMenuController : public Component {
  JR_COMPONENT(RankChangeMenuController)
 public:
  static constexpr const char* kMenu = "RankChange";
  struct Rank {
    std::string rankSprite;
    std::string rankName;  // text key
  };
  RankChangeMenuController() = default;

  // Scene data.
  Handle<Animator> rankAnim;
  Handle<Text> menuTitle, menuDesc, rankIconCurrentText, rankIconNextText;
  std::array<Rank, 3> rankIcons{};  // by tier

  // Fills the popup; a tier outside the icons shows no rank (one line).
  void ActivateRankChange(const std::string& aEventId, int aCurrent, int aTarget);

  // The trigger set last ("Upgrade" or "Downgrade").
  std::string lastTrigger;
};

namespace RankChangeMenu {
// Registers the popup's template in the park's menus.
void Register();
// Opens a fresh popup for the league (destroyed when it closes) over whatever is showing.
void Show(const std::string& aEventId, int aCurrent, int aTarget);
// A text of the live events' translation file (its key when there is none).
std::string Text(const std::string& aKey);
}  // namespace RankChangeMenu

namespace LiveEventTemplates {
// Registers the live events' small templates (the win streak's warning icon).
void Register();
}  // namespace LiveEventTemplates
