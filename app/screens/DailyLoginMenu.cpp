/*
 * Builds one section per day from a template and lets the sections steer the menu: a claimable
 * section asks to be scrolled to, and a claim closes the menu. Control therefore runs in both
 * directions, since closing asks every section to claim and a claiming section calls the close
 * again. The entry list must be filled before a section is initialized, and the re-entrant close
 * must stay harmless.
 */
#include "app/screens/DailyLoginMenu.h"

#include "app/menus/BaseShowable.h"
#include "app/screens/DailyLoginSection.h"
#include "app/menus/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

void DailyLoginMenu::Initialize(std::shared_ptr<DailyLogin> aDailyLogin) {
  // Cleared first, so filling the menu again does not add to the earlier days, and a failed fill
  // leaves it empty.
  ClearEntries();
  dailyLogin = std::move(aDailyLogin);
  DailyLoginSection* lTemplate = sectionTemplate.Get();
  RectTransform* lContent = content.Get();
  if (!dailyLogin || !lTemplate || !lContent) {
    Log::Error("DailyLoginMenu " + GetName() + ": no calendar, section template or content to fill");
    return;
  }
  for (const DailyLoginBonus& lBonus : dailyLogin->LoginBonuses()) {
    DailyLoginSection& lSection = GameObject::Instantiate(*lTemplate, &lContent->GetTransform());
    lSection.GetGameObject().SetActive(true);
    // Listed before its Initialize, which may call SetTargetSection; that searches this list and
    // would otherwise get index -1.
    entries.emplace_back(&lSection);
    lSection.Initialize(*this, lBonus);
  }
}

void DailyLoginMenu::ClearEntries() {
  for (const Handle<DailyLoginSection>& lEntry : entries)
    if (DailyLoginSection* lSection = lEntry.Get()) GameObject::Destroy(&lSection->GetGameObject());
  entries.clear();
}

void DailyLoginMenu::SetTargetSection(DailyLoginSection& aSection) {
  int lIndex = -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Get() == &aSection) lIndex = static_cast<int>(i);
  // Moves the content against the index: with -320 per section, the third day (index 2) puts x at
  // -640.
  const float lX = sectionOffset * static_cast<float>(lIndex);
  Log::Info("DailyLoginMenu target section " + std::to_string(lIndex) + " x " + std::to_string(sectionOffset) +
            " = " + std::to_string(lX));
  if (RectTransform* lContent = content.Get()) lContent->SetAnchoredPosition({lX, lContent->AnchoredPosition().y});
}

void DailyLoginMenu::Refresh() {
  for (const Handle<DailyLoginSection>& lEntry : entries)
    if (DailyLoginSection* lSection = lEntry.Get()) lSection->Refresh();
}

void DailyLoginMenu::OnClose() {
  Refresh();
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu(showable.Get());
  // Closing a given panel never destroys it; the copy made for a calendar goes at the end of the frame
  // (the sections still claim below).
  if (BaseShowable* lPanel = showable.Get(); lPanel && lPanel->DestroyOnClose() && !mDestroyQueued) {
    // Set before the claims below, because a claim calls OnClose again and the copy must be queued
    // for destruction once only.
    mDestroyQueued = true;
    GameObject::Destroy(&lPanel->GetGameObject());
  }
  // A claim closes this menu again and refreshes the sections; walk a snapshot.
  const std::vector<Handle<DailyLoginSection>> lSections = entries;
  // A successful claim marks the day and its Refresh turns the button off, so the nested OnClose
  // finds that section no longer claimable and the recursion ends.
  for (const Handle<DailyLoginSection>& lEntry : lSections)
    if (DailyLoginSection* lSection = lEntry.Get()) lSection->ClaimReward();
}

bool DailyLoginMenu::ShowFor(const std::shared_ptr<DailyLogin>& aDailyLogin) {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  if (!lMenus || !lMenus->TryGetShowableTemplate(kMenuKey, lTemplate) || !lTemplate) {
    Log::Error("DailyLoginMenu: no menu manager or menu template to show the calendar " +
               (aDailyLogin ? aDailyLogin->LoginId() : std::string("(none)")));
    return false;
  }
  BaseShowable& lCopy = GameObject::Instantiate(*lTemplate);
  // OnClose destroys only panels with this flag, so each calendar's copy goes away when closed and
  // the template stays.
  lCopy.SetDestroyOnClose(true);
  DailyLoginMenu* lMenu = lCopy.GetComponent<DailyLoginMenu>();
  if (!lMenu) {
    Log::Error("DailyLoginMenu: the template of " + std::string(kMenuKey) + " has no DailyLoginMenu");
    GameObject::Destroy(&lCopy.GetGameObject());
    return false;
  }
  // Filled before it is shown, so the panel opens with its days in place and scrolled.
  lMenu->Initialize(aDailyLogin);
  lMenus->ShowMenu(&lCopy, false);
  return true;
}
