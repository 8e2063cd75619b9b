/*
 * Checks 2D and 3D ray casts, overlap queries, bounds and layer masks in small worlds whose hit
 * distances can be worked out by hand. The fixture's factory places the colliders, queries run at
 * once without stepping a frame, and hit lists are reduced to object names so their order can be
 * compared. Creation order matters: hits at equal distance are expected in the order their
 * colliders were made.
 */
#include "engine/Physics.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {
class PhysicsTest : public EngineFixture {
 protected:
  // Positions the object before adding the component, whose constructor arguments are passed
  // through. Tests reach the object again through GetGameObject.
  template <typename T, typename... Args>
  T& Make(const char* aName, Vector3 aPosition, Args&&... aArgs) {
    GameObject& lObj = GameObject::Create(aName);
    lObj.GetTransform().SetPosition(aPosition);
    return lObj.AddComponent<T>(std::forward<Args>(aArgs)...);
  }
  // A template so that 2D and 3D hits both fit; it needs only a collider pointer with GetName.
  template <typename H>
  static std::vector<std::string> Names(const std::vector<H>& aHits) {
    std::vector<std::string> lOut;
    for (const auto& h : aHits) lOut.push_back(h.collider->GetName());
    return lOut;
  }
};
}  // namespace

TEST_F(PhysicsTest, Raycast2DReportsNearestFirst) {
  // Made in the order Far, Near, Mid, so the expected order can't come from creation order.
  Make<BoxCollider2D>("Far", {10, 0, 0}, Vector2(2, 2));
  Make<CircleCollider2D>("Near", {4, 0, 0}, 1.0f);
  Make<PolygonCollider2D>("Mid", {7, 0, 0}, std::vector<Vector2>{{-1, -1}, {1, -1}, {0, 1}});
  // The direction has length 2, yet distances are in world units: circle 4 - 1 = 3, box 10 - 1 =
  // 9. The triangle's left edge runs from (6, -1) to (7, 1) and crosses y = 0 at 6.5.
  const auto lHits = Physics2D::RaycastAll({0, 0}, {2, 0});
  EXPECT_EQ(Names(lHits), (std::vector<std::string>{"Near", "Mid", "Far"}));
  EXPECT_NEAR(lHits[0].distance, 3, 1e-4f);
  EXPECT_NEAR(lHits[1].distance, 6.5f, 1e-4f);
  EXPECT_NEAR(lHits[2].distance, 9, 1e-4f);
  EXPECT_EQ(lHits[2].normal, Vector2(-1, 0));
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->GetName(), "Near");
  // A bounded cast stops short; the fraction is of its length.
  const auto lShort = Physics2D::RaycastAll({0, 0}, {1, 0}, 6.0f);
  ASSERT_EQ(lShort.size(), 1u);
  EXPECT_NEAR(lShort[0].fraction, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, ZeroDirectionIsAPointTest) {
  Make<BoxCollider2D>("Tile", {0, 0, 0}, Vector2(1, 1));
  Make<CircleCollider2D>("Bubble", {0.4f, 0, 0}, 0.5f);
  // x = 0.3 lies in both the tile (-0.5 to 0.5) and the bubble (-0.1 to 0.9).
  const auto lHits = Physics2D::RaycastAll({0.3f, 0}, {0, 0});
  EXPECT_EQ(Names(lHits), (std::vector<std::string>{"Tile", "Bubble"}));
  EXPECT_EQ(lHits[0].distance, 0);
  EXPECT_TRUE(Physics2D::RaycastAll({3, 3}, {0, 0}).empty());
  // Starting inside also hits at 0.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).distance, 0);
}

TEST_F(PhysicsTest, CollidersFollowTransformsAndFlags) {
  auto& lBox = Make<BoxCollider2D>("Box", {5, 5, 0}, Vector2(2, 1));
  lBox.GetTransform().SetEulerAngles({0, 0, 90});  // now 1 wide, 2 high
  EXPECT_TRUE(lBox.OverlapPoint({5, 5.9f}));
  EXPECT_FALSE(lBox.OverlapPoint({5.9f, 5}));
  const Bounds lB = lBox.GetBounds();
  EXPECT_NEAR(lB.Size().x, 1, 1e-4f);
  EXPECT_NEAR(lB.Size().y, 2, 1e-4f);
  // Half the height is now 2, so the box reaches y = 7.
  lBox.GetTransform().SetLocalScale({2, 2, 1});
  EXPECT_TRUE(lBox.OverlapPoint({5, 6.9f}));
  lBox.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
  lBox.SetEnabled(true);
  lBox.GetGameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
  lBox.GetGameObject().SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), &lBox);
}

TEST_F(PhysicsTest, LayerMasksSelectColliders) {
  LayerMask::Define(8, "Tiles");
  auto& lTile = Make<BoxCollider2D>("Tile", {0, 0, 0});
  lTile.GetGameObject().SetLayer(8);
  auto& lIgnored = Make<BoxCollider2D>("Ignored", {0, 0, 0});
  lIgnored.GetGameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  Make<BoxCollider2D>("Plain", {0, 0, 0});
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 0})), (std::vector<std::string>{"Tile", "Plain"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 0}, -1, LayerMask::GetMask({"Tiles"}))),
            (std::vector<std::string>{"Tile"}));
  // An unknown name adds no bit; Default alone gives bit 0.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Nope"}), 1);
}

TEST_F(PhysicsTest, Raycast3DNearestFirstThroughRotatedBoxes) {
  auto& lBox = Make<BoxCollider>("Box", {0, 0, 10}, Vector3(2, 2, 2));
  // Turned by 45 degrees, the box meets the ray with an edge, half a diagonal (1.414) before its
  // centre.
  lBox.GetTransform().SetEulerAngles({0, 45, 0});
  Make<SphereCollider>("Ball", {0, 0, 5}, 1.0f);
  Make<SphereCollider>("Aside", {5, 0, 5}, 1.0f);
  RaycastHit lHit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), lHit));
  EXPECT_EQ(lHit.collider->GetName(), "Ball");
  EXPECT_NEAR(lHit.distance, 4, 1e-4f);
  const auto lAll = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(Names(lAll), (std::vector<std::string>{"Ball", "Box"}));
  EXPECT_NEAR(lAll[1].distance, 10 - std::sqrt(2.0f), 1e-3f);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 3.0f));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));
}

TEST_F(PhysicsTest, OverlapSphereFillsThePreallocatedArray) {
  Make<SphereCollider>("A", {0, 0, 0}, 0.5f);
  Make<BoxCollider>("B", {1.8f, 0, 0}, Vector3(1, 1, 1));
  Make<SphereCollider>("C", {0, 1.4f, 0}, 0.5f);
  Make<SphereCollider>("Far", {10, 0, 0}, 0.5f);
  std::vector<Collider*> lResults(2, nullptr);
  // C's surface is 1.4 - 0.5 = 0.9 away, so it counts although its centre is outside the sphere.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, lResults), 2);
  EXPECT_EQ(lResults[0]->GetName(), "A");
  EXPECT_EQ(lResults[1]->GetName(), "C");  // B is 1.3 away, beyond 1.0
  std::vector<Collider*> lMore(5, nullptr);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.5f, lMore), 3);
  // Slots past the returned count stay untouched.
  EXPECT_EQ(lMore[3], nullptr);
}
