#pragma once
// The manager over the rewarded-video and offer-wall ad SDK: it starts the SDK after each backend
// login, maps placement names to the SDK's ids, shows a video with three callbacks and fetches anew
// after a failure; and the offer wall's coins. FyberButton holds what the ad buttons do: the life
// video of "WatchAdForLife", the video frame "AdBorder" with the music muted, the offer wall.
//
// Choices:
// - The SDK gets the player's saved consent choice, at login and at the park's start.
// - The SDK's debug logs are on only with the development option.
// - A video that ends without a reward, or is hidden before its end, runs the on-failed callback,
//   so the buttons always close the video frame and unmute the music.
// - The offer wall's coin delta is truncated toward zero and bounded to +/- kMaxOfferWallCoins
//   before it is added.
// - The life video is not offered at the lives cap (the button says so).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "framework/Singleton.h"

class Button;
class Text;

struct FyberAdPlacement {
  std::string name, iosID, androidID;
};

class FyberManager : public Brassfern::Utilities::Singleton<FyberManager> {
  JR_COMPONENT(FyberManager)
 public:
  static constexpr int kMaxOfferWallCoins = 1000000;
  static constexpr float kRefetchSeconds = 10.f;
  FyberManager();

  std::vector<FyberAdPlacement> adPlacements;
  bool IsInitialized() const { return isInitialized; }

  void OnUserLogin(const std::string& aPlayerId);
  void InitializeFyber();
  void ShowAd(const std::string& aPlacementName, std::function<void()> aOnStart, std::function<void()> aOnWatched,
              std::function<void()> aOnFailed);
  std::string GetPlacementID(const std::string& aPlacementName) const;
  void GetOfferWall();
  // The offer wall's answer: the truncated, bounded coins (what was added).
  int OnVirtualCurrency(double aDelta, const std::string& aTransactionId);
  // The coins of an answer's delta: truncated toward zero, bounded to +/- kMaxOfferWallCoins, 0 for NaN.
  static int CoinsOfDelta(double aDelta);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InstallListener();
  bool isInitialized = false;
  std::function<void()> onAdStart, onAdCompleted, onAdFailed;
  bool showing = false;  // a show's end has not been heard yet
  std::map<std::string, float> refetch;  // placement id -> game seconds left
};

// The ad buttons' actions (bound in content).
class FyberButton : public Component {
  JR_COMPONENT(FyberButton)
 public:
  FyberButton() = default;
  Handle<Button> button;
  float timeBuffer = 2;
  Handle<Text> statusText;  // where the button says why it cannot play (may be empty)

  void OpenVideoRewardLife();
  void OpenOffer();
  static void AdStart();
  static void AdFinished();
  static void RewardWithLife();
  void ButtonCooldown();

 protected:
  void Update() override;
  float cooldown = 0;  // game seconds until the button takes presses again
};

// The coin video button of the park: each video of a window pays the next entry of payoutAmounts;
// the window opens with the first paid view and lasts kWindowHours of server time; the button hides
// once the table is used up and shows again at the first park load after the window.
class FyberAdButton : public FyberButton {
  JR_COMPONENT(FyberAdButton)
 public:
  static constexpr double kWindowHours = 3;
  FyberAdButton() = default;
  std::vector<int> payoutAmounts{50, 100, 200};  // coins of the first, second, ... video of a window

  void OpenVideoRewardCoins();
  // Pays the current view's coins with the popup and counts the view.
  void RewardWithCoins();

 protected:
  void Start() override;

 private:
  void HideWhenUsedUp();
};

namespace FyberMenus {
// The menus "WatchAdForLife" and "AdBorder", and the park's coin video and offer-wall buttons.
void Register();
}  // namespace FyberMenus
