/*
 * Carries a play of the test of strength from the HUD button to the reward popup. StopSpinner
 * starts a slowdown of the machine's animator; once it ends, nextPrizeWins lets the next SetPrize
 * event from the animation choose the prize. Update then flashes that prize for a second,
 * DoShowReward pays it into PersistentGameData, and LateUpdate swaps the panel for the popup. The
 * saved bonus flag links the parts: the HUD button turns it on, the popup's close callback offers
 * the bonus play, and the payout of that play turns it off.
 */
#include "park/strength/TestOfStrengthController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "online/PlayerOnline.h"
#include "app/screens/RewardPopupController.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "online/AnalyticsManager.h"
#include "park/strength/StrengthNeighbours.h"
#include "park/strength/TestOfStrength.h"

using Brassfern::Utilities::AudioManager;

namespace {
PersistentGameData* Data() { return PersistentGameData::Instance(); }
}  // namespace

// --- The HUD button ---

TestOfStrengthAvailabilityController::TestOfStrengthAvailabilityController(const TestOfStrengthAvailabilityController& aOther)
    : Component(aOther), button(aOther.button), attentionAnimator(aOther.attentionAnimator), anchor(aOther.anchor) {}

void TestOfStrengthAvailabilityController::Start() { StartRoutine(DoStart()); }

// Keeps the button dead until the save data is loaded, so a tap cannot act on unread values. The
// second wait tests Data() again because the instance is fetched anew at each poll.
Routine TestOfStrengthAvailabilityController::DoStart() {
  if (Button* lButton = button.Get()) lButton->SetInteractable(false);
  co_await WaitUntil([] { return Data() != nullptr; }, Poll::Now);
  co_await WaitUntil([] { return Data() && Data()->IsDataLoaded(); }, Poll::Now);
  Handle<TestOfStrengthAvailabilityController> lSelf(this);
  // The callback goes through a handle, so a data change that arrives after this component is gone
  // does nothing.
  mDataChanged = Data()->OnDataChanged().Connect(
      [lSelf] {
        if (auto* lLive = lSelf.Get()) lLive->Refresh();
      },
      Handle<Object>(this));
  Refresh();
}

// Below the first level the button is hidden. From that level on it shows only while a free play
// or a bonus play can be had.
void TestOfStrengthAvailabilityController::Refresh() {
  PersistentGameData* lData = Data();
  if (!lData) return;
  Button* lButton = button.Get();
  Animator* lAttention = attentionAnimator.Get();
  if (lData->currentLevelNumber < TestOfStrength::kFirstLevel) {
    if (GameObject* lAnchor = anchor.Get()) lAnchor->SetActive(false);
    if (lButton) lButton->SetInteractable(false);
    if (lAttention) lAttention->SetTrigger("Idle");
    return;
  }
  if (lAttention) lAttention->SetTrigger("Attention");
  const bool lFree = TestOfStrength::FreePlayAvailable(*lData);
  const bool lUsable = lFree || lData->bonusTestOfStrengthAvailable;
  if (lButton) lButton->SetInteractable(lUsable);
  if (GameObject* lAnchor = anchor.Get()) lAnchor->SetActive(lUsable);
  // A free play brings a bonus play with it. The flag set here survives the free play's payout,
  // which is what lets ArmBonusPrompt offer the second play.
  if (lFree) TestOfStrength::SetBonusAvailable(*lData, true);
}

void TestOfStrengthAvailabilityController::RunAtEndOfFrame(std::function<void()> aAction) {
  StartRoutine(DoAtEndOfFrame(std::move(aAction)));
}

// aAction is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle by the time the frame ends.
Routine TestOfStrengthAvailabilityController::DoAtEndOfFrame(std::function<void()> aAction) {
  co_await WaitForEndOfFrame();
  if (aAction) aAction();
}

// The free play goes first and opens the machine directly. The bonus play leads to the offer menu,
// where a watched video opens the machine.
void TestOfStrengthAvailabilityController::ActivateTestOfStrength() {
  PersistentGameData* lData = Data();
  MenuManager* lMenus = MenuManager::Instance();
  if (!lData || !lMenus) return;
  if (TestOfStrength::FreePlayAvailable(*lData))
    lMenus->ShowMenu(TestOfStrength::kMenu);
  else if (lData->bonusTestOfStrengthAvailable)
    lMenus->ShowMenu(TestOfStrength::kBonusMenu);
}

// --- The panel ---

TestOfStrengthController::TestOfStrengthController(const TestOfStrengthController& aOther)
    : Component(aOther),
      animator(aOther.animator),
      stopCurve(aOther.stopCurve),
      minStopDuration(aOther.minStopDuration),
      maxStopDuration(aOther.maxStopDuration),
      minAnimatorSpeed(aOther.minAnimatorSpeed),
      prizeMenuDelay(aOther.prizeMenuDelay),
      prizes(aOther.prizes),
      stopButtonText(aOther.stopButtonText),
      lightBulbsLeft(aOther.lightBulbsLeft),
      lightBulbsRight(aOther.lightBulbsRight),
      prizeImages(aOther.prizeImages),
      bulbSprite(aOther.bulbSprite),
      bulbGlowSprite(aOther.bulbGlowSprite),
      hitEffectAnimator(aOther.hitEffectAnimator),
      hitEffectImage(aOther.hitEffectImage),
      translator(aOther.translator),
      IdleAudioSrc(aOther.IdleAudioSrc),
      puckText(aOther.puckText) {}

void TestOfStrengthController::Awake() {
  if (!IdleAudioSrc.Get()) IdleAudioSrc = GetGameObject().GetComponent<AudioSource>();
  if (AudioSource* lSource = IdleAudioSrc.Get()) {
    lSource->SetLoop(true);
    AudioManager* lAudio = AudioManager::Instance();
    // Without a database or clip mHaveIdleClip stays false, and startUpWindow then leaves the
    // source silent.
    if (lAudio && lAudio->cachedDatabase) {
      float lVolume = 1;
      if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip("Strength_Idle", lVolume)) {
        lSource->SetClip(lClip);
        lSource->SetVolume(lVolume);
        mHaveIdleClip = true;
      }
    }
  }
  // Alpha 0 keeps the hit effect unseen at first; its animator is enabled only when StopSpinner
  // runs.
  if (Image* lHit = hitEffectImage.Get()) {
    Color lColor = lHit->GetColor();
    lColor.w = 0;
    lHit->SetColor(lColor);
  }
  ArmBonusPrompt();
}

// Leaves onComplete untouched when no bonus play is to be had, which is why startUpWindow clears
// it before calling this.
void TestOfStrengthController::ArmBonusPrompt() {
  PersistentGameData* lData = Data();
  if (!lData || !lData->bonusTestOfStrengthAvailable) return;
  Handle<TestOfStrengthController> lSelf(this);
  onComplete = [lSelf] {
    // Opened once the popup has closed itself.
    auto* lHud = GameObject::FindObjectOfType<TestOfStrengthAvailabilityController>();
    // The handle is read only when the prompt runs, since the panel may disappear between the
    // popup's callback and the end of the frame.
    auto lPrompt = [lSelf] {
      if (auto* lLive = lSelf.Get()) lLive->PromptBonusSpin();
    };
    if (lHud)
      lHud->RunAtEndOfFrame(lPrompt);
    else
      lPrompt();
  };
}

void TestOfStrengthController::Update() {
  if (AudioSource* lSource = IdleAudioSrc.Get())
    if (AudioManager* lAudio = AudioManager::Instance()) {
      // The idle loop plays on its own source and not through PlaySfx, so the channel's mute state
      // has to be copied to it by hand.
      const bool lMuted = lAudio->IsChannelMuted("SFX");
      if (lSource->Mute() != lMuted) lSource->SetMute(lMuted);
    }
  if (isPlayingRewardAnimation) StepRewardAnimation();
}

void TestOfStrengthController::LateUpdate() {
  // DoShowReward only raises this flag. Lowering it before the work makes one payout open one
  // popup.
  if (!mFinishDue) return;
  mFinishDue = false;
  FinishPayout();
}

bool TestOfStrengthController::HandleMessage(std::string_view aName, const MessageArg& aArg) {
  if (aName == "ResetSpinner") {
    ResetSpinner();
    return true;
  }
  // A SetPrize without an int is still reported as handled, but changes nothing.
  if (aName == "SetPrize") {
    if (const int* lNumber = std::get_if<int>(&aArg)) {
      // The text must be written before SetPrize, which may start the reward and freeze it. With
      // event 4 as the winner, "^ 4" is shown and stays; in the other order the text would stop at
      // the position before it.
      if (Text* lPuck = puckText.Get(); lPuck && !isPlayingRewardAnimation) lPuck->SetText(fmt::format("^ {}", *lNumber));
      SetPrize(*lNumber);
    }
    return true;
  }
  return false;
}

void TestOfStrengthController::PlaySfx(const char* aKey) {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1;
  if (AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(aKey, lVolume)) lAudio->PlaySound(lClip, "SFX", "", lVolume);
}

void TestOfStrengthController::startUpWindow() {
  // The panel is kept between showings: each play starts from the defaults.
  nextPrizeWins = false;
  isPlayingRewardAnimation = false;
  rewardAnimTimer = 0;
  mFinishDue = false;
  // Undoes the end of the previous play, which left the machine at speed 0 and disabled.
  if (Animator* lMachine = animator.Get()) {
    lMachine->SetEnabled(true);
    lMachine->SetSpeed(1);
  }
  if (Text* lCaption = stopButtonText.Get()) {
    Color lColor = lCaption->GetColor();
    lColor.w = 1;
    lCaption->SetColor(lColor);
  }
  // prizeIndex still names the last winner here, so its enlarged image can be put back to size. A
  // zero startPrizeScale means that no scale was saved, hence the reset only after this step.
  if (startPrizeScale != Vector3(0, 0, 0) && prizeIndex >= 0 && prizeIndex < static_cast<int>(prizeImages.size()))
    if (Image* lImage = prizeImages[static_cast<size_t>(prizeIndex)].Get()) lImage->GetTransform().SetLocalScale(startPrizeScale);
  startPrizeScale = Vector3(0, 0, 0);
  onComplete = nullptr;
  ArmBonusPrompt();
  if (AudioSource* lSource = IdleAudioSrc.Get(); lSource && mHaveIdleClip) lSource->Play();
  if (Animator* lMachine = animator.Get()) lMachine->Play("TestOfStrengthStart", 0, 0);
}

// Withdraws a pending win as well as restoring full speed. During a slowdown the speed set here
// lasts only until DoStopSpinner's next step.
void TestOfStrengthController::ResetSpinner() {
  nextPrizeWins = false;
  if (Animator* lMachine = animator.Get()) lMachine->SetSpeed(1);
}

void TestOfStrengthController::StopSpinner() {
  // The three tests cover the play from the tap onwards. nextPrizeWins is not cleared by SetPrize,
  // so it also blocks a second stop during the delay before the popup.
  if (spinnerStop.IsRunning() || nextPrizeWins || isPlayingRewardAnimation) return;
  if (AudioSource* lSource = IdleAudioSrc.Get()) lSource->Stop();
  PlaySfx("Strength_Mallet");
  PlaySfx("Strength_Wind_Down");
  if (Animator* lHit = hitEffectAnimator.Get()) lHit->SetEnabled(true);
  if (Text* lCaption = stopButtonText.Get()) {
    Color lColor = lCaption->GetColor();
    lColor.w = kDimmedCaptionAlpha;
    lCaption->SetColor(lColor);
  }
  spinnerStop = StartRoutine(DoStopSpinner());
}

// Only the length of the slowdown is random; the prize is whichever position the animation passes
// next. With a duration of 3.2 seconds, the curve is read at 0.5 after 1.6 seconds.
Routine TestOfStrengthController::DoStopSpinner() {
  const float lDuration = Random::Range(minStopDuration, maxStopDuration);
  float lTime = 0;
  if (lDuration > 0) {
    while (lTime < lDuration) {
      // The lower limit keeps the clip moving although the default curve ends at 0. At speed 0 no
      // further SetPrize event would come and the play would never finish.
      if (Animator* lMachine = animator.Get()) lMachine->SetSpeed(std::max(minAnimatorSpeed, stopCurve.Evaluate(lTime / lDuration)));
      co_await NextFrame();
      lTime += Time::DeltaTime();
    }
  }
  nextPrizeWins = true;
  spinnerStop = {};
}

// Events passed while the machine spins or slows down are ignored. The number counts from 1, so
// prize 3 becomes index 2. It is not checked here: each use of prizeIndex tests its own list, and
// a number with no prize still uses up the play but pays nothing.
void TestOfStrengthController::SetPrize(int aPrizeNum) {
  if (!nextPrizeWins || isPlayingRewardAnimation) return;
  if (Animator* lMachine = animator.Get()) lMachine->SetSpeed(0);
  PlaySfx("Strength_Stop");
  prizeIndex = aPrizeNum - 1;
  StartRewardAnimation();
}

// Each side is checked against its own size, so the two columns may differ in length.
void TestOfStrengthController::SetBulbs(int aRow, const std::string& aSprite) {
  for (auto* lSide : {&lightBulbsLeft, &lightBulbsRight})
    if (aRow >= 0 && aRow < static_cast<int>(lSide->size()))
      if (Image* lBulb = (*lSide)[static_cast<size_t>(aRow)].Get()) lBulb->SetSprite(aSprite);
}

void TestOfStrengthController::StartRewardAnimation() {
  if (isPlayingRewardAnimation) return;
  isPlayingRewardAnimation = true;
  rewardAnimTimer = 0;
  // With the animator off, the machine stands still while the prize flashes and the image's scale
  // is left to StepRewardAnimation.
  if (Animator* lMachine = animator.Get()) lMachine->SetEnabled(false);
  for (int i = 0; i < static_cast<int>(std::max(lightBulbsLeft.size(), lightBulbsRight.size())); ++i) SetBulbs(i, bulbSprite);
  // The scale is saved once, before any growth, because every step aims at a multiple of it.
  // Reading it again later would move the target outwards each time.
  if (prizeIndex >= 0 && prizeIndex < static_cast<int>(prizeImages.size()))
    if (Image* lImage = prizeImages[static_cast<size_t>(prizeIndex)].Get()) startPrizeScale = lImage->GetTransform().LocalScale();
}

void TestOfStrengthController::StepRewardAnimation() {
  rewardAnimTimer += Time::DeltaTime();
  // Each period of 0.1 seconds is half plain, half glowing: at 0.23 the remainder 0.03 gives the
  // plain bulb, at 0.27 the remainder 0.07 gives the glow.
  if (prizeIndex >= 0 && prizeIndex < kBulbRows)
    SetBulbs(prizeIndex, std::fmod(rewardAnimTimer, kFlashPeriod) > kFlashPeriod / 2 ? bulbGlowSprite : bulbSprite);
  if (prizeIndex >= 0 && prizeIndex < static_cast<int>(prizeImages.size()))
    if (Image* lImage = prizeImages[static_cast<size_t>(prizeIndex)].Get()) {
      Transform& lT = lImage->GetTransform();
      // Each frame covers a share of the distance left to 1.55 times the start scale. A frame of
      // 0.02 seconds covers 0.12 of it, taking 1.0 to 1.066. The clamp makes a very long frame
      // land on the target and not beyond it.
      const float lStep = std::clamp(kPrizeGrowthRate * Time::DeltaTime(), 0.0f, 1.0f);
      lT.SetLocalScale(lT.LocalScale() + (startPrizeScale * kPrizeGrowth - lT.LocalScale()) * lStep);
    }
  if (rewardAnimTimer <= kFlashSeconds) return;
  // Cleared before the routine starts, so Update does not step again and pay twice.
  isPlayingRewardAnimation = false;
  Handle<TestOfStrengthPrize> lPrize;
  if (prizeIndex >= 0 && prizeIndex < static_cast<int>(prizes.size())) lPrize = prizes[static_cast<size_t>(prizeIndex)];
  StartRoutine(DoShowReward(lPrize));
}

// The currencies are added and the data marked dirty before the delay, so the pay does not depend
// on the popup being shown.
Routine TestOfStrengthController::DoShowReward(Handle<TestOfStrengthPrize> aPrize) {
  PersistentGameData* lData = Data();
  TestOfStrengthPrize* lPrize = aPrize.Get();
  if (!lData) co_return;
  if (AnalyticsManager::Instance())
    AnalyticsManager::LogEvent("used_test_of_strength", AnalyticsParameter("prize_id", lPrize ? lPrize->prizeId : std::string()));
  // The free play is used up first and leaves the bonus flag on. Once FreePlayAvailable is false,
  // a play counts as the bonus one: it clears the flag and drops onComplete, so its popup offers
  // no further play.
  if (TestOfStrength::FreePlayAvailable(*lData)) {
    lData->SetTestOfStrengthTimestamp(PlayerOnline::ServerTime());
  } else {
    TestOfStrength::SetBonusAvailable(*lData, false);
    onComplete = nullptr;
  }
  const int lSeconds = TestOfStrength::SecondsToNextDay();
  Log::Info(std::to_string(lSeconds));
  StrengthNeighbours::ScheduleLocalNotification(TestOfStrength::kNotification, lSeconds);
  mRewardLines.clear();
  if (lPrize)
    for (const TestOfStrengthPrize::PrizeEntry& lEntry : lPrize->prizes) {
      VirtualCurrency* lCurrency = lData->FindCurrency(lEntry.currency);
      // A currency the player data does not know is skipped; the prize's other entries still pay.
      if (!lCurrency) continue;
      lCurrency->AddValue(lEntry.amount, true);
      const std::string lAmount = std::to_string(lEntry.amount);
      // Coins show the bare number and other currencies get an x: 100 coins read "100", 2 of
      // another read "x2".
      mRewardLines.emplace_back(lCurrency->DisplayData().CurrencyIcon(),
                                lEntry.currency == Currencies::COINS ? lAmount : "x" + lAmount);
    }
  lData->MarkDirty();
  co_await WaitForSeconds(prizeMenuDelay);
  mFinishDue = true;  // the late step closes the panel and shows the popup
}

// Works from mRewardLines, which the payout filled earlier. If the popup cannot be found, only the
// display is lost.
void TestOfStrengthController::FinishPayout() {
  MenuManager* lMenus = MenuManager::Instance();
  if (lMenus) lMenus->CloseMenuByKey(TestOfStrength::kMenu);
  BaseShowable* lPopup = nullptr;
  if (lMenus && lMenus->TryGetShowable("RewardPopup", lPopup) && lPopup) {
    if (auto* lController = lPopup->GetComponent<RewardPopupController>()) {
      std::vector<RewardPopup> lEntries;
      for (const auto& [lIcon, lText] : mRewardLines) lEntries.emplace_back(lIcon, lText);
      const MenuTranslator* lText = translator.Get();
      // The popup receives its lines and close callback before it is shown.
      lController->OnActivate(lEntries, "You won!", lText ? lText->GetAltText("CLAIMREWARD") : std::string(), true, onComplete);
    }
    lMenus->ShowMenu(lPopup, false);
  }
  PlaySfx("Popup_Reward");
}

void TestOfStrengthController::PromptBonusSpin() {
  Log::Info("Bonus Spin!!!");
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(TestOfStrength::kBonusMenu);
  // Dropped after use, so one play makes the offer once.
  onComplete = nullptr;
}

void TestOfStrengthController::stopWindow() {
  if (AudioSource* lSource = IdleAudioSrc.Get()) lSource->Stop();
  // Closing is refused while the slowdown runs. Stopping the idle sound first makes no difference
  // then, as StopSpinner has already done so.
  if (spinnerStop.IsRunning()) return;
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
}

// --- The bonus offer ---

void BonusTestOfStrengthController::WatchAd() {
  auto& lPlay = StrengthNeighbours::Current().playRewardedVideo;
  if (!lPlay) {
    Log::Info("No rewarded video in this game: the bonus play waits");
    return;
  }
  Handle<BonusTestOfStrengthController> lSelf(this);
  auto lMuteMusic = [](bool aMute) {
    if (AudioManager* lAudio = AudioManager::Instance()) aMute ? lAudio->MuteChannel("Music") : lAudio->UnmuteChannel("Music");
  };
  // The music is muted when the video starts and must come back on both ways out. Only the middle
  // callback opens the machine, and unmuting there does not depend on the offer still existing.
  lPlay(TestOfStrength::kPlacement, [lMuteMusic] { lMuteMusic(true); },
        [lMuteMusic, lSelf] {
          lMuteMusic(false);
          if (auto* lLive = lSelf.Get()) lLive->OnAdWatched();
        },
        [lMuteMusic] { lMuteMusic(false); });
}

// The bonus flag is left alone here and cleared only at payout, so a machine closed before the
// stop does not cost the player the bonus play.
void BonusTestOfStrengthController::OnAdWatched() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(TestOfStrength::kMenu);
}
