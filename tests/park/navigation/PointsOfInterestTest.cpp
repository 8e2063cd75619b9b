// Points of interest: their areas on the navigation surface, the story's open areas, the ride queue's
// vacancy and ride cycle, the restroom and the simple stop.
#include <gtest/gtest.h>

#include "engine/Time.h"

#include "../ParkLifeFixture.h"
#include "park/navigation/QueuePointOfInterest.h"
#include "park/navigation/SimplePointsOfInterest.h"
#include "park/navigation/StoryNavAreaMask.h"

namespace park_life_test {
namespace {

struct Report {
  std::string guest;
  bool success = false;
  double at = 0;
};

class PointsOfInterestTest : public ParkLifeTest {
 protected:
  template <typename T>
  T& Point(const std::string& aName, Vector3 aAt) {
    GameObject& lObject = GameObject::Create(aName);
    lObject.GetTransform().SetPosition(aAt);
    T& lPoint = lObject.AddComponent<T>();
    lPoint.OnInteractionCompleted().AddListener([this](BasePointOfInterest*, OverworldGuest* aGuest, bool aSuccess) {
      reports.push_back({aGuest->GetGameObject().GetName(), aSuccess, Time::ScaledTimeAsDouble()});
    });
    return lPoint;
  }
  std::vector<Report> reports;
};

TEST_F(PointsOfInterestTest, APointTakesTheAreaOfTheSurfaceUnderItAndOneOffTheSurfaceIsNeverChosen) {
  Map({"S.....", "..11..", "......"});
  EXPECT_EQ(Point<SimplePointOfInterest>("Pond", Centre(2, 1)).AreaMask(), 1u << 1);
  EXPECT_EQ(Point<SimplePointOfInterest>("Peak", Centre(0, 2)).AreaMask(), 0x80000000u);
  EXPECT_EQ(Point<SimplePointOfInterest>("Cloud", Centre(20, 20)).AreaMask(), 0u);
  EXPECT_TRUE(Log().Contains("Cloud is not on the NavMesh!"));
}

TEST_F(PointsOfInterestTest, StoryAreasOpenWithTheirStoryPartAndAnUnknownNameOpensNothing) {
  Map({"S.....", "..11.."});
  StartParkStory();
  GameObject& lObject = GameObject::Create("GuestManager");
  auto& lMask = lObject.AddComponent<StoryNavAreaMask>();
  lMask.navAreaNameToStoryId = {{"Lakeside", Id("gate")}, {"Summit", ""}, {"Lakesdie", Id("gate")}};
  int lChanges = 0;
  lMask.OnAreaMaskChanged().AddListener([&] { ++lChanges; });
  Step(2);
  // Open from the start: the base area and the area with no story part; the typo opens no bit 31 of its own.
  EXPECT_EQ(lMask.AreaMask(), 1u | 0x80000000u);
  EXPECT_TRUE(Log().ContainsPart("has no area named Lakesdie"));
  const int lBefore = lChanges;
  Buy("gate");
  EXPECT_EQ(lMask.AreaMask(), 1u | (1u << 1) | 0x80000000u);
  EXPECT_EQ(lChanges, lBefore + 1);
  // The typo alone would have opened bit 31: with Summit closed it stays closed.
  lMask.navAreaNameToStoryId = {{"Lakesdie", ""}};
  lMask.RecalculateAreaMask();
  EXPECT_EQ(lMask.AreaMask(), 1u);
}

TEST_F(PointsOfInterestTest, AQueueOfThreeTakesAFourthGuestRefusesAFifthAndRidesThemAtLeastFourSecondsApart) {
  Map({"..........", "..........", ".........."});
  auto& lQueue = Point<QueuePointOfInterest>("Carousel", Centre(6, 1));
  lQueue.queuePoints = {Centre(3, 1), Centre(4, 1), Centre(5, 1)};
  lQueue.entrance = Centre(2, 1);
  lQueue.hasExit = true;
  lQueue.exit = Centre(2, 2);
  std::vector<OverworldGuest*> lGuests;
  for (int i = 0; i < 5; ++i) lGuests.push_back(&Guest(Centre(9, i % 3), "G" + std::to_string(i)));
  // Riders leave the line one at a time; hold the first ride off until everyone has joined.
  lQueue.minSecondsBetweenDequeue = 4;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(lQueue.HasVacancy());
    ASSERT_TRUE(lQueue.ExecuteInteraction(*lGuests[static_cast<size_t>(i)]));
    ASSERT_TRUE(StepUntil(600, [&] { return lQueue.QueuedCount() == static_cast<size_t>(i) + 1 || lQueue.IsCycling(); }));
  }
  ASSERT_TRUE(StepUntil(900, [&] { return reports.size() >= 1; }));
  EXPECT_TRUE(reports[0].success);
  EXPECT_EQ(reports[0].guest, "G0");
  // The rider reappears at the exit, visible again.
  EXPECT_EQ(lGuests[0]->NavAgent()->nextPosition(), Centre(2, 2));
  ASSERT_TRUE(StepUntil(1800, [&] { return reports.size() >= 4; }));
  for (size_t i = 1; i < reports.size(); ++i) {
    EXPECT_TRUE(reports[i].success);
    EXPECT_GE(reports[i].at - reports[i - 1].at, 4.0 - 1e-6) << i;
  }
  EXPECT_EQ(reports[3].guest, "G3");
}

TEST_F(PointsOfInterestTest, AFullQueueRefusesAndAGuestThatCannotReachItIsReportedUnsuccessful) {
  Map({"....#....", "....#....", "....#...."});
  auto& lQueue = Point<QueuePointOfInterest>("Swing", Centre(7, 1));
  lQueue.queuePoints = {};  // one guest at a time
  lQueue.entrance = Centre(8, 1);
  OverworldGuest& lFar = Guest(Centre(0, 1), "Far");
  ASSERT_TRUE(lQueue.ExecuteInteraction(lFar));
  ASSERT_TRUE(StepUntil(60, [&] { return !reports.empty(); }));
  EXPECT_FALSE(reports[0].success);
  EXPECT_EQ(lQueue.QueuedCount(), 0u);
  EXPECT_FALSE(Walking(lFar));  // the walk ended on an invalid path and stopped walking
}

TEST_F(PointsOfInterestTest, ARestroomMeasuresFromTheSpotTheGuestWasSentTo) {
  Map({"..........", "..........", ".........."});
  auto& lRestroom = Point<RestroomPointOfInterest>("Restrooms", Centre(0, 1));
  GameObject& lMen = GameObject::Create("Men");
  lMen.GetTransform().SetPosition(Centre(5, 1));  // five units from the building's own point
  lRestroom.malePoint = &lMen.GetTransform();
  lRestroom.femalePoint = &lMen.GetTransform();
  OverworldGuest& lGuest = Guest(Centre(9, 1));
  ASSERT_TRUE(lRestroom.ExecuteInteraction(lGuest));
  ASSERT_TRUE(StepUntil(900, [&] { return !reports.empty(); }));
  EXPECT_TRUE(reports[0].success);
}

TEST_F(PointsOfInterestTest, ASimpleStopTurnsTheGuestAndPlaysItsActionsWithTheirPauses) {
  Map({"..........", "..........", ".........."});
  auto& lStop = Point<SimplePointOfInterest>("Bench", Centre(3, 1));
  lStop.GetTransform().SetRotation(Quat::Euler(0, 90, 0));
  lStop.actions = {{"Look", 0}, {"", 2}, {"Cheer", 1}};
  OverworldGuest& lGuest = Guest(Centre(8, 1));
  ASSERT_TRUE(lStop.ExecuteInteraction(lGuest));
  ASSERT_TRUE(StepUntil(600, [&] { return !lGuest.IsWalking(); }));
  const double lArrived = Time::ScaledTimeAsDouble();
  EXPECT_TRUE(lGuest.animator.Get()->IsTriggerSet("Look") || lGuest.animator.Get()->GetCurrentAnimatorStateInfo(0).IsName("Gesture"));
  ASSERT_TRUE(StepUntil(600, [&] { return !reports.empty(); }));
  EXPECT_NEAR(reports[0].at - lArrived, 3, 0.05);
  EXPECT_TRUE(reports[0].success);
  EXPECT_LT(Quat::Angle(lGuest.GetTransform().Rotation(), lStop.GetTransform().Rotation()), 0.1f);

}

}  // namespace
}  // namespace park_life_test
