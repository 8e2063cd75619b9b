#pragma once
// The panel of the menu "RewardPopup": what the player just received, one icon and amount per reward
// in one row (up to two rewards, drawn larger) or two alternating rows.
#include <functional>
#include <string>
#include <vector>

#include "app/screens/RewardPopup.h"
#include "app/screens/RewardIcon.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class GameObject;
class Text;
class MenuTranslator;

class RewardPopupController : public Component {
  JR_COMPONENT(RewardPopupController)
 public:
  static constexpr float kSingleRewardScale = 2.1f;  // unit sizes of the upper row for one reward
  static constexpr float kTwoRewardScale = 1.7f;     // and for two

  RewardPopupController() = default;

  // Scene data.
  Handle<Text> title;
  Handle<Text> buttonText;                      // label of the close button
  Handle<GameObject> youWon;                    // shown for victories; may be absent
  Handle<RewardIcon> iconTemplate;              // copied into the rows as needed
  Handle<GameObject> upperContentObj;           // the two row containers
  Handle<GameObject> lowerContentObj;
  std::vector<Handle<RewardIcon>> upperRewardPopups;  // icons of the rows, grown at run time
  std::vector<Handle<RewardIcon>> lowerRewardPopups;
  std::string coinSprite;
  Handle<MenuTranslator> translator;

  const std::string& CoinSprite() const { return coinSprite; }

  // Fills the popup; an empty aButtonText shows the "GENERALPOPUP_CONTINUE" text. aOnMenuClose runs
  // once, when the popup closes.
  virtual void OnActivate(const std::vector<RewardPopup>& aPopups, const std::string& aTitleText,
                          const std::string& aButtonText, bool aYouWon, std::function<void()> aOnMenuClose);
  // Bound to the popup's close: runs the close action once.
  void OnMenuClose();

 private:
  void GrowRow(std::vector<Handle<RewardIcon>>& aRow, const Handle<GameObject>& aContainer, size_t aCount);
  static void Fill(RewardIcon* aIcon, const RewardPopup& aEntry);

  std::function<void()> callback;  // run when the popup closes
};
