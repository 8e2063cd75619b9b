/*
 * Fills the reward popup and runs its close action. OnActivate stores the action, sets the texts,
 * hides the old icons, grows the two rows to the needed length and fills them; OnMenuClose later
 * takes the action out and runs it. Icons are kept between showings and reused, so a row grows but
 * is not cut back to the number of rewards.
 */
#include "app/screens/RewardPopupController.h"

#include "app/screens/ScreenText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"

namespace {
void SetShown(const Handle<GameObject>& aObject, bool aShown) {
  if (GameObject* lObject = aObject.Get()) lObject->SetActive(aShown);
}

void HideAll(const std::vector<Handle<RewardIcon>>& aRow) {
  for (const Handle<RewardIcon>& lIcon : aRow)
    if (RewardIcon* lLive = lIcon.Get()) lLive->GetGameObject().SetActive(false);
}
}  // namespace

void RewardPopupController::OnActivate(const std::vector<RewardPopup>& aPopups, const std::string& aTitleText,
                                       const std::string& aButtonText, bool aYouWon,
                                       std::function<void()> aOnMenuClose) {
  // Replaces an action still waiting from an earlier showing, which then does not run.
  callback = std::move(aOnMenuClose);
  if (Text* lTitle = title.Get()) lTitle->SetText(aTitleText);
  if (Text* lButton = buttonText.Get())
    lButton->SetText(aButtonText.empty() ? AltText(translator, "GENERALPOPUP_CONTINUE") : aButtonText);
  if (youWon) SetShown(youWon, aYouWon);
  if (Text* lTitle = title.Get()) lTitle->GetGameObject().SetActive(!aYouWon);

  // Hides what an earlier, larger popup left behind: after five rewards, a popup with two reuses
  // two of the three upper icons and the third stays hidden.
  HideAll(upperRewardPopups);
  HideAll(lowerRewardPopups);
  const size_t lCount = aPopups.size();
  // Up to two rewards go in the upper row. From three on the upper row takes the odd one: five
  // give (5 + 1) / 2 = 3 above and 5 / 2 = 2 below.
  const size_t lUpper = lCount < 3 ? lCount : (lCount + 1) / 2;
  const size_t lLower = lCount < 3 ? 0 : lCount / 2;
  GrowRow(upperRewardPopups, upperContentObj, lUpper);
  GrowRow(lowerRewardPopups, lowerContentObj, lLower);

  SetShown(upperContentObj, true);
  if (lCount < 3) {
    const float lScale = lCount < 2 ? kSingleRewardScale : kTwoRewardScale;
    if (GameObject* lRow = upperContentObj.Get()) lRow->GetTransform().SetLocalScale({lScale, lScale, lScale});
    SetShown(lowerContentObj, false);
    for (size_t i = 0; i < lCount; ++i) Fill(upperRewardPopups[i].Get(), aPopups[i]);
    return;
  }
  SetShown(lowerContentObj, true);
  // Even entries go up and odd ones down, so with five rewards the upper row holds 0, 2, 4 and the
  // lower row 1, 3.
  for (size_t i = 0; i < lCount; ++i) {
    if (i % 2 == 0)
      Fill(upperRewardPopups[i / 2].Get(), aPopups[i]);
    else
      Fill(lowerRewardPopups[i / 2].Get(), aPopups[i]);
  }
}

void RewardPopupController::OnMenuClose() {
  if (!callback) return;
  // Cleared first, so that a close the action itself causes runs nothing.
  std::function<void()> lCallback = std::move(callback);
  // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
  callback = nullptr;
  lCallback();
}

void RewardPopupController::GrowRow(std::vector<Handle<RewardIcon>>& aRow, const Handle<GameObject>& aContainer,
                                    size_t aCount) {
  // Icons whose object is gone can no longer hold an entry.
  std::erase_if(aRow, [](const Handle<RewardIcon>& aIcon) { return !aIcon; });
  if (aRow.size() >= aCount) return;
  RewardIcon* lTemplate = iconTemplate.Get();
  GameObject* lContainer = aContainer.Get();
  if (!lTemplate || !lContainer) {
    Log::Error("RewardPopupController " + GetName() + ": no icon template or row to show the rewards in");
    return;
  }
  while (aRow.size() < aCount) {
    RewardIcon& lIcon = GameObject::Instantiate(*lTemplate, &lContainer->GetTransform());
    // A new icon stays hidden until Fill has given it its image and amount.
    lIcon.GetGameObject().SetActive(false);
    aRow.emplace_back(&lIcon);
  }
}

void RewardPopupController::Fill(RewardIcon* aIcon, const RewardPopup& aEntry) {
  if (!aIcon) return;
  if (Image* lImage = aIcon->icon.Get()) lImage->SetSprite(aEntry.RewardIcon());
  if (Text* lLabel = aIcon->iconAmount.Get()) lLabel->SetText(aEntry.RewardText());
  aIcon->GetGameObject().SetActive(true);
}
