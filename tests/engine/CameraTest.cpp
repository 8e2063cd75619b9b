/*
 * Checks the conversions between world, viewport and screen points in both projections, the rays
 * through screen points and the plane hit test. Expected values rest on a screen of 1080 x 1920,
 * an aspect of 0.5625, unless a test sets another size. Screen and viewport points start at the
 * bottom left with y up, and their z is the distance in front of the camera in world units.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"
#include "support/CaseName.h"

namespace {
void ExpectNear(const Vector3& aActual, const Vector3& aExpected, float aTolerance = 1e-3f) {
  EXPECT_NEAR(aActual.x, aExpected.x, aTolerance);
  EXPECT_NEAR(aActual.y, aExpected.y, aTolerance);
  EXPECT_NEAR(aActual.z, aExpected.z, aTolerance);
}

class CameraTest : public EngineFixture {
 protected:
  // Size and field of view stay at their defaults; a test that needs others sets them on the
  // returned reference.
  Camera& MakeCamera(bool aOrthographic, const Vector3& aPosition = {0, 0, -10}) {
    GameObject& lObj = GameObject::Create("Main Camera");
    lObj.SetTag(Camera::kMainCameraTag);
    lObj.GetTransform().SetPosition(aPosition);
    Camera& lCamera = lObj.AddComponent<Camera>();
    lCamera.orthographic = aOrthographic;
    return lCamera;
  }
};
}  // namespace

// Main needs both the tag and an enabled camera, and follows changes: the tagged camera is no
// longer found once it is disabled.
TEST_F(CameraTest, MainCameraIsTheEnabledTaggedOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject::Create("Other").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& lMain = MakeCamera(true);
  EXPECT_EQ(Camera::Main(), &lMain);
  lMain.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, OrthographicMapsSizeToTheScreenEdges) {
  Camera& lCamera = MakeCamera(true, {2, 3, -10});
  lCamera.orthographicSize = 8;  // 16 units high, 9 wide at 1080 x 1920
  ExpectNear(lCamera.WorldToScreenPoint({2, 3, 0}), {540, 960, 10});
  // The top right corner: half the height is 8 and half the width 8 * 0.5625 = 4.5. The depth is 5
  // - (-10) = 15 and does not affect x and y.
  ExpectNear(lCamera.WorldToScreenPoint({2 + 4.5f, 3 + 8, 5}), {1080, 1920, 15});
  ExpectNear(lCamera.WorldToViewportPoint({2 - 4.5f, 3 - 8, 0}), {0, 0, 10});
  ExpectNear(lCamera.ScreenToWorldPoint({0, 1920, 10}), {2 - 4.5f, 3 + 8, 0});
}

TEST_F(CameraTest, PerspectiveScalesWithDistance) {
  Camera& lCamera = MakeCamera(false, {0, 0, 0});
  lCamera.fieldOfView = 90;  // half height = distance
  const float lAspect = 1080.0f / 1920.0f;
  ExpectNear(lCamera.WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10});
  // At distance 20 the half height is 20, so y is 0.5 + 0.5 * 10 / 20 = 0.75.
  ExpectNear(lCamera.WorldToViewportPoint({0, 10, 20}), {0.5f, 0.75f, 20});
  ExpectNear(lCamera.WorldToViewportPoint({-10 * lAspect, 0, 10}), {0.0f, 0.5f, 10});
  ExpectNear(lCamera.ViewportToWorldPoint({1, 1, 4}), {4 * lAspect, 4, 4});
}

// One camera pose and one world point. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct RoundTripCase {
  const char* name;
  bool orthographic;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  Vector3 world;
};
JR_CASE_PRINTS_NAME(RoundTripCase)

class CameraRoundTrip : public EngineFixture, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldInvertEachOther) {
  const RoundTripCase& c = GetParam();
  GameObject& lObj = GameObject::Create("Cam");
  lObj.GetTransform().SetPosition(c.cameraPosition);
  lObj.GetTransform().SetEulerAngles(c.cameraEuler);
  Camera& lCamera = lObj.AddComponent<Camera>();
  lCamera.orthographic = c.orthographic;
  const Vector3 lScreen = lCamera.WorldToScreenPoint(c.world);
  ExpectNear(lCamera.ScreenToWorldPoint(lScreen), c.world);
  const Vector3 lViewport = lCamera.WorldToViewportPoint(c.world);
  ExpectNear(lCamera.ViewportToScreenPoint(lViewport), lScreen, 1e-2f);
  // The ray through the point's screen position passes through the point.
  const Ray lRay = lCamera.ScreenPointToRay(lScreen);
  const Vector3 lToPoint = c.world - lRay.origin;
  // The direction has length 1, so the dot product is the distance along the ray to its nearest
  // point to c.world. The two agree only if the ray passes through it.
  const float lAlong = glm::dot(lToPoint, lRay.direction);
  EXPECT_GT(lAlong, 0);
  ExpectNear(lRay.GetPoint(lAlong), c.world, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    BothProjections, CameraRoundTrip,
    ::testing::Values(RoundTripCase{"OrthoStraight", true, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 3}},
                      RoundTripCase{"OrthoTilted", true, {0, 10, -10}, {45, 30, 0}, {1, 0, 2}},
                      RoundTripCase{"PerspectiveStraight", false, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 3}},
                      RoundTripCase{"PerspectiveTilted", false, {0, 20, -20}, {40, 10, 0}, {3, 0, 4}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(CameraTest, OrthographicRaysAreParallel) {
  Camera& lCamera = MakeCamera(true);
  const Ray lA = lCamera.ScreenPointToRay({0, 0, 0});
  const Ray lB = lCamera.ScreenPointToRay({1080, 1920, 0});
  ExpectNear(lA.direction, Vec::Forward);
  ExpectNear(lB.direction, Vec::Forward);
  // The bottom left corner at the default size of 5: x is -5 * 0.5625 = -2.8125. The ray starts
  // 0.3 in front of the camera, not at its position.
  ExpectNear(lA.origin, {-2.8125f, -5, -10 + 0.3f});
}

TEST_F(CameraTest, ScreenSizeChangesTheAspect) {
  Camera& lCamera = MakeCamera(true);
  // The size changes after the camera was made, so the aspect must follow the current screen. At
  // aspect 2 the half height of 5 gives a half width of 10.
  Screen::SetSize(1000, 500);
  EXPECT_FLOAT_EQ(lCamera.Aspect(), 2.0f);
  ExpectNear(lCamera.WorldToScreenPoint({10, 5, 0}), {1000, 500, 10});
}

// The distance is signed and is written even when the result is false: -5 for a plane behind the
// ray and 0 for a parallel one. The slanted ray's direction is brought to length 1, hence 5 *
// sqrt(2).
TEST(PlaneTest, RaycastGivesTheDistanceInFrontOnly) {
  const Plane lGround(Vec::Up, Vec::Zero);
  float lEnter = 0;
  EXPECT_TRUE(lGround.Raycast(Ray({0, 5, 0}, {0, -1, 1}), lEnter));
  EXPECT_NEAR(lEnter, 5 * std::sqrt(2.0f), 1e-4f);
  EXPECT_FALSE(lGround.Raycast(Ray({0, 5, 0}, {0, 1, 0}), lEnter));
  EXPECT_NEAR(lEnter, -5, 1e-4f);
  EXPECT_FALSE(lGround.Raycast(Ray({0, 5, 0}, {1, 0, 0}), lEnter));
  EXPECT_EQ(lEnter, 0);
}
