/*
 * Covers three small helpers: a component that passes sorting, colour and on/off calls to lists of
 * renderers and particle systems, a touch source filled by hand, and typed events. The wrangler
 * works on what its public lists hold, so the fixture fills the sprite list at once and leaves the
 * others empty until a test calls AddTheRest. The touch list is static and outlives a test, so it
 * is cleared before and after use.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/SortingLayerWrangler.h"
#include "framework/TouchSimulator.h"
#include "framework/WirlEvents.h"
#include "support/TestWorld.h"

namespace {

class SortingLayerWranglerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto& lRoot = GameObject::Create("Tile");
    mWrangler = &lRoot.AddComponent<SortingLayerWrangler>();
    mSprite = &GameObject::Create("Sprite", &lRoot.GetTransform()).AddComponent<SpriteRenderer>();
    mWrangler->allSprites = {mSprite};
  }
  void AddTheRest() {
    Transform& lRoot = mWrangler->GetTransform();
    auto& lFx = GameObject::Create("Sparkles", &lRoot);
    mParticles = &lFx.AddComponent<ParticleSystem>();
    mParticleRenderer = &lFx.AddComponent<MeshRenderer>();
    mTrail = &GameObject::Create("Trail", &lRoot).AddComponent<TrailRenderer>();
    // Both ends share a colour and differ in alpha: the fade from 1 to 0 is what a recolouring has
    // to leave alone.
    mTrail->startColor = {1, 1, 1, 1};
    mTrail->endColor = {1, 1, 1, 0};
    mWrangler->allParticles = {mParticles};
    mWrangler->allParticleRenderers = {mParticleRenderer};
    mWrangler->allTrailRenderers = {mTrail};
  }
  SortingLayerWrangler* mWrangler = nullptr;
  SpriteRenderer* mSprite = nullptr;
  ParticleSystem* mParticles = nullptr;
  MeshRenderer* mParticleRenderer = nullptr;
  TrailRenderer* mTrail = nullptr;
};

TEST_F(SortingLayerWranglerTest, WithOnlySpritesOnlyTheSpritesChange) {
  mWrangler->SetOrderInLayer(7);
  mWrangler->SetAllColors(Colors::Red);
  mWrangler->DisableAll();
  EXPECT_EQ(mSprite->SortingOrder(), 7);
  EXPECT_EQ(mSprite->GetColor(), Colors::Red);
  EXPECT_FALSE(mSprite->IsEnabled());
  mWrangler->EnableAll();
  EXPECT_TRUE(mSprite->IsEnabled());
  // The particle and trail lists are still empty here, so these two calls pass simply by
  // returning.
  mWrangler->StartAllParticles();
  mWrangler->ClearAllTrailRenderers();
}

TEST_F(SortingLayerWranglerTest, LayerAndOrderReachAllThreeRendererGroups) {
  AddTheRest();
  mWrangler->SetAllSortingLayers("Tiles");
  mWrangler->SetOrderInLayer(3);
  // The list type is spelled out because the three pointers have different types, from which a
  // plain braced list could not be deduced.
  for (Renderer* lRenderer : std::initializer_list<Renderer*>{mSprite, mParticleRenderer, mTrail}) {
    EXPECT_EQ(lRenderer->SortingLayerName(), "Tiles");
    EXPECT_EQ(lRenderer->SortingOrder(), 3);
  }
}

TEST_F(SortingLayerWranglerTest, ColoursKeepTheTrailsAlphaFade) {
  AddTheRest();
  const Color lTint{0.2f, 0.4f, 0.6f, 0.5f};
  mWrangler->SetAllColors(lTint);
  EXPECT_EQ(mSprite->GetColor(), lTint);
  EXPECT_EQ(mParticles->StartColor(), lTint);
  // The tint's alpha of 0.5 reaches sprites and particles, while the trail takes only red, green
  // and blue. The extra parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(mTrail->startColor, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(mTrail->endColor, (Color{0.2f, 0.4f, 0.6f, 0.0f}));
  mWrangler->SetSpriteColors(Colors::Blue);
  EXPECT_EQ(mParticles->StartColor(), lTint);
  mWrangler->SetParticleColors(Colors::Green);
  EXPECT_EQ(mSprite->GetColor(), Colors::Blue);
  EXPECT_EQ(mParticles->StartColor(), Colors::Green);
}

TEST_F(SortingLayerWranglerTest, EnableAndDisableSwitchRenderersAndParticles) {
  AddTheRest();
  mWrangler->DisableAll();
  EXPECT_FALSE(mSprite->IsEnabled());
  EXPECT_FALSE(mTrail->IsEnabled());
  // Particles are switched by stopping and playing their system, so their renderer stays enabled.
  EXPECT_TRUE(mParticleRenderer->IsEnabled());
  EXPECT_TRUE(mParticles->IsStopped());
  mWrangler->EnableAll();
  EXPECT_TRUE(mSprite->IsEnabled());
  EXPECT_TRUE(mTrail->IsEnabled());
  EXPECT_TRUE(mParticles->IsPlaying());
  mWrangler->StopAllParticles();
  EXPECT_TRUE(mParticles->IsStopped());
  mWrangler->ClearAllTrailRenderers();
  // Only the explicit clear is counted; disabling and enabling the trail did not clear it.
  EXPECT_EQ(mTrail->ClearCount(), 1);
}

TEST_F(SortingLayerWranglerTest, ACopiedVisualSwitchesItsOwnRenderers) {
  auto& lCopy = GameObject::Instantiate(*mWrangler);
  lCopy.SetOrderInLayer(9);
  // The copy's list must point at the copied child sprite. If it still held the original's, the
  // order 9 would show up here.
  EXPECT_EQ(mSprite->SortingOrder(), 0);
  ASSERT_EQ(lCopy.GetAllSprites().size(), 1u);
  EXPECT_EQ(lCopy.GetAllSprites()[0]->SortingOrder(), 9);
  EXPECT_NE(lCopy.GetAllSprites()[0].Get(), mSprite);
}

TEST(TouchSimulator, TouchesTurnFingersIntoBottomUpScreenPoints) {
  TestWorld lWorld;
  TouchSimulator::currentTouches.clear();
  EXPECT_EQ(TouchSimulator::touchCount(), 0);
  Finger lFinger;
  lFinger.position = {100, 300};
  lFinger.fingerID = 4;
  TouchSimulator::currentTouches.push_back({lFinger});
  EXPECT_EQ(TouchSimulator::touchCount(), 1);
  const SimulatedTouch& lTouch = TouchSimulator::touches()[0];
  // Finger positions count down from the top and touch positions up from the bottom: on a screen
  // 1000 high, 300 becomes 700.
  EXPECT_EQ(lTouch.position(), (Vector3{100, static_cast<float>(Screen::Height()) - 300, 0}));
  EXPECT_EQ(lTouch.fingerId(), 4);
  TouchSimulator::currentTouches.clear();
}

TEST(WirlEvents, ListenersGetTheirArgument) {
  StringWirlEvent lText;
  BoolWirlEvent lFlag;
  std::string lGot;
  bool lFlagGot = false;
  lText.AddSceneListener([&](std::string aText) { lGot = aText; });
  lFlag.AddSceneListener([&](bool aValue) { lFlagGot = aValue; });
  // Listeners run inside Invoke, so the captured locals hold their values as soon as it returns.
  lText.Invoke("special_coin_event");
  lFlag.Invoke(true);
  EXPECT_EQ(lGot, "special_coin_event");
  EXPECT_TRUE(lFlagGot);
}

}  // namespace
