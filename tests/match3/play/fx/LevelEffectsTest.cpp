// The level's small effects: the difficulty skins, the ticket counter, flying coins, the anchor
// slide, the counter burst and the texture scrolls.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../LevelFixture.h"
#include "app/localization/MenuTranslator.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/fx/FXAnchorLerpScript.h"
#include "match3/play/fx/FXCoinScript.h"
#include "match3/play/fx/FXCounterShockwaveScript.h"
#include "match3/play/fx/FXHardUI.h"
#include "match3/play/fx/FXTextureScrolls.h"
#include "match3/play/fx/FXTicketHolderScript.h"
#include "support/TestWorld.h"

namespace {
// Gives the same difficulty whatever level is asked about. In the ribbon test 1 brings up the hard
// skin and 2 the super hard one; the field is public so a test can change it between two loads.
class HardLevels : public LevelPlayNeighbours {
 public:
  int GetDifficulty(const std::string&) override { return difficulty; }
  int difficulty = 1;
};

class LevelEffectsTest : public LevelFixture {
 protected:
  // The neighbours are set through a static call and would outlast the test, so they are taken
  // away here; otherwise a later test could load its level with this one's difficulty.
  void TearDown() override {
    LevelPlayNeighbours::Set(nullptr);
    LevelFixture::TearDown();
  }
  Image& AnImage(const char* aName, const char* aSprite) {
    return GameObject::Create(aName).AddComponent<Image>(aSprite);
  }
};

TEST_F(LevelEffectsTest, AHardLevelsIntroCarriesTheRibbonThatSaysSo) {
  auto lHard = std::make_shared<HardLevels>();
  // This has to come before LoadLevel, because the skin is chosen while the level loads.
  LevelPlayNeighbours::Set(lHard);
  ASSERT_TRUE(base->LoadLevel(0));
  FXHardUI* lSkin = base->hardUISwap.Get();
  ASSERT_TRUE(lSkin);
  // ActiveInHierarchy also fails when a parent of the text is switched off, which the text's own
  // flag would not show.
  EXPECT_TRUE(lSkin->ribbonDifficultyText.Get()->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(lSkin->ribbonDifficultyText.Get()->GetText(), "Hard level!");
  EXPECT_TRUE(Log().Contains("UI SET TO HARD"));
  lHard->difficulty = 2;
  ASSERT_TRUE(base->LoadLevel(0));
  // The pointer from the first load is used again on purpose: a second load has to restyle the
  // same skin, not leave the old text standing.
  EXPECT_EQ(lSkin->ribbonDifficultyText.Get()->GetText(), "Super hard level!");
  EXPECT_TRUE(Log().Contains("UI SET TO SUPER HARD"));
}

TEST_F(LevelEffectsTest, TheEventSkinHidesTheDifficultyButKeepsThePlayButtonsHardSprite) {
  GameObject& lRoot = GameObject::Create("Popup");
  auto& lSkin = lRoot.AddComponent<FXHardUI>();
  lSkin.playButtonImage = &AnImage("Play", "Play_Normal");
  lSkin.puzzleTitleTopperImage = &AnImage("Topper", "");
  lSkin.puzzleRibbonImage = &AnImage("Ribbon", "");
  lSkin.popupBGImage = &AnImage("BG", "BG_Default");
  lSkin.popupInnerBoxImage = &AnImage("Inner", "Inner_Default");
  lSkin.sprPlayButtonHard = "Play_Hard";
  // The defaults are taken from the images as they stand, so this must follow the assignments
  // above and precede any skin change. ResetBGAndInner later brings back the BG_Default recorded
  // here.
  lSkin.GrabDefaults();
  lSkin.SetUIHard();
  EXPECT_TRUE(lSkin.puzzleTitleTopperImage.Get()->GetGameObject().ActiveSelf());
  lSkin.SetEventSprites("", "BG_Event");  // an event without an inner-box sprite
  lSkin.SetUIToEvent();
  EXPECT_FALSE(lSkin.puzzleTitleTopperImage.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(lSkin.puzzleRibbonImage.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(lSkin.popupBGImage.Get()->GetSprite(), "BG_Event");
  EXPECT_EQ(lSkin.popupInnerBoxImage.Get()->GetSprite(), "Inner_Default");
  EXPECT_EQ(lSkin.playButtonImage.Get()->GetSprite(), "Play_Hard");
  lSkin.ResetBGAndInner();
  EXPECT_EQ(lSkin.popupBGImage.Get()->GetSprite(), "BG_Default");
}

TEST_F(LevelEffectsTest, TheTicketCounterStartsAtThePlayersTicketsAndPopsByTheTicketWon) {
  FXTicketHolderScript* lTickets = base->ticketScript.Get();
  ASSERT_TRUE(lTickets);
  EXPECT_EQ(lTickets->displayValue, PersistentGameData::Instance()->tickets.Value());
  const int lStart = lTickets->displayValue;
  lTickets->IncrementDisplayValue(2);
  // The 2 is taken in without being shown yet. The next call adds its own 1 and writes the text,
  // so a counter that started at 4 goes on to read 7.
  EXPECT_NE(lTickets->ticketHolderText.Get()->GetText(), std::to_string(lStart + 2));
  lTickets->TriggerCounterUpdate(1);
  EXPECT_EQ(lTickets->ticketHolderText.Get()->GetText(), std::to_string(lStart + 3));
}

TEST_F(LevelEffectsTest, AFlyingCoinReachesTheCounterOnceAndGoes) {
  GameObject* lTemplate = base->coinPopPrefab.Get();
  ASSERT_TRUE(lTemplate);
  base->EnableCoinCanvas();
  const int lShown = base->DisplayCoinValue();
  GameObject& lCoin = GameObject::Instantiate(*lTemplate, Vector3(0, 0, -1), Quaternion(1, 0, 0, 0));
  // The handle reads as null once the coin is destroyed, whereas the plain reference would dangle,
  // so the end of the flight is checked through the handle alone.
  Handle<GameObject> lHandle(&lCoin);
  StepSeconds(1.0);
  EXPECT_EQ(base->DisplayCoinValue(), lShown);  // still in flight
  // The coin is counted somewhere between 1.0 and 1.6 seconds and is gone by 1.8. The last check
  // shows that its removal does not count it a second time.
  StepSeconds(0.6);
  EXPECT_EQ(base->DisplayCoinValue(), lShown + 1);
  StepSeconds(0.2);
  EXPECT_FALSE(lHandle.Get());
  EXPECT_EQ(base->DisplayCoinValue(), lShown + 1);
}

TEST_F(LevelEffectsTest, TheAnchorSlidesByItsPercentageAndRereadsItsSpotsWhenEnabled) {
  GameObject& lTarget = GameObject::Create("Target");
  lTarget.AddComponent<RectTransform>();
  lTarget.GetTransform().SetPosition({10, 0, 0});
  GameObject& lObject = GameObject::Create("Slider");
  lObject.AddComponent<RectTransform>();
  auto& lSlide = lObject.AddComponent<FXAnchorLerpScript>();
  lSlide.targetObj = &lTarget;
  lSlide.offset = {0, 1, 0};
  Step();
  lSlide.lerpPercent = 0.5f;
  Step();
  // Halfway from (0, 0) to (10, 0) is (5, 0), and the offset then lifts it to (5, 1).
  EXPECT_EQ(lObject.GetTransform().Position(), Vector3(5, 1, 0));
  lTarget.GetTransform().SetPosition({20, 0, 0});
  // Enabling has to refresh both ends. With the old start kept the result would be (10, 1), and
  // with the old target kept (7.5, 1.5), so the value expected below rules out either half being
  // stale.
  lSlide.isEnabled = true;
  Step();
  EXPECT_EQ(lObject.GetTransform().Position(), Vector3(12.5f, 1.5f, 0));  // from (5, 1) now, to (20, 0), plus the offset
}

TEST_F(LevelEffectsTest, TheCounterBurstGoesTwoSecondsAfterItsFirstFrame) {
  Handle<GameObject> lBurst(&GameObject::Create("Burst"));
  lBurst.Get()->AddComponent<FXCounterShockwaveScript>();
  // The two waits bracket the two seconds: the burst is still there at 1.9 and gone at 2.1, which
  // leaves room for the frame on which its clock starts.
  StepSeconds(1.9);
  EXPECT_TRUE(lBurst.Get());
  StepSeconds(0.2);
  EXPECT_FALSE(lBurst.Get());
}

TEST_F(LevelEffectsTest, TextureScrollsWrapTheirOffsetsAndTheWaterPutsItsBackOnQuit) {
  GameObject& lMarqueeObject = GameObject::Create("Marquee");
  auto& lMarqueeRenderer = lMarqueeObject.AddComponent<SpriteRenderer>("Lights");
  lMarqueeObject.AddComponent<FXMarqueeScript>().scrollSpeed = 0.25f;
  GameObject& lTileObject = GameObject::Create("Tiles");
  auto& lTileRenderer = lTileObject.AddComponent<SpriteRenderer>("Pattern");
  auto& lTiles = lTileObject.AddComponent<FXTilemapScroll>();
  GameObject& lWaterObject = GameObject::Create("Water");
  auto& lWaterRenderer = lWaterObject.AddComponent<MeshRenderer>();
  auto& lWater = lWaterObject.AddComponent<FXWaterRideScrollScript>();
  lWater.scrollUVRate = 0.5f;
  // The ranges are checked on each of the 720 frames, not just at the end, since an offset that
  // touched 1 for a single frame before wrapping would otherwise go unnoticed.
  for (int i = 0; i < 60 * 12; ++i) {
    Step();
    const Vector2 lMarquee = TextureOffset::Get(lMarqueeRenderer.GetMaterial());
    EXPECT_GE(lMarquee.x, 0);
    EXPECT_LT(lMarquee.x, 1);
    EXPECT_GE(lTiles.TexOffset().x, 0);
    EXPECT_LT(lTiles.TexOffset().y, 1);
    const Vector2 lSurface = TextureOffset::Get(lWaterRenderer.GetMaterial());
    EXPECT_GE(lSurface.x, 0);
    EXPECT_LT(lSurface.x, 1);
    EXPECT_EQ(lSurface.y, 0);  // it runs along u only
  }
  // The loop read the tiles' offset from the script, so this ties that value to the one on the
  // material that is drawn.
  EXPECT_EQ(TextureOffset::Get(lTileRenderer.GetMaterial()), lTiles.TexOffset());
  // Shutdown is called inside the test so that the effect of quitting can be seen: the water's
  // material is read afterwards, and its offset must be back at zero wherever the scroll had got
  // to.
  World().GetEngine().Shutdown();
  EXPECT_EQ(TextureOffset::Get(lWaterRenderer.GetMaterial()), Vector2(0, 0));
}
}  // namespace
