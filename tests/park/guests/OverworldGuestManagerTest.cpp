// The guest manager: how many guests the story has earned, streaming in on the day's first visit or
// spread over the points later, the areas they may use, departures, and a park built again.
#include <gtest/gtest.h>

#include "../ParkLifeFixture.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "online/PlayFabManager.h"
#include "park/guests/OverworldGuestManager.h"
#include "park/navigation/SimplePointsOfInterest.h"
#include "park/navigation/StoryNavAreaMask.h"
#include "support/CaseName.h"

namespace park_life_test {
namespace {

// Fills small parks with guests and checks how many come, where they appear, when they set off and
// which points they may visit. Manager() builds the whole set-up inactive and switches it on last,
// so the map, the story, earlier purchases and any stored opening time must be in place before the
// call. Spawning and walking then advance only as the test steps, which is why most checks wait on
// a condition with an upper limit. Positions are read from the guests' agents and compared exactly
// with cell centres.
class GuestManagerTest : public ParkLifeTest {
 protected:
  // The manager's object: the area table, entry points at (0, 0) and (1, 0), and a bench per cell given.
  OverworldGuestManager& Manager(std::vector<Vector2Int> aBenches, std::vector<OverworldGuestManager::GuestCountKeyframe> aFrames,
                                 std::vector<Vector2Int> aEntries = {{0, 0}, {1, 0}}) {
    GameObject& lRoot = GameObject::Create(std::string(ParkLife::kGuestManagerObject));
    lRoot.SetActive(false);
    // Cells of the Lakeside area stay closed to guests until "gate" is bought.
    lRoot.AddComponent<StoryNavAreaMask>().navAreaNameToStoryId = {{"Lakeside", Id("gate")}};
    auto& lManager = lRoot.AddComponent<OverworldGuestManager>();
    lManager.guestPrefabs = {"Park/Guests/GuestBlue", "Park/Guests/GuestRed", "Park/Guests/GuestYellow"};
    lManager.guestCountKeyframes = std::move(aFrames);
    // AtEntry() knows only the two default cells, so a test that passes other entries cannot use
    // it.
    for (Vector2Int lCell : aEntries) {
      GameObject& lEntry = GameObject::Create("Entry", &lRoot.GetTransform());
      lEntry.GetTransform().SetPosition(Centre(lCell.x, lCell.y));
      lManager.parkEntryPoints.emplace_back(&lEntry.GetTransform());
    }
    for (Vector2Int lCell : aBenches) {
      GameObject& lBench = GameObject::Create("Bench", &lRoot.GetTransform());
      lBench.GetTransform().SetPosition(Centre(lCell.x, lCell.y));
      lBench.AddComponent<SimplePointOfInterest>().actions = {{"Sit", 30}};
    }
    lRoot.SetActive(true);
    return lManager;
  }
  static std::vector<Vector3> Places(OverworldGuestManager& aManager) {
    std::vector<Vector3> lOut;
    for (OverworldGuest* lGuest : aManager.Guests()) lOut.push_back(lGuest->NavAgent()->nextPosition());
    return lOut;
  }
  // Exact equality: a guest that has taken even one step from the entry no longer counts as being
  // there.
  static bool AtEntry(const Vector3& aAt) { return aAt == Centre(0, 0) || aAt == Centre(1, 0); }
};

// One row of the table: the tasks bought beforehand and the count and key frame index they must
// lead to. Index -1 means that no key frame applies, as with an empty list.
struct KeyframeCase {
  std::string name;
  std::vector<std::string> complete;  // tasks bought
  bool withList = true;
  int target = 0;
  int chapter = -1;
};
JR_CASE_PRINTS_NAME(KeyframeCase)


class GuestKeyframes : public GuestManagerTest, public ::testing::WithParamInterface<KeyframeCase> {};

TEST_P(GuestKeyframes, TheLatestReachedKeyFrameSetsTheTarget) {
  Map({"........", "........"});
  StartParkStory();
  // Bought before the manager exists, so it has to read the finished tasks at its start and cannot
  // rely on being told of each purchase.
  for (const std::string& lTask : GetParam().complete) Buy(lTask);
  std::vector<OverworldGuestManager::GuestCountKeyframe> lFrames;
  // The last reached frame wins and counts are not added up: with both tasks done the target is 12
  // at index 2, not 4 + 8 + 12.
  if (GetParam().withList) lFrames = {{"", 4}, {Id("gate"), 8}, {Id("wheel"), 12}};
  OverworldGuestManager& lManager = Manager({}, lFrames);
  EXPECT_EQ(lManager.TargetGuestCount(), GetParam().target);
  EXPECT_EQ(lManager.CurrentGuestChapter(), GetParam().chapter);
}

INSTANTIATE_TEST_SUITE_P(Table, GuestKeyframes,
                         ::testing::Values(KeyframeCase{"NothingDone", {}, true, 4, 0}, KeyframeCase{"GateDone", {"gate"}, true, 8, 1},
                                           KeyframeCase{"BothDone", {"gate", "wheel"}, true, 12, 2},
                                           KeyframeCase{"NoList", {}, false, 0, -1}),
                         CaseName());

TEST_F(GuestManagerTest, TheDaysFirstVisitStreamsGuestsInFromTheGateThreeSecondsApart) {
  Map({"........", "........", "........"});
  StartParkStory();
  OverworldGuestManager& lManager = Manager({{6, 2}, {7, 2}}, {{"", 3}});
  ASSERT_TRUE(StepUntil(30, [&] { return lManager.GuestCount() == 3; }));
  // All three must still stand at an entry once the third has appeared, so nobody sets off while
  // the group is being created.
  for (const Vector3& lAt : Places(lManager)) EXPECT_TRUE(AtEntry(lAt));
  // Stored as the server's time, the clock the day check reads.
  EXPECT_EQ(StoredSettings::GetString("LastParkOpenTime"), PlayFabManager::ServerTime().ToString());
  // -1 marks a guest that has not set off. Only the first walking frame is noted, and the wait
  // ends with the third guest, so the differences below also prove that they leave in list order.
  std::vector<double> lSetOff(3, -1);
  ASSERT_TRUE(StepUntil(900, [&] {
    const auto lGuests = lManager.Guests();
    for (size_t i = 0; i < lGuests.size(); ++i)
      if (lSetOff[i] < 0 && lGuests[i]->IsWalking()) lSetOff[i] = Time::ScaledTimeAsDouble();
    return lSetOff[2] >= 0;
  }));
  EXPECT_NEAR(lSetOff[1] - lSetOff[0], 3, 0.05);
  EXPECT_NEAR(lSetOff[2] - lSetOff[1], 3, 0.05);
  // Templates in turn.
  const auto lGuests = lManager.Guests();
  EXPECT_EQ(lGuests[0]->GetComponent<SpriteRenderer>()->GetSprite(), "Guest_Blue");
  EXPECT_EQ(lGuests[1]->GetComponent<SpriteRenderer>()->GetSprite(), "Guest_Red");
  EXPECT_EQ(lGuests[2]->GetComponent<SpriteRenderer>()->GetSprite(), "Guest_Yellow");
}

TEST_F(GuestManagerTest, ALaterVisitTheSameServerDaySpreadsGuestsOverThePointsAndTheyAllSetOffAtOnce) {
  Map({"........", "........", "........"});
  StartParkStory();
  // The device's clock is a year off; the park goes by the server's clock.
  auto& lBackend = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  lBackend.StoreServerTime(DateTime(2027, 6, 1, 9, 0, 0, DateTimeKind::Utc));
  // One second past midnight on the server's date, so the 9 o'clock visit falls on the same day.
  // It must be stored before the manager is made.
  StoredSettings::SetString("LastParkOpenTime", DateTime(2027, 6, 1, 0, 0, 1, DateTimeKind::Utc).ToString());
  OverworldGuestManager& lManager = Manager({{6, 2}, {7, 2}}, {{"", 6}});
  EXPECT_TRUE(lManager.HasParkOpenedToday());
  ASSERT_TRUE(StepUntil(60, [&] { return lManager.GuestCount() == 6; }));
  int lAtPoints = 0;
  // Counts whoever is not exactly on an entry, which includes guests already walking; one of the
  // six may still be on an entry.
  for (const Vector3& lAt : Places(lManager)) lAtPoints += AtEntry(lAt) ? 0 : 1;
  EXPECT_GE(lAtPoints, 5);
  // Eight frames are a small fraction of a second, far below the three-second gap of a first
  // visit.
  Step(8);
  for (OverworldGuest* lGuest : lManager.Guests()) EXPECT_GT(lGuest->GetComponent<MaterialOpacity>()->Value(), 0) << lGuest->GetName();
}

TEST_F(GuestManagerTest, WithoutEntryPointsNoGuestSpawnsAndNothingBreaks) {
  Map({"........"});
  StartParkStory();
  // The target is 3 and there is a bench to visit, so the missing entries alone keep the park
  // empty.
  OverworldGuestManager& lManager = Manager({{6, 0}}, {{"", 3}}, {});
  Step(30);
  EXPECT_EQ(lManager.GuestCount(), 0u);
  EXPECT_TRUE(Log().Contains("No park entry points, therefore no guests will be spawned."));
}

TEST_F(GuestManagerTest, ASecondPopulateDuringABatchDoesNotOvershootTheTarget) {
  Map({"........", "........"});
  StartParkStory();
  OverworldGuestManager& lManager = Manager({{6, 1}}, {{"", 5}});
  Step(2);  // the first batch has started
  // Guests of the running batch that are still to come must count towards the target; otherwise
  // each call would order the missing ones again and the park would pass 5.
  lManager.PopulatePark(true);
  lManager.PopulatePark(false);
  Step(60);
  EXPECT_EQ(lManager.GuestCount(), 5u);
}

TEST_F(GuestManagerTest, APointInAClosedAreaWaitsForItsStoryPart) {
  // The first string is the row with the highest y, so the bench at (6, 1) stands on area 1 and
  // the one at (1, 0) on open ground.
  Map({"....1111", "........"});
  StartParkStory();
  OverworldGuestManager& lManager = Manager({{6, 1}, {1, 0}}, {{"", 2}});
  Step(3);
  EXPECT_EQ(lManager.ActivePointCount(), 1u);
  Buy("gate");
  // Read with no step in between: the purchase itself has to open the area and its point.
  EXPECT_EQ(lManager.ActivePointCount(), 2u);
  // Bit 0 is the ordinary ground and bit 1 the Lakeside area, together 3; guests already in the
  // park must receive the new mask as well.
  for (OverworldGuest* lGuest : lManager.Guests()) EXPECT_EQ(lGuest->AreaMask(), 1u | (1u << 1));
}

TEST_F(GuestManagerTest, APointOnTheLastAreaBitIsChosenLikeAnyOther) {
  Map({"SSSS....", "........"});
  StartParkStory();
  OverworldGuestManager& lManager = Manager({{1, 1}}, {{"", 1}});
  // The table is replaced after the manager has started, so the mask has to be worked out again by
  // hand. The empty story id opens the area at once.
  lManager.GetComponent<StoryNavAreaMask>()->navAreaNameToStoryId = {{"Summit", ""}};
  lManager.GetComponent<StoryNavAreaMask>()->RecalculateAreaMask();
  // The area sits on bit 31, giving 0x80000001. As a signed number this mask is negative, so a
  // test such as "greater than zero" would wrongly reject it.
  EXPECT_EQ(lManager.AreaMask(), 1u | 0x80000000u);
  EXPECT_EQ(lManager.ActivePointCount(), 1u);
  // Walking shows that the only point was really picked as a destination and not merely counted.
  ASSERT_TRUE(StepUntil(120, [&] { return lManager.GuestCount() == 1 && lManager.Guests()[0]->IsWalking(); }));
}

TEST_F(GuestManagerTest, ADepartingGuestWalksOutFadesStaysAwayFiveSecondsAndComesBack) {
  Map({"........", "........"});
  StartParkStory();
  OverworldGuestManager& lManager = Manager({{7, 1}}, {{"", 1}});
  lManager.parkDepartureRate = 1;  // every guest leaves after each visit
  ASSERT_TRUE(StepUntil(60, [&] { return lManager.GuestCount() == 1; }));
  OverworldGuest& lGuest = *lManager.Guests()[0];
  auto& lBench = *lManager.GetGameObject().GetComponentInChildren<SimplePointOfInterest>();
  // Without an action the guest has nothing to perform at the bench, so the visit does not add a
  // sitting time.
  lBench.actions = {};
  // The bench has to be waited for first: the guest starts at the gate, so the next wait would
  // otherwise pass before it had gone anywhere.
  ASSERT_TRUE(StepUntil(900, [&] { return lGuest.NavAgent()->nextPosition() == Centre(7, 1); }));
  // Back at the gate, faded out.
  ASSERT_TRUE(StepUntil(900, [&] { return AtEntry(lGuest.NavAgent()->nextPosition()); }));
  ASSERT_TRUE(StepUntil(60, [&] { return lGuest.GetComponent<MaterialOpacity>()->Value() == 0; }));
  // The time away is measured from the moment the guest is fully faded out, not from its arrival
  // at the gate.
  const double lGone = Time::ScaledTimeAsDouble();
  ASSERT_TRUE(StepUntil(900, [&] { return lGuest.IsWalking(); }));
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - lGone, 5, 0.45);
}

TEST_F(GuestManagerTest, AParkBuiltAgainKeepsTheSurvivingManagerDropsItsGoneGuestsAndFillsTheNewPark) {
  GameObject& lFirstMap = Map({"........", "........"});
  StartParkStory();
  OverworldGuestManager& lManager = Manager({{6, 1}}, {{"", 3}});
  ASSERT_TRUE(StepUntil(60, [&] { return lManager.GuestCount() == 3; }));
  // The park is left: its map and guests go; the manager, kept across loads, stays.
  GameObject::Destroy(&lFirstMap);
  Step();
  // Guests hang under the map and go with it, so the manager has to drop the entries of guests
  // that no longer exist.
  EXPECT_EQ(lManager.GuestCount(), 0u);
  // Entered again: a new map, and the new park's own manager, which hands over and goes.
  Map({"........", "........"});
  OverworldGuestManager& lDuplicate = Manager({{6, 1}}, {{"", 3}});
  // The second manager is destroyed during the wait below, after which its reference must not be
  // used; the handle can still be asked and then gives null.
  Handle<OverworldGuestManager> lDuplicateHandle(&lDuplicate);
  ASSERT_TRUE(StepUntil(60, [&] { return lManager.GuestCount() == 3; }));
  EXPECT_EQ(lDuplicateHandle.Get(), nullptr);
  EXPECT_EQ(OverworldGuestManager::Instance(), &lManager);
  // The new guests must hang under the new map, so the surviving manager may not hold on to the
  // map it started with.
  for (OverworldGuest* lGuest : lManager.Guests()) EXPECT_EQ(lGuest->GetTransform().GetParent(), &OverworldMap::Current()->GetTransform());
  // Counted over the whole world, which would also reveal guests spawned by the second manager
  // before it went.
  EXPECT_EQ(GameObject::FindObjectsOfType<OverworldGuest>().size(), 3u);
}

}  // namespace
}  // namespace park_life_test
