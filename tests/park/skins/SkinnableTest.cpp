// Skinnable parts: the first matching entry wins, clear and unmatched indices give the default, an
// entry without a resource path keeps its value through clean-ups, an unmatched skin lets the ground's
// stage material back, the lamp's glow, and a mirror that copies its building's skin.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "engine/Resources.h"
#include "park/buildings/OverworldTaskObjectMirror.h"

namespace park_test {
namespace {

class SkinnableTest : public ParkTest {
 protected:
  // Adds the entries in the given order and keeps duplicates, since the order decides which match
  // wins. The object is activated last, so the part wakes with its sprite and entries in place.
  SpriteSwapSkinnable& SpritePart(const std::string& aDefault, std::vector<std::pair<int, std::string>> aSwaps,
                                  Transform* aParent = nullptr) {
    GameObject& lObject = GameObject::Create("Part", aParent);
    lObject.SetActive(false);
    lObject.AddComponent<SpriteRenderer>(aDefault);
    auto& lPart = lObject.AddComponent<SpriteSwapSkinnable>();
    for (auto& [lId, lSprite] : aSwaps) {
      SpriteSwap lSwap;
      lSwap.skinId = lId;
      lSwap.resourcePath = lSprite;
      lPart.spriteSwaps.push_back(lSwap);
    }
    lObject.SetActive(true);
    return lPart;
  }
  static std::string Sprite(Component& aPart) { return aPart.GetComponent<SpriteRenderer>()->GetSprite(); }
};

TEST_F(SkinnableTest, TheFirstMatchingEntryWinsAndAnUnmatchedIndexWearsTheDefault) {
  // Entries are matched by their skin id, not by their position: index 1 finds Blue before Green,
  // and index 2 finds nothing although the list has a third entry.
  SpriteSwapSkinnable& lPart = SpritePart("Plain", {{0, "Red"}, {1, "Blue"}, {1, "Green"}});
  lPart.ApplySkin(1);
  EXPECT_EQ(Sprite(lPart), "Blue");
  EXPECT_TRUE(lPart.IsSkinApplied());
  lPart.ApplySkin(2);
  EXPECT_EQ(Sprite(lPart), "Plain");
  // Zero is an ordinary skin id here and wears Red; taking a skin off is done with Clear.
  lPart.ApplySkin(0);
  lPart.Clear();
  EXPECT_EQ(Sprite(lPart), "Plain");
  EXPECT_FALSE(lPart.IsSkinApplied());
}

TEST_F(SkinnableTest, AnUnmatchedSkinClearsTheAppliedFlagSoTheStageMaterialReturns) {
  GameObject& lGround = GameObject::Create("Ground");
  lGround.SetActive(false);
  lGround.AddComponent<MeshRenderer>().GetMaterial() = Material("Dirt");
  auto& lSkin = lGround.AddComponent<MaterialSwapSkinnable>();
  MaterialSwap lSwap;
  lSwap.skinId = 1;
  lSwap.resourcePath = "Cobbles";
  lSkin.materialSwaps.push_back(lSwap);
  auto& lStages = lGround.AddComponent<MaterialSwapHelper>();
  lStages.materials = {"Dirt", "Grass", "Paving"};
  lGround.SetActive(true);
  auto& lRenderer = *lGround.GetComponent<MeshRenderer>();

  lSkin.ApplySkin(1);
  // Refused while the skin is applied. The helper looks at the skin's applied flag, so a flag left
  // set after an unmatched index would block the stage materials for good.
  lStages.DoSwap(2);
  EXPECT_EQ(lRenderer.GetMaterial().GetName(), "Cobbles");  // the skin's material comes first
  lSkin.ApplySkin(0);                                        // a look without a ground material
  EXPECT_FALSE(lSkin.IsSkinApplied());
  lStages.DoSwap(2);
  EXPECT_EQ(lRenderer.GetMaterial().GetName(), "Paving");
  // Three materials allow the indices 0 to 2. Index 3 is logged and the material from the last
  // valid swap stays.
  lStages.DoSwap(3);
  EXPECT_TRUE(Log().Contains("Invalid material swap"));
  EXPECT_EQ(lRenderer.GetMaterial().GetName(), "Paving");
}

TEST_F(SkinnableTest, AnEntryWithoutAResourcePathKeepsItsValueThroughCleanups) {
  GameObject& lObject = GameObject::Create("Flag");
  lObject.SetActive(false);
  lObject.AddComponent<SpriteRenderer>("Plain");
  auto& lPart = lObject.AddComponent<SpriteSwapSkinnable>();
  SpriteSwap lStored;
  lStored.skinId = 0;
  // With no path there is nothing to load this value from again, so a clean-up must leave it. The
  // other entry may be emptied because its path brings the value back.
  lStored.value = "Stored";
  SpriteSwap lLoaded;
  lLoaded.skinId = 1;
  lLoaded.resourcePath = "Icons/Loaded";
  lPart.spriteSwaps = {lStored, lLoaded};
  lObject.SetActive(true);
  lPart.ApplySkin(0);
  lPart.Cleanup();
  lPart.ApplySkin(0);
  EXPECT_EQ(Sprite(lPart), "Stored");
  lPart.ApplySkin(1);
  lPart.Cleanup();
  EXPECT_FALSE(lPart.spriteSwaps[1].loaded);
  // The clean-up empties the entry even though its skin is being worn; applying the skin again
  // loads it.
  EXPECT_EQ(lPart.spriteSwaps[1].value, "");
  lPart.ApplySkin(1);
  EXPECT_EQ(Sprite(lPart), "Icons/Loaded");
}

TEST_F(SkinnableTest, TheLampGlowsOnceAndGoesWithTheLamp) {
  // Templates outlive a single test, so the effect may be registered already; it is added only
  // when missing.
  if (!Resources::IsTemplateRegistered(SpriteSwapSkinnable::kLampEffect))
    Resources::RegisterTemplate(SpriteSwapSkinnable::kLampEffect, [](GameObject& aRoot) { aRoot.SetName("Lamp4FX"); });
  SpriteSwapSkinnable& lPart = SpritePart("Lamp1", {{0, "Lamp4"}, {1, "Lamp2"}});
  lPart.ApplySkin(0);
  lPart.ApplySkin(0);
  // The second call with the same skin must find the existing glow, or each repeated skin would
  // stack another one on the lamp.
  EXPECT_EQ(lPart.GetTransform().ChildCount(), 1);
  lPart.ApplySkin(1);
  // Read without a frame step, so the glow has to leave the lamp's children during the switch
  // itself.
  EXPECT_EQ(lPart.GetTransform().ChildCount(), 0);
  EXPECT_EQ(Sprite(lPart), "Lamp2");
}

TEST_F(SkinnableTest, AnIsActivePartShowsOnlyForItsSkin) {
  GameObject& lObject = GameObject::Create("Bunting");
  auto& lPart = lObject.AddComponent<IsActiveSkinnable>();
  // The default is hidden, so an index without an entry, such as 1, switches off the very object
  // that holds the part.
  lPart.SetDefaultValue(false);
  IsActiveSwap lSwap;
  lSwap.skinId = 3;
  lSwap.value = true;
  lPart.isActiveSwaps.push_back(lSwap);
  lPart.ApplySkin(3);
  EXPECT_TRUE(lObject.ActiveSelf());
  lPart.ApplySkin(1);
  EXPECT_FALSE(lObject.ActiveSelf());
}

TEST_F(SkinnableTest, ABuildingsSkinReachesItsPartsAndItsMirror) {
  auto lAsset = Asset("carousel", 0, 3);
  GameObject& lMirrorObject = GameObject::Create("CarouselSign");
  lMirrorObject.SetActive(false);
  auto& lMirror = lMirrorObject.AddComponent<OverworldTaskObjectMirror>();
  // The asset is what links the mirror to its building, and it is set before the mirror wakes. The
  // building is made later, so the mirror must cope with finding none for some frames.
  lMirror.task = lAsset;
  SpriteSwapSkinnable& lMirrorPart = SpritePart("SignPlain", {{1, "SignCandy"}, {2, "SignNight"}}, &lMirrorObject.GetTransform());
  lMirrorObject.SetActive(true);
  Step(2);  // the mirror looks for its building once a frame

  OverworldTaskObject& lBuilding = Building(lAsset);
  // Saved before the task begins: the finished building puts on the selected look, and the
  // mirror's parts get the same index 2.
  Save().SelectSkin(*lAsset, 2);
  lBuilding.BeginTask(nullptr);
  Step(2);
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "carousel_Look2");
  EXPECT_EQ(Sprite(lMirrorPart), "SignNight");
  lBuilding.ApplySkin(1);
  // No step in between: once linked, the mirror follows a skin change or a clear within the same
  // call.
  EXPECT_EQ(Sprite(lMirrorPart), "SignCandy");
  lBuilding.ClearSkin();
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "Site");
  EXPECT_EQ(Sprite(lMirrorPart), "SignPlain");
}

TEST_F(SkinnableTest, CleanupsInOneFrameReleaseResourcesOnce) {
  OverworldTaskObject& lA = Building(Asset("a", 0), "A");
  OverworldTaskObject& lB = Building(Asset("b", 0), "B");
  lA.CleanupSkins();
  lB.CleanupSkins();
  Step(2);
  // Both buildings ask in the same frame and share one release. The request is used up by it, so
  // asking again in a later frame brings the count to 2.
  EXPECT_EQ(Registry().CleanupCount(), 1);
  lA.CleanupSkins();
  Step(2);
  EXPECT_EQ(Registry().CleanupCount(), 2);
}

}  // namespace
}  // namespace park_test
