/*
 * Checks two pools that lend out objects and take them back in last-in, first-out order, making a
 * new object when none is free. The component pool clones a template game object, runs an optional
 * initializer on the new component and parks free items at a fixed position. The plain-object pool
 * keeps the same order without a template. Items from elsewhere are ignored on return, and
 * returned items are kept for reuse.
 */
#include "framework/Pool.h"

#include <vector>

#include <gtest/gtest.h>

#include "framework/PoolNonComponent.h"
#include "support/TestWorld.h"

namespace {

class PooledSprite : public Component {
  JR_COMPONENT(PooledSprite)
 public:
  PooledSprite() = default;
  int serial = 0;  // set by the initializer
};

class PoolTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mTemplate = &GameObject::Create("Sprite");
    mTemplate->AddComponent<PooledSprite>();
  }
  // Numbers items in the order they are made, so a test can tell them apart by serial. The lambda
  // captures the fixture, so a pool that uses it must not outlive the test.
  Pool<PooledSprite>::PoolInitialization Counting() {
    return [this](PooledSprite* aNew) { aNew->serial = ++mMade; };
  }
  GameObject* mTemplate = nullptr;
  int mMade = 0;
};

TEST_F(PoolTest, HandsOutTheLastMadeFirstAndGrowsOnDemand) {
  Pool<PooledSprite> lPool(*mTemplate, 2, Counting());
  EXPECT_EQ(lPool.Available(), 2);
  PooledSprite* lFirst = lPool.CheckOut();
  PooledSprite* lSecond = lPool.CheckOut();
  // The two prefilled items got serials 1 and 2, and the later one lies on top.
  EXPECT_EQ(lFirst->serial, 2);
  EXPECT_EQ(lSecond->serial, 1);
  EXPECT_EQ(lFirst->GetGameObject().GetName(), "Sprite(Clone)");
  // Checking out does not move the item; placing it is up to the borrower.
  EXPECT_EQ(lFirst->GetTransform().Position(), Pool<PooledSprite>::kParkingPosition);
  PooledSprite* lThird = lPool.CheckOut();
  EXPECT_EQ(lThird->serial, 3);
  EXPECT_EQ(mMade, 3);
  // The third item was made on demand and handed straight out, so it never counts as free, though
  // Items() lists it.
  EXPECT_EQ(lPool.Available(), 0);
  EXPECT_EQ(lPool.Items().size(), 3u);
}

TEST_F(PoolTest, TheMostRecentlyReturnedComesOutFirst) {
  Pool<PooledSprite> lPool(*mTemplate, 0, Counting());
  PooledSprite* a = lPool.CheckOut();
  PooledSprite* b = lPool.CheckOut();
  a->GetTransform().SetPosition({1, 2, 3});
  EXPECT_TRUE(lPool.CheckIn(a));
  EXPECT_EQ(a->GetTransform().Position(), Pool<PooledSprite>::kParkingPosition);
  EXPECT_TRUE(lPool.CheckIn(b));
  EXPECT_EQ(lPool.Available(), 2);
  EXPECT_EQ(lPool.CheckOut(), b);
  EXPECT_EQ(lPool.CheckOut(), a);
  EXPECT_EQ(mMade, 2);
}

TEST_F(PoolTest, CheckInOfAStrangerChangesNothing) {
  Pool<PooledSprite> lPool(*mTemplate, 1);
  // The template's own component has the right type, but the pool did not make it.
  PooledSprite* lStranger = mTemplate->GetComponent<PooledSprite>();
  EXPECT_FALSE(lPool.CheckIn(lStranger));
  EXPECT_FALSE(lPool.CheckIn(nullptr));
  EXPECT_EQ(lPool.Available(), 1);
  EXPECT_EQ(lStranger->GetTransform().Position(), Vector3(0, 0, 0));
}

TEST_F(PoolTest, WithoutAnInitializerNothingIsCalledAndNothingIsEverDestroyed) {
  Pool<PooledSprite> lPool(*mTemplate, 3);
  // Handles turn false once their object is destroyed, so they can still be tested after the
  // frames below.
  std::vector<Handle<PooledSprite>> lOut;
  // Three items are prefilled, so the last two of the five are made on demand.
  for (int i = 0; i < 5; ++i) lOut.emplace_back(lPool.CheckOut());
  for (auto& lItem : lOut) {
    EXPECT_EQ(lItem->serial, 0);
    lPool.CheckIn(lItem.Get());
  }
  Step(2);
  for (auto& lItem : lOut) EXPECT_TRUE(lItem);
  EXPECT_EQ(lPool.Available(), 5);
}

TEST_F(PoolTest, ATemplateWithoutTheComponentGivesNone) {
  GameObject& lBare = GameObject::Create("Bare");
  Pool<PooledSprite> lPool(lBare, 0);
  EXPECT_EQ(lPool.CheckOut(), nullptr);
  EXPECT_TRUE(Log().Contains("Pool: template \"Bare\" carries no PooledSprite"));
  EXPECT_EQ(lPool.Available(), 0);
}

TEST_F(PoolTest, InstancesATemplateWithoutTheComponentFailedToMakeAreNotCountedFree) {
  GameObject& lBare = GameObject::Create("Bare");
  Pool<PooledSprite> lPool(lBare, 3);
  EXPECT_EQ(lPool.Available(), 0);
  EXPECT_TRUE(lPool.Items().empty());
  EXPECT_EQ(lPool.CheckOut(), nullptr);
  EXPECT_EQ(lPool.Available(), 0);
}

struct MatchList {
  std::vector<int> cells;
};

TEST(PoolNonComponent, SameOrderForPlainObjects) {
  PoolNonComponent<MatchList> lPool(2);
  MatchList* a = lPool.CheckOut();
  MatchList* b = lPool.CheckOut();
  EXPECT_NE(a, b);
  MatchList* c = lPool.CheckOut();
  // Size counts lent objects too: two prefilled plus one made on demand.
  EXPECT_EQ(lPool.Size(), 3);
  a->cells.push_back(7);
  lPool.CheckIn(a);
  lPool.CheckIn(c);
  MatchList lStranger;
  lPool.CheckIn(&lStranger);
  EXPECT_EQ(lPool.Available(), 2);
  // Order of return decides, not order of making: c came back after a, and the stranger was not
  // taken in.
  EXPECT_EQ(lPool.CheckOut(), c);
  MatchList* lAgain = lPool.CheckOut();
  EXPECT_EQ(lAgain, a);
  EXPECT_EQ(lAgain->cells, std::vector<int>{7});  // the pool does not reset its objects
}

}  // namespace
