// The cast's figures in the park: walks, curve moves, warps with their fades, facing on the ground,
// hiding under the task list and chatter in turn.
#include <gtest/gtest.h>

#include "ParkLifeFixture.h"
#include "engine/Time.h"
#include "framework/Bezier/BezierCurve.h"
#include "park/OverworldCharacter.h"
#include "app/localization/TranslationContainer.h"
#include "story/DialogueSequence.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Canvas.h"

namespace park_life_test {
namespace {

// Exercises one figure, made from the Maggie template, through walks, curve moves, warps, chatter
// and the task list, stepping the world by hand. Moves and warps report their end through
// callbacks, and most checks are about which of these run, how often and in what order. A warp
// stops a running walk and replaces a warp still fading, and the callback of the one given up
// never runs; a walk ordered during a warp waits for it. Cell (x, y) lies at world (x, 0, y) on a
// map at the origin.
class OverworldCharacterTest : public ParkLifeTest {
 protected:
  // Makes a figure from the shipped template and sets it on the cell directly, without a walk or a
  // warp. A map must exist first, since the cell is turned into a world position by the current
  // one.
  OverworldCharacter& Figure(Vector2Int aCell) {
    GameObject* lTemplate = Resources::LoadTemplate("Story/Figures/Maggie");
    EXPECT_NE(lTemplate, nullptr);
    OverworldCharacter& lFigure = *GameObject::Instantiate(*lTemplate).GetComponent<OverworldCharacter>();
    lFigure.GetTransform().SetPosition(OverworldMap::Current()->CellToWorld(aCell));
    return lFigure;
  }
  static float Alpha(OverworldCharacter& aFigure) { return aFigure.Opacity()->Value(); }
  static bool Walking(OverworldCharacter& aFigure) { return aFigure.animator.Get()->GetBool("IsWalking"); }
};

TEST_F(OverworldCharacterTest, AWalkGoesAtItsSpeedFacingItsWayAndCallsBackOnce) {
  Map({"..........", ".........."});
  OverworldCharacter& lFigure = Figure({0, 0});
  int lCalls = 0;
  lFigure.MoveToCoord({5, 0, 0}, [&](IOverworldMovable& aMover) {
    EXPECT_EQ(&aMover, static_cast<IOverworldMovable*>(&lFigure));
    ++lCalls;
  });
  Step(2);
  EXPECT_TRUE(Walking(lFigure));
  EXPECT_TRUE(lFigure.IsMoving());
  EXPECT_NEAR(glm::dot(lFigure.GetTransform().Forward(), Vec::Right), 1, 1e-4f);
  // The condition is exactly one call, so a callback that ran twice in a frame would never satisfy
  // it.
  ASSERT_TRUE(StepUntil(120, [&] { return lCalls == 1; }));
  // Scaled time is read as the length of the walk, which works only because no frame was stepped
  // before MoveToCoord.
  EXPECT_NEAR(Time::ScaledTime(), 1.0f + TestWorld::kFrameTime, 0.05f);  // 5 cells at 5 a second
  EXPECT_EQ(lFigure.GetTransform().Position(), Vector3(5, 0, 0));
  EXPECT_FALSE(Walking(lFigure));
  // A walk to where it stands ends at once, with its callback.
  lFigure.MoveToCoord({5, 0, 0}, [&](IOverworldMovable&) { ++lCalls; });
  Step(2);
  EXPECT_EQ(lCalls, 2);
}

TEST_F(OverworldCharacterTest, AStoppedWalkNeverCallsBackAndAWarpStopsIt) {
  Map({"..........", ".........."});
  OverworldCharacter& lFigure = Figure({0, 0});
  bool lFirst = false;
  lFigure.MoveToCoord({9, 0, 0}, [&](IOverworldMovable&) { lFirst = true; });
  Step(3);
  lFigure.WarpToCoord({0, 1, 0}, true, nullptr);
  // Checked without a step in between: the warp itself ends the walking animation, inside the
  // call.
  EXPECT_FALSE(Walking(lFigure));
  // Gives the dropped walk time to show itself. Had it lived on, it would have moved the figure
  // off (0, 0, 1) or called back.
  Step(120);
  EXPECT_FALSE(lFirst);
  EXPECT_EQ(lFigure.GetTransform().Position(), Vector3(0, 0, 1));
}

TEST_F(OverworldCharacterTest, AWarpFadesOutOnlyWhenItGoesAtLeastACellAndNotImmediate) {
  Map({"..........", ".........."});
  OverworldCharacter& lFigure = Figure({0, 0});
  lFigure.Opacity()->SetOpacity(1, false);
  bool lPlaced = false;
  // The callback runs inside the call, which is why the flag can be checked without stepping.
  lFigure.WarpToCoord({0, 0, 0}, false, [&] { lPlaced = true; });
  EXPECT_TRUE(lPlaced);  // the cell it stands on: no fade
  lPlaced = false;
  lFigure.WarpToCoord({1, 0, 0}, false, [&] { lPlaced = true; });
  StepSeconds(0.3);
  EXPECT_FALSE(lPlaced);
  // Three quarters through a fade of about 0.4 seconds, an even fade would leave 0.25, so the
  // figure is faint but not yet placed.
  EXPECT_LT(Alpha(lFigure), 0.3f);
  ASSERT_TRUE(StepUntil(60, [&] { return lPlaced; }));
  EXPECT_NEAR(Time::ScaledTime(), 0.4f, 0.05f);
  // Placement comes between the two fades: the callback has already run, while IsWarping holds
  // until the figure is fully visible again.
  ASSERT_TRUE(StepUntil(60, [&] { return !lFigure.IsWarping(); }));
  EXPECT_EQ(Alpha(lFigure), 1);
  // Immediate: placed and shown in the call.
  lFigure.Opacity()->SetOpacity(0, false);
  lFigure.WarpToCoord({8, 1, 0}, true, nullptr);
  EXPECT_EQ(lFigure.GetTransform().Position(), Vector3(8, 0, 1));
  EXPECT_EQ(Alpha(lFigure), 1);
}

TEST_F(OverworldCharacterTest, ASecondWarpReplacesOneStillFadingAndAWalkWaitsForTheWarp) {
  Map({"..........", ".........."});
  OverworldCharacter& lFigure = Figure({0, 0});
  lFigure.Opacity()->SetOpacity(1, false);
  int lFirst = 0, lSecond = 0;
  lFigure.WarpToCoord({4, 0, 0}, false, [&] { ++lFirst; });
  Step(6);
  // Comes six frames into the first fade, before the first warp has placed the figure, so the
  // first destination and its callback are both given up.
  lFigure.WarpToCoord({6, 1, 0}, false, [&] { ++lSecond; });
  bool lWalked = false;
  // Ordered while the warp is still running. It must neither cancel the warp nor be lost, but
  // start from (6, 1) once the warp is over.
  lFigure.MoveToCoord({7, 1, 0}, [&](IOverworldMovable&) { lWalked = true; });
  Step(3);
  // Moving with x beyond 6 would mean that the walk had begun before the warp finished.
  EXPECT_FALSE(lFigure.IsMoving() && lFigure.GetTransform().Position().x > 6.01f);
  ASSERT_TRUE(StepUntil(240, [&] { return lWalked; }));
  EXPECT_EQ(lFirst, 0);
  EXPECT_EQ(lSecond, 1);
  // WarpDest still names the second warp's target after the walk has taken the figure on to x = 7.
  EXPECT_EQ(lFigure.WarpDest(), Vector3(6, 0, 1));
  EXPECT_EQ(lFigure.GetTransform().Position(), Vector3(7, 0, 1));
}

TEST_F(OverworldCharacterTest, FacingStaysUprightOnAMapThatIsNotAtHeightZero) {
  Map({"..........", ".........."}, {0, 5, 0});
  // The direction points down by 3. Laid on the ground it becomes (1, 0, 1), so neither that slope
  // nor the map's height of 5 may tilt the figure.
  OverworldCharacter::FaceAlongGround(Figure({0, 0}).GetTransform(), {1, -3, 1}, OverworldCharacter::GroundNormal());
  Transform& lTransform = GameObject::FindObjectOfType<OverworldCharacter>()->GetTransform();
  EXPECT_NEAR(lTransform.Forward().y, 0, 1e-5f);
  EXPECT_NEAR(lTransform.Up().y, 1, 1e-5f);
  EXPECT_NEAR(glm::dot(lTransform.Forward(), glm::normalize(Vector3{1, 0, 1})), 1, 1e-5f);
}

TEST_F(OverworldCharacterTest, ACurveMoveWalksToTheStartThenAlongTheCurveToItsEnd) {
  Map({"..........", "..........", ".........."});
  OverworldCharacter& lFigure = Figure({0, 0});
  auto& lCurve = GameObject::Create("Path").AddComponent<Brassfern::Bezier::BezierCurve>();
  // The curve begins one cell away from the figure, so there is a plain walk to (1, 0, 0) before
  // the curve itself. The callback comes once, after both legs.
  lCurve.AddPoint().SetMainPoint({1, 0, 0});
  lCurve.AddPoint().SetMainPoint({4, 0, 2});
  bool lDone = false;
  lFigure.MoveAlongCurve(lCurve, [&](IOverworldMovable&) { lDone = true; });
  ASSERT_TRUE(StepUntil(300, [&] { return lDone; }));
  EXPECT_EQ(lFigure.GetTransform().Position(), Vector3(4, 0, 2));
  EXPECT_FALSE(Walking(lFigure));
  EXPECT_FALSE(lFigure.IsMoving());
}

TEST_F(OverworldCharacterTest, ChatterPlaysTheLinesInTurnFromItsStartAndAFadedFigureStaysSilent) {
  Map({"....", "...."});
  OverworldCharacter& lFigure = Figure({0, 0});
  // Three empty entries are enough here: only their number matters to the index, and an empty line
  // must still be passed over in turn.
  lFigure.idleChatter = {nullptr, nullptr, nullptr};
  lFigure.chatterIdx = 2;
  lFigure.Opacity()->SetOpacity(1, false);
  std::vector<int> lOrder;
  for (int i = 0; i < 4; ++i) {
    lOrder.push_back(lFigure.chatterIdx);
    lFigure.DoIdleChatter();
  }
  // The index is noted before each call. Starting at 2 of 3 lines it wraps to 0, then goes on to 1
  // and 2.
  EXPECT_EQ(lOrder, (std::vector<int>{2, 0, 1, 2}));
  lFigure.Opacity()->SetOpacity(0.5f, false);
  lFigure.DoIdleChatter();
  // The fourth call above left the index at 0. At half opacity the figure says nothing, so the
  // index does not go on to 1.
  EXPECT_EQ(lFigure.chatterIdx, 0);
  EXPECT_NEAR(Quat::EulerAngles(lFigure.GetTransform().LocalRotation()).y, 225, 1e-3f);
}

// Every member of the cast has chatter lines of its own, said in each of the six languages.
TEST_F(OverworldCharacterTest, EveryCastFigureHasItsOwnChatterInEveryLanguage) {
  for (const char* lRefName : {"Sam", "Squirrel", "Maggie", "Edward", "LandfillLarry", "Tyler_Suit", "Tyler_NoHat",
                               "Tyler_NoSuit", "Jaqueline"}) {
    GameObject* lTemplate = Resources::LoadTemplate(std::string("Story/Figures/") + lRefName);
    ASSERT_NE(lTemplate, nullptr) << lRefName;
    const OverworldCharacter& lFigure = *lTemplate->GetComponent<OverworldCharacter>();
    EXPECT_GE(lFigure.idleChatter.size(), 2u) << lRefName;
    for (const auto& lLine : lFigure.idleChatter) {
      ASSERT_TRUE(lLine) << lRefName;
      // Each line has exactly one frame, so checking frames[0] below covers all of its text.
      ASSERT_EQ(lLine->frames.size(), 1u) << lRefName;
      const DialogueSpeaker& lSpeaker = lLine->frames[0].ActiveSpeaker();
      ASSERT_TRUE(lSpeaker.character) << lRefName;
      // The speaker must be the figure itself, which catches chatter copied from another member of
      // the cast.
      EXPECT_EQ(lSpeaker.character->refName, lRefName);
      for (const char* lLanguage : {"en", "fr", "it", "de", "es", "nl"}) {
        // Loads the line's own table for one language. An empty item is treated as a missing
        // translation, and the message names the figure and the language.
        const TranslationContainer lTable(lLine->fileName, std::string_view(lLanguage));
        EXPECT_NE(lTable.Item(lLine->frames[0].textId), "") << lRefName << " " << lLanguage;
      }
    }
  }
  // Loading all the templates, lines and tables above must not have logged a single error either.
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

TEST_F(OverworldCharacterTest, FiguresFadeOutUnderTheTaskListAndBackWhenItCloses) {
  Map({"....", "...."});
  GameObject& lList = GameObject::Create("TaskList");
  auto& lCanvas = lList.AddComponent<Canvas>();
  auto& lShowable = lList.AddComponent<SimpleShowable>();
  lShowable.canvas = &lCanvas;
  // Registered under the figure class's own constant, the same one used to show it, so the test
  // does not depend on how the menu is spelled.
  MenuManager::Instance()->AddSceneMenu(std::string(OverworldCharacter::kTaskListMenu), lShowable);
  OverworldCharacter& lFigure = Figure({0, 0});
  lFigure.Opacity()->SetOpacity(1, false);
  MenuManager::Instance()->ShowMenu(OverworldCharacter::kTaskListMenu);
  StepSeconds(0.5);
  // Half a second must be enough for the fade to finish completely: the opacity is compared with
  // exactly 0 here and exactly 1 after closing.
  EXPECT_EQ(Alpha(lFigure), 0);
  MenuManager::Instance()->CloseMenu(&lShowable);
  StepSeconds(0.5);
  EXPECT_EQ(Alpha(lFigure), 1);
}

}  // namespace
}  // namespace park_life_test
