/*
 * Follows a bramble from full health to cleared, through pops of a tile resting in its cell or
 * through direct OnPop calls. The fixture places a bramble and a tile on the same grid cell, and
 * the board facade records which objectives and flying effects were asked for. A pop lowers
 * health, drives the animator and plays a hit sound; the one that reaches zero also hides the
 * bramble and credits an objective. Further cases cover a tile modifier that takes the pop first,
 * a missing audio manager and binding to a cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../BoardFixture.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "framework/AudioManager.h"
#include "match3/board/modifiers/Brambles.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "support/CaseName.h"
#include "tests/framework/AudioTestSupport.h"

namespace {
constexpr int32_t kBramblesId = 400;
constexpr const char* kHitSoundKey = "Match3_BramblesHit";
}  // namespace

class BramblesTest : public BoardFixture {
 protected:
  // A bramble from the shipped template, on the grid at aCell, with the objective it counts toward.
  Brambles& Place(const Vector2Int& aCell, int32_t aGoalId = -1) {
    GameObject* lTemplate = Resources::LoadTemplate("TrackModifiers/Brambles");
    EXPECT_NE(lTemplate, nullptr);
    auto& lBrambles = *GameObject::Instantiate(*lTemplate).GetComponent<Brambles>();
    // The goal is set on a copy, so the data object the instance came with keeps its own goalId
    // for other brambles that refer to it.
    auto lData = std::make_shared<TrackModifierData>(*lBrambles.trackModifierData);
    lData->goalId = aGoalId;
    lBrambles.trackModifierData = lData;
    EXPECT_TRUE(grid->SetTrackModifierOnGrid(&lBrambles, aCell));
    grid->SnapTrackModifierToGrid(aCell);
    return lBrambles;
  }
  // A tile resting in aCell, as a track leaves it.
  Match3Tile& TileIn(const Vector2Int& aCell, int32_t aId = 1) {
    Match3Tile* lTile = Spawn(aId);
    EXPECT_TRUE(grid->SetTileOnGrid(lTile, aCell));
    lTile->coords = aCell;
    return *lTile;
  }
  // An audio manager whose table has a hit sound for brambles.
  AudioClipPtr WithHitSound() {
    auto& lManager = audiotest::MakeManager();
    // The table is copied, extended and then swapped in, which leaves the manager's previous
    // database object unchanged.
    auto lDatabase = std::make_shared<Brassfern::Utilities::AudioDatabase>(*lManager.cachedDatabase);
    AudioClipPtr lClip = AudioClip::Create("BramblesHit_01", 0.4f);
    // Two clips with different volumes, 0.7 and 0.2, let HitSoundsPlaying tell whether the first
    // clip was played with the volume that belongs to it.
    lDatabase->database.SetItem(kHitSoundKey, {0, {lClip, AudioClip::Create("BramblesHit_02", 0.4f)}, {0.7f, 0.2f}});
    lManager.cachedDatabase = lDatabase;
    Step();
    return lClip;
  }
  // SFX sources playing the first hit clip at its volume, keyed by the clip's hash code.
  static int HitSoundsPlaying(const AudioClipPtr& aClip) {
    using Brassfern::Utilities::AudioManager;
    // The expected key is the hash of the clip's instance id written as decimal text, so a source
    // that plays the clip under another key is not counted.
    const int lKey = AudioManager::HashKey(std::to_string(aClip->GetInstanceID()));
    int lCount = 0;
    for (const auto& lSource : AudioManager::Instance()->FindChannel("SFX")->sources)
      if (lSource.source->IsPlaying() && lSource.source->GetClip() == aClip && lSource.keyHash == lKey &&
          lSource.targetVolume == 0.7f)
        ++lCount;
    return lCount;
  }
};

TEST_F(BramblesTest, ThreePopsInItsCellClearItAndTheFourthChangesNothing) {
  AudioClipPtr lClip = WithHitSound();
  match3->objectives = {kBramblesId};
  Brambles& lBrambles = Place({2, 1});
  Animator& lAnimator = *lBrambles.MyAnimator();
  Match3Tile& lTile = TileIn({2, 1});
  EXPECT_EQ(lAnimator.GetInteger("Health"), 3);
  Step();
  for (Renderer* lRenderer : lBrambles.GetGameObject().GetComponentsInChildren<Renderer>(true))
    EXPECT_TRUE(lRenderer->IsEnabled());

  // The first two pops take health from 3 to 2 and then 1. They animate and sound, but ask for no
  // effect and no objective, and the bramble stays visible.
  for (int lExpected : {2, 1}) {
    ASSERT_TRUE(lTile.OnPop(*grid, *match3));
    EXPECT_EQ(lBrambles.health, lExpected);
    EXPECT_EQ(lAnimator.GetInteger("Health"), lExpected);
    EXPECT_TRUE(lAnimator.IsTriggerSet("Activate"));
    EXPECT_TRUE(lAnimator.GetBool("IsVisible"));
    EXPECT_EQ(HitSoundsPlaying(lClip), 1);
    EXPECT_TRUE(match3->lerpersAsked.empty());
    EXPECT_TRUE(match3->objectiveAmounts.empty());
    Step(30);  // the hit plays out; the sound ends
    // The trigger has to be consumed before the next round; if it stayed set, the check after the
    // following pop would pass without a new hit.
    EXPECT_FALSE(lAnimator.IsTriggerSet("Activate"));
    EXPECT_EQ(HitSoundsPlaying(lClip), 0);
  }

  ASSERT_TRUE(lTile.OnPop(*grid, *match3));
  EXPECT_EQ(lAnimator.GetInteger("Health"), 0);
  EXPECT_TRUE(lAnimator.IsTriggerSet("Activate"));
  EXPECT_FALSE(lAnimator.GetBool("IsVisible"));
  EXPECT_EQ(HitSoundsPlaying(lClip), 1);
  const Color lColor = lBrambles.trackModifierData->primaryColor;
  // Clearing asks for two effects, first with the bramble's own id and then with its goal id.
  // Place left the goal at -1, so the second ask carries -1 together with the data's primary
  // colour.
  ASSERT_EQ(match3->lerpersAsked.size(), 2u);
  EXPECT_EQ(match3->lerpersAsked[0].first, kBramblesId);
  EXPECT_EQ(match3->lerpersAsked[1].first, -1);
  EXPECT_EQ(match3->lerpersAsked[1].second, lColor);
  EXPECT_EQ(match3->objectiveAmounts, (std::vector<std::pair<int32_t, int32_t>>{{kBramblesId, 1}}));
  Step(30);
  EXPECT_TRUE(lAnimator.GetCurrentAnimatorStateInfo(0).IsName("Cleared"));
  for (Renderer* lRenderer : lBrambles.GetGameObject().GetComponentsInChildren<Renderer>(true))
    EXPECT_FALSE(lRenderer->IsEnabled());  // hidden on its cell

  // The tile itself still pops, hence the true result, while the sound, effect and objective
  // counts stay as the third pop left them.
  ASSERT_TRUE(lTile.OnPop(*grid, *match3));  // cleared: inert
  EXPECT_EQ(lBrambles.health, 0);
  EXPECT_FALSE(lAnimator.IsTriggerSet("Activate"));
  EXPECT_EQ(HitSoundsPlaying(lClip), 0);
  EXPECT_EQ(match3->lerpersAsked.size(), 2u);
  EXPECT_EQ(match3->objectiveAmounts.size(), 1u);
  EXPECT_EQ(grid->GetTrackModifierOnGrid({2, 1}), &lBrambles);  // it stays on its cell
}

// Which objective a cleared bramble counts toward.
struct CreditCase {
  const char* name;
  int32_t goalId;
  std::vector<int32_t> tracked;
  std::vector<std::pair<int32_t, int32_t>> amounts;  // what the facade is asked to add, in order
};
JR_CASE_PRINTS_NAME(CreditCase)

class BramblesCredit : public BramblesTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(BramblesCredit, ClearedBrambleCountsOnce) {
  const CreditCase& lCase = GetParam();
  match3->objectives = lCase.tracked;
  Brambles& lBrambles = Place({0, 0}, lCase.goalId);
  // Three pops clear the bramble and two more follow, so a second credit from a cleared bramble
  // would show up as extra entries.
  for (int i = 0; i < 5; ++i) lBrambles.OnPop(*match3);
  EXPECT_EQ(match3->objectiveAmounts, lCase.amounts);
  ASSERT_EQ(match3->lerpersAsked.size(), 2u);
  EXPECT_EQ(match3->lerpersAsked[0].first, kBramblesId);
  EXPECT_EQ(match3->lerpersAsked[1].first, lCase.goalId);
}

// The goal is asked first, and the bramble's own id follows when the goal is not tracked. With
// goal 7 and objectives {400} the requests are {7, 1} then {400, 1}; with {7, 400} the first one
// succeeds and 400 is not asked. Goal -1 skips straight to 400.
INSTANTIATE_TEST_SUITE_P(
    Objectives, BramblesCredit,
    ::testing::Values(CreditCase{"NoGoalCountsItsOwnId", -1, {kBramblesId}, {{kBramblesId, 1}}},
                      CreditCase{"TrackedGoalTakesTheCredit", 7, {7, kBramblesId}, {{7, 1}}},
                      CreditCase{"UntrackedGoalFallsBackToItsId", 7, {kBramblesId}, {{7, 1}, {kBramblesId, 1}}},
                      CreditCase{"NeitherTrackedStillAsksForBoth", 7, {}, {{7, 1}, {kBramblesId, 1}}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(BramblesTest, WithoutAHitSoundItStillCounts) {
  match3->objectives = {kBramblesId};
  Brambles& lBrambles = Place({1, 1});  // no audio manager runs at all
  for (int i = 0; i < 3; ++i) lBrambles.OnPop(*match3);
  EXPECT_EQ(match3->objectiveAmounts, (std::vector<std::pair<int32_t, int32_t>>{{kBramblesId, 1}}));
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

TEST_F(BramblesTest, APopTakenByTheTilesModifierDoesNotReachTheBramble) {
  Brambles& lBrambles = Place({3, 0});
  Match3Tile& lTile = TileIn({3, 0});
  lTile.AttachModifier(pools->SpawnTileModifier(300));  // a cage takes the first hit
  // False means the modifier used up the pop, so the bramble keeps 3. The next pop gets through to
  // the tile and brings it to 2, and a tile in another cell leaves it there.
  EXPECT_FALSE(lTile.OnPop(*grid, *match3));
  EXPECT_EQ(lBrambles.health, 3);
  EXPECT_TRUE(lTile.OnPop(*grid, *match3));
  EXPECT_EQ(lBrambles.health, 2);
  Match3Tile& lElsewhere = TileIn({0, 0});
  EXPECT_TRUE(lElsewhere.OnPop(*grid, *match3));
  EXPECT_EQ(lBrambles.health, 2);
}

TEST_F(BramblesTest, CreatedBrambleShowsItsTemplateHealth) {
  GameObject& lObject = GameObject::Create("Brambles");
  // The object stays inactive while it is assembled, so that the animator and the health of 5 are
  // in place when activation passes the health on.
  lObject.SetActive(false);
  auto& lBrambles = lObject.AddComponent<Brambles>();
  auto& lAnimator = lObject.AddComponent<Animator>();
  lAnimator.SetController("Animators/Brambles");
  lBrambles.animator = &lAnimator;
  lBrambles.health = 5;
  lObject.SetActive(true);
  EXPECT_EQ(lAnimator.GetInteger("Health"), 5);
}

TEST_F(BramblesTest, BindsToOneCellOnly) {
  Brambles& lBrambles = Place({2, 2});
  EXPECT_EQ(lBrambles.coords, Vector2Int(-1, -1));  // placement goes through the grid only
  EXPECT_TRUE(lBrambles.Initialize({2, 2}));
  // A second call is refused and must also leave coords on the first cell.
  EXPECT_FALSE(lBrambles.Initialize({4, 0}));
  EXPECT_EQ(lBrambles.coords, Vector2Int(2, 2));
}
