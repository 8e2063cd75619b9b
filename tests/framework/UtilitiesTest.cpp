/*
 * Checks the utility functions by comparing their results with worked values, and steps a
 * simulated world where a result depends on input, the server clock or a routine. The plain tests
 * need no setup beyond a seeded random generator. The fixture-based ones build their objects first
 * and advance frames explicitly, because pointer state and colour fades change from one frame to
 * the next. The fade tests start a routine on one object and let it colour another, so that either
 * can exist without the other.
 */
#include "framework/Utilities.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/PlayFabManager.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"

namespace {

TEST(Utilities, DirectionVectors) {
  EXPECT_EQ(Utilities::GetDirectionVector(Direction::XNeg), Vector3(-1, 0, 0));
  EXPECT_EQ(Utilities::GetDirectionVector(Direction::ZPos), Vector3(0, 0, 1));
  EXPECT_EQ(Utilities::GetDirectionVector(Direction::None), Vector3(0, 0, 0));
  // 42 names no direction, and such a value gives the zero vector just as None does.
  EXPECT_EQ(Utilities::GetDirectionVector(static_cast<Direction>(42)), Vector3(0, 0, 0));
}

// The pairing is (x + y)(x + y + 1) / 2 + y, so (1, 1) gives 2 x 3 / 2 + 1 = 4. The largest sum
// whose product fits 32 signed bits is 46340: 46340 x 46341 = 2147441940. At 46341 the product is
// 2147534622, which wraps to -2147432674 before it is halved, so the result is negative.
TEST(Utilities, CantorPairingWrapsInsteadOfFailing) {
  EXPECT_EQ(Utilities::CantorPairing(Vector2Int(1, 1)), 4);
  EXPECT_EQ(Utilities::CantorPairing(46340, 0), 1073720970);
  // Past the safe range the product wraps silently (no undefined behaviour).
  EXPECT_EQ(Utilities::CantorPairing(46341, 0), static_cast<int32_t>((46341u * 46342u)) / 2);
}

struct RoundCase {
  float value;
  int precision;
  float expected;
};

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. The value 0.125 is exact in
// binary, so at two places it is a true tie at 12.5 and gives 0.12. Values such as 2.51 are no
// ties and go to the nearest.
TEST(Utilities, RoundFloatToDecimalSendsExactHalvesToEven) {
  const std::vector<RoundCase> lCases = {{2.5f, 0, 2},     {3.5f, 0, 4},   {-2.5f, 0, -2}, {2.51f, 0, 3},
                                         {0.125f, 2, 0.12f}, {-1.5f, 0, -2}, {1.26f, 1, 1.3f}, {-1.26f, 1, -1.3f}};
  for (const auto& c : lCases)
    EXPECT_FLOAT_EQ(Utilities::RoundFloatToDecimal(c.value, c.precision), c.expected) << c.value << "@" << c.precision;
  const float lNegativeZero = Utilities::RoundFloatToDecimal(-0.5f, 0);
  EXPECT_EQ(lNegativeZero, 0.0f);
  // Negative zero compares equal to 0, so the sign bit has to be tested separately to show that
  // the sign survives rounding.
  EXPECT_TRUE(std::signbit(lNegativeZero));
}

// Inside the limits a value passes unchanged; outside, the excess d is damped to s x ln(1 + d /
// s), where s is the last argument. For 7 with an upper limit of 5 and s = 2 the excess is 2, so
// the result is 5 + 2 x ln 2, about 6.39.
TEST(Utilities, OverscrollClampAndWrapValue) {
  EXPECT_FLOAT_EQ(Utilities::OverscrollClamp(2, 2, 5, 1), 2);
  EXPECT_FLOAT_EQ(Utilities::OverscrollClamp(3.5f, 2, 5, 1), 3.5f);
  EXPECT_NEAR(Utilities::OverscrollClamp(1, 2, 5, 1), 2 - std::log(2.0f), 1e-6);
  EXPECT_NEAR(Utilities::OverscrollClamp(7, 2, 5, 2), 5 + 2 * std::log(2.0f), 1e-5);
  EXPECT_FLOAT_EQ(Utilities::WrapValue(-0.5f, 0, 1), 0.5f);
  // The upper bound is not part of the range: wrapping 1 into 0 to 1 gives 0.
  EXPECT_FLOAT_EQ(Utilities::WrapValue(1, 0, 1), 0);
  EXPECT_FLOAT_EQ(Utilities::WrapValue(370, 0, 360), 10);
  // The increase is a fraction of the first value, (3 - 2) / 2 = 0.5, and not a number out of a
  // hundred.
  EXPECT_FLOAT_EQ(Utilities::GetPercentageIncrease(2, 3), 0.5f);
}

TEST(Utilities, ShuffleFollowsTheWholeListLoop) {
  Random::InitState(7);
  std::vector<int> lExpected{0, 1, 2, 3, 4, 5};
  // Each position swaps with an index drawn from the whole list, not from the part still to come.
  // The expected order therefore depends on making exactly these six draws in this order.
  for (size_t i = 0; i < lExpected.size(); ++i) std::swap(lExpected[i], lExpected[Random::Range(0, 6)]);
  // The seed is set again before each shuffle, so all three runs receive the same draws and can be
  // compared item by item.
  Random::InitState(7);
  std::vector<int> lList{0, 1, 2, 3, 4, 5};
  Utilities::ShuffleList(&lList);
  EXPECT_EQ(lList, lExpected);
  Random::InitState(7);
  std::vector<int> lArray{0, 1, 2, 3, 4, 5};
  Utilities::ShuffleArray(std::span<int>(lArray));
  EXPECT_EQ(lArray, lExpected);
  std::vector<int> lOne{9};
  Utilities::ShuffleList(&lOne);
  EXPECT_EQ(lOne, std::vector<int>{9});
  // A null list is accepted and ignored; the test passes if the call returns.
  Utilities::ShuffleList<int>(nullptr);
}

// Chances are limited to 0 to 1, so 1.5 behaves as certain heads and -2 as 0. The loop makes 2000
// flips at chance 0 and tolerates one head among them.
TEST(Utilities, WeightedCoinFlipClampsItsChance) {
  Random::InitState(3);
  int lHeadsAtZero = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_TRUE(Utilities::WeightedCoinFlip(1.5f));
    lHeadsAtZero += Utilities::WeightedCoinFlip(0.0f) + Utilities::WeightedCoinFlip(-2.0f);
  }
  EXPECT_LE(lHeadsAtZero, 1);  // only an exact 0 draw gives heads
}

TEST(Utilities, BezierAndNearestPointGeometry) {
  const Vector3 a{0, 0, 0}, b{4, 0, 0};
  // The control point comes after both ends: 0.25 x (0, 0) + 0.5 x (2, 2) + 0.25 x (4, 0) = (2,
  // 1).
  EXPECT_EQ(Utilities::QuadraticBezierPoint(a, b, {2, 2, 0}, 0.5f), Vector3(2, 1, 0));
  // The third argument is the end point and the fourth is its control point. At 0.5 that gives x =
  // 0.375 x 1 + 0.375 x 2 + 0.125 x 3 = 1.5; reading the last two the other way round would give
  // 1.75.
  EXPECT_TRUE(Vec::Approximately(Utilities::CubicBezierPoint(a, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}, 0.5f), {1.5f, 0, 0}));
  EXPECT_EQ(Utilities::CubicBezierPoint(a, {0, 1, 0}, b, {4, 1, 0}, 1.0f), b);
  // The line has no ends, so the result may lie beyond the second argument; the segment version
  // below stops at its end points.
  EXPECT_EQ(Utilities::NearestPointOnLine(a, {1, 0, 0}, {3, 5, 0}), Vector3(3, 0, 0));
  EXPECT_EQ(Utilities::NearestPointOnLineSegment(a, b, {9, 1, 0}), b);
  EXPECT_EQ(Utilities::NearestPointOnLineSegment(a, b, {-9, 1, 0}), a);
  EXPECT_EQ(Utilities::NearestPointOnLineSegment(a, b, {1, 1, 0}), Vector3(1, 0, 0));
  EXPECT_EQ(Utilities::GetMidpoint(a, b), Vector3(2, 0, 0));
  // The axis has length 2 and still gives a plain quarter turn, so callers need not normalize it.
  EXPECT_TRUE(Vec::Approximately(Utilities::RotateVector({1, 0, 0}, {0, 0, 2}, 90), {0, 1, 0}));
  // The offset from the pivot, (1, 0), turns to (0, 1) and is added back to (1, 0), which gives
  // (1, 1).
  EXPECT_TRUE(Vec::Approximately(Utilities::RotateAroundPoint({2, 0, 0}, {1, 0, 0}, {0, 0, 90}), {1, 1, 0}));
}

struct LanguageCase {
  const char* code;
  SystemLanguage language;
};

// Basque uses "er" in this table in both directions, and "eu" is not recognized. Matching is case
// sensitive, so "EN" is unknown as well.
TEST(Utilities, LanguageCodesBothWays) {
  const std::vector<LanguageCase> lCases = {{"er", SystemLanguage::Basque},
                                            {"zh-Hans", SystemLanguage::ChineseSimplified},
                                            {"zh-Hant", SystemLanguage::ChineseTraditional},
                                            {"en", SystemLanguage::English},
                                            {"vi", SystemLanguage::Vietnamese}};
  for (const auto& c : lCases) {
    EXPECT_EQ(Utilities::GetLanguageFromAbbreviation(c.code), c.language) << c.code;
    EXPECT_EQ(Utilities::GetAbbreviationFromLanguage(c.language), c.code);
  }
  for (const char* lUnknown : {"eu", "EN", "", "xx"})
    EXPECT_EQ(Utilities::GetLanguageFromAbbreviation(lUnknown), SystemLanguage::Unknown) << lUnknown;
  EXPECT_EQ(Utilities::GetAbbreviationFromLanguage(SystemLanguage::Unknown), "");
  EXPECT_EQ(Utilities::GetAbbreviationFromLanguage(static_cast<SystemLanguage>(77)), "");
}

class UtilitiesWorld : public EngineFixture {};

TEST_F(UtilitiesWorld, SinglePointerQueriesReadTheFirstTouch) {
  EXPECT_FALSE(Utilities::SinglePointer());
  EXPECT_EQ(Utilities::SinglePointerPosition(), Vector3(0, 0, 0));
  World().Input().PointerDown({10, 20});
  // The pointer event is seen once a frame has been stepped; the queries read the state of the
  // current frame.
  Step();
  EXPECT_TRUE(Utilities::SinglePointer());
  EXPECT_TRUE(Utilities::SinglePointerDown());
  EXPECT_FALSE(Utilities::SinglePointerUp());
  EXPECT_EQ(Utilities::SinglePointerPosition(), Vector3(10, 20, 0));
  // No new input arrives, so the press is no longer reported as new although the pointer is still
  // held.
  Step();
  EXPECT_FALSE(Utilities::SinglePointerDown());
  World().Input().PointerUp({10, 20});
  Step();
  EXPECT_TRUE(Utilities::SinglePointerUp());
}

struct TimeLeftCase {
  const char* name;
  TimeSpan ahead;
  const char* text;
};
JR_CASE_PRINTS_NAME(TimeLeftCase)

class UtilitiesTimeLeft : public EngineFixture, public ::testing::WithParamInterface<TimeLeftCase> {};

TEST_P(UtilitiesTimeLeft, AgainstTheServerClock) {
  // Without a server clock there is nothing to compare with, so a placeholder is returned. This
  // has to run before the backend object is created.
  EXPECT_EQ(Utilities::GetTimeDifference(TestWorld::kStartTime), "--:--");
  GameObject::Create("Backend").AddComponent<PlayFabManager>();
  const DateTime lNow = PlayFabManager::ServerTime();
  EXPECT_EQ(Utilities::GetTimeDifference(lNow + GetParam().ahead), GetParam().text);
}

// The text shows the two largest units and drops the rest, so 1 h 0 m 30 s reads "1 h, 0 m".
// Fractions are cut rather than rounded, which keeps 59.9 seconds at "59 s". Days stop at 99, and
// a time in the past reads "0 s".
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilitiesTimeLeft,
    ::testing::Values(TimeLeftCase{"threeDaysFourHours", TimeSpan(3, 4, 0, 0), "3 d, 4 h"},
                      TimeLeftCase{"twoHundredFiftyDays", TimeSpan(250, 0, 0, 0), "99 d, 0 h"},
                      TimeLeftCase{"exactlyADay", TimeSpan(24, 0, 0), "1 d, 0 h"},
                      TimeLeftCase{"justUnderADay", TimeSpan(23, 59, 59), "23 h, 59 m"},
                      TimeLeftCase{"hourAndHalfMinute", TimeSpan(1, 0, 30), "1 h, 0 m"},
                      TimeLeftCase{"twelveMinutes", TimeSpan(0, 12, 5), "12 m, 5 s"},
                      TimeLeftCase{"exactlyAMinute", TimeSpan(0, 1, 0), "1 m, 0 s"},
                      TimeLeftCase{"almostAMinute", TimeSpan::FromSeconds(59.9), "59 s"},
                      TimeLeftCase{"nineSeconds", TimeSpan::FromSeconds(9.8), "9 s"},
                      TimeLeftCase{"past", TimeSpan(-2, 0, 0), "0 s"}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

class FadeTarget : public Component {
  JR_COMPONENT(FadeTarget)
 public:
  FadeTarget() = default;
  void SetColor(const Color& aColor) {
    color = aColor;
    ++sets;
  }
  Color color{0, 0, 0, 0};
  int sets = 0;
};

class UtilitiesFade : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The routine runs on the owner while the sprite is coloured, so destroying the sprite does
    // not stop the routine by itself.
    mOwner = &GameObject::Create("Owner").AddComponent<FadeTarget>();
    mTarget = &GameObject::Create("Sprite").AddComponent<FadeTarget>();
  }
  FadeTarget* mOwner = nullptr;
  FadeTarget* mTarget = nullptr;
};

TEST_F(UtilitiesFade, ColorLerpReachesTheEndColourAndCallsBackInTheNextStep) {
  int lFinished = 0;
  FadeTarget* lFinishedWith = nullptr;
  Time::SetTimeScale(1);
  auto lRoutine = mOwner->StartRoutine(Utilities::ColorLerp<FadeTarget>(
      mTarget, Colors::Black, Colors::White, 0.5f, 15.0f, [&](FadeTarget* aDone) {
        ++lFinished;
        lFinishedWith = aDone;
      }));
  // First step runs at once with frame time 0 (no frame yet): the mix stays 0.5.
  EXPECT_EQ(mTarget->sets, 1);
  Step();  // 0.5 + 1/60 x 15 = 0.75
  EXPECT_NEAR(mTarget->color.x, 0.75f, 1e-5);
  Step();  // reaches 1: end colour set by the mix, no call yet
  EXPECT_FLOAT_EQ(mTarget->color.x, 1.0f);
  EXPECT_EQ(lFinished, 0);
  Step();
  EXPECT_EQ(lFinished, 1);
  EXPECT_EQ(lFinishedWith, mTarget);
  EXPECT_FALSE(lRoutine.IsRunning());
}

// A mix that starts at 1 sets the end colour and calls back inside the start call, so no frame is
// stepped before the checks.
TEST_F(UtilitiesFade, ColorLerpFromOneFinishesInItsFirstStep) {
  int lFinished = 0;
  mOwner->StartRoutine(Utilities::ColorLerp<FadeTarget>(mTarget, Colors::Black, Colors::Red, 1.0f, 1.0f,
                                                        [&](FadeTarget*) { ++lFinished; }));
  EXPECT_EQ(lFinished, 1);
  EXPECT_EQ(mTarget->color, Colors::Red);
}

TEST_F(UtilitiesFade, ColorLerpOnAGoneRendererDoesNothing) {
  int lFinished = 0;
  Handle<FadeTarget> lGone = mTarget;
  GameObject::DestroyImmediate(&mTarget->GetGameObject());
  auto lRoutine = mOwner->StartRoutine(Utilities::ColorLerp<FadeTarget>(lGone, Colors::Black, Colors::Red, 0.0f, 1.0f,
                                                                         [&](FadeTarget*) { ++lFinished; }));
  // Three frames at speed 1 would raise the mix only to about 0.05, so a missing callback alone
  // proves little. That the routine is no longer running shows that it ended because its target is
  // gone.
  Step(3);
  EXPECT_EQ(lFinished, 0);
  EXPECT_FALSE(lRoutine.IsRunning());
}

}  // namespace
