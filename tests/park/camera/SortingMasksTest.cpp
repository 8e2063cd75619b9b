// Figures sorted against the park's occluder volumes: the mask's layer and one queue step above the
// highest touching mask while they touch, their own layer and queue away from them.
#include <gtest/gtest.h>

#include "app/menus/VisibilityDetector.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "park/camera/SortingMasks.h"
#include "support/TestWorld.h"

namespace {

// Every test places its masks, colliders and agent by hand, steps the world, and then compares the
// agent's layer and queue through Look. The agent updates on a frame, so a move or a visibility
// change shows only after the next Step.
class SortingMasksTest : public EngineFixture {
 protected:
  Mask3D& MakeMask(const std::string& aLayer, int aQueue, Vector3 aAt) {
    GameObject& lObject = GameObject::Create("Mask");
    // The object stays inactive until the layer and queue are set, so the mask never becomes
    // active with unset values. One test reads the renderer straight after this call, without a
    // Step, and depends on that order.
    lObject.SetActive(false);
    lObject.GetTransform().SetPosition(aAt);
    lObject.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    lObject.AddComponent<SpriteRenderer>("Occluder");
    lObject.AddComponent<SortingLayerSwapper>();
    auto& lMask = lObject.AddComponent<Mask3D>();
    lMask.sortingLayerName = aLayer;
    lMask.renderQueue = aQueue;
    lObject.SetActive(true);
    return lMask;
  }
  MaskedAgent3D& MakeAgent(Vector3 aAt, int aRenderers = 2) {
    GameObject& lObject = GameObject::Create("Sam");
    // Inactive until the child renderers exist and carry "Characters" and 2500. These are the
    // values the agent must return to once no mask touches it, so they have to be in place before
    // it is activated.
    lObject.SetActive(false);
    lObject.GetTransform().SetPosition(aAt);
    for (int i = 0; i < aRenderers; ++i) {
      auto& lRenderer = GameObject::Create("Part", &lObject.GetTransform()).AddComponent<SpriteRenderer>("Sam");
      lRenderer.SetSortingLayerName("Characters");
      lRenderer.GetMaterial().SetRenderQueue(2500);
    }
    lObject.AddComponent<SortingLayerSwapper>();
    auto& lAgent = lObject.AddComponent<MaskedAgent3D>();
    lObject.SetActive(true);
    return lAgent;
  }
  // Checks that every renderer the swapper holds agrees with the swapper's own layer and queue,
  // then returns that one pair for the whole figure. With no renderers the loop checks nothing and
  // the pair is still returned.
  static std::pair<std::string, int> Look(MaskedAgent3D& aAgent) {
    SortingLayerSwapper& lSwapper = *aAgent.GetComponent<SortingLayerSwapper>();
    for (const Handle<Renderer>& lRenderer : lSwapper.Renderers()) {
      EXPECT_EQ(lRenderer.Get()->SortingLayerName(), lSwapper.SortingLayerName());
      EXPECT_EQ(lRenderer.Get()->GetMaterial().RenderQueue(), lSwapper.RenderQueue());
    }
    return {lSwapper.SortingLayerName(), lSwapper.RenderQueue()};
  }
};

TEST_F(SortingMasksTest, AMaskDrawsItsOwnRendererOnItsLayer) {
  Mask3D& lMask = MakeMask("Background", 3001, {0, 0, 0});
  Renderer& lRenderer = *lMask.GetComponent<SpriteRenderer>();
  EXPECT_EQ(lRenderer.SortingLayerName(), "Background");
  EXPECT_EQ(lRenderer.GetMaterial().RenderQueue(), 3001);
  // Switching off the mask component hides its renderer in the same call; no frame has to pass.
  lMask.SetEnabled(false);
  EXPECT_FALSE(lRenderer.IsEnabled());
}

TEST_F(SortingMasksTest, AnAgentTakesTheMasksLayerAndGivesItBack) {
  MakeMask("Background", 3001, {0, 0, 0});
  MakeMask("Foreground", 3005, {0.5f, 0, 0});
  // At x = 10 the agent starts away from both masks, which sit at 0 and 0.5, so the first check
  // reads its own look.
  MaskedAgent3D& lAgent = MakeAgent({10, 0, 0});
  Step();
  EXPECT_EQ(Look(lAgent), std::make_pair(std::string("Characters"), 2500));
  // Touching both: one step above the highest, the layer of the last one reported.
  lAgent.GetTransform().SetPosition({0.2f, 0, 0});
  Step();
  // The queue is max(3001, 3005) + 1 = 3006. The layer follows a different rule, the last mask
  // reported, and here both come from the mask made second.
  EXPECT_EQ(Look(lAgent), std::make_pair(std::string("Foreground"), 3006));
  lAgent.GetTransform().SetPosition({10, 0, 0});
  Step();
  EXPECT_EQ(Look(lAgent), std::make_pair(std::string("Characters"), 2500));
}

TEST_F(SortingMasksTest, CollidersWithoutAMaskLeaveTheAgentAsItIs) {
  // A collider at the agent's own position, but with no Mask3D on it: the hit must be passed over
  // without changing layer or queue.
  GameObject::Create("Bench").AddComponent<BoxCollider>(Vector3{2, 2, 2});
  MaskedAgent3D& lAgent = MakeAgent({0, 0, 0});
  Step();
  EXPECT_EQ(Look(lAgent), std::make_pair(std::string("Characters"), 2500));
}

TEST_F(SortingMasksTest, OnlyTheFirstTenCollidersAreLookedAt) {
  // These benches use up all kMaxHits places before the mask is created. The order matters: a mask
  // made first would be among the colliders looked at, and the queue would become 3002.
  for (size_t i = 0; i < MaskedAgent3D::kMaxHits; ++i) GameObject::Create("Bench").AddComponent<BoxCollider>(Vector3{2, 2, 2});
  MakeMask("Background", 3001, {0, 0, 0});  // the eleventh
  MaskedAgent3D& lAgent = MakeAgent({0, 0, 0});
  Step();
  EXPECT_EQ(Look(lAgent).second, 2500);
}

TEST_F(SortingMasksTest, AnAgentOffScreenIsLeftAlone) {
  MakeMask("Background", 3001, {0, 0, 0});
  MaskedAgent3D& lAgent = MakeAgent({0, 0, 0});
  auto& lVisibility = lAgent.GetGameObject().AddComponent<VisibilityDetector>();
  // Set before the first Step, so the agent has no frame in which it could take the mask's look
  // while visible.
  lVisibility.isVisible = false;
  lAgent.visibility = &lVisibility;
  Step();
  EXPECT_EQ(Look(lAgent).second, 2500);
  lVisibility.isVisible = true;
  Step();
  // Nothing has moved since the last check; visibility alone lets the agent react, to 3001 + 1 =
  // 3002.
  EXPECT_EQ(Look(lAgent).second, 3002);
}

TEST_F(SortingMasksTest, AnAgentWithoutRenderersReadsTheDefaults) {
  MaskedAgent3D& lAgent = MakeAgent({0, 0, 0}, 0);
  // No Step comes first, so these defaults must be readable as soon as the agent's object has been
  // activated.
  EXPECT_EQ(lAgent.initialSortingLayer, "Default");
  EXPECT_EQ(lAgent.initialRenderQueue, 3000);
  // With no renderer to enclose, the bounds have zero size.
  EXPECT_EQ(lAgent.CurrentBounds().Size(), Vec::Zero);
}

}  // namespace
