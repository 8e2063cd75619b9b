/*
 * Fills the app's reward popup through the base class, then lays a live event's sprites and title
 * colour over it.
 */
#include "liveops/EventRewardPopupController.h"

#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "liveops/LiveEvent.h"

void EventRewardPopupController::OnActivate(const LiveEvent& aEvent, const std::vector<RewardPopup>& aPopups,
                                            const std::string& aTitleText, const std::string& aButtonText,
                                            bool aYouWon) {
  RewardPopupController::OnActivate(aPopups, aTitleText, aButtonText, aYouWon, nullptr);
  if (Image* lMenu = menu.Get(); lMenu && !aEvent.popupSkin.empty()) lMenu->SetSprite(aEvent.popupSkin);
  // An empty sprite name leaves the picture as it was.
  if (Image* lInner = menuContent.Get(); lInner && !aEvent.innerBoxSprite.empty()) lInner->SetSprite(aEvent.innerBoxSprite);
  // A colour of three parts is opaque.
  const std::vector<float>& c = aEvent.titleTextColor;
  // A list of any other length leaves the title's colour alone, which also keeps the indexing
  // within bounds.
  if (Text* lTitle = titleText.Get(); lTitle && (c.size() == 3 || c.size() == 4))
    lTitle->SetColor(Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f));
}
