/*
 * Implements the life cycle shared by live events and the behaviour of the win-streak, discount
 * and daily-login kinds. Activation connects the manager's level signals to the event's virtual
 * methods, so a signal reaches the kind's override, which in turn calls the base to run the
 * handlers named in the content. The win streak keeps its count in the saved entry, while a
 * discount writes its offers and artwork into the store controller. Most state therefore lives
 * outside the event, and code here must cope with a missing manager, entry or controller.
 */
#include "liveops/LiveEvent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/playerdata/DailyLogin.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "liveops/IAPController.h"
#include "liveops/LiveEventManager.h"
#include "match3/play/panels/OutOfMovesMenuController.h"
#include "online/PlayFabManager.h"

// ---- the base ----

void LiveEvent::Raise(const StringWirlHook& aHook) const {
  // The loop walks the event's own list while handlers run, so a handler must not change that
  // list.
  LiveEventManager* lManager = LiveEventManager::Instance();
  if (!lManager) return;
  for (const std::string& lName : aHook) lManager->CallHandler(lName, eventId);
}

void LiveEvent::InitializeEvent() {
  Log::Info("Initializing GENERIC event: " + eventId);
  Raise(onEventInitialize);
}

void LiveEvent::ActivateEvent() {
  Log::Info("Activating GENERIC event: " + eventId);
  // Drops the connections of an earlier activation; with two sets, one won level would raise the
  // streak by two.
  levelHooks.clear();
  if (LiveEventManager* lManager = LiveEventManager::Instance()) {
    // The lambdas hold a bare pointer to the event. That works because the connections are its own
    // members and go when it goes; don't store them elsewhere.
    levelHooks.push_back(lManager->OnLevelBegin.Connect([this] { OnLevelBegin(); }));
    levelHooks.push_back(lManager->OnLevelWin.Connect([this] { OnLevelWin(); }));
    levelHooks.push_back(lManager->OnLevelKeepTrying.Connect([this] { OnLevelKeepTrying(); }));
    levelHooks.push_back(lManager->OnLevelLose.Connect([this] { OnLevelLose(); }));
    levelHooks.push_back(lManager->OnLevelFinished.Connect([this] { OnLevelFinished(); }));
  }
  Raise(onEventActivate);
  // Set after the activation handlers and before the listeners of OnEventActivated, which
  // therefore see it as true. A kind's own activation work follows the base call, so those
  // listeners run before it.
  Activated = true;
  if (LiveEventManager* lManager = LiveEventManager::Instance()) lManager->OnEventActivated.Invoke(this);
}

// Clearing the list is what disconnects the level signals; nothing else about the event is reset
// here.
void LiveEvent::DeactivateEvent() { levelHooks.clear(); }

void LiveEvent::OnLevelBegin() {
  Log::Info("Invoking: " + eventId + "'s OnLevelBegin()");
  Raise(onLevelBegin);
}
void LiveEvent::OnLevelWin() {
  Log::Info("Invoking: " + eventId + "'s OnLevelWin()");
  Raise(onLevelWin);
}
void LiveEvent::OnLevelKeepTrying() {
  Log::Info("Invoking " + eventId + "'s OnLevelKeepTrying()");
  Raise(onLevelKeepTrying);
}
void LiveEvent::OnLevelLose() {
  Log::Info("Invoking: " + eventId + "'s OnLevelLose()");
  Raise(onLevelLose);
}
void LiveEvent::OnLevelFinished() {
  Log::Info("Invoking: " + eventId + "'s OnLevelFinished()");
  Raise(onLevelFinished);
}

void LiveEvent::ShowEventPopup(LiveEventEntry& aEntry) {
  LiveEventManager* lManager = LiveEventManager::Instance();
  if (lManager && lManager->showEventPopup) {
    lManager->showEventPopup(*this, aEntry);
    return;
  }
  Log::Info("Live event " + eventId + ": no event popup in this game yet");
}

// ---- win streak ----

SpecialEventEntry* SpecialEvent::Entry() const {
  LiveEventManager* lManager = LiveEventManager::Instance();
  return lManager ? lManager->SpecialEvents().Entry(eventId) : nullptr;
}

int SpecialEvent::GameStreak() const {
  const SpecialEventEntry* lEntry = Entry();
  return lEntry ? lEntry->gameStreak : 0;
}

void SpecialEvent::SetGameStreak(int aStreak) {
  if (SpecialEventEntry* lEntry = Entry()) lEntry->gameStreak = aStreak;
}

// With requirements 1, 3 and 5 and a streak of 3, the loop passes 1 and 3, stops at 5 and returns
// 2. The early stop needs ascending requirements: with 5 listed first, the same streak would give
// 0.
int SpecialEvent::CurrentRewardTier() const {
  const int lStreak = GameStreak();
  int lTier = 0;
  for (const SpecialEventRewardTier& lRewardTier : rewardTiers) {
    if (lRewardTier.gameStreakRequired > lStreak) break;
    ++lTier;
  }
  return lTier;
}

void SpecialEvent::InitializeEvent() {
  LiveEvent::InitializeEvent();
  Log::Info("Initializing SPECIAL event: " + eventId);
}

void SpecialEvent::ActivateEvent() {
  LiveEvent::ActivateEvent();
  Log::Info("Activating SPECIAL event: " + eventId);
}

void SpecialEvent::OnLevelWin() {
  LiveEvent::OnLevelWin();
  // Runs after the base call, so onLevelWin handlers still see the streak without this win. At
  // GAME_STREAK_MAX another win leaves it unchanged.
  SetGameStreak(std::clamp(GameStreak() + 1, 0, GAME_STREAK_MAX));
}

void SpecialEvent::OnLevelLose() {
  LiveEvent::OnLevelLose();
  // The reset comes last so that onLevelLose handlers can still read the streak being lost.
  SetGameStreak(0);
}

// Here the base call comes last, the reverse of win and lose: the warning icon must exist in
// iconInstance before the onLevelKeepTrying handlers run. Below the first reward tier there is
// nothing to lose, so just the handlers run.
void SpecialEvent::OnLevelKeepTrying() {
  if (CurrentRewardTier() > 0) {
    if (OutOfMovesMenuController* lPanel = keepTryingPanel.Get()) {
      if (GameObject* lBox = lPanel->dialogueBox.Get()) lBox->SetActive(true);
      GameObject* lIcon = nullptr;
      // An empty bonusIcon is a valid setting and gives no icon and no warning; a name whose
      // template does not load is logged.
      if (GameObject* lTemplate = bonusIcon.empty() ? nullptr : Resources::LoadTemplate(bonusIcon))
        lIcon = &GameObject::Instantiate(*lTemplate);
      else if (!bonusIcon.empty())
        Log::Warning("Win-streak event " + eventId + ": no icon template \"" + bonusIcon + "\"");
      if (lIcon) {
        // The false keeps the template's local placement under its new parent instead of its world
        // position.
        if (GameObject* lContent = lPanel->dialogueBoxContent.Get())
          lIcon->GetTransform().SetParent(&lContent->GetTransform(), false);
        lPanel->iconList.emplace_back(lIcon);
        iconInstance = Handle<GameObject>(lIcon);
      }
    } else {
      Log::Warning("Win-streak event " + eventId + ": no give-up panel for the warning");
    }
  }
  LiveEvent::OnLevelKeepTrying();
}

// ---- discount and daily login ----

void DiscountEvent::InitializeEvent() {
  LiveEvent::InitializeEvent();
  Log::Info("Initializing DISCOUNT event: " + eventId);
}

void DiscountEvent::ActivateEvent() {
  LiveEvent::ActivateEvent();
  Log::Info("Activating DISCOUNT event: " + eventId);
  for (PurchaseId& lId : purchaseIds) {
    if (!lId.isDiscountId) continue;
    // If either time is missing, both are replaced by the event's window, so a lone begin or end
    // is not kept. This has to happen before the controller is given the list below.
    if (lId.discountTimeBegin.empty() || lId.discountTimeEnd.empty()) {
      lId.discountTimeBegin = startTime;
      lId.discountTimeEnd = endTime;
    }
  }
  IAPController* lController = IAPController::Instance();
  if (!lController) {
    Log::Error("Unable to activate DISCOUNT event " + eventId + ": IAP Controller is not initialized!");
    return;
  }
  lController->ApplyNewInAppPurchaseData(&purchaseIds, &iapData, nullptr);
  IAPController::StoreArt& lArt = lController->storeArt;
  for (auto [lFrom, lTo] : {std::pair{&storeMenuSkin, &lArt.storeMenuSkin}, std::pair{&discountSkin, &lArt.discountSkin},
                            std::pair{&buySectionSkin, &lArt.buySectionSkin}, std::pair{&storeHangSkin, &lArt.storeHangSkin},
                            std::pair{&storeTopSkin, &lArt.storeTopSkin}})
    if (!lFrom->empty()) *lTo = *lFrom;
  lArt.discountFontColor = discountFontColor;
  if (!discountTitle.empty()) lArt.discountTitle = discountTitle;
}

// Created with the event because GetDailyLogin dereferences the pointer unchecked. The constructor
// is defined here since the header only declares DailyLogin, and making one needs the full type.
DailyLoginEvent::DailyLoginEvent() : dailyLogin(std::make_shared<DailyLogin>()) {}

void DailyLoginEvent::InitializeEvent() {
  LiveEvent::InitializeEvent();
  Log::Info("Initializing DAILY LOGIN event: " + eventId);
}

void DailyLoginEvent::ActivateEvent() {
  LiveEvent::ActivateEvent();
  Log::Info("Activating DAILY LOGIN event: " + eventId);
}
