// The template part: the default instance at creation, one instance per template reused across skin
// switches, nested skins inside the shown instance, and the clean-up that destroys hidden instances.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "engine/Resources.h"

namespace park_test {
namespace {

constexpr const char* kBench = "Test/Props/Bench";
constexpr const char* kFountain = "Test/Props/Fountain";
constexpr const char* kStatue = "Test/Props/Statue";

class PrefabSwapSkinnableTest : public ParkTest {
 protected:
  // Runs once before the first test of the suite, so the tests share the registered templates
  // while each makes its own instances.
  static void SetUpTestSuite() {
    Resources::RegisterTemplate(kBench, [](GameObject& aRoot) { aRoot.SetName("Bench"); });
    Resources::RegisterTemplate(kStatue, [](GameObject& aRoot) { aRoot.SetName("Statue"); });
    // The fountain wears skins of its own: its water turns gold for skin 1.
    Resources::RegisterTemplate(kFountain, [](GameObject& aRoot) {
      aRoot.SetName("Fountain");
      GameObject& lWater = GameObject::Create("Water", &aRoot.GetTransform());
      lWater.AddComponent<SpriteRenderer>("Water_Blue");
      auto& lSkin = lWater.AddComponent<SpriteSwapSkinnable>();
      SpriteSwap lSwap;
      lSwap.skinId = 1;
      lSwap.resourcePath = "Water_Gold";
      lSkin.spriteSwaps.push_back(lSwap);
    });
  }

  // The object stays inactive until the default and the swaps are set, because the default
  // instance is made when the part wakes. Activated earlier, it would find no default path.
  PrefabSwapSkinnable& Part() {
    GameObject& lObject = GameObject::Create("Plaza");
    lObject.SetActive(false);
    auto& lPart = lObject.AddComponent<PrefabSwapSkinnable>();
    lPart.defaultPrefab.resourcePath = kBench;
    PrefabSwap lFountain;
    lFountain.skinId = 1;
    lFountain.resourcePath = kFountain;
    PrefabSwap lStatue;
    lStatue.skinId = 2;
    lStatue.resourcePath = kStatue;
    lPart.swaps = {lFountain, lStatue};
    lObject.SetActive(true);
    return lPart;
  }
  // An empty name stands for no shown instance. Instances carry the template's name with "(Clone)"
  // added, which tells them from the template itself.
  static std::string Shown(const PrefabSwapSkinnable& aPart) {
    const GameObject* lShown = aPart.ShownInstance();
    return lShown ? lShown->GetName() : "";
  }
  static int Children(const PrefabSwapSkinnable& aPart) {
    return static_cast<int>(aPart.GetTransform().ChildCount());
  }
};

TEST_F(PrefabSwapSkinnableTest, TheDefaultIsShownAtCreationAndEachTemplateIsMadeOnceAcrossSwitches) {
  PrefabSwapSkinnable& lPart = Part();
  EXPECT_EQ(Shown(lPart), "Bench(Clone)");
  EXPECT_EQ(Children(lPart), 1);

  lPart.ApplySkin(1);
  EXPECT_EQ(Shown(lPart), "Fountain(Clone)");
  EXPECT_TRUE(lPart.IsSkinApplied());
  // Kept to compare by address later: the same name alone would not show that the fountain was
  // reused and not made anew.
  GameObject* lFountain = lPart.ShownInstance();
  lPart.ApplySkin(2);
  EXPECT_EQ(Shown(lPart), "Statue(Clone)");
  lPart.ApplySkin(1);
  EXPECT_EQ(lPart.ShownInstance(), lFountain);
  // Bench, fountain and statue: hidden instances stay children of the part, so the count grows
  // with the templates used, not with the number of switches.
  EXPECT_EQ(Children(lPart), 3);

  lPart.ApplySkin(7);  // no entry: the default, and no skin is worn
  EXPECT_EQ(Shown(lPart), "Bench(Clone)");
  EXPECT_FALSE(lPart.IsSkinApplied());
  lPart.Clear();
  EXPECT_EQ(Shown(lPart), "Bench(Clone)");
  EXPECT_FALSE(lPart.IsSkinApplied());
}

TEST_F(PrefabSwapSkinnableTest, SkinsNestInsideTheShownInstanceAndClearPassesDown) {
  GameObject& lObject = GameObject::Create("Square");
  lObject.SetActive(false);
  auto& lPart = lObject.AddComponent<PrefabSwapSkinnable>();
  lPart.defaultPrefab.resourcePath = kFountain;  // skin 1 has no entry: the default fountain wears it
  lObject.SetActive(true);
  GameObject* lFountain = lPart.ShownInstance();
  ASSERT_NE(lFountain, nullptr);
  EXPECT_EQ(SpriteOf(*lFountain), "Water_Blue");
  lPart.ApplySkin(1);
  // The skin has no entry in the part, so the instance stays and the index is handed on to the
  // skins inside it. That is how the water turns gold while the part itself shows its default.
  EXPECT_EQ(lPart.ShownInstance(), lFountain);
  EXPECT_EQ(SpriteOf(*lFountain), "Water_Gold");
  lPart.Clear();
  EXPECT_EQ(SpriteOf(*lFountain), "Water_Blue");
}

TEST_F(PrefabSwapSkinnableTest, CleanupDestroysHiddenInstancesAndTheNextSwitchMakesThemAgain) {
  PrefabSwapSkinnable& lPart = Part();
  lPart.ApplySkin(1);
  Handle<GameObject> lOldBench(lPart.prefabToInstance.begin()->second);
  lPart.ApplySkin(2);
  lPart.Cleanup();
  // The children are counted after a frame has passed, when the hidden bench and fountain are
  // gone. The statue survives because it was shown during the clean-up.
  Step();
  EXPECT_EQ(Children(lPart), 1);
  EXPECT_EQ(Shown(lPart), "Statue(Clone)");
  EXPECT_EQ(lPart.prefabToInstance.size(), 1u);
  // The swaps dropped their templates; the default entry keeps its own.
  EXPECT_EQ(lPart.swaps[0].value, nullptr);
  EXPECT_TRUE(lPart.defaultPrefab.loaded);

  // The fountain's template was dropped and its instance destroyed, so both must come back from
  // the path. The new instance has blue water at first and must be given the current skin as well.
  lPart.ApplySkin(1);
  EXPECT_EQ(Shown(lPart), "Fountain(Clone)");
  EXPECT_EQ(SpriteOf(*lPart.ShownInstance()), "Water_Gold");
  lPart.Clear();
  EXPECT_EQ(Shown(lPart), "Bench(Clone)");
  // The surviving statue plus the fountain and the bench made again.
  EXPECT_EQ(Children(lPart), 3);
}

TEST_F(PrefabSwapSkinnableTest, ACopiedPartKeepsItsCopiedInstances) {
  PrefabSwapSkinnable& lPart = Part();
  lPart.ApplySkin(1);
  auto& lCopy = GameObject::Instantiate(lPart);
  EXPECT_EQ(Children(lCopy), 2);  // the bench and the fountain, copied; no third made
  // The copy's record of instances must point at its own children. If it still pointed at the
  // original's, a switch on the copy would hide and show objects under the other part.
  EXPECT_EQ(lCopy.ShownInstance()->GetTransform().GetParent(), &lCopy.GetTransform());
  lCopy.ApplySkin(2);
  EXPECT_EQ(Shown(lCopy), "Statue(Clone)");
  EXPECT_EQ(Shown(lPart), "Fountain(Clone)");
  EXPECT_EQ(Children(lCopy), 3);
}

TEST_F(PrefabSwapSkinnableTest, AWrittenDefaultIsRefusedAndAnEmptyTemplateChangesNothing) {
  GameObject& lObject = GameObject::Create("Empty");
  auto& lPart = lObject.AddComponent<PrefabSwapSkinnable>();
  EXPECT_EQ(lPart.ShownInstance(), nullptr);
  lPart.SetDefaultValue(Resources::LoadTemplate(kBench));
  // The written template is not taken over, so the part still has neither a default nor swaps, and
  // applying a skin has nothing to make.
  EXPECT_EQ(lPart.DefaultValue(), nullptr);
  lPart.ApplySkin(1);
  EXPECT_EQ(lObject.GetTransform().ChildCount(), 0u);
}

TEST_F(PrefabSwapSkinnableTest, ABuildingSkinReachesTheTemplatePart) {
  auto lAsset = Asset("Plaza", 0, 3);
  OverworldTaskObject& lBuilding = Building(lAsset);
  GameObject& lProps = GameObject::Create("Props", &lBuilding.GetTransform());
  lProps.SetActive(false);
  auto& lPart = lProps.AddComponent<PrefabSwapSkinnable>();
  lPart.defaultPrefab.resourcePath = kBench;
  PrefabSwap lStatue;
  lStatue.skinId = 2;
  lStatue.resourcePath = kStatue;
  lPart.swaps = {lStatue};
  lProps.SetActive(true);

  lBuilding.ApplySkin(2);
  EXPECT_EQ(Shown(lPart), "Statue(Clone)");
  // The clear comes first so that the bench is shown when the clean-up runs and the statue is the
  // hidden one that goes, leaving one child. The other way round, the statue would be kept and the
  // bench made again, leaving two.
  lBuilding.ClearSkin();
  lBuilding.CleanupSkins();
  Step();
  EXPECT_EQ(Shown(lPart), "Bench(Clone)");
  EXPECT_EQ(Children(lPart), 1);
}

}  // namespace
}  // namespace park_test
