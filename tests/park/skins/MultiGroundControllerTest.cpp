// The ground that grows with the park: it waits for its buildings, wears the stage of the last finished
// one in its order (an unfinished earlier one does not hold it back), defers to its own material skin,
// and takes the stage back when that skin is cleared.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "engine/Log.h"
#include "park/skins/MultiGroundController.h"

namespace park_test {
namespace {

class MultiGroundControllerTest : public ParkTest {
 protected:
  // A ground under aParent (or at the root) with stages "Grass", "Paving", "Tiles" for the three assets.
  MultiGroundController& Ground(Transform* aParent = nullptr) {
    GameObject& lGround = GameObject::Create("Ground", aParent);
    lGround.SetActive(false);
    lGround.AddComponent<MeshRenderer>().GetMaterial() = Material("Dirt");
    auto& lSkin = lGround.AddComponent<MaterialSwapSkinnable>();
    MaterialSwap lCobbles;
    lCobbles.skinId = 1;
    lCobbles.resourcePath = "Cobbles";
    lSkin.materialSwaps.push_back(lCobbles);
    lGround.AddComponent<MaterialSwapHelper>().materials = {"Grass", "Paving", "Tiles"};
    auto& lController = lGround.AddComponent<MultiGroundController>();
    lController.orderedTasks = {gate, stall, wheel};
    lGround.SetActive(true);
    return lController;
  }
  static std::string MaterialOf(const Component& aGround) {
    return aGround.GetComponent<MeshRenderer>()->GetMaterial().GetName();
  }

  std::shared_ptr<TaskObject> gate = Asset("Gate", 0, 0), stall = Asset("Stall", 0, 2), wheel = Asset("Wheel", 0, 0);
};

TEST_F(MultiGroundControllerTest, WaitsForItsBuildingsThenWearsTheLastFinishedStage) {
  MultiGroundController& lGround = Ground();
  OverworldTaskObject& lGate = Building(gate, "Gate");
  Step(3);
  EXPECT_FALSE(lGround.IsFollowing());  // the stall and the wheel are not in the park yet
  Building(stall, "Stall");
  OverworldTaskObject& lWheel = Building(wheel, "Wheel");
  Step(3);
  ASSERT_TRUE(lGround.IsFollowing());
  EXPECT_EQ(MaterialOf(lGround), "Dirt");  // nothing finished: nothing changes

  lWheel.MarkTaskAnimComplete();
  EXPECT_EQ(MaterialOf(lGround), "Tiles");  // the stall is unfinished, the wheel counts
  lGate.MarkTaskAnimComplete();
  EXPECT_EQ(MaterialOf(lGround), "Tiles");
}

TEST_F(MultiGroundControllerTest, AMaterialSkinKeepsItsMaterialUntilItIsCleared) {
  Building(gate, "Gate").MarkTaskAnimComplete();
  OverworldTaskObject& lStall = Building(stall, "Stall");
  Building(wheel, "Wheel");
  MultiGroundController& lGround = Ground(&lStall.GetTransform());
  Step(2);
  ASSERT_TRUE(lGround.IsFollowing());
  EXPECT_EQ(MaterialOf(lGround), "Grass");

  lStall.ApplySkin(1);
  EXPECT_EQ(MaterialOf(lGround), "Cobbles");
  lStall.MarkTaskAnimComplete();  // the stall's stage is due, the skin holds
  EXPECT_EQ(MaterialOf(lGround), "Cobbles");
  lStall.ClearSkin();
  EXPECT_EQ(MaterialOf(lGround), "Paving");
}

TEST_F(MultiGroundControllerTest, AStageBeyondTheMaterialsIsAnErrorAndChangesNothing) {
  MultiGroundController& lGround = Ground();
  lGround.GetComponent<MaterialSwapHelper>()->materials = {"Grass"};
  Building(gate, "Gate");
  Building(stall, "Stall").MarkTaskAnimComplete();
  Building(wheel, "Wheel");
  LogCapture lLog;
  Step(2);
  EXPECT_TRUE(lLog.Contains("Invalid material swap"));
  EXPECT_EQ(MaterialOf(lGround), "Dirt");
}

}  // namespace
}  // namespace park_test
