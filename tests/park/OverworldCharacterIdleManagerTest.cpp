// The idle manager: figures at the idle spot of their latest completed story part, hidden without
// one, back to their spots 10 s after the cutscenes with a wave 1.5 s before, and one countdown only.
#include <gtest/gtest.h>

#include "ParkLifeFixture.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "park/OverworldCharacter.h"
#include "park/OverworldCharacterIdleManager.h"
#include "story/CharacterManager.h"

namespace park_life_test {
namespace {

// Sets up a small story and the real cast, then checks where the idle manager puts each figure and
// when. Buy completes story parts, and Idle builds a manager whose key frames tie those parts to
// cells on the map. HandleAllCutscenesCompleted, called by the tests themselves, starts the
// countdown: a wave at 10 seconds and the warp back at 11.5. A cutscene that starts in between
// cancels it. The story must be running before Idle is called, which SetUp takes care of.
class IdleManagerTest : public ParkLifeTest {
 protected:
  void SetUp() override {
    ParkLifeTest::SetUp();
    Map({"..........", "..........", "..........", ".........."});
    std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
    // Only "gate" has an outro, so buying it starts a cutscene that the test has to end with
    // EndCutscene. "wheel" needs "gate" first and completes without a cutscene.
    lEvents.push_back(story_test::Tasked("c1.e1", {{.name = "gate", .outro = story_test::Cutscene("GateOutro")},
                                                   {.name = "wheel", .prerequisites = {"gate"}}}));
    StartStory(story_test::Story(story_test::Chapter("c1", std::move(lEvents))));
    GameObject& lCast = GameObject::Create("CharacterManager");
    // Kept inactive while the cast is filled in, so the manager does not start up with an empty
    // one.
    lCast.SetActive(false);
    lCast.AddComponent<CharacterManager>().characters = CharacterCast::Load();
    lCast.SetActive(true);
    Step(3);
  }
  // Takes, for each figure, pairs of story part and cell, and keeps them in the order given. The
  // lists are taken by value because their contents are moved into the manager. The object stays
  // inactive until all points and exclusions are in place.
  OverworldCharacterIdleManager& Idle(std::vector<std::pair<std::string, std::vector<std::pair<std::string, Vector2Int>>>> aFrames,
                                      std::vector<std::string> aExcluded = {}) {
    GameObject& lObject = GameObject::Create("IdleManager", &OverworldMap::Current()->GetTransform());
    lObject.SetActive(false);
    auto& lManager = lObject.AddComponent<OverworldCharacterIdleManager>();
    lManager.characterExclusions = std::move(aExcluded);
    for (auto& [lName, lFrames] : aFrames) {
      OverworldCharacterIdleManager::IdlePointKeyFrameListWrapper lList;
      for (auto& [lPart, lCell] : lFrames) {
        GameObject& lSpot = GameObject::Create(lName + "Spot", &lObject.GetTransform());
        lSpot.GetTransform().SetPosition(Centre(lCell.x, lCell.y));
        // A half turn makes the spot face Vec::Back, the direction the opening test expects the
        // figure to take over.
        lSpot.GetTransform().SetRotation(Quat::Euler(0, 180, 0));
        auto& lPoint = lSpot.AddComponent<OverworldCharacterIdlePoint>();
        lPoint.animationTrigger = "Idle";
        lList.list.push_back({lPart, Handle<OverworldCharacterIdlePoint>(&lPoint)});
      }
      lManager.characterIdlePoints.emplace_back(lName, std::move(lList));
    }
    lObject.SetActive(true);
    return lManager;
  }
  static OverworldCharacter& FigureOf(const std::string& aName) {
    OverworldCharacter* lFigure = nullptr;
    EXPECT_TRUE(CharacterManager::Instance()->GetCharacterInstance(aName, lFigure));
    return *lFigure;
  }
  static Vector2Int CellOf(OverworldCharacter& aFigure) { return OverworldMap::Current()->WorldToCell(aFigure.GetTransform().Position()); }
};

TEST_F(IdleManagerTest, TheParkOpensWithEachFigureAtItsLatestSpotOrHiddenAndTheExcludedLeftAlone) {
  // The part is completed before the manager exists, so the opening positions must come from the
  // story's state and not from a completion the manager saw happen.
  Buy("gate");
  EndCutscene();
  Idle({{"Maggie", {{Id("gate"), {2, 1}}, {Id("wheel"), {7, 3}}}}, {"Edward", {{Id("wheel"), {5, 0}}}}, {"Squirrel", {{Id("gate"), {1, 1}}}}},
       {"Squirrel"});
  Step(3);
  // Maggie also has a spot for "wheel", but that part is not done, so the "gate" cell wins.
  EXPECT_EQ(CellOf(FigureOf("Maggie")), Vector2Int(2, 1));
  EXPECT_EQ(FigureOf("Maggie").Opacity()->Value(), 1);
  // Edward's only spot belongs to the unfinished "wheel". A figure without a spot is parked far
  // off the map at this cell.
  EXPECT_EQ(CellOf(FigureOf("Edward")), Vector2Int(-10000, -10000));
  // "gate" is done and would entitle Squirrel to cell (1, 1), so only the exclusion keeps it away.
  EXPECT_NE(CellOf(FigureOf("Squirrel")), Vector2Int(1, 1));
  // The spot's facing, upright.
  EXPECT_NEAR(glm::dot(FigureOf("Maggie").GetTransform().Forward(), Vec::Back), 1, 1e-4f);
}

TEST_F(IdleManagerTest, TenSecondsAfterTheCutscenesTheCastWavesAndOneAndAHalfSecondsLaterGoesBack) {
  OverworldCharacterIdleManager& lIdle = Idle({{"Maggie", {{Id("gate"), {2, 1}}}}});
  Step(3);
  Buy("gate");
  Step(2);
  ASSERT_TRUE(Manager().IsCutsceneActive());
  OverworldCharacter& lMaggie = FigureOf("Maggie");
  lMaggie.Opacity()->SetOpacity(1, false);
  lMaggie.WarpToCoord({8, 3, 0}, true, nullptr);  // a cutscene took her away
  EndCutscene();
  ASSERT_FALSE(Manager().IsCutsceneActive());
  lIdle.HandleAllCutscenesCompleted();
  const double lStart = Time::ScaledTimeAsDouble();
  Animator& lAnimator = *lMaggie.animator.Get();
  // Stops just short of the 10 seconds: the countdown is running, but nothing may have happened
  // yet.
  StepSeconds(9.9);
  EXPECT_TRUE(lIdle.IsCountdownRunning());
  EXPECT_FALSE(Manager().IsCutsceneActive());
  EXPECT_FALSE(lAnimator.IsTriggerSet("Wave"));
  EXPECT_EQ(CellOf(lMaggie), Vector2Int(8, 3));
  // The animator may use up the trigger in the frame that sets it, so being in the Wave state
  // counts as well.
  ASSERT_TRUE(StepUntil(30, [&] { return lAnimator.IsTriggerSet("Wave") || lAnimator.GetCurrentAnimatorStateInfo(0).IsName("Wave"); }));
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - lStart, 10, 0.05);
  // The start of the warp marks the 11.5 seconds. The cell changes only later, so the arrival is
  // waited for separately.
  ASSERT_TRUE(StepUntil(300, [&] { return lMaggie.IsWarping(); }));
  EXPECT_NEAR(Time::ScaledTimeAsDouble() - lStart, 11.5, 0.05);
  ASSERT_TRUE(StepUntil(120, [&] { return CellOf(lMaggie) == Vector2Int(2, 1); }));
}

TEST_F(IdleManagerTest, ACutsceneDuringTheCountdownCancelsItAndASecondEndRestartsItInsteadOfDoublingIt) {
  OverworldCharacterIdleManager& lIdle = Idle({{"Maggie", {{Id("gate"), {2, 1}}}}});
  Step(3);
  OverworldCharacter& lMaggie = FigureOf("Maggie");
  lIdle.HandleAllCutscenesCompleted();
  StepSeconds(2);
  Buy("gate");  // its outro plays
  Step(2);
  ASSERT_TRUE(Manager().IsCutsceneActive());
  EXPECT_FALSE(lIdle.IsCountdownRunning());
  EndCutscene();
  // Puts her away from her spot, so that a return to (2, 1) can be seen.
  lMaggie.WarpToCoord({8, 3, 0}, true, nullptr);
  lIdle.HandleAllCutscenesCompleted();
  StepSeconds(5);
  lIdle.HandleAllCutscenesCompleted();
  // This is 12 seconds after the first end, past its return at 11.5, but only 7 after the second,
  // whose return is still 4.5 seconds away.
  StepSeconds(7);
  EXPECT_EQ(CellOf(lMaggie), Vector2Int(8, 3));  // the first countdown would have sent her by now
  ASSERT_TRUE(StepUntil(600, [&] { return CellOf(lMaggie) == Vector2Int(2, 1); }));
  EXPECT_FALSE(lIdle.IsCountdownRunning());
}

TEST_F(IdleManagerTest, TheSpotIsThatOfThePartCompletedLast) {
  // "gate" is listed last but completed first. Choosing by list order would give (2, 1); choosing
  // by completion gives (7, 3).
  OverworldCharacterIdleManager& lIdle = Idle({{"Maggie", {{Id("wheel"), {7, 3}}, {Id("gate"), {2, 1}}}}});
  Step(3);
  Buy("gate");
  EndCutscene();
  Buy("wheel");
  OverworldCharacterIdlePoint* lCached = nullptr;
  ASSERT_TRUE(lIdle.CachedIdlePoint("Maggie", lCached));
  ASSERT_NE(lCached, nullptr);
  EXPECT_EQ(OverworldMap::Current()->WorldToCell(lCached->GetTransform().Position()), Vector2Int(7, 3));
}

TEST_F(IdleManagerTest, FacingTheCameraStaysUprightOnAMapAboveHeightZero) {
  GameObject& lCameraObject = GameObject::Create("Main Camera");
  lCameraObject.SetTag(Camera::kMainCameraTag);
  lCameraObject.AddComponent<Camera>();
  // The camera stands 30 high, so looking straight at it would tilt the figure back. Only the
  // ground part of the direction, towards negative z, may count.
  lCameraObject.GetTransform().SetPosition({2, 30, -20});
  OverworldCharacterIdleManager& lIdle = Idle({{"Maggie", {{Id("gate"), {2, 1}}}}});
  Step(3);
  OverworldCharacter& lMaggie = FigureOf("Maggie");
  lMaggie.WarpToCoord({2, 3, 0}, true, nullptr);
  lIdle.HandleAllCutscenesCompleted();
  // Falls between the wave at 10 seconds and the return at 11.5, so the facing checked is the one
  // towards the camera.
  StepSeconds(10.1);
  EXPECT_NEAR(lMaggie.GetTransform().Up().y, 1, 1e-5f);
  EXPECT_NEAR(lMaggie.GetTransform().Forward().y, 0, 1e-5f);
  EXPECT_LT(lMaggie.GetTransform().Forward().z, -0.99f);
}

}  // namespace
}  // namespace park_life_test
