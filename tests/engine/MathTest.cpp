// The critically damped smoothing step, on floats and on vectors as a whole.
#include <limits>

#include <gtest/gtest.h>

#include "engine/Geometry.h"
#include "engine/Math.h"

namespace {
// With an infinite limit the speed clamp never takes effect, which leaves the bare formula.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

TEST(SmoothDamp, OneStepFollowsTheCriticallyDampedFormula) {
  // omega = 2 / 0.6, x = omega / 60, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
  const float lOmega = 2.0f / 0.6f, lX = lOmega / 60.0f;
  // Here omega is about 3.33, x about 0.0556 and k about 0.946. Starting at rest at x = 0 with the
  // target at 10, the first step reaches only about 0.014, and the velocity becomes about 1.75.
  const float lK = 1.0f / (1.0f + lX + 0.48f * lX * lX + 0.235f * lX * lX * lX);
  const Vector3 lChange{-10, 0, 4};
  const Vector3 lTemp = lOmega * lChange / 60.0f;
  Vector3 lVelocity{0, 0, 0};
  const Vector3 lNext = Vec::SmoothDamp(Vector3(0, 0, 4), Vector3(10, 0, 0), lVelocity, 0.6f, kNoLimit, 1.0f / 60.0f);
  EXPECT_TRUE(Vec::Approximately(lNext, Vector3(10, 0, 0) + (lChange + lTemp) * lK));
  EXPECT_TRUE(Vec::Approximately(lVelocity, -lOmega * lTemp * lK));
  float lScalarVelocity = 0;
  EXPECT_NEAR(Mathf::SmoothDamp(0, 10, lScalarVelocity, 0.6f, kNoLimit, 1.0f / 60.0f), 10 + (-10 + lTemp.x) * lK, 1e-5);
}

TEST(SmoothDamp, AStepPastTheTargetStopsOnItWithNoVelocity) {
  Vector3 lVelocity{500, 0, 0};  // rushing towards the target
  // Unchecked, the formula would land near x = 45.7, far beyond 10. The result must be the target
  // exactly, with the velocity dropped so that the next step does not carry on past it.
  const Vector3 lNext = Vec::SmoothDamp(Vector3(9.9f, 0, 0), Vector3(10, 0, 0), lVelocity, 0.6f, kNoLimit, 0.1f);
  EXPECT_EQ(lNext, Vector3(10, 0, 0));
  EXPECT_EQ(lVelocity, Vec::Zero);
}

TEST(SmoothDamp, ATimeStepOfZeroChangesNothing) {
  Vector3 lVelocity{3, 0, 0};
  EXPECT_EQ(Vec::SmoothDamp(Vector3(1, 2, 3), Vector3(10, 0, 0), lVelocity, 0.6f, kNoLimit, 0.0f), Vector3(1, 2, 3));
  EXPECT_EQ(lVelocity, Vector3(3, 0, 0));
  // Already on the target with no time passing, a velocity worked out as distance over time would
  // be zero divided by zero.
  Vector3 lAtTarget{0, 0, 0};
  EXPECT_EQ(Vec::SmoothDamp(Vector3(10, 0, 0), Vector3(10, 0, 0), lAtTarget, 0.6f, kNoLimit, 0.0f), Vector3(10, 0, 0));
  EXPECT_EQ(lAtTarget, Vec::Zero);
  float lScalar = 2;
  EXPECT_EQ(Mathf::SmoothDamp(1, 10, lScalar, 0.3f, kNoLimit, 0.0f), 1.0f);
  EXPECT_EQ(lScalar, 2.0f);
}

TEST(SmoothDamp, TheSpeedLimitBoundsTheLengthOfTheChange) {
  Vector3 lFree{0, 0, 0}, lLimited{0, 0, 0};
  // The distance is 500, in the ratio 3 to 4. A limit applied to each axis would cut 300 and 400
  // to the same value and give a ratio of 1 instead of 4/3.
  const Vector3 lFar{300, 400, 0};
  const Vector3 lA = Vec::SmoothDamp(Vec::Zero, lFar, lFree, 1.0f, kNoLimit, 0.1f);
  const Vector3 lB = Vec::SmoothDamp(Vec::Zero, lFar, lLimited, 1.0f, 5.0f, 0.1f);
  EXPECT_GT(glm::length(lA), glm::length(lB));
  EXPECT_NEAR(lB.y / lB.x, 4.0f / 3.0f, 1e-4);  // along the line to the target, not per axis
}

TEST(PlaneRaycast, MeetsInFrontBehindOrNever) {
  const Plane lGround(Vec::Up, Vec::Zero);
  float lEnter = 0;
  EXPECT_TRUE(lGround.Raycast(Ray({0, 10, 0}, {0, -1, 1}), lEnter));
  // The distance is measured along the normalised direction: 10 down and 10 forward make about
  // 14.14, not 10.
  EXPECT_NEAR(lEnter, 10 * std::sqrt(2.0f), 1e-4);
  EXPECT_FALSE(lGround.Raycast(Ray({0, 10, 0}, {0, 1, 0}), lEnter));
  // A plane behind the ray is a miss, yet the negative distance is still reported. The parallel
  // ray below reports 0, so only the return value tells a hit.
  EXPECT_NEAR(lEnter, -10, 1e-4);
  EXPECT_FALSE(lGround.Raycast(Ray({0, 10, 0}, {1, 0, 0}), lEnter));
  EXPECT_EQ(lEnter, 0);
}
}  // namespace
