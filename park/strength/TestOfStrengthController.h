#pragma once
// The test of strength's components: the HUD button, the machine's panel, a prize, the prize image
// holder and the bonus offer's watch-video button (see TestOfStrength.h).
#include <functional>
#include <string>
#include <vector>

#include "app/playerdata/Currencies.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

class Animator;
class AudioSource;
class MenuTranslator;

// The HUD button and its attention animation.
class TestOfStrengthAvailabilityController : public Component {
  JR_COMPONENT(TestOfStrengthAvailabilityController)
 public:
  TestOfStrengthAvailabilityController() = default;
  TestOfStrengthAvailabilityController(const TestOfStrengthAvailabilityController& aOther);

  // Scene data.
  Handle<Button> button;
  Handle<Animator> attentionAnimator;  // triggers "Idle" and "Attention"
  Handle<GameObject> anchor;           // the button's visible group

  void Refresh();
  void ActivateTestOfStrength();
  // Runs aAction at the end of this frame (the reward popup closes itself after its close callback,
  // so a menu the callback opened at once would be closed with it).
  void RunAtEndOfFrame(std::function<void()> aAction);

 protected:
  void Start() override;

 private:
  Routine DoStart();
  Routine DoAtEndOfFrame(std::function<void()> aAction);
  ScopedConnection mDataChanged;
};

// One prize of the machine: what it pays.
class TestOfStrengthPrize : public Component {
  JR_COMPONENT(TestOfStrengthPrize)
 public:
  struct PrizeEntry {
    Currencies currency = Currencies::COINS;
    int amount = 0;
  };
  TestOfStrengthPrize() = default;
  std::string prizeId;  // reported to analytics
  std::vector<PrizeEntry> prizes;
};

// Shows a prize's sprite.
class TestOfStrengthRewardController : public Component {
  JR_COMPONENT(TestOfStrengthRewardController)
 public:
  TestOfStrengthRewardController() = default;
  Handle<Image> rewardImage;
  void SetPrizeSprite(const std::string& aSprite) {
    if (Image* lImage = rewardImage.Get()) lImage->SetSprite(aSprite);
  }
};

// The panel of the menu "TestOfStrength": the machine, the stop button, the bulbs and the payout.
class TestOfStrengthController : public Component {
  JR_COMPONENT(TestOfStrengthController)
 public:
  static constexpr int kBulbRows = 7;  // rows 0..6
  static constexpr float kFlashSeconds = 1.0f;
  static constexpr float kFlashPeriod = 0.1f;
  static constexpr float kPrizeGrowth = 1.55f;
  static constexpr float kPrizeGrowthRate = 6.0f;
  static constexpr float kDimmedCaptionAlpha = 0.5f;

  TestOfStrengthController() = default;
  TestOfStrengthController(const TestOfStrengthController& aOther);

  // Scene data.
  Handle<Animator> animator;  // the machine; its clip raises SetPrize (prize number) and ResetSpinner
  AnimationCurve stopCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
  float minStopDuration = 3;     // seconds
  float maxStopDuration = 3.5f;  // seconds
  float minAnimatorSpeed = 0.05f;
  float prizeMenuDelay = 0.5f;   // seconds between the payout and the reward popup
  std::vector<Handle<TestOfStrengthPrize>> prizes;  // prize n is element n - 1
  Handle<Text> stopButtonText;
  std::vector<Handle<Image>> lightBulbsLeft, lightBulbsRight;
  std::vector<Handle<Image>> prizeImages;
  std::string bulbSprite, bulbGlowSprite;
  Handle<Animator> hitEffectAnimator;
  Handle<Image> hitEffectImage;
  Handle<MenuTranslator> translator;
  Handle<AudioSource> IdleAudioSrc;
  Handle<Text> puckText;  // the terminal's picture of the machine: the prize position it passes

  // Run-time state.
  RoutineHandle spinnerStop;
  bool nextPrizeWins = false;
  bool isPlayingRewardAnimation = false;
  float rewardAnimTimer = 0;
  int prizeIndex = 0;
  Vector3 startPrizeScale{0, 0, 0};
  std::function<void()> onComplete;

  void startUpWindow();
  void stopWindow();
  void ResetSpinner();
  void StopSpinner();
  void SetPrize(int aPrizeNum);
  void PromptBonusSpin();
  bool IsSlowingDown() const { return spinnerStop.IsRunning(); }
  // The reward lines of the last payout (icon, text), in prize order.
  const std::vector<std::pair<std::string, std::string>>& LastRewardLines() const { return mRewardLines; }

  // The animation events "SetPrize" (int) and "ResetSpinner".
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ArmBonusPrompt();  // onComplete = the bonus offer, while the bonus play is still to be had
  Routine DoStopSpinner();
  Routine DoShowReward(Handle<TestOfStrengthPrize> aPrize);
  void StartRewardAnimation();
  void StepRewardAnimation();
  void FinishPayout();
  void PlaySfx(const char* aKey);
  void SetBulbs(int aRow, const std::string& aSprite);

  std::vector<std::pair<std::string, std::string>> mRewardLines;
  bool mFinishDue = false;
  bool mHaveIdleClip = false;
};

// The watch-video button of the menu "BonusTestOfStrength".
class BonusTestOfStrengthController : public Component {
  JR_COMPONENT(BonusTestOfStrengthController)
 public:
  BonusTestOfStrengthController() = default;
  void WatchAd();
  void OnAdWatched();
};
