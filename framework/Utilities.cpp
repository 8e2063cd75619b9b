/*
 * Implements the non-template helpers as static functions that keep no state between calls. The
 * geometry, rounding and wrapping functions depend on their arguments alone. The others read
 * something outside: coin flips draw from the engine's generator, pointer queries read the current
 * touches, and the countdown text asks a server-clock hook reached through FrameworkNeighbours.
 * Language conversion uses one table in both directions, by index one way and by linear search the
 * other.
 */
#include "framework/Utilities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/Input.h"
#include "framework/FrameworkNeighbours.h"

namespace {
// Index = the system-language number. Basque is "er" in both directions.
constexpr std::array<std::string_view, 43> kLanguageCodes = {
    "af", "ar", "er", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant", ""};
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace


Vector3 Utilities::GetDirectionVector(Direction aDirection) {
  switch (aDirection) {
    case Direction::XPos: return {1, 0, 0};
    case Direction::XNeg: return {-1, 0, 0};
    case Direction::YPos: return {0, 1, 0};
    case Direction::YNeg: return {0, -1, 0};
    case Direction::ZPos: return {0, 0, 1};
    case Direction::ZNeg: return {0, 0, -1};
    default: return {0, 0, 0};
  }
}

// Builds the rotation matrix for the axis and angle row by row, then takes each row's dot product
// with the vector. Turning (1, 0, 0) by 90 degrees about +Z gives about (0, 1, 0). The axis may
// have any length except zero, which cannot be normalized.
Vector3 Utilities::RotateVector(const Vector3& aVector, const Vector3& aAxis, float aDegrees) {
  const Vector3 lAxis = glm::normalize(aAxis);
  const float a = lAxis.x, b = lAxis.y, c = lAxis.z;
  const float lTheta = aDegrees * kDegreesToRadians;
  const float C = std::cos(lTheta), S = std::sin(lTheta), K = 1.0f - C;
  const Vector3 lRow0{C + a * a * K, a * b * K - c * S, a * c * K + b * S};
  const Vector3 lRow1{a * b * K + c * S, C + b * b * K, b * c * K - a * S};
  const Vector3 lRow2{a * c * K - b * S, b * c * K + a * S, C + c * c * K};
  return {glm::dot(lRow0, aVector), glm::dot(lRow1, aVector), glm::dot(lRow2, aVector)};
}

Vector3 Utilities::RotateAroundPoint(const Vector3& aVector, const Vector3& aPivot, const Vector3& aEulerAngles) {
  return aPivot + Quat::Euler(aEulerAngles) * (aVector - aPivot);
}

bool Utilities::CoinFlip() { return Random::Range(0, 2) == 0; }

bool Utilities::WeightedCoinFlip(float aPercentageHeads) {
  return Random::Value() <= Mathf::Clamp01(aPercentageHeads);
}

Vector3 Utilities::QuadraticBezierPoint(const Vector3& aStart, const Vector3& aEnd, const Vector3& aTangent, float aT) {
  const float lU = 1.0f - aT;
  return lU * lU * aStart + 2.0f * aT * lU * aTangent + aT * aT * aEnd;
}

// The end point comes before its tangent in the parameter list, hence the renaming to curve order.
// The polynomial is nested in aT: at 0 only P0 remains, and at 1 the terms cancel to P3.
Vector3 Utilities::CubicBezierPoint(const Vector3& aStart, const Vector3& aStartTangent, const Vector3& aEnd,
                                    const Vector3& aEndTangent, float aT) {
  const Vector3& P0 = aStart;
  const Vector3& P1 = aStartTangent;
  const Vector3& P2 = aEndTangent;
  const Vector3& P3 = aEnd;
  return P0 + aT * (3.0f * (P1 - P0) + aT * (3.0f * (P0 + P2) - 6.0f * P1 + aT * (P3 - P0 + 3.0f * (P1 - P2))));
}

// aDirection must have unit length, because the projection is not divided by its squared length.
Vector3 Utilities::NearestPointOnLine(const Vector3& aOrigin, const Vector3& aDirection, const Vector3& aPoint) {
  return aOrigin + aDirection * glm::dot(aPoint - aOrigin, aDirection);
}

Vector3 Utilities::NearestPointOnLineSegment(const Vector3& aA, const Vector3& aB, const Vector3& aPoint) {
  const Vector3 lSpan = aB - aA;
  const float lLength = glm::length(lSpan);
  // Dividing by the length twice turns the projection into a fraction of the segment. From (0,0,0)
  // to (4,0,0), the point (6,3,0) gives 6 / 4 = 1.5, clamped to 1, so the result is the end aB.
  const float lU = Mathf::Clamp01(glm::dot(aPoint - aA, lSpan / lLength) / lLength);
  return aA + lSpan * lU;
}

float Utilities::RoundFloatToDecimal(float aValue, int aPrecision) {
  const float lFactor = std::pow(10.0f, static_cast<float>(aPrecision));
  // The scaling happens in float before widening, so the test for an exact half sees the float
  // product. For 0.125 at 2 decimals that is 12.5; 12 is even, so the result is 0.12.
  const double lV = static_cast<double>(aValue * lFactor);
  double lWhole;
  const double lFraction = std::modf(lV, &lWhole);
  const bool lOdd = std::fmod(lWhole, 2.0) != 0.0;
  if (lV >= 0) {
    if (lFraction == 0.5) return static_cast<float>((lOdd ? lWhole + 1 : lWhole) / lFactor);
    return static_cast<float>(std::floor(lV + 0.5) / lFactor);
  }
  if (lFraction == -0.5) return static_cast<float>((lOdd ? lWhole - 1 : lWhole) / lFactor);
  return static_cast<float>(std::ceil(lV - 0.5) / lFactor);
}

// The logarithm is 0 at the bound, so the curve joins the unclamped range without a jump, then
// grows ever more slowly. With aMax 100 and scale 10, a value of 110 shows as about 106.9. The
// scale must be positive for the logarithms to be defined.
float Utilities::OverscrollClamp(float aValue, float aMin, float aMax, float aOverscrollScale) {
  const float s = aOverscrollScale;
  if (aValue < aMin) return aMin - s * (std::log(aMin - aValue + s) - std::log(s));
  if (aValue > aMax) return aMax + s * (std::log(aValue - aMax + s) - std::log(s));
  return aValue;
}

bool Utilities::SinglePointer() { return Input::TouchCount() > 0; }

// The count is tested first so that touch 0 is read only when it exists.
bool Utilities::SinglePointerDown() {
  return Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
}

bool Utilities::SinglePointerUp() {
  return Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended;
}

Vector3 Utilities::SinglePointerPosition() {
  if (Input::TouchCount() <= 0) return Vec::Zero;
  const Vector2 lPosition = Input::GetTouch(0).position;
  return {lPosition.x, lPosition.y, 0};
}

Vector3 Utilities::GetMidpoint(const Vector3& aStart, const Vector3& aEnd) { return (aStart + aEnd) * 0.5f; }

float Utilities::GetPercentageIncrease(float aStart, float aEnd) { return (aEnd - aStart) / aStart; }

float Utilities::WrapValue(float aValue, float aMin, float aMax) {
  const float lRange = aMax - aMin;
  // The inner fmod keeps the sign of its input, so adding the range and reducing again brings
  // negatives up. For -1 in 0 to 5: -1, then 4, then 4. aMax must be greater than aMin.
  return std::fmod(lRange + std::fmod(aValue - aMin, lRange), lRange) + aMin;
}

std::string Utilities::GetTimeDifference(DateTime aTarget) {
  const auto& lServerTime = FrameworkNeighbours::Get().serverTime;
  const std::optional<DateTime> lNow = lServerTime ? lServerTime() : std::nullopt;
  // An unset hook and a hook that returns no time both end here.
  if (!lNow) return "--:--";
  const TimeSpan lSpan = aTarget - *lNow;
  // The tests run from the largest unit down, and the two units shown drop anything smaller: 1
  // day, 2 hours and 50 minutes reads "1 d, 2 h". Days are capped at 99. A past target falls
  // through to the last line, where the clamp turns negative seconds into 0.
  if (lSpan.TotalDays() >= 1.0)
    return fmt::format("{} d, {} h", std::clamp(lSpan.Days(), 1, 99), std::clamp(lSpan.Hours(), 0, 59));
  if (lSpan.Hours() >= 1)
    return fmt::format("{} h, {} m", std::clamp(lSpan.Hours(), 1, 23), std::clamp(lSpan.Minutes(), 0, 59));
  if (lSpan.Minutes() >= 1)
    return fmt::format("{} m, {} s", std::clamp(lSpan.Minutes(), 1, 59), std::clamp(lSpan.Seconds(), 0, 59));
  return fmt::format("{} s", std::clamp(lSpan.Seconds(), 0, 59));
}

std::string Utilities::GetAbbreviationFromLanguage(SystemLanguage aLanguage) {
  const auto lIndex = static_cast<int32_t>(aLanguage);
  if (lIndex < 0 || lIndex >= static_cast<int32_t>(kLanguageCodes.size())) return "";
  return std::string(kLanguageCodes[lIndex]);
}

SystemLanguage Utilities::GetLanguageFromAbbreviation(std::string_view aCode) {
  // The search leaves out the last slot, which belongs to Unknown, the fallback anyway. Whole
  // codes are compared, so "zh" gives Chinese and "zh-Hans" gives ChineseSimplified.
  for (size_t i = 0; i + 1 < kLanguageCodes.size(); ++i)
    if (kLanguageCodes[i] == aCode) return static_cast<SystemLanguage>(i);
  return SystemLanguage::Unknown;
}
