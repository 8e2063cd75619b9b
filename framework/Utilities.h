#pragma once
// The game's stateless helpers: cell keys for sparse grids, axis directions, coin flips and shuffles,
// Bezier and nearest-point geometry, decimal rounding, the rubber-band clamp of camera scrolling,
// single-touch input queries, a colour fade, the time-left text of event and store timers, and the
// table between system-language numbers and the language codes of the save file and the translation
// tables. Random draws come from the engine's one shared generator.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "framework/Direction.h"
#include "framework/SystemLanguage.h"

class Utilities {
 public:
  Utilities() = delete;

  // y + ((x + y)(x + y + 1)) / 2 in wrapping 32-bit arithmetic: a unique key for non-negative cells
  // while x + y stays within 46340.
  static int32_t CantorPairing(int32_t aX, int32_t aY) {
    // Wrapping arithmetic, done unsigned so that overflow is defined; the division truncates toward
    // zero on the wrapped signed product.
    const uint32_t lSum = static_cast<uint32_t>(aX) + static_cast<uint32_t>(aY);
    const int32_t lProduct = static_cast<int32_t>(lSum * (lSum + 1u));
    return static_cast<int32_t>(static_cast<uint32_t>(aY) + static_cast<uint32_t>(lProduct / 2));
  }
  static int32_t CantorPairing(const Vector2Int& aPosition) { return CantorPairing(aPosition.x, aPosition.y); }

  // The unit vector of the direction; None and any other value give zero.
  static Vector3 GetDirectionVector(Direction aDirection);
  // Rotates aVector about the normalized aAxis by aDegrees.
  static Vector3 RotateVector(const Vector3& aVector, const Vector3& aAxis, float aDegrees);
  // aPivot + R x (aVector - aPivot), R the rotation of the Euler angles in degrees.
  static Vector3 RotateAroundPoint(const Vector3& aVector, const Vector3& aPivot, const Vector3& aEulerAngles);

  // For i from 0 to n - 1, swaps item i with an item drawn from the whole list (not a Fisher-Yates
  // shuffle: the exact loop is what gives a run its results). A missing list is ignored.
  template <typename T>
  static void ShuffleList(std::vector<T>* aList) {
    if (!aList) return;
    for (size_t i = 0; i < aList->size(); ++i) {
      const int lJ = Random::Range(0, static_cast<int>(aList->size()));
      std::swap((*aList)[i], (*aList)[static_cast<size_t>(lJ)]);
    }
  }
  template <typename T>
  static void ShuffleArray(std::span<T> aArray) {
    for (size_t i = 0; i < aArray.size(); ++i) {
      const int lJ = Random::Range(0, static_cast<int>(aArray.size()));
      std::swap(aArray[i], aArray[static_cast<size_t>(lJ)]);
    }
  }
  // True when a draw from {0, 1} is 0.
  static bool CoinFlip();
  // True when a draw from [0, 1] is at most aPercentageHeads clamped to [0, 1].
  static bool WeightedCoinFlip(float aPercentageHeads);

  // (1 - t)^2 start + 2t(1 - t) tangent + t^2 end; t is not clamped.
  static Vector3 QuadraticBezierPoint(const Vector3& aStart, const Vector3& aEnd, const Vector3& aTangent, float aT);
  // The cubic through start, startTangent, endTangent, end; t is not clamped.
  static Vector3 CubicBezierPoint(const Vector3& aStart, const Vector3& aStartTangent, const Vector3& aEnd,
                                  const Vector3& aEndTangent, float aT);
  static Vector3 NearestPointOnLine(const Vector3& aOrigin, const Vector3& aDirection, const Vector3& aPoint);
  // The segment must not be empty.
  static Vector3 NearestPointOnLineSegment(const Vector3& aA, const Vector3& aB, const Vector3& aPoint);
  // Rounds to aPrecision decimals: exact halves go to the even neighbour, every other value rounds
  // half away from zero.
  static float RoundFloatToDecimal(float aValue, int aPrecision);
  // Inside [min, max] unchanged; an overshoot d beyond a bound shows as s x ln(1 + d / s).
  static float OverscrollClamp(float aValue, float aMin, float aMax, float aOverscrollScale);

  // At least one touch is down.
  static bool SinglePointer();
  // At least one touch, and the first one began this frame.
  static bool SinglePointerDown();
  // At least one touch, and the first one ended this frame (a cancelled touch does not count).
  static bool SinglePointerUp();
  // The first touch's screen position as (x, y, 0); zero without a touch.
  static Vector3 SinglePointerPosition();
  static Vector3 GetMidpoint(const Vector3& aStart, const Vector3& aEnd);

  // Called with the renderer whose fade finished.
  template <typename TRenderer>
  using FinishedColorLerp = std::function<void(TRenderer*)>;

  // A routine that fades a renderer (any component with SetColor) from aStart to aEnd: each step adds
  // frame time x aSpeed to the mix (from aInitialLerp, at most 1) and sets the colour; in the step
  // after the mix reached 1 it sets aEnd, calls aOnFinish and ends. A renderer missing at the start
  // ends it at once without a call; one destroyed later ends it silently.
  template <typename TRenderer>
  static Routine ColorLerp(Handle<TRenderer> aRenderer, Color aStart, Color aEnd, float aInitialLerp,
                           float aSpeed = 1.0f, FinishedColorLerp<TRenderer> aOnFinish = {}) {
    if (!aRenderer) co_return;
    float lLerp = aInitialLerp;
    while (true) {
      TRenderer* lRenderer = aRenderer.Get();
      if (!lRenderer) co_return;
      if (lLerp >= 1.0f) {
        lRenderer->SetColor(aEnd);
        if (aOnFinish) aOnFinish(lRenderer);
        co_return;
      }
      lLerp = std::min(lLerp + Time::DeltaTime() * aSpeed, 1.0f);
      lRenderer->SetColor(aStart + (aEnd - aStart) * lLerp);
      co_await NextFrame();
    }
  }

  // (end - start) / start, as a fraction.
  static float GetPercentageIncrease(float aStart, float aEnd);
  // Wraps aValue into [min, max).
  static float WrapValue(float aValue, float aMin, float aMax);
  // The time left until aTarget on the server clock: "3 d, 4 h", "1 h, 0 m", "12 m, 5 s", "9 s";
  // "0 s" for a past target; "--:--" when no backend manager exists.
  static std::string GetTimeDifference(DateTime aTarget);

  // The language code of a system-language number; "" for Unknown and any number outside 0..42.
  static std::string GetAbbreviationFromLanguage(SystemLanguage aLanguage);
  // The number whose code equals the text exactly (case counts); Unknown for any other text.
  static SystemLanguage GetLanguageFromAbbreviation(std::string_view aCode);
};
