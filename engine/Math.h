#pragma once
// Vectors, rotations and the scalar helpers the game relies on, over GLM.
// Conventions: a left-handed world with y up; Euler angles are degrees, applied z first, then x,
// then y (so Euler(x, y, z) = Ry * Rx * Rz); colours are RGBA floats in 0..1.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
}  // namespace Colors

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

inline float Clamp(float aValue, float aMin, float aMax) { return std::min(std::max(aValue, aMin), aMax); }
inline int Clamp(int aValue, int aMin, int aMax) { return std::min(std::max(aValue, aMin), aMax); }
inline float Clamp01(float aValue) { return Clamp(aValue, 0.0f, 1.0f); }
inline float Lerp(float aFrom, float aTo, float aT) { return aFrom + (aTo - aFrom) * Clamp01(aT); }
inline float LerpUnclamped(float aFrom, float aTo, float aT) { return aFrom + (aTo - aFrom) * aT; }
inline float InverseLerp(float aFrom, float aTo, float aValue) {
  return aFrom != aTo ? Clamp01((aValue - aFrom) / (aTo - aFrom)) : 0.0f;
}
// Equal within a relative tolerance of 1e-6, or a few float steps near zero.
inline bool Approximately(float aA, float aB) {
  return std::fabs(aB - aA) < std::max(1e-6f * std::max(std::fabs(aA), std::fabs(aB)), Epsilon * 8);
}
inline float MoveTowards(float aCurrent, float aTarget, float aMaxDelta) {
  if (std::fabs(aTarget - aCurrent) <= aMaxDelta) return aTarget;
  return aCurrent + (aTarget > aCurrent ? aMaxDelta : -aMaxDelta);
}
// Rounds half to even, as the engine's rounding does.
inline float Round(float aValue) { return std::nearbyint(aValue); }
inline int RoundToInt(float aValue) { return static_cast<int>(std::nearbyint(aValue)); }
inline int FloorToInt(float aValue) { return static_cast<int>(std::floor(aValue)); }
inline int CeilToInt(float aValue) { return static_cast<int>(std::ceil(aValue)); }
inline float Repeat(float aT, float aLength) { return Clamp(aT - std::floor(aT / aLength) * aLength, 0.0f, aLength); }
inline float PingPong(float aT, float aLength) {
  aT = Repeat(aT, aLength * 2.0f);
  return aLength - std::fabs(aT - aLength);
}
inline float Sign(float aValue) { return aValue >= 0.0f ? 1.0f : -1.0f; }
// One critically damped smoothing step towards aTarget; aVelocity (units per second) carries over
// between calls. With omega = 2 / aSmoothTime (aSmoothTime at least 0.0001 s), x = omega * aDeltaTime and
// k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3): change = current - target (at most aMaxSpeed * aSmoothTime
// either way), temp = (velocity + omega * change) * dt, velocity = (velocity - omega * temp) * k, and the
// result is target + (change + temp) * k. A step that would carry past the target stops on it with zero
// velocity. A time step of 0 leaves the value and the velocity as they are (never divides by it).
// Pass a huge aMaxSpeed (Physics::kInfinity, or std::numeric_limits<float>::infinity()) for no limit.
float SmoothDamp(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aMaxSpeed,
                 float aDeltaTime);
float DeltaAngle(float aCurrent, float aTarget);
}  // namespace Mathf

namespace Vec {
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};

Vector3 MoveTowards(const Vector3& aCurrent, const Vector3& aTarget, float aMaxDistance);
Vector2 MoveTowards(const Vector2& aCurrent, const Vector2& aTarget, float aMaxDistance);
// The same step on the vector as a whole: the speed limit bounds the length of the change, and the
// overshoot test asks whether the result lies beyond the target along the way from the current point.
Vector3 SmoothDamp(const Vector3& aCurrent, const Vector3& aTarget, Vector3& aVelocity, float aSmoothTime,
                   float aMaxSpeed, float aDeltaTime);
Vector3 Lerp(const Vector3& aFrom, const Vector3& aTo, float aT);  // aT clamped to 0..1
Color LerpColor(const Color& aFrom, const Color& aTo, float aT);   // aT clamped to 0..1
// Component-wise within the engine's vector tolerance (squared distance below 1e-10).
bool Approximately(const Vector3& aA, const Vector3& aB);
bool Approximately(const Vector2& aA, const Vector2& aB);
}  // namespace Vec

namespace Quat {
inline const Quaternion Identity{1, 0, 0, 0};
// Degrees, z then x then y.
Quaternion Euler(float aX, float aY, float aZ);
Quaternion Euler(const Vector3& aDegrees);
// Degrees in 0..360, the inverse of Euler.
Vector3 EulerAngles(const Quaternion& aRotation);
Quaternion AngleAxis(float aDegrees, const Vector3& aAxis);
Quaternion Slerp(const Quaternion& aFrom, const Quaternion& aTo, float aT);
float Angle(const Quaternion& aA, const Quaternion& aB);  // degrees
}  // namespace Quat
