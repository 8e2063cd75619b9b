// The navigation stand-in: sampling the surface, named areas, A* paths around blocked cells and
// agents walking them frame by frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Navigation.h"
#include "engine/Transform.h"
#include "support/TestWorld.h"

namespace {

// A 6 x 4 surface drawn top row first: '.' walkable, '#' blocked, a digit the area of that index.
class NavigationTest : public EngineFixture {
 protected:
  // Builds a surface from text rows, which must not be empty because the first row gives the
  // width. The position is that of the corner of cell (0, 0), not of the middle.
  NavMeshSurface& Surface(const std::vector<std::string>& aRows, Vector3 aAt = {0, 0, 0}) {
    GameObject& lObject = GameObject::Create("Ground");
    lObject.GetTransform().SetPosition(aAt);
    NavMeshSurface& lSurface = lObject.AddComponent<NavMeshSurface>();
    const int lHeight = static_cast<int>(aRows.size());
    lSurface.Resize(static_cast<int>(aRows.front().size()), lHeight);
    lSurface.SetAreaName(1, "Lakeside");
    lSurface.SetAreaName(31, "Summit");
    for (int r = 0; r < lHeight; ++r)
      for (int x = 0; x < static_cast<int>(aRows[static_cast<size_t>(r)].size()); ++x) {
        const char c = aRows[static_cast<size_t>(r)][static_cast<size_t>(x)];
        // A single digit cannot express area 31, so 'S' stands for it.
        const int lArea = c == '#' ? NavMeshSurface::kNotWalkable : c == '.' ? 0 : c == 'S' ? 31 : c - '0';
        // Rows are drawn top first while cell y grows upwards, so row 0 of four rows becomes y = 3
        // and the last row y = 0.
        lSurface.SetArea({x, lHeight - 1 - r}, lArea);
      }
    return lSurface;
  }
  // Needs a surface beforehand, since Warp must find a point on it. The mask is set before the
  // warp.
  NavMeshAgent& Agent(Vector3 aAt, NavAreaMask aMask = NavMesh::kAllAreas) {
    GameObject& lObject = GameObject::Create("Walker");
    NavMeshAgent& lAgent = lObject.AddComponent<NavMeshAgent>();
    lAgent.areaMask = aMask;
    EXPECT_TRUE(lAgent.Warp(aAt));
    return lAgent;
  }
  // Cells are one unit wide, so cell (2, 1) of a surface at the origin has its centre at (2.5, 0,
  // 1.5).
  static Vector3 Centre(int x, int y) { return {x + 0.5f, 0, y + 0.5f}; }
};

TEST_F(NavigationTest, SamplingFindsTheNearestWalkablePointWithinTheRadiusAndItsAreaBit) {
  Surface({"......", "..#1..", "......", "S....."});
  NavMeshHit lHit;
  ASSERT_TRUE(NavMesh::SamplePosition(Centre(3, 2), lHit, 0.5f, NavMesh::kAllAreas));
  EXPECT_EQ(lHit.mask, 1u << 1);
  EXPECT_FLOAT_EQ(lHit.distance, 0);
  // The centre of a blocked cell is 0.5 from its walkable neighbours: just in reach, not at 0.49.
  EXPECT_TRUE(NavMesh::SamplePosition(Centre(2, 2), lHit, 0.5f, NavMesh::kAllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition(Centre(2, 2) + Vector3{0, 0, 0}, lHit, 0.49f, NavMesh::kAllAreas));
  // Off the surface, or only other areas near: no hit.
  EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 1}, lHit, 0.5f, NavMesh::kAllAreas));
  // The point lies in area 1, but the mask admits only area 0, whose nearest cell begins 0.5 away
  // and so is out of the 0.4 reach.
  EXPECT_FALSE(NavMesh::SamplePosition(Centre(3, 2), lHit, 0.4f, 1u));
  // Bit 31 is an area like any other: an unsigned mask samples it.
  ASSERT_TRUE(NavMesh::SamplePosition(Centre(0, 0), lHit, 0.5f, NavMesh::kAllAreas));
  EXPECT_EQ(lHit.mask, 0x80000000u);
  EXPECT_EQ(NavMesh::GetAreaFromName("Summit"), 31);
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
  EXPECT_EQ(NavMesh::GetAreaFromName("Nowhere"), -1);
}

TEST_F(NavigationTest, APathGoesAroundBlockedCellsWithoutCuttingTheirCorners) {
  Surface({"......", ".####.", "......", "......"});
  std::vector<Vector3> lCorners;
  // The straight line runs through cell (2, 2), which is blocked, so the path has to pass the wall
  // at x = 0 or x = 5.
  ASSERT_TRUE(NavMesh::CalculatePath(Centre(2, 1), Centre(2, 3), NavMesh::kAllAreas, lCorners));
  // Any way round needs at least one bend between its two ends.
  ASSERT_GE(lCorners.size(), 3u);
  EXPECT_EQ(lCorners.front(), Centre(2, 1));
  EXPECT_EQ(lCorners.back(), Centre(2, 3));
  NavMeshSurface* lSurface = NavMesh::Active();
  for (size_t i = 1; i < lCorners.size(); ++i) {
    // Every straight piece between corners stays on walkable cells.
    for (int s = 0; s <= 20; ++s) {
      // Takes 21 points on each piece, both ends included, so a piece that cuts through a blocked
      // cell is noticed between its corners too.
      const Vector3 lPoint = lCorners[i - 1] + (lCorners[i] - lCorners[i - 1]) * (static_cast<float>(s) / 20.0f);
      EXPECT_NE(lSurface->AreaAt(lSurface->WorldToCell(lPoint)), NavMeshSurface::kNotWalkable) << i << " " << s;
    }
  }
}

TEST_F(NavigationTest, AnAgentWalksItsPathAtItsSpeedAndStandsOnTheDestinationWithThePathCleared) {
  Surface({"......", ".####.", "......", "......"});
  NavMeshAgent& lAgent = Agent(Centre(2, 1));
  lAgent.speed = 3;
  ASSERT_TRUE(lAgent.SetDestination(Centre(2, 3)));
  EXPECT_FALSE(lAgent.pathPending());
  EXPECT_TRUE(lAgent.hasPath());
  const float lLength = lAgent.remainingDistance();
  // Even the tightest way, touching the corners of the wall's end, is about 1.58 + 1 + 1.58 = 4.16
  // long.
  EXPECT_GT(lLength, 4.0f);  // the way round, not the 2 through the wall
  Step();
  // One frame uses up speed times frame time, measured along the path and not as the straight
  // distance to the destination.
  EXPECT_NEAR(lAgent.remainingDistance(), lLength - 3 * TestWorld::kFrameTime, 1e-3f);
  EXPECT_NEAR(glm::length(lAgent.velocity()), 3, 1e-3f);
  EXPECT_EQ(lAgent.GetTransform().Position(), lAgent.nextPosition());
  // The frame limit turns an agent that never arrives into a failed test instead of an endless
  // loop.
  ASSERT_TRUE(StepUntil(600, [&] { return !lAgent.hasPath(); }));
  EXPECT_EQ(lAgent.nextPosition(), Centre(2, 3));
  EXPECT_FLOAT_EQ(lAgent.remainingDistance(), 0);
  EXPECT_EQ(lAgent.velocity(), Vec::Zero);
  EXPECT_EQ(lAgent.pathStatus(), NavMeshPathStatus::PathComplete);
}

// The return value and the path status answer different questions. SetDestination succeeds when
// the agent can stand at the point, even if no path leads there; it fails when the point is off
// the surface or in an area outside the agent's mask.
TEST_F(NavigationTest, AnUnreachableOrClosedDestinationIsAcceptedWithAnInvalidPath) {
  Surface({"..1111", "######", "......", "......"});
  NavMeshAgent& lAgent = Agent(Centre(0, 0), 1u);  // only "Walkable"
  // Walled off: on the surface, no way there.
  ASSERT_TRUE(lAgent.SetDestination(Centre(0, 3)));
  EXPECT_EQ(lAgent.pathStatus(), NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(lAgent.hasPath());
  // A closed area is not there for the agent at all.
  EXPECT_FALSE(lAgent.SetDestination(Centre(4, 3)));
  // Off the surface.
  EXPECT_FALSE(lAgent.SetDestination({40, 0, 40}));
  // None of the three requests gave a usable path, so the agent must not have moved.
  Step(3);
  EXPECT_EQ(lAgent.nextPosition(), Centre(0, 0));
}

TEST_F(NavigationTest, OpeningAnAreaLetsTheAgentThrough) {
  // Area 1 fills the whole row y = 2, so there is no way round it and only the mask decides
  // whether the far side can be reached.
  Surface({"......", "111111", "......", "......"});
  NavMeshAgent& lAgent = Agent(Centre(0, 0), 1u);
  ASSERT_TRUE(lAgent.SetDestination(Centre(0, 3)));
  EXPECT_EQ(lAgent.pathStatus(), NavMeshPathStatus::PathInvalid);
  // Bits 0 and 1 together make 3. The destination is then requested again, as the first request
  // ended in an invalid path.
  lAgent.areaMask = 1u | (1u << 1);
  ASSERT_TRUE(lAgent.SetDestination(Centre(0, 3)));
  EXPECT_EQ(lAgent.pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_TRUE(StepUntil(600, [&] { return !lAgent.hasPath(); }));
  EXPECT_EQ(lAgent.nextPosition(), Centre(0, 3));
}

TEST_F(NavigationTest, WarpAndMovesFollowTheSurfacesHeightAndADisabledAgentStands) {
  // The surface covers x from 10 to 16 and z from -2 to 0 at height 4, so a mix-up of world and
  // cell coordinates would show.
  Surface({"......", "......"}, {10, 4, -2});
  NavMeshAgent& lAgent = Agent({10.5f, 4.2f, -1.5f});
  // Warping to 4.2 settles the agent on the surface's own height.
  EXPECT_FLOAT_EQ(lAgent.nextPosition().y, 4);
  EXPECT_FALSE(lAgent.Warp({10.5f, 0, -1.5f}));  // four units below: off the surface
  ASSERT_TRUE(lAgent.SetDestination({15.5f, 4, -0.5f}));
  // Disabled with a path already set, the agent must hold its place for all five frames, and a new
  // request is refused and logged.
  lAgent.SetEnabled(false);
  Step(5);
  EXPECT_EQ(lAgent.nextPosition(), Vector3(10.5f, 4, -1.5f));
  EXPECT_FALSE(lAgent.SetDestination({12.5f, 4, -1.5f}));
  EXPECT_TRUE(Log().ContainsPart("SetDestination on an agent that is not active and enabled"));
  lAgent.SetEnabled(true);
  ASSERT_TRUE(lAgent.SetDestination({15.5f, 4, -0.5f}));
  EXPECT_TRUE(StepUntil(600, [&] { return !lAgent.hasPath(); }));
  EXPECT_EQ(lAgent.GetTransform().Position(), Vector3(15.5f, 4, -0.5f));
}

TEST_F(NavigationTest, WithoutAnActiveSurfaceEveryQueryFails) {
  NavMeshSurface& lSurface = Surface({"...."});
  // The queried point lies on a walkable cell, so the miss comes from the surface being disabled
  // alone. Enabling it again makes the same surface active.
  lSurface.SetEnabled(false);
  NavMeshHit lHit;
  EXPECT_FALSE(NavMesh::SamplePosition(Centre(1, 0), lHit, 0.5f, NavMesh::kAllAreas));
  EXPECT_EQ(NavMesh::Active(), nullptr);
  lSurface.SetEnabled(true);
  EXPECT_EQ(NavMesh::Active(), &lSurface);
}

}  // namespace
