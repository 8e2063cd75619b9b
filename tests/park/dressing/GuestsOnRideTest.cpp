// Ride dressing: seats filled with guests once the park's guest stage is reached, emptied when the
// ride is switched off and filled anew when it is switched on; the water spouts' random pattern.
#include <gtest/gtest.h>

#include "../ParkLifeFixture.h"
#include "park/dressing/GuestsOnRide.h"
#include "park/guests/OverworldGuestManager.h"
#include "park/navigation/StoryNavAreaMask.h"

namespace park_life_test {
namespace {

// Seats guests on a three-seat ride and checks how they sit, when they appear and when they go.
// SetUp starts the story and then a guest manager that wants no guests of its own; Ride() builds
// the ride against that manager, so it can only be called afterwards. What the ride does then
// depends on the story stage and on being switched off and on. The spout test at the end shares
// none of this and runs in a bare world of its own.
class GuestsOnRideTest : public ParkLifeTest {
 protected:
  void SetUp() override {
    ParkLifeTest::SetUp();
    Map({"........", "........"});
    StartParkStory();
    GameObject& lRoot = GameObject::Create("GuestManager");
    // Held inactive until the fields below are filled, so the manager does not start with empty
    // lists.
    lRoot.SetActive(false);
    lRoot.AddComponent<StoryNavAreaMask>();
    auto& lManager = lRoot.AddComponent<OverworldGuestManager>();
    lManager.guestPrefabs = {"Park/Guests/GuestBlue", "Park/Guests/GuestRed"};
    // The frames matter for their index, not their counts: the empty id is reached from the start
    // (stage 0), and buying "gate" reaches stage 1.
    lManager.guestCountKeyframes = {{"", 0}, {Id("gate"), 0}};
    lRoot.SetActive(true);
  }
  GuestsOnRide& Ride(int aStage) {
    GameObject& lRide = GameObject::Create("Carousel");
    lRide.SetActive(false);
    auto& lSeats = lRide.AddComponent<GuestsOnRide>();
    lSeats.chapterToActivate = aStage;
    lSeats.animationTrigger = "Ride";
    lSeats.guestScale = 0.5f;
    for (int i = 0; i < 3; ++i) {
      GameObject& lSeat = GameObject::Create("Seat", &lRide.GetTransform());
      lSeat.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
      // Only seat 0 gets a random offset; seats 1 and 2 must keep the 0.25 given here.
      lSeats.seatData.push_back({&lSeat.GetTransform(), 0.25f, i == 0});
    }
    lRide.SetActive(true);
    return lSeats;
  }
};

TEST_F(GuestsOnRideTest, ARideFillsItsSeatsFromItsStageWithGuestsThatNeverWalk) {
  GuestsOnRide& lRide = Ride(0);
  Step(3);
  ASSERT_TRUE(lRide.IsInitialized());
  ASSERT_EQ(lRide.Guests().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    OverworldGuest* lGuest = lRide.Guests()[i].Get();
    ASSERT_NE(lGuest, nullptr);
    EXPECT_EQ(lGuest->GetTransform().GetParent(), lRide.seatData[i].seatPosition.Get());
    EXPECT_EQ(lGuest->GetTransform().LocalScale(), Vector3(0.5f));
    // With its agent off, navigation cannot move the guest away from the seat it hangs under.
    EXPECT_FALSE(lGuest->GetComponent<NavMeshAgent>()->IsEnabled());
    EXPECT_FALSE(lGuest->shadow.Get()->ActiveSelf());
    EXPECT_TRUE(lGuest->animator.Get()->GetCurrentAnimatorStateInfo(0).IsName("Ride"));
  }
  EXPECT_EQ(lRide.seatData[1].animTimeOffset, 0.25f);
}

TEST_F(GuestsOnRideTest, ARideBelowItsStageStaysEmptyAndFillsWhenSwitchedOnAfterTheStage) {
  GuestsOnRide& lRide = Ride(1);
  Step(3);
  EXPECT_TRUE(lRide.Guests().empty());
  Buy("gate");
  // Filling is checked only after this off and on, not between the purchase and the switch.
  lRide.GetGameObject().SetActive(false);
  lRide.GetGameObject().SetActive(true);
  Step(2);
  ASSERT_EQ(lRide.Guests().size(), 3u);
  const float lFirstOffset = lRide.seatData[0].animTimeOffset;
  // A copy of the handles, since the ride's own list changes; a handle yields null once its guest
  // is destroyed.
  std::vector<Handle<OverworldGuest>> lBefore = lRide.Guests();
  // Only the component goes off here, while the object stays active, so emptying has to follow
  // either switch.
  lRide.SetEnabled(false);
  Step();
  for (const Handle<OverworldGuest>& lGuest : lBefore) EXPECT_EQ(lGuest.Get(), nullptr);
  lRide.SetEnabled(true);
  Step(2);
  ASSERT_EQ(lRide.Guests().size(), 3u);
  EXPECT_NE(lRide.seatData[0].animTimeOffset, lFirstOffset);  // the random seat draws again
  EXPECT_EQ(lRide.seatData[2].animTimeOffset, 0.25f);
}

TEST(WaterSpoutRandomizer, PicksAPatternBelowItsMaximumAndResetsToMinusOne) {
  TestWorld lWorld;
  GameObject& lObject = GameObject::Create("Fountain");
  auto& lAnimator = lObject.AddComponent<Animator>();
  std::string lError;
  std::optional<AnimatorController> lController = AnimatorController::FromJson(
      OrderedJson::parse(R"({"parameters": [{"name": "Spout", "type": "Int", "default": 0}],
                            "layers": [{"name": "Base", "defaultState": "Off", "states": [{"name": "Off", "length": 1}]}]})"),
      "Spouts", lError);
  ASSERT_TRUE(lController) << lError;
  lAnimator.SetController(std::make_shared<AnimatorController>(*lController));
  auto& lSpouts = lObject.AddComponent<WaterSpoutRandomizer>();
  lSpouts.animator = &lAnimator;
  for (int i = 0; i < 50; ++i) {
    lSpouts.RandomizeSpout();
    EXPECT_GE(lAnimator.GetInteger("Spout"), 0);
    EXPECT_LT(lAnimator.GetInteger("Spout"), 5);
  }
  // Sent by name, so an unbound name fails too; -1 lies outside the patterns 0 to 4.
  EXPECT_TRUE(lObject.SendMessage("ResetSpouts"));
  EXPECT_EQ(lAnimator.GetInteger("Spout"), -1);
}

}  // namespace
}  // namespace park_life_test
