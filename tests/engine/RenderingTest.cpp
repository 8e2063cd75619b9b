/*
 * Checks the draw order of sprites, the state that copies of renderers carry, particle playback
 * through a hierarchy, and how long debug lines live. The sorting layers are global state, so the
 * fixture defines its own list before a test and puts back a plain one afterwards. Tests of state
 * read it back at once, while those that depend on time step frames first.
 */
#include "engine/Rendering.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {
class RenderingTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The position in this list is the draw order: Background is drawn first, Lerpers last.
    SortingLayer::Define({"Background", "Default", "Tiles", "Lerpers"});
  }
  void TearDown() override {
    SortingLayer::Define({"Default"});
    EngineFixture::TearDown();
  }
};
}  // namespace

TEST_F(RenderingTest, DrawOrderIsLayerThenOrder) {
  struct Item {
    const char* name;
    const char* layer;
    int order;
  };
  // The order values work against the layers on purpose: 100 in Background must still draw before
  // -5 in Lerpers. Only the two Tiles items are decided by their order, 1 before 3.
  const Item lItems[] = {{"front", "Lerpers", -5}, {"tileHigh", "Tiles", 3}, {"back", "Background", 100},
                         {"tileLow", "Tiles", 1},  {"unknown", "NoSuchLayer", 0}};
  std::vector<SpriteRenderer*> lRenderers;
  for (const Item& i : lItems) {
    auto& r = GameObject::Create(i.name).AddComponent<SpriteRenderer>(i.name);
    r.SetSortingLayerName(i.layer);
    r.SetSortingOrder(i.order);
    lRenderers.push_back(&r);
  }
  std::stable_sort(lRenderers.begin(), lRenderers.end(),
                   [](auto* a, auto* b) { return Renderer::DrawsBefore(*a, *b); });
  std::vector<std::string> lNames;
  // The sprite was given the item's name, so it identifies the renderer after sorting.
  for (auto* r : lRenderers) lNames.push_back(r->GetSprite());
  EXPECT_EQ(lNames, (std::vector<std::string>{"back", "unknown", "tileLow", "tileHigh", "front"}));
  // A renderer with an unknown layer name falls back to Default, although looking up that name
  // directly gives -1.
  EXPECT_EQ(lRenderers[1]->SortingLayerValue(), SortingLayer::GetLayerValueFromName("Default"));
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("NoSuchLayer"), -1);
}

TEST_F(RenderingTest, SpriteStateAndVisibility) {
  GameObject& lObj = GameObject::Create("Tile");
  auto& lSprite = lObj.AddComponent<SpriteRenderer>("tile_red");
  lSprite.SetColor({1, 0, 0, 0.5f});
  lSprite.SetFlipX(true);
  EXPECT_TRUE(lSprite.IsVisible());
  lSprite.SetEnabled(false);
  EXPECT_FALSE(lSprite.IsVisible());
  lSprite.SetEnabled(true);
  lObj.SetActive(false);
  EXPECT_FALSE(lSprite.IsVisible());
  // A copy carries the state.
  lObj.SetActive(true);
  auto& lCopy = *GameObject::Instantiate(lObj).GetComponent<SpriteRenderer>();
  EXPECT_EQ(lCopy.GetSprite(), "tile_red");
  EXPECT_TRUE(lCopy.FlipX());
  EXPECT_EQ(lCopy.GetColor(), Color(1, 0, 0, 0.5f));
}

TEST_F(RenderingTest, MaterialsBelongToTheirRenderer) {
  auto& lA = GameObject::Create("A").AddComponent<MeshRenderer>();
  lA.GetMaterial().SetColor(Colors::Red);
  lA.GetMaterial().SetFloat("_Fade", 0.25f);
  // The clone starts with the values of A's material but gets a material of its own, so turning B
  // blue must leave A red.
  auto& lB = *GameObject::Instantiate(lA.GetGameObject()).GetComponent<MeshRenderer>();
  lB.GetMaterial().SetColor(Colors::Blue);
  EXPECT_EQ(lA.GetMaterial().GetColor(), Colors::Red);
  EXPECT_EQ(lB.GetMaterial().GetColor(), Colors::Blue);
  EXPECT_FLOAT_EQ(lB.GetMaterial().GetFloat("_Fade"), 0.25f);
  EXPECT_FALSE(lB.GetMaterial().HasProperty("_Missing"));
  // Reading a property that was never set gives 0, so only HasProperty tells it from a stored 0.
  EXPECT_FLOAT_EQ(lB.GetMaterial().GetFloat("_Missing"), 0.0f);
}

TEST_F(RenderingTest, ParticleSystemStopsAfterItsDurationUnlessLooping) {
  GameObject& lRoot = GameObject::Create("Burst");
  auto& lBurst = lRoot.AddComponent<ParticleSystem>();
  lBurst.duration = 0.5f;
  auto& lChild = GameObject::Create("Sparks", &lRoot.GetTransform()).AddComponent<ParticleSystem>();
  lChild.loop = true;
  lBurst.SetStartColor(Colors::Green);
  // Play on the root also starts the child's system, and Stop below reaches it the same way.
  lBurst.Play();
  EXPECT_TRUE(lBurst.IsPlaying());
  EXPECT_TRUE(lChild.IsPlaying());
  // 0.6 s is past the root's 0.5 s duration; the looping child must outlast it.
  StepSeconds(0.6);
  EXPECT_FALSE(lBurst.IsPlaying());
  EXPECT_TRUE(lChild.IsPlaying());
  lBurst.Stop();
  EXPECT_TRUE(lChild.IsStopped());
  EXPECT_EQ(lBurst.StartColor(), Colors::Green);
}

TEST_F(RenderingTest, DebugLinesLastTheirDuration) {
  Step();
  LineDrawing::DrawLine({0, 0, 0}, {1, 1, 0}, Colors::Red);
  LineDrawing::DrawLine({0, 0, 0}, {2, 2, 0}, Colors::Blue, 0.5f);
  EXPECT_EQ(LineDrawing::Lines().size(), 2u);
  // A line drawn without a duration is gone after one step.
  Step();
  ASSERT_EQ(LineDrawing::Lines().size(), 1u);
  EXPECT_EQ(LineDrawing::Lines()[0].color, Colors::Blue);
  StepSeconds(0.5);
  EXPECT_TRUE(LineDrawing::Lines().empty());
}
