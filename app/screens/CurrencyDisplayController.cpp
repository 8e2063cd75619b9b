/*
 * Keeps the labels current in two ways. Coins, tickets and bank are redrawn when the player data
 * reports a change, while the lives count and timer are redrawn every frame. The change listeners
 * are connected on enable and dropped on disable, and each enable starts with a full redraw to
 * catch up on changes missed in between.
 */
#include "app/screens/CurrencyDisplayController.h"

#include <cmath>

#include "app/playerdata/PersistentGameData.h"
#include "app/screens/ScreenText.h"
#include "engine/Text.h"

namespace {
constexpr long kMinute = 60;
constexpr long kHour = 3600;

// A null currency, as when the player data is not loaded, blanks the label instead of leaving an
// old number.
void ShowAmount(const Handle<Text>& aLabel, VirtualCurrency* aCurrency) {
  if (Text* lLabel = aLabel.Get()) lLabel->SetText(aCurrency ? std::to_string(aCurrency->Value()) : std::string());
}

// Minutes (s div 60, modulo 60) above a minute, else seconds (s modulo 60); exactly 60 s shows 0 s.
std::string MinutesOrSeconds(long aSeconds, const std::function<std::string(const std::string&)>& aTranslate) {
  if (aSeconds > kMinute) return std::to_string((aSeconds / kMinute) % 60) + aTranslate("TIMER_MINUTES");
  // Seconds below a minute pass through unchanged: 45 s gives 45 and the seconds unit.
  return std::to_string(aSeconds % kMinute) + aTranslate("TIMER_SECONDS");
}
}  // namespace

void CurrencyDisplayController::OnEnable() {
  Refresh();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // The listeners hold a handle rather than a raw pointer, so a call that arrives after this
  // component is gone does nothing.
  Handle<CurrencyDisplayController> lSelf(this);
  mCoinsListener = lData->coins.OnValueChanged().Connect([lSelf] { if (lSelf) lSelf->RefreshCoins(); });
  mTicketsListener = lData->tickets.OnValueChanged().Connect([lSelf] { if (lSelf) lSelf->RefreshTickets(); });
  mBankListener = lData->bank.OnValueChanged().Connect([lSelf] { if (lSelf) lSelf->RefreshBank(); });
  mDataListener = lData->OnDataChanged().Connect([lSelf] { if (lSelf) lSelf->Refresh(); });
}

void CurrencyDisplayController::OnDisable() {
  if (!PersistentGameData::Instance()) return;
  mCoinsListener.Disconnect();
  mTicketsListener.Disconnect();
  mBankListener.Disconnect();
  mDataListener.Disconnect();
}

void CurrencyDisplayController::Update() { RefreshLivesTime(); }

// Leaves out the lives, which Update draws anyway.
void CurrencyDisplayController::Refresh() {
  RefreshCoins();
  RefreshTickets();
  RefreshBank();
}

void CurrencyDisplayController::RefreshCoins() {
  PersistentGameData* lData = PersistentGameData::Instance();
  ShowAmount(coins, lData ? &lData->coins : nullptr);
}

void CurrencyDisplayController::RefreshTickets() {
  PersistentGameData* lData = PersistentGameData::Instance();
  ShowAmount(tickets, lData ? &lData->tickets : nullptr);
}

void CurrencyDisplayController::RefreshBank() {
  PersistentGameData* lData = PersistentGameData::Instance();
  ShowAmount(bank, lData ? &lData->bank : nullptr);
}

std::string CurrencyDisplayController::LivesTimeText(const Lives& aLives,
                                                     const std::function<std::string(const std::string&)>& aTranslate) {
  // Infinite time is tested first, so while it runs the label shows it even when the lives are at
  // their maximum.
  if (aLives.InfiniteLivesTime() <= 0) {
    if (aLives.Value() >= aLives.Max()) return aTranslate("FULL");
    return MinutesOrSeconds(static_cast<long>(std::floor(aLives.LifeUpTime())), aTranslate);
  }
  const long lSeconds = static_cast<long>(std::floor(aLives.InfiniteLivesTime()));
  // Hours are rounded up, unlike minutes, which are cut: 5400 s shows 2 hours, while 150 s shows 2
  // minutes.
  if (lSeconds > kHour)
    return std::to_string(static_cast<long>(std::ceil(static_cast<double>(lSeconds) / kHour))) + aTranslate("TIMER_HOURS");
  return MinutesOrSeconds(lSeconds, aTranslate);
}

void CurrencyDisplayController::RefreshLivesTime() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const Lives& lLives = lData->lives;
  if (Text* lLabel = livesTime.Get()) {
    Handle<MenuTranslator> lTranslator = translator;
    lLabel->SetText(LivesTimeText(lLives, [&lTranslator](const std::string& aKey) { return AltText(lTranslator, aKey); }));
  }
  if (Text* lCounter = livesCounter.Get())
    lCounter->SetText(lLives.InfiniteLivesTime() > 0 ? std::string(kInfiniteLives) : std::to_string(lLives.Value()));
}
