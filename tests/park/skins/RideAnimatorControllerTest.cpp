// A ride's running animation follows its flag: at once while the ride is shown, and when it is next
// shown for a flag set while hidden; wired to its building, the ride starts when the building is done.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "engine/Animator.h"
#include "engine/Json.h"
#include "park/skins/RideAnimatorController.h"

namespace park_test {
namespace {

class RideAnimatorControllerTest : public ParkTest {
 protected:
  // Builds a ride with a two-state animator, Still and Turning, whose transitions depend on
  // nothing but the IsRunning parameter. The animator gets its controller before the ride
  // component is added, so the parameter exists from that component's first moment.
  RideAnimatorController& Ride(Transform* aParent = nullptr) {
    std::string lError;
    auto lController = AnimatorController::FromJson(OrderedJson::parse(R"({
      "parameters": [ { "name": "IsRunning", "type": "Bool" } ],
      "layers": [ { "name": "Base Layer", "defaultState": "Still",
        "states": [ { "name": "Still", "length": 1.0 }, { "name": "Turning", "length": 2.0, "loop": true } ],
        "transitions": [
          { "from": "Still", "to": "Turning", "conditions": [ { "parameter": "IsRunning", "mode": "If" } ] },
          { "from": "Turning", "to": "Still", "conditions": [ { "parameter": "IsRunning", "mode": "IfNot" } ] } ] } ] })"),
                                                    "Carousel", lError);
    EXPECT_TRUE(lController) << lError;
    GameObject& lObject = GameObject::Create("Carousel", aParent);
    lObject.AddComponent<Animator>().SetController(std::make_shared<const AnimatorController>(*lController));
    return lObject.AddComponent<RideAnimatorController>();
  }
  static Animator& AnimatorOf(RideAnimatorController& aRide) { return *aRide.GetComponent<Animator>(); }
};

TEST_F(RideAnimatorControllerTest, TheAnimatorFollowsTheFlagWhileTheRideIsShown) {
  RideAnimatorController& lRide = Ride();
  // The default parameter name has to match the one in the JSON above, since no test sets it.
  EXPECT_EQ(lRide.isRunningBool, "IsRunning");
  lRide.SetIsRunning(true);
  EXPECT_TRUE(AnimatorOf(lRide).GetBool("IsRunning"));
  // The parameter changes at once, but the state follows when the animator is updated, so frames
  // must pass before the state is read.
  Step(2);
  EXPECT_TRUE(AnimatorOf(lRide).GetCurrentAnimatorStateInfo(0).IsName("Turning"));
  lRide.SetIsRunning(false);
  EXPECT_FALSE(AnimatorOf(lRide).GetBool("IsRunning"));
}

TEST_F(RideAnimatorControllerTest, AFlagSetWhileHiddenReachesTheAnimatorWhenShown) {
  RideAnimatorController& lRide = Ride();
  GameObject& lObject = lRide.GetGameObject();
  lObject.SetActive(false);
  lRide.SetIsRunning(true);
  // While the ride is hidden the flag is kept in the component and the animator is left alone.
  EXPECT_FALSE(AnimatorOf(lRide).GetBool("IsRunning"));
  lObject.SetActive(true);
  // Checked without a step: showing the ride passes the kept flag on immediately.
  EXPECT_TRUE(AnimatorOf(lRide).GetBool("IsRunning"));
  Step(2);
  EXPECT_TRUE(AnimatorOf(lRide).GetCurrentAnimatorStateInfo(0).IsName("Turning"));
}

TEST_F(RideAnimatorControllerTest, WiredToItsBuildingTheRideStartsWhenTheBuildingIsDone) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 0, 0));
  RideAnimatorController& lRide = Ride(&lBuilding.GetTransform());
  // The building holds the listener and could outlive the ride. The handle is looked up at each
  // call, so a ride that is gone is skipped.
  Handle<RideAnimatorController> lHandle(&lRide);
  lBuilding.onTaskAnimComplete.AddListener([lHandle] {
    if (auto* lTarget = lHandle.Get()) lTarget->SetIsRunning(true);
  });
  EXPECT_FALSE(AnimatorOf(lRide).GetBool("IsRunning"));
  lBuilding.BeginTask(nullptr);
  Step(2);
  // Checks both ends of the path: the ride's own flag and the animator parameter it drives.
  EXPECT_TRUE(lRide.IsRunning());
  EXPECT_TRUE(AnimatorOf(lRide).GetBool("IsRunning"));
}

}  // namespace
}  // namespace park_test
