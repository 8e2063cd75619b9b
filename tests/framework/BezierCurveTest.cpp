/*
 * Checks a curve made of points that each carry a main position and two tangents, kept in the
 * curve's own frame and read back locally or in world space. The fixture makes a fresh curve for
 * each test, and the helpers fill it before the test samples positions, measures lengths, walks
 * distances or restricts the points to a plane. The parameter t runs from 0 to 1 over the whole
 * curve, whatever the number of segments.
 */
#include "framework/Bezier/BezierCurve.h"

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "support/TestWorld.h"

namespace {

using Brassfern::Bezier::BezierCurve;
using Brassfern::Bezier::BezierPoint;

class BezierCurveTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mCurve = &GameObject::Create("Path").AddComponent<BezierCurve>();
  }
  // The main point goes in first because setting it shifts both tangents by the same amount; set
  // last, it would move tangents that were already in place.
  BezierPoint& Add(Vector3 aMain, Vector3 aUp, Vector3 aDown) {
    BezierPoint& lPoint = mCurve->AddPoint();
    lPoint.SetMainPointLocal(aMain);
    lPoint.SetUpTangentLocal(aUp);
    lPoint.SetDownTangentLocal(aDown);
    return lPoint;
  }
  // A straight segment from (0,0,0) to (3,0,0) with its control points on the line.
  void Straight() {
    Add({0, 0, 0}, {1, 0, 0}, {-1, 0, 0});
    Add({3, 0, 0}, {4, 0, 0}, {2, 0, 0});
  }
  BezierCurve* mCurve = nullptr;
};

// A segment leaves by the first point's up tangent and arrives by the next point's down tangent.
// Here that gives x = 0, 1, 2, 3, and evenly spaced control points make a cubic linear: x = 3t, so
// t = 0.25 lands on 0.75.
TEST_F(BezierCurveTest, AStraightSegmentIsEvenlyParameterisedAndThreeLong) {
  Straight();
  EXPECT_TRUE(Vec::Approximately(mCurve->CalculatePositionOnCurve(0.5f), {1.5f, 0, 0}));
  EXPECT_NEAR(mCurve->CalculateLengthOfCurve(0, 1), 3.0f, 1e-5);
  EXPECT_EQ(mCurve->CalculatePositionOnCurve(-1), Vector3(0, 0, 0));
  EXPECT_EQ(mCurve->CalculatePositionOnCurve(2), Vector3(3, 0, 0));
  int lIndex = -1;
  EXPECT_TRUE(Vec::Approximately(mCurve->CalculatePositionAlongLine(0.25f, lIndex), {0.75f, 0, 0}));
  EXPECT_EQ(lIndex, 0);
}

TEST_F(BezierCurveTest, EverySegmentTakesAnEqualShareOfT) {
  // Three points make two segments, so the middle point sits at t = 0.5, and t = 0.25 is halfway
  // through the first segment whatever its length.
  Add({0, 0, 0}, {0, 1, 0}, {0, -1, 0});
  Add({5, 5, 0}, {6, 5, 0}, {4, 5, 0});
  Add({10, 0, 0}, {10, 1, 0}, {10, -1, 0});
  EXPECT_EQ(mCurve->CalculatePositionOnCurve(0.5f), Vector3(5, 5, 0));
  const Vector3 lQuarter = mCurve->CalculatePositionOnCurve(0.25f);
  const Vector3 lExpected = BezierCurve::CalculatePositionOnSegment(0.5f, mCurve->AllPoints()[0], mCurve->AllPoints()[1]);
  EXPECT_TRUE(Vec::Approximately(lQuarter, lExpected));
  // t is clamped inside a segment.
  EXPECT_EQ(BezierCurve::CalculatePositionOnSegment(7, mCurve->AllPoints()[0], mCurve->AllPoints()[1]), Vector3(5, 5, 0));
}

TEST_F(BezierCurveTest, OneOrNoPoint) {
  EXPECT_EQ(mCurve->CalculatePositionOnCurve(0.5f), Vector3(0, 0, 0));
  EXPECT_EQ(mCurve->First(), nullptr);
  EXPECT_EQ(mCurve->CalculateLengthOfCurve(0, 1), 0.0f);
  // With nothing to walk along, the answer is the end parameter 1, the same as for a distance past
  // the end.
  EXPECT_EQ(mCurve->TraverseCurve(1, 0), 1.0f);
  Add({2, 3, 4}, {2, 4, 4}, {2, 2, 4});
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 5.0f}) EXPECT_EQ(mCurve->CalculatePositionOnCurve(t), Vector3(2, 3, 4));
  EXPECT_EQ(mCurve->First(), mCurve->Last());
}

TEST_F(BezierCurveTest, TraverseFindsTheParameterAtADistance) {
  Straight();
  EXPECT_NEAR(mCurve->TraverseCurve(1.5f, 0), 0.5f, 0.01f);
  // The curve is 3 long, so 0.75 more from t = 0.25 ends near t = 0.5. The check measures the
  // stretch walked, not the parameter.
  const float lFromQuarter = mCurve->TraverseCurve(0.75f, 0.25f);
  EXPECT_NEAR(mCurve->CalculateLengthOfCurve(0.25f, lFromQuarter), 0.75f, 0.01f);
  EXPECT_EQ(mCurve->TraverseCurve(100, 0.5f), 1.0f);  // past the end: exactly 1
  // Zero distance: halves toward t0 until within the error.
  const float lZero = mCurve->TraverseCurve(0, 0.2f);
  EXPECT_GT(lZero, 0.2f);
  EXPECT_LE(mCurve->CalculateLengthOfCurve(0.2f, lZero), 0.01f);
}

TEST_F(BezierCurveTest, WorldPointsGoThroughTheCurvesFrame) {
  mCurve->GetTransform().SetPosition({10, 0, 0});
  BezierPoint& lPoint = Add({1, 0, 0}, {1, 1, 0}, {1, -1, 0});
  EXPECT_EQ(lPoint.MainPoint(), Vector3(11, 0, 0));
  EXPECT_EQ(lPoint.UpTangent(), Vector3(11, 1, 0));
  // The curve sits at x = 10, so world (12, 2, 0) is stored as local (2, 2, 0). The text form
  // below prints the world value.
  lPoint.SetMainPoint({12, 2, 0});
  EXPECT_EQ(lPoint.MainPointLocal(), Vector3(2, 2, 0));
  lPoint.SetDownTangent({12, 0, 0});
  EXPECT_EQ(lPoint.DownTangentLocal(), Vector3(2, 0, 0));
  EXPECT_EQ(mCurve->ToString(), "BezierCurve((12, 2, 0))");
}

TEST_F(BezierCurveTest, MovingTheMainPointCarriesItsTangents) {
  BezierPoint& lPoint = Add({0, 0, 0}, {1, 2, 0}, {-1, -2, 0});
  lPoint.SetMainPointLocal({5, 5, 5});
  EXPECT_EQ(lPoint.UpTangentLocal(), Vector3(6, 7, 5));
  EXPECT_EQ(lPoint.DownTangentLocal(), Vector3(4, 3, 5));
}

TEST_F(BezierCurveTest, RestrictionHoldsEveryPointInThePlaneThroughTheWorldOrigin) {
  // The plane passes through the world origin, not the curve's. With the curve at z = 3, a main
  // point at local z = 0 starts at world z = 3 and ends at 0, which is -3 in the curve's frame.
  mCurve->GetTransform().SetPosition({0, 0, 3});
  Add({1, 2, 0}, {1, 3, 1}, {1, 1, -1});
  Add({4, 0, 2}, {5, 0, 2}, {3, 0, 2});
  mCurve->SetRestrictionPlaneNormalLocal({0, 0, 1});
  mCurve->SetIsRestricted(true);
  for (const BezierPoint& lPoint : mCurve->AllPoints()) {
    EXPECT_FLOAT_EQ(lPoint.MainPoint().z, 0);
    EXPECT_FLOAT_EQ(lPoint.UpTangent().z, 0);
    EXPECT_FLOAT_EQ(lPoint.DownTangent().z, 0);
  }
  EXPECT_EQ(mCurve->AllPoints()[0].MainPoint(), Vector3(1, 2, 0));
  // Later edits stay in the plane.
  mCurve->AllPoints()[1].SetMainPoint({7, 7, 7});
  EXPECT_EQ(mCurve->AllPoints()[1].MainPoint(), Vector3(7, 7, 0));
}

// A plane normal that is not an axis, or a curve whose frame is turned, leaves float rounding behind
// every projection through the frame: restricting must still end, with every point on the plane.
struct RestrictionScenario {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  Vector3 normalLocal;
  Vector3 curveEuler;  // degrees
  Vector3 curvePosition;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BezierRestrictionTest : public BezierCurveTest, public ::testing::WithParamInterface<RestrictionScenario> {};

TEST_P(BezierRestrictionTest, EndsWithEveryPointOnThePlane) {
  const RestrictionScenario& lCase = GetParam();
  mCurve->GetTransform().SetPosition(lCase.curvePosition);
  mCurve->GetTransform().SetEulerAngles(lCase.curveEuler);
  Add({1.3f, 2.7f, -0.4f}, {2.1f, 3.3f, 1.9f}, {0.2f, 1.1f, -2.6f});
  Add({4.9f, -0.7f, 2.2f}, {5.5f, 0.3f, 2.8f}, {3.1f, -1.9f, 1.7f});
  mCurve->SetRestrictionPlaneNormalLocal(lCase.normalLocal);
  mCurve->SetIsRestricted(true);
  // Edits made once the restriction is on, one in world space and one in local space, must end on
  // the plane too.
  mCurve->AllPoints()[1].SetMainPoint({7.3f, 7.1f, 6.9f});
  mCurve->AllPoints()[0].SetUpTangentLocal({-3.7f, 0.9f, 4.4f});
  const Vector3 lNormal = glm::normalize(mCurve->RestrictionPlaneNormal());
  for (const BezierPoint& lPoint : mCurve->AllPoints()) {
    // The plane holds the origin, so the dot product with the unit normal is the point's signed
    // distance from it.
    EXPECT_NEAR(glm::dot(lPoint.MainPoint(), lNormal), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(lPoint.UpTangent(), lNormal), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(lPoint.DownTangent(), lNormal), 0.0f, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planes, BezierRestrictionTest,
    ::testing::Values(RestrictionScenario{"ObliqueNormal", {0.3f, 0.7f, 1.1f}, {0, 0, 0}, {0, 0, 0}},
                      RestrictionScenario{"TiltedCurve", {0, 0, 1}, {17, 33, 71}, {0.7f, -1.3f, 2.9f}},
                      RestrictionScenario{"ObliqueNormalOnATiltedCurve", {-0.6f, 0.2f, 0.9f}, {41, -12, 5},
                                          {3.1f, 0.4f, -2.2f}}),
    [](const ::testing::TestParamInfo<RestrictionScenario>& aInfo) { return std::string(aInfo.param.name); });

TEST_F(BezierCurveTest, TextFormUsesFiveSignificantDigits) {
  Add({1.234567f, -0.5f, 123456}, {0, 0, 0}, {0, 0, 0});
  Add({0, 2, 3}, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(mCurve->ToString(), "BezierCurve((1.2346, -0.5, 1.2346E+05), (0, 2, 3))");
}

TEST_F(BezierCurveTest, ACopiedCurvesPointsBelongToTheCopy) {
  Straight();
  GameObject& lCopy = GameObject::Instantiate(mCurve->GetGameObject());
  lCopy.GetTransform().SetPosition({0, 5, 0});
  auto* lCopyCurve = lCopy.GetComponent<BezierCurve>();
  ASSERT_NE(lCopyCurve, nullptr);
  EXPECT_EQ(lCopyCurve->AllPoints()[0].Parent(), lCopyCurve);
  // Points reach world space through their parent: one still tied to the original curve would give
  // (3, 0, 0) here.
  EXPECT_EQ(lCopyCurve->CalculatePositionOnCurve(1), Vector3(3, 5, 0));
}

}  // namespace
