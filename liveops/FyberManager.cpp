/*
 * Plays rewarded videos and the offer wall, and pays lives and coins for them. OnUserLogin starts
 * the SDK, installs one listener and fetches each placement; ShowAd then stores three callbacks,
 * which the listener runs as the SDK reports a start, a completion, a failure or a hide. There is
 * one slot for each kind of callback, so the manager serves one show at a time. The buttons
 * further down supply callbacks that open and close the video frame and pay the reward, and they
 * block presses for a short cooldown. View counts and balances live in PersistentGameData.
 */
#include "liveops/FyberManager.h"

#include <cmath>

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/BuildExtensions.h"
#include "app/scenes/DevelopmentMode.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/AudioManager.h"
#include "liveops/IAPController.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabManager.h"
#include "services/AdMediation.h"

using namespace MenuBuilder;

namespace {
constexpr const char* kLifeMenu = "WatchAdForLife";
constexpr const char* kBorderMenu = "AdBorder";
constexpr const char* kLifeTemplate = "Menus/Ads/WatchAdForLife";
constexpr const char* kBorderTemplate = "Menus/Ads/AdBorder";

MenuManager* Menus() { return MenuManager::Instance(); }
}  // namespace

FyberManager::FyberManager() {
  adPlacements = {{"ParkRewardVideo", "ios_park_video", "android_park_video"},
                  {"RefreshLives", "ios_refresh_lives", "android_refresh_lives"},
                  {"TestOfStrength", "ios_test_of_strength", "android_test_of_strength"}};
}

void FyberManager::Awake() { InitializeSingleton(true, nullptr); }

void FyberManager::OnDestroy() {
  // A duplicate that is destroyed must leave the live manager's listener in place, hence the
  // check.
  if (Instance() == this) AdMediation::Current().ClearListener();
  Singleton::OnDestroy();
}

void FyberManager::InstallListener() {
  // The callbacks hold a handle instead of this, because the SDK may answer after the manager is
  // gone; each one that touches the manager checks the handle first.
  Handle<FyberManager> lSelf(this);
  AdListener lListener;
  lListener.onRequestStart = [](const std::string&) { Log::Info("FYBER MANAGER - On Request Start"); };
  lListener.onAvailable = [](const std::string&) { Log::Info("FYBER MANAGER - Video On Available"); };
  lListener.onUnavailable = [lSelf](const std::string& aId) {
    // Assigning restarts the countdown if the placement already waits for one. Update does the
    // fetch when it runs out, so an empty ad stock is not asked again at once.
    if (FyberManager* lMe = lSelf.Get()) lMe->refetch[aId] = kRefetchSeconds;
  };
  lListener.onShow = [lSelf](const std::string&) {
    FyberManager* lMe = lSelf.Get();
    if (!lMe) return;
    lMe->showing = true;
    // Moved into a local before the call, so a callback that itself calls ShowAd cannot replace
    // the function that is running.
    if (auto lStart = std::move(lMe->onAdStart)) lStart();
    Log::Info("FYBER MANAGER - Video On Show");
  };
  lListener.onShowFailure = [lSelf](const std::string& aId) {
    FyberManager* lMe = lSelf.Get();
    if (!lMe) return;
    Log::Info("FYBER MANAGER - Video On Failure");
    lMe->showing = false;
    if (lMe->onAdFailed) lMe->onAdFailed();
    lMe->refetch[aId] = kRefetchSeconds;
  };
  lListener.onCompletion = [lSelf](const std::string& aId, bool aRewarded) {
    FyberManager* lMe = lSelf.Get();
    if (!lMe) return;
    Log::Info("FYBER MANAGER - Video On Completion");
    // Cleared before the callbacks run. A hide reported after the completion then finds showing
    // false and does not run the failure callback on top of the reward.
    lMe->showing = false;
    if (aRewarded) {
      if (auto lDone = std::move(lMe->onAdCompleted)) lDone();
    } else if (lMe->onAdFailed) {
      lMe->onAdFailed();  // the frame ends; nothing is paid
    }
    // The next video for this placement is fetched at once, rewarded or not.
    AdMediation::Current().Fetch(aId);
  };
  lListener.onHide = [lSelf](const std::string&) {
    FyberManager* lMe = lSelf.Get();
    if (!lMe) return;
    Log::Info("FYBER MANAGER - Video On Hide");
    if (lMe->showing) {
      // Hidden before its end: the frame ends, nothing is paid.
      lMe->showing = false;
      // Dropped so that a completion reported after this hide can no longer pay.
      lMe->onAdCompleted = nullptr;
      if (lMe->onAdFailed) lMe->onAdFailed();
    }
  };
  AdMediation::Current().SetListener(std::move(lListener));
}

// Runs at each login and installs the listener anew each time. The listener goes in before the
// fetch loop, because the fetches report their results through it.
void FyberManager::OnUserLogin(const std::string& aPlayerId) {
  AdMediation& lAds = AdMediation::Current();
  lAds.Start(StoredSettings::GetString("FyberAppId", "joyridge-offerwall"), aPlayerId,
             StoredSettings::GetString("FyberSecurityToken", ""));
  Log::Info("FYBER MANAGER - Starting FairBid");
  lAds.SetDebugLogs(DevelopmentMode::Enabled());
  const PersistentGameData* lData = PersistentGameData::Instance();
  // Without player data the consent sent is false.
  lAds.SetConsent(lData && lData->gdprConsent);
  Log::Info("FYBER MANAGER - Adding Listener");
  InstallListener();
  for (const FyberAdPlacement& lPlacement : adPlacements) {
    Log::Info("Requesting ad for placement: " + lPlacement.name);
    lAds.Fetch(lPlacement.androidID);
  }
}

// Passes on the consent choice and sets the flag, and does so once. The SDK itself is started by
// OnUserLogin, which also sends the consent again at the next login.
void FyberManager::InitializeFyber() {
  if (isInitialized) return;
  const PersistentGameData* lData = PersistentGameData::Instance();
  const bool lConsent = lData && lData->gdprConsent;
  AdMediation::Current().SetConsent(lConsent);
  Log::Info(std::string("GDPR CONSENT: ") + (lConsent ? "True" : "False"));
  isInitialized = true;
}

// An unknown name gives an empty id. If two entries share a name, the later one wins, since the
// loop does not stop at a match.
std::string FyberManager::GetPlacementID(const std::string& aPlacementName) const {
  std::string lId;
  for (const FyberAdPlacement& lPlacement : adPlacements)
    if (lPlacement.name == aPlacementName) lId = lPlacement.androidID;
  return lId;
}

void FyberManager::ShowAd(const std::string& aPlacementName, std::function<void()> aOnStart,
                          std::function<void()> aOnWatched, std::function<void()> aOnFailed) {
  // The callbacks are stored before Show, because onShow may be reported from within that call.
  // They replace those of an earlier show even when no video turns out to be available.
  onAdStart = std::move(aOnStart);
  onAdCompleted = std::move(aOnWatched);
  onAdFailed = std::move(aOnFailed);
  const std::string lId = GetPlacementID(aPlacementName);
  Log::Info("FYBER MANAGER - PLACEMENT ID: " + lId);
  AdMediation& lAds = AdMediation::Current();
  if (lAds.IsAvailable(lId)) {
    Log::Info("FYBER MANAGER - Starting video Ad");
    lAds.Show(lId);
    Log::Info("FYBER MANAGER - Started video Ad");
    return;
  }
  // None of the three callbacks runs on this path. The buttons open the video frame from the start
  // callback, so there is no frame to close here, only a message to show.
  Log::Info("FYBER MANAGER - Video Ad not available");
  if (MenuManager* lMenus = Menus()) lMenus->TriggerMessagePopup("Error:", "Ad not available.");
  lAds.Fetch(lId);
}

void FyberManager::Update() {
  if (refetch.empty()) return;
  // Due ids are gathered first because erasing from the map inside the loop would invalidate its
  // iterator.
  std::vector<std::string> lDue;
  for (auto& [lId, lLeft] : refetch) {
    lLeft -= Time::DeltaTime();
    if (lLeft <= 0) lDue.push_back(lId);
  }
  for (const std::string& lId : lDue) {
    // Erased before the fetch, so that an unavailable answer given during Fetch can enter a new
    // countdown that is not removed again.
    refetch.erase(lId);
    AdMediation::Current().Fetch(lId);
  }
}

void FyberManager::GetOfferWall() {
  Handle<FyberManager> lSelf(this);
  Log::Info("OnAdStarted. Ad OFFER_WALL has started.");
  AdMediation::Current().ShowOfferWall([lSelf](const OfferWallCurrency& aCurrency) {
    Log::Info("OnAdFinished. Ad OFFER_WALL finished with status: CLOSED and message: ");
    if (FyberManager* lMe = lSelf.Get()) lMe->OnVirtualCurrency(aCurrency.deltaOfCoins, aCurrency.transactionId);
  });
}

int FyberManager::CoinsOfDelta(double aDelta) {
  // NaN passes through clamp unchanged, and converting it to int is undefined.
  if (std::isnan(aDelta)) return 0;
  // The bounds are applied while the value is still a double, since converting one outside the int
  // range is undefined. 12.9 gives 12, -3.7 gives -3, and 2.5e9 or infinity gives 1000000.
  const double lTruncated =
      std::clamp(std::trunc(aDelta), -static_cast<double>(kMaxOfferWallCoins), static_cast<double>(kMaxOfferWallCoins));
  return static_cast<int>(lTruncated);
}

int FyberManager::OnVirtualCurrency(double aDelta, const std::string& aTransactionId) {
  const int lCoins = CoinsOfDelta(aDelta);
  // Logs the raw delta, so an amount that was truncated or bounded can still be traced.
  Log::Info(fmt::format("Virtual currency response success. Delta of coins: {}. Transaction ID: {}.\nCurrency ID: coins. "
                        "Currency Name: Coins. Is the default currency?: True",
                        aDelta, aTransactionId));
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->Coins().AddValue(lCoins, false);
  AnalyticsManager::LogEvent("redeem_offer");
  return lCoins;
}

// --- Buttons ---

void FyberButton::AdStart() {
  if (auto* lAudio = Brassfern::Utilities::AudioManager::Instance()) lAudio->MuteChannel("Music");
  if (MenuManager* lMenus = Menus()) lMenus->ShowMenu(kBorderMenu);
}

void FyberButton::AdFinished() {
  if (auto* lAudio = Brassfern::Utilities::AudioManager::Instance()) lAudio->UnmuteChannel("Music");
  if (MenuManager* lMenus = Menus()) lMenus->CloseMenuByKey(kBorderMenu);
}

void FyberButton::RewardWithLife() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  lData->GetLives().AddValue(1, false);
  AnalyticsManager::LogEvent("video_watched");
  IAPController::ShowRewardPopup({RewardPopup(lData->GetLives().DisplayData().CurrencyIcon(), lData->GetLives().Display(1, false))},
                                 "You earned 1 life!", nullptr, false);
}

void FyberButton::OpenVideoRewardLife() {
  // The greyed-out button and this test go together: the test also stops calls that do not come
  // through the button.
  if (cooldown > 0) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (lData && lData->GetLives().Value() >= lData->GetLives().Max()) {
    if (Text* lStatus = statusText.Get()) lStatus->SetText("Your lives are full.");
    return;
  }
  if (FyberManager* lManager = FyberManager::Instance())
    lManager->ShowAd("RefreshLives", &FyberButton::AdStart, [] {
      // The frame closes and the music returns before the reward popup opens, so the popup is not
      // opened under the frame.
      AdFinished();
      RewardWithLife();
    }, &FyberButton::AdFinished);
  ButtonCooldown();
  if (MenuManager* lMenus = Menus()) lMenus->CloseMenuByKey(kLifeMenu);
}

void FyberButton::OpenOffer() {
  if (cooldown > 0) return;
  if (FyberManager* lManager = FyberManager::Instance()) lManager->GetOfferWall();
  ButtonCooldown();
}

void FyberButton::ButtonCooldown() {
  // Counted down by Update in game time. With timeBuffer at 2 the button takes presses again about
  // two seconds later.
  cooldown = timeBuffer;
  if (Button* lButton = button.Get()) lButton->SetInteractable(false);
}

void FyberButton::Update() {
  // Returning early at zero means the button is re-enabled once, in the frame where the countdown
  // crosses zero, and is not touched after that.
  if (cooldown <= 0) return;
  cooldown -= Time::DeltaTime();
  if (cooldown <= 0)
    if (Button* lButton = button.Get()) lButton->SetInteractable(true);
}

void FyberAdButton::Start() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // Strictly earlier: at the exact reset time the old window still counts. This is checked only in
  // Start, so a window that ends while the park is open does not reset the count until the next
  // Start.
  if (lData->VideoAdResetTimestamp() < PlayFabManager::ServerTime())
    lData->SetDailyAdViews(0);
  else
    HideWhenUsedUp();
}

void FyberAdButton::HideWhenUsedUp() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  // With the default three payouts the button hides at the third view; an empty table hides it
  // straight away.
  if (lData && lData->DailyAdViews() >= static_cast<int>(payoutAmounts.size())) GetGameObject().SetActive(false);
}

void FyberAdButton::OpenVideoRewardCoins() {
  if (cooldown > 0) return;
  if (FyberManager* lManager = FyberManager::Instance()) {
    Handle<FyberAdButton> lSelf(this);
    lManager->ShowAd("ParkRewardVideo", &FyberButton::AdStart, [lSelf] {
      AdFinished();
      // The payout table belongs to the button, so the coins are paid only while the button still
      // exists; the frame is closed in either case.
      if (FyberAdButton* lMe = lSelf.Get()) lMe->RewardWithCoins();
    }, &FyberButton::AdFinished);
  }
  ButtonCooldown();
}

void FyberAdButton::RewardWithCoins() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const int lViews = lData->DailyAdViews();
  // The view count is the index into the table: 0 pays 50, 1 pays 100, 2 pays 200. A count outside
  // the table pays nothing, which also keeps the lookup within bounds.
  if (lViews < 0 || lViews >= static_cast<int>(payoutAmounts.size())) return;
  const int lAmount = payoutAmounts[static_cast<size_t>(lViews)];
  lData->Coins().AddValue(lAmount, false);
  AnalyticsManager::LogEvent("video_watched");
  IAPController::ShowRewardPopup({RewardPopup(lData->Coins().DisplayData().CurrencyIcon(), std::to_string(lAmount))},
                                 fmt::format("You earned {} coins!", lAmount), nullptr, false);
  lData->SetDailyAdViews(lViews + 1);
  // Only the first paid view sets the end of the window; later ones do not extend it. A first
  // video at 10:00 gives a reset time of 13:00, even if the third is watched at 12:50.
  if (lViews + 1 == 1) {
    Log::Info("Setting video ad reset timer.");
    lData->SetVideoAdResetTimestamp(PlayFabManager::ServerTime().AddHours(kWindowHours));
  }
  lData->MarkDirty();
  HideWhenUsedUp();
}

namespace {
void AddParkAdButtons(GameObject& aHud) {
  GameObject& lVideo = Element("VideoForCoins", aHud.GetTransform(), {400, 300}, {200, 80});
  auto& lCoins = lVideo.AddComponent<FyberAdButton>();
  // The click handler keeps a handle, so a press that arrives after the component is destroyed
  // does nothing.
  Handle<FyberAdButton> lHandle(&lCoins);
  lCoins.button = &LabelledButton("WatchVideoForCoins", lVideo.GetTransform(), {0, 0}, nullptr, "", [lHandle] {
    if (FyberAdButton* lLive = lHandle.Get()) lLive->OpenVideoRewardCoins();
  });
  if (Text* lLabel = ButtonLabel(*lCoins.button.Get())) lLabel->SetText("Free coins");
  GameObject& lWall = Element("OfferWall", aHud.GetTransform(), {400, 150}, {200, 80});
  auto& lOffers = lWall.AddComponent<FyberButton>();
  Handle<FyberButton> lWallHandle(&lOffers);
  lOffers.button = &LabelledButton("OpenOfferWall", lWall.GetTransform(), {0, 0}, nullptr, "", [lWallHandle] {
    if (FyberButton* lLive = lWallHandle.Get()) lLive->OpenOffer();
  });
  if (Text* lLabel = ButtonLabel(*lOffers.button.Get())) lLabel->SetText("Offers");
}

void BuildLifeMenu(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", 16);
  auto& lButtons = aRoot.AddComponent<FyberButton>();
  Transform& lRoot = aRoot.GetTransform();
  Label("LifeTitle", lRoot, {0, 300}, nullptr, "", "Out of lives?");
  Label("LifeText", lRoot, {0, 200}, nullptr, "", "Watch a video for a free life.");
  // OpenVideoRewardLife writes here when the lives are full.
  lButtons.statusText = &Label("LifeStatus", lRoot, {0, 120}, nullptr, "");
  Handle<FyberButton> lHandle(&lButtons);
  lButtons.button = &LabelledButton("WatchVideo", lRoot, {0, 0}, nullptr, "", [lHandle] {
    if (FyberButton* lLive = lHandle.Get()) lLive->OpenVideoRewardLife();
  });
  CloseButton(lRoot, {0, -150}, nullptr);
}

void BuildBorder(GameObject& aRoot) {
  Panel(aRoot, "Store.xml", 40);
  Label("AdPlaying", aRoot.GetTransform(), {0, 0}, nullptr, "", "A video is playing.");
}
}  // namespace

namespace FyberMenus {
void Register() {
  Resources::RegisterTemplate(kLifeTemplate, BuildLifeMenu);
  Resources::RegisterTemplate(kBorderTemplate, BuildBorder);
  SceneMenuTable::Add("Park", kLifeMenu, kLifeTemplate);
  // The frame is registered in both scenes, while the life menu belongs to the park alone.
  for (const char* lScene : {"Park", "Match3"}) SceneMenuTable::Add(lScene, kBorderMenu, kBorderTemplate);
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddParkAdButtons);
}
}  // namespace FyberMenus
