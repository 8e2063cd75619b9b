#include "match3/board/CurveManager.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestWorld.h"

namespace {
class CurveManagerTest : public EngineFixture {
 protected:
  GameObject& Object(const char* aName = "Flyer") { return GameObject::Create(aName); }
  static Vector3 At(GameObject& aObject) { return aObject.GetTransform().Position(); }
  CurveManager curves{2};
};

TEST_F(CurveManagerTest, ASpeedOneCurveArrivesOnTheThirdUpdateOfFourTenths) {
  GameObject& lFlyer = Object();
  int lArrivals = 0;
  curves.CreateNewCurve(&lFlyer, {0, 0, 0}, {10, 0, 0});
  curves.SetEndDelegate([&] { ++lArrivals; });
  curves.LaunchCurve();
  curves.UpdateCurves(0.4f);
  curves.UpdateCurves(0.4f);
  EXPECT_EQ(lArrivals, 0);
  // Default control points: the straight line at the cubic pace 0.75 t + 0.75 t^2 - 0.5 t^3.
  EXPECT_NEAR(At(lFlyer).x, 10 * (0.75f * 0.8f + 0.75f * 0.64f - 0.5f * 0.512f), 1e-4);
  curves.UpdateCurves(0.4f);
  EXPECT_EQ(lArrivals, 1);
  EXPECT_EQ(At(lFlyer), Vector3(10, 0, 0));
  EXPECT_EQ(curves.ActiveCurves(), 0);
  curves.UpdateCurves(0.4f);
  EXPECT_EQ(lArrivals, 1);
}

TEST_F(CurveManagerTest, ACurveLaunchedOnArrivalMovesInTheSameUpdate) {
  GameObject& lFirst = Object("First");
  GameObject& lSecond = Object("Second");
  curves.CreateNewCurve(&lFirst, {0, 0, 0}, {1, 0, 0});
  curves.SetTopSpeed(10);
  curves.SetEndDelegate([&] {
    curves.CreateNewCurve(&lSecond, {0, 0, 0}, {4, 0, 0});
    curves.SetTopSpeed(0.5f);
    curves.SetTangents({2, 0, 0}, {2, 0, 0});
    curves.LaunchCurve();
  });
  curves.LaunchCurve();
  curves.UpdateCurves(0.2f);
  // The second flight advanced by 0.2 x 0.5 = 0.1 of its parameter in this update; with its control
  // point half-way the quadratic curve runs at an even pace.
  EXPECT_NEAR(At(lSecond).x, 4 * 0.1f, 1e-4);
  EXPECT_EQ(curves.ActiveCurves(), 1);
}

TEST_F(CurveManagerTest, TwoTangentsBendTowardTheFirstOnly) {
  GameObject& lFlyer = Object();
  curves.CreateNewCurve(&lFlyer, {0, 0, 0}, {4, 0, 0});
  curves.SetTangents({2, 4, 0}, {2, -40, 0});
  curves.LaunchCurve();
  curves.UpdateCurves(0.5f);
  EXPECT_NEAR(At(lFlyer).x, 2, 1e-4);
  EXPECT_NEAR(At(lFlyer).y, 2, 1e-4);  // 2 (1 - t) t x 4 at t = 0.5
}

TEST_F(CurveManagerTest, ASecondBuildReplacesTheFirstAndAnEmptyObjectBuildsNothing) {
  GameObject& lFirst = Object("First");
  GameObject& lSecond = Object("Second");
  lFirst.GetTransform().SetPosition({7, 7, 7});
  curves.CreateNewCurve(&lFirst, {0, 0, 0}, {1, 0, 0});
  curves.CreateNewCurve(&lSecond, {5, 0, 0}, {6, 0, 0});
  curves.LaunchCurve();
  EXPECT_EQ(curves.ActiveCurves(), 1);
  EXPECT_EQ(At(lSecond), Vector3(5, 0, 0));
  EXPECT_EQ(At(lFirst), Vector3(7, 7, 7));

  curves.CreateNewCurve(nullptr, {0, 0, 0}, {1, 0, 0});
  curves.LaunchCurve();
  EXPECT_EQ(curves.ActiveCurves(), 1);
}

// A flight of length zero gets an infinite speed from its caller (k / distance); with a frame time of
// zero the step is not a number. Either way the curve arrives instead of running for ever.
TEST_F(CurveManagerTest, AnInfiniteSpeedArrivesEvenInAFrameOfNoTime) {
  GameObject& lFlyer = Object();
  int lArrivals = 0;
  curves.CreateNewCurve(&lFlyer, {3, 3, 0}, {3, 3, 0});
  curves.SetTopSpeed(std::numeric_limits<float>::infinity());
  curves.SetEndDelegate([&] { ++lArrivals; });
  curves.LaunchCurve();
  curves.UpdateCurves(0.0f);
  EXPECT_EQ(lArrivals, 1);
  EXPECT_EQ(curves.ActiveCurves(), 0);
  EXPECT_EQ(At(lFlyer), Vector3(3, 3, 0));
}

TEST_F(CurveManagerTest, RecordsGoBackToThePoolSoManyFlightsReuseThem) {
  GameObject& lFlyer = Object();
  for (int i = 0; i < 50; ++i) {
    curves.CreateNewCurve(&lFlyer, {0, 0, 0}, {1, 0, 0});
    curves.SetTopSpeed(100);
    curves.LaunchCurve();
    curves.UpdateCurves(0.1f);
  }
  EXPECT_EQ(curves.ActiveCurves(), 0);
  EXPECT_FALSE(curves.HasPendingCurve());
}
}  // namespace
