#pragma once
// The reward preview of a live event ("SideLevelsReward"): the app's reward popup dressed in the
// event's skin (its popup background, inner box and title colour).
#include <string>
#include <vector>

#include "app/screens/RewardPopupController.h"

class Image;
class LiveEvent;
class Text;

class EventRewardPopupController : public RewardPopupController {
  JR_COMPONENT(EventRewardPopupController)
 public:
  EventRewardPopupController() = default;

  // Scene data.
  Handle<Text> titleText;     // the title, in the event's colour
  Handle<Image> menu;         // the popup's background
  Handle<Image> menuContent;  // its inner box

  using RewardPopupController::OnActivate;
  // The popup's own set-up (an empty aButtonText shows its standard continue text; nothing runs on
  // close), then the event's skin.
  void OnActivate(const LiveEvent& aEvent, const std::vector<RewardPopup>& aPopups, const std::string& aTitleText,
                  const std::string& aButtonText, bool aYouWon);
};
