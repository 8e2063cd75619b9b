#pragma once
// A coin that flies from where it was made to the level's coin counter ("CoinHolder") and reports its
// arrival, so the counter counts up as the coins land.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GameObject;
class Match3PublicInterface;

class FXCoinScript : public Component {
  JR_COMPONENT(FXCoinScript)
 public:
  static constexpr float kDestroyDelay = 0.1f;  // seconds from the arrival to the coin's end
  static constexpr const char* kCoinHolder = "CoinHolder";
  inline static const Vector3 kHolderOffset{-1.05f, 0, 0};

  FXCoinScript() = default;

  // Scene data.
  float coinDistancePercentage = 0;  // 0..1 along the flight; animated, else it follows the clock
  Vector3 coinOffset{0, 0, 0};       // animated wobble
  float effectDuration = 1.5f;       // seconds of flight
  std::string createClip = "UI_CoinCreate";  // the creation sound's key in the level's sound table
  bool isEndCoin = true;             // a coin event multiplies what it adds

  Vector3 startWorldPos{0, 0, 0};
  Vector3 endWorldPos{0, 0, 0};

  void Init(bool aIsEndCoin) { isEndCoin = aIsEndCoin; }
  void setTravelPoints(const Vector3& aStart, const Vector3& aEnd) {
    startWorldPos = aStart;
    endWorldPos = aEnd;
  }
  // Ends the coin aSeconds from now without reporting it (a skipped pay-out).
  void DestroyAfter(float aSeconds);
  bool HasArrived() const { return hasTriggeredEndAnim; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<Match3PublicInterface> publicInterface;
  float effectTimer = 0;
  float destroyTimer = -1;
  bool hasTriggeredEndAnim = false;
  bool animated = false;
};
