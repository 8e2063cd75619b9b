/*
 * Implements the smoothing, stepping and rotation helpers whose bodies are too long for the
 * header. They keep no state: SmoothDamp's velocity lives with the caller, who passes the same
 * variable at each step. Angles enter and leave in degrees and are converted to radians around the
 * GLM calls.
 */
#include "engine/Math.h"

float Mathf::SmoothDamp(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aMaxSpeed,
                        float aDeltaTime) {
  // Written as a negated test so that a NaN time step is refused along with zero and negative
  // ones.
  if (!(aDeltaTime > 0.0f)) return aCurrent;
  aSmoothTime = std::max(0.0001f, aSmoothTime);
  const float lOmega = 2.0f / aSmoothTime;
  const float lX = lOmega * aDeltaTime;
  const float lExp = 1.0f / (1.0f + lX + 0.48f * lX * lX + 0.235f * lX * lX * lX);
  const float lOriginalTo = aTarget;
  const float lMaxChange = aMaxSpeed * aSmoothTime;
  float lChange = Clamp(aCurrent - aTarget, -lMaxChange, lMaxChange);
  // The speed limit works by pulling the target nearer; the overshoot test below still needs the
  // real one in lOriginalTo.
  aTarget = aCurrent - lChange;
  const float lTemp = (aVelocity + lOmega * lChange) * aDeltaTime;
  aVelocity = (aVelocity - lOmega * lTemp) * lExp;
  float lOutput = aTarget + (lChange + lTemp) * lExp;
  // Never overshoot the target.
  if ((lOriginalTo - aCurrent > 0.0f) == (lOutput > lOriginalTo)) {
    lOutput = lOriginalTo;
    aVelocity = aDeltaTime > 0 ? (lOutput - lOriginalTo) / aDeltaTime : 0.0f;
  }
  return lOutput;
}

float Mathf::DeltaAngle(float aCurrent, float aTarget) {
  // Repeat brings the difference into one turn, and the next line picks the shorter way: 350 to 10
  // gives 20, 10 to 350 gives 340 and then -20. Exactly half a turn stays +180.
  float lDelta = Repeat(aTarget - aCurrent, 360.0f);
  if (lDelta > 180.0f) lDelta -= 360.0f;
  return lDelta;
}

Vector3 Vec::MoveTowards(const Vector3& aCurrent, const Vector3& aTarget, float aMaxDistance) {
  const Vector3 lDelta = aTarget - aCurrent;
  const float lDist = glm::length(lDelta);
  // The zero test matters when aMaxDistance is negative: the division below would otherwise have a
  // zero length.
  if (lDist <= aMaxDistance || lDist == 0.0f) return aTarget;
  return aCurrent + lDelta / lDist * aMaxDistance;
}

Vector2 Vec::MoveTowards(const Vector2& aCurrent, const Vector2& aTarget, float aMaxDistance) {
  const Vector2 lDelta = aTarget - aCurrent;
  const float lDist = glm::length(lDelta);
  if (lDist <= aMaxDistance || lDist == 0.0f) return aTarget;
  return aCurrent + lDelta / lDist * aMaxDistance;
}

Vector3 Vec::SmoothDamp(const Vector3& aCurrent, const Vector3& aTarget, Vector3& aVelocity, float aSmoothTime,
                        float aMaxSpeed, float aDeltaTime) {
  if (!(aDeltaTime > 0.0f)) return aCurrent;
  aSmoothTime = std::max(0.0001f, aSmoothTime);
  const float lOmega = 2.0f / aSmoothTime;
  const float lX = lOmega * aDeltaTime;
  const float lExp = 1.0f / (1.0f + lX + 0.48f * lX * lX + 0.235f * lX * lX * lX);
  Vector3 lChange = aCurrent - aTarget;
  const Vector3 lOriginalTo = aTarget;
  const float lMaxChange = aMaxSpeed * aSmoothTime;
  const float lLength = glm::length(lChange);
  // Scales the whole vector, so the limit shortens the change without turning it.
  if (lLength > lMaxChange && lLength > 0.0f) lChange = lChange / lLength * lMaxChange;
  const Vector3 lTarget = aCurrent - lChange;
  const Vector3 lTemp = (aVelocity + lOmega * lChange) * aDeltaTime;
  aVelocity = (aVelocity - lOmega * lTemp) * lExp;
  Vector3 lOutput = lTarget + (lChange + lTemp) * lExp;
  // Never overshoot the target.
  if (glm::dot(lOriginalTo - aCurrent, lOutput - lOriginalTo) > 0.0f) {
    lOutput = lOriginalTo;
    aVelocity = Vec::Zero;
  }
  return lOutput;
}

Vector3 Vec::Lerp(const Vector3& aFrom, const Vector3& aTo, float aT) {
  return aFrom + (aTo - aFrom) * Mathf::Clamp01(aT);
}

Color Vec::LerpColor(const Color& aFrom, const Color& aTo, float aT) {
  return aFrom + (aTo - aFrom) * Mathf::Clamp01(aT);
}

bool Vec::Approximately(const Vector3& aA, const Vector3& aB) {
  const Vector3 lD = aA - aB;
  // Comparing squares saves the root; the points must be less than 1e-5 apart.
  return glm::dot(lD, lD) < 1e-10f;
}

bool Vec::Approximately(const Vector2& aA, const Vector2& aB) {
  const Vector2 lD = aA - aB;
  return glm::dot(lD, lD) < 1e-10f;
}

Quaternion Quat::Euler(float aX, float aY, float aZ) {
  const Quaternion lX = glm::angleAxis(aX * Mathf::Deg2Rad, Vector3(1, 0, 0));
  const Quaternion lY = glm::angleAxis(aY * Mathf::Deg2Rad, Vector3(0, 1, 0));
  const Quaternion lZ = glm::angleAxis(aZ * Mathf::Deg2Rad, Vector3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y. EulerAngles relies on this order.
  return lY * lX * lZ;
}

Quaternion Quat::Euler(const Vector3& aDegrees) { return Euler(aDegrees.x, aDegrees.y, aDegrees.z); }

Vector3 Quat::EulerAngles(const Quaternion& aRotation) {
  // Decompose R = Ry * Rx * Rz.
  const glm::mat3 lM = glm::mat3_cast(glm::normalize(aRotation));
  // glm is column-major: lM[col][row].
  const float lM12 = lM[2][1];  // row 1, col 2
  // This matrix entry is -sin(x). Rounding can push it just past 1, where asin would return NaN,
  // hence the clamp.
  float lX = std::asin(Mathf::Clamp(-lM12, -1.0f, 1.0f));
  float lY, lZ;
  // Near x = 90 or -90 degrees cos(x) vanishes, and with it both arguments of each atan2 here.
  if (std::fabs(lM12) < 0.99999f) {
    lY = std::atan2(lM[2][0], lM[2][2]);
    lZ = std::atan2(lM[0][1], lM[1][1]);
  } else {
    // Gimbal lock: put all of the turn into y.
    lY = std::atan2(-lM[0][2], lM[0][0]);
    lZ = 0.0f;
  }
  auto lWrap = [](float aRad) {
    float lDeg = aRad * Mathf::Rad2Deg;
    lDeg = std::fmod(lDeg, 360.0f);
    if (lDeg < 0) lDeg += 360.0f;
    // Tiny negative angles would otherwise come out as almost 360 instead of 0.
    if (lDeg >= 359.9999f) lDeg = 0.0f;
    return lDeg;
  };
  return {lWrap(lX), lWrap(lY), lWrap(lZ)};
}

Quaternion Quat::AngleAxis(float aDegrees, const Vector3& aAxis) {
  return glm::angleAxis(aDegrees * Mathf::Deg2Rad, glm::normalize(aAxis));
}

Quaternion Quat::Slerp(const Quaternion& aFrom, const Quaternion& aTo, float aT) {
  return glm::slerp(aFrom, aTo, Mathf::Clamp01(aT));
}

float Quat::Angle(const Quaternion& aA, const Quaternion& aB) {
  // A quaternion and its negative are the same rotation, so the sign is dropped; the cap keeps
  // acos in its domain.
  const float lDot = std::min(std::fabs(glm::dot(aA, aB)), 1.0f);
  // Rotations closer than about 0.16 degrees report 0, where acos is mostly rounding noise.
  return lDot > 1.0f - 1e-6f ? 0.0f : std::acos(lDot) * 2.0f * Mathf::Rad2Deg;
}
