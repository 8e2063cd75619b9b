/*
 * Shows one day and pays it out, reached either by the claim button or by the menu closing. The
 * section holds no claimed state of its own: it asks the calendar through its parent menu, and the
 * button's interactable state carries the answer to ClaimReward. Refresh must therefore run after
 * every change to the calendar's claim state.
 */
#include "app/screens/DailyLoginSection.h"

#include "app/menus/BaseShowable.h"
#include "app/screens/DailyLoginMenu.h"
#include "app/screens/DailyLoginReward.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/RewardIcon.h"
#include "app/screens/RewardPopupController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

void DailyLoginSection::Awake() {
  // The claim button claims this day.
  Handle<DailyLoginSection> lSelf(this);
  if (Button* lButton = claimButton.Get())
    lButton->onClick.AddListener([lSelf] { if (lSelf) lSelf->ClaimReward(); }, lSelf);
}

void DailyLoginSection::Initialize(DailyLoginMenu& aParent, const DailyLoginBonus& aBonus) {
  parent = &aParent;
  // Kept as a copy, so a later change to the calendar's days does not alter a section already
  // built.
  bonus = aBonus;
  // Named by day, so that each day's claim button can be found by name.
  GetGameObject().SetName("Day" + std::to_string(bonus.rewardDay));
  if (Button* lButton = claimButton.Get()) lButton->GetGameObject().SetName("ClaimDay" + std::to_string(bonus.rewardDay));
  if (Text* lDay = dayText.Get()) lDay->SetText("Day " + std::to_string(bonus.rewardDay));
  for (const InAppPurchaseReward& lReward : bonus.rewards) SpawnIcon(lReward.rewardType, lReward.value);
  // Comes last, as it needs the parent and the day set above to decide whether the button is on.
  Refresh();
}

void DailyLoginSection::SpawnIcon(Currencies aCurrencyType, int aAmount) {
  DailyLoginMenu* lParent = parent.Get();
  RewardIcon* lTemplate = lParent ? lParent->iconTemplate.Get() : nullptr;
  GameObject* lContent = rewardContent.Get();
  PersistentGameData* lData = PersistentGameData::Instance();
  VirtualCurrency* lCurrency = lData ? lData->FindCurrency(aCurrencyType) : nullptr;
  // Checked together so that nothing is half built: a reward that cannot be shown is logged and
  // gets no icon, yet stays in the day's rewards.
  if (!lTemplate || !lContent || !lCurrency) {
    Log::Error("DailyLoginSection " + GetName() + ": cannot show the reward " + CurrencyName(aCurrencyType));
    return;
  }
  RewardIcon& lIcon = GameObject::Instantiate(*lTemplate, &lContent->GetTransform());
  lIcon.GetGameObject().SetActive(true);
  if (Image* lImage = lIcon.icon.Get()) lImage->SetSprite(lCurrency->DisplayData().CurrencyIcon());
  if (Text* lText = lIcon.iconAmount.Get()) lText->SetText(lCurrency->Display(aAmount, false));
}

bool DailyLoginSection::IsClaimable() const {
  const DailyLoginMenu* lParent = parent.Get();
  return lParent && lParent->Calendar() && DailyLoginReward::IsClaimable(*lParent->Calendar(), bonus);
}

void DailyLoginSection::Refresh() {
  const bool lClaimable = IsClaimable();
  // Only a claimable section scrolls the menu, so refreshing the other days leaves the position
  // alone.
  if (lClaimable)
    if (DailyLoginMenu* lParent = parent.Get()) lParent->SetTargetSection(*this);
  if (Button* lButton = claimButton.Get()) lButton->SetInteractable(lClaimable);
}

void DailyLoginSection::ClaimReward() {
  Button* lButton = claimButton.Get();
  DailyLoginMenu* lParent = parent.Get();
  // The button state is the guard against a second payout, both for a repeated click and for the
  // menu's closing pass over all sections.
  if (!lButton || !lButton->IsInteractable() || !lParent || !lParent->Calendar()) return;
  const std::vector<DailyLoginReward::Entry> lEntries = DailyLoginReward::Claim(*lParent->Calendar(), bonus);
  std::vector<RewardPopup> lPopups;
  for (const DailyLoginReward::Entry& lEntry : lEntries) lPopups.emplace_back(lEntry.icon, lEntry.text);

  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  BaseShowable* lPopup = nullptr;
  if (lMenus && lMenus->TryGetShowableTemplate("RewardPopup", lTemplate) && lTemplate) {
    // The popup is prepared before the menu closes but shown only at the end. A missing popup
    // template does not undo the claim, which has been made by then.
    lPopup = &GameObject::Instantiate(*lTemplate);
    lPopup->SetDestroyOnClose(true);
    if (RewardPopupController* lController = lPopup->GetComponent<RewardPopupController>())
      lController->OnActivate(lPopups, DailyLoginReward::PopupTitle(bonus), "", false, nullptr);
  } else {
    Log::Error("DailyLoginSection " + GetName() + ": no reward popup to show the claim in");
  }
  // Turns this button off now that the day is claimed, before OnClose comes back to ClaimReward on
  // each section.
  lParent->Refresh();
  lParent->OnClose();
  // Shown after the menu has closed, so that the close cannot affect the popup.
  if (lPopup && lMenus) lMenus->ShowMenu(lPopup, true);
}
