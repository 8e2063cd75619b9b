// The tint over a part of the park: enabled, it colours every sprite, tile map and mesh material under
// it (hidden ones too); disabled, all of them go back to white whatever they were before.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "engine/Tilemap.h"
#include "park/skins/RecolorSprites.h"

namespace park_test {
namespace {

constexpr Color kDusk{0.6f, 0.4f, 0.8f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};

class RecolorSpritesTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    GameObject& lRoot = GameObject::Create("Midway");
    lRoot.SetActive(false);
    sprite = &GameObject::Create("Sign", &lRoot.GetTransform()).AddComponent<SpriteRenderer>("Sign");
    sprite->SetColor(kRed);
    GameObject& lHidden = GameObject::Create("Hidden", &lRoot.GetTransform());
    lHidden.SetActive(false);
    tiles = &lHidden.AddComponent<Tilemap>();
    mesh = &GameObject::Create("Tent", &lRoot.GetTransform()).AddComponent<MeshRenderer>();
    mesh->SetMaterials({Material("Canvas"), Material("Pole")});
    recolor = &lRoot.AddComponent<RecolorSprites>();
    recolor->color = kDusk;
    root = &lRoot;
  }

  GameObject* root = nullptr;
  SpriteRenderer* sprite = nullptr;
  Tilemap* tiles = nullptr;
  MeshRenderer* mesh = nullptr;
  RecolorSprites* recolor = nullptr;
};

TEST_F(RecolorSpritesTest, EnabledTintsEverythingUnderItAndDisabledResetsToWhite) {
  root->SetActive(true);
  EXPECT_EQ(sprite->GetColor(), kDusk);
  EXPECT_EQ(tiles->GetColor(), kDusk);
  for (const Material& lMaterial : mesh->Materials()) EXPECT_EQ(lMaterial.GetColor(), kDusk);

  recolor->SetEnabled(false);
  EXPECT_EQ(sprite->GetColor(), Colors::White);  // not the red it had before
  EXPECT_EQ(tiles->GetColor(), Colors::White);
  for (const Material& lMaterial : mesh->Materials()) EXPECT_EQ(lMaterial.GetColor(), Colors::White);
}

TEST_F(RecolorSpritesTest, ExcludedKindsKeepTheirColours) {
  recolor->includeTilemaps = false;
  recolor->includeMeshes = false;
  tiles->SetColor(kRed);
  root->SetActive(true);
  EXPECT_EQ(sprite->GetColor(), kDusk);
  EXPECT_EQ(tiles->GetColor(), kRed);
  EXPECT_EQ(mesh->Materials()[0].GetColor(), Colors::White);
}

}  // namespace
}  // namespace park_test
