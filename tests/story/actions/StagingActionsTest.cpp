// The staging events of cutscenes: the cast set up in order, moves and waits that always answer, the
// camera's zoom levels, and facing measured as a direction on the ground.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "ActionsFixture.h"
#include "../../framework/AudioTestSupport.h"
#include "engine/Animator.h"

namespace story_test {
namespace {

using StagingActions::TovCameraZoom;
using StagingActions::TovSetFacing;

// The order of the calls is read from the recorder, and the facings from the figures' own
// rotations, since turning a figure leaves no entry in the recorded list.
TEST_F(ActionsTest, CommonSetupWarpsTheCastInOrderThenTurnsThemThenMovesTheCameraAndAnswersAFrameLater) {
  // Moves are recorded and held open here until Arrive() answers them, which lets the test look at
  // the script between the camera's departure and its arrival.
  RecordMoves(true);
  Play("Setup");
  // The wait ends as soon as anything has been recorded, so the full list compared below also
  // shows that the warps and the camera's move are issued together and not spread over later
  // frames.
  ASSERT_TRUE(StepUntil(10, [&] { return !calls.empty(); }));
  // Sam, then the Tyler of the costume asked for, then the squirrel, all at once; Maggie's place is
  // not on the map, so she is left out without a word.
  EXPECT_EQ(calls, (std::vector<std::string>{"warp Sam(Clone) 2,3 now", "warp Tyler_NoHat(Clone) 4,7 now",
                                              "warp Squirrel(Clone) 6,3 now", "move Main Camera 4,4"}));
  EXPECT_FALSE(Log().ContainsPart("Failed to get character instance"));
  // Facings come after every warp: the squirrel looks at where Sam stands now.
  const Vector3 lSquirrelLooks = Figure("Squirrel")->GetTransform().Rotation() * Vector3{0, 0, 1};
  // Sam stands on 2,3 and the squirrel on 6,3, so the way from the squirrel to Sam is 4 cells
  // towards smaller x, which makes a forward of -1. A facing worked out before Sam's warp would
  // start from his old place.
  EXPECT_NEAR(lSquirrelLooks.x, -1, 1e-4);
  const Vector3 lSamLooks = Figure("Sam")->GetTransform().Rotation() * Vector3{0, 0, 1};
  EXPECT_GT(lSamLooks.x, 0.99f);  // towards the node East
  // The script waits for the camera; when it arrives the camera zooms in closest, and the script
  // hears of it on the next frame.
  Step(3);
  // Three frames with the camera's move still open: the script must not go on merely because time
  // passes.
  EXPECT_FALSE(Log().Contains("set up"));
  Arrive();
  // The zoom is asked for inside Arrive() itself, with no frame between. 5 is the size of the
  // closest level in the ZoomLevels table.
  EXPECT_EQ(calls.back(), "zoom Main Camera 5");
  // Checked before the next step, so an answer given in the same frame as the zoom would fail
  // here.
  EXPECT_FALSE(Log().Contains("set up"));
  ASSERT_TRUE(StepUntil(3, [&] { return Log().Contains("set up"); }));
}

// The stored names are what later events look figures up by, so they must be in the sequence's
// runtime map while the setup itself is still running.
TEST_F(ActionsTest, CommonSetupStoresThePlacedCastAndTheCameraForLaterEvents) {
  RecordMoves(true);
  GameObject& lScene = Play("Setup");
  // No Arrive() follows in this test: the map is read while a move is still open, so the entries
  // may not depend on the camera having arrived.
  ASSERT_TRUE(StepUntil(5, [&] { return !held.empty(); }));
  auto* lSequence = lScene.GetComponentInChildren<ReelkitSequence>();
  ASSERT_NE(lSequence, nullptr);
  const auto& lMap = *lSequence->RuntimeObjects();
  // The keys are the reference names, costume included, and not the names of the objects, which
  // end in "(Clone)".
  for (const char* lKey : {"Sam", "Tyler_NoHat", "Squirrel", "Camera"}) EXPECT_TRUE(lMap.contains(lKey)) << lKey;
  // A figure that could not be placed gets no entry either, so a later event finds nothing under
  // her name.
  EXPECT_FALSE(lMap.contains("Maggie"));
  EXPECT_EQ(CellOf("Tyler_NoHat"), (Vector2Int{4, 7}));
}

// One script with a broken reference, and the log lines it must leave behind.
struct MissingCase {
  std::string name;
  std::string script;
  std::vector<std::string> errors;
};
// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// its bytes.
std::ostream& operator<<(std::ostream& aOut, const MissingCase& aCase) { return aOut << aCase.name; }

class MovesAnswer : public ActionsTest, public ::testing::WithParamInterface<MissingCase> {};

// Each script logs "moved on" after its broken event. An event that gave up without answering
// would hold the script there for good, so reaching that line is the main check and the error
// lines come second.
TEST_P(MovesAnswer, AfterAMissingReferenceTheScriptStillGoesOn) {
  Play(GetParam().script);
  // The limit turns a script that never goes on into a failure instead of an endless loop.
  ASSERT_TRUE(StepUntil(10, [&] { return Log().Contains("moved on"); })) << "the cutscene hangs";
  for (const std::string& lError : GetParam().errors) EXPECT_TRUE(Log().Contains(lError)) << lError;
}

// The message has two slots, the figure and then the place, and the slot that is not at fault
// stays blank: "Ghost, " blames the figure and ", Nowhere" the place. The first case expects both
// lines from a single script.
INSTANTIATE_TEST_SUITE_P(
    StagingActions, MovesAnswer,
    ::testing::Values(
        MissingCase{"NoFigureNoNode", "MoveWithoutFigure",
                    {"Reference Ghost,  is missing. No movement will occur.", "Reference , Nowhere is missing. No movement will occur."}},
        MissingCase{"AnimationWithoutNode", "AnimateWithoutNode", {"Reference , Nowhere is missing. No movement will occur."}},
        MissingCase{"WaitForAFigureThatIsNotThere", "WaitForNobody",
                    {"Reference Ghost,  is missing. Nothing to wait for; the cutscene goes on."}},
        MissingCase{"CurveThatIsNotThere", "FollowNoCurve", {"Sam(Clone) was given an empty curve to follow; it stays where it is."}}),
    [](const auto& aInfo) { return aInfo.param.name; });

// The walk is held open by the recorder, so the wait has something to wait for; the test then ends
// the walk by hand and looks for both the move's answer and the script's progress.
TEST_F(ActionsTest, AMoveAnswersWhenTheFigureArrivesAndTheWaitHoldsWhileItWalks) {
  RecordMoves(true);
  Play("WalkAndWait");
  ASSERT_TRUE(StepUntil(5, [&] { return !held.empty(); }));
  // Ten frames without an arrival: neither the move nor the wait may answer by running out of
  // time.
  Step(10);
  EXPECT_FALSE(Log().Contains("arrived"));
  Arrive();
  ASSERT_TRUE(StepUntil(3, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(Log().Contains("arrived"));
  // The warp to a place that is not on the map is refused with its line and sends nothing.
  EXPECT_TRUE(Log().Contains("Reference , Nowhere is missing. No movement will occur."));
}

// The same script as above but without RecordMoves, so nothing needs an Arrive() and the figure is
// put on its cell directly.
TEST_F(ActionsTest, ByDefaultAFigureWarpsToItsDestinationAndAnswersAtOnce) {
  Play("WalkAndWait");
  ASSERT_TRUE(StepUntil(10, [&] { return Log().Contains("moved on"); }));
  // The cell is read from the map's side, which shows that the figure really stands there and that
  // the script did not just go on without moving it.
  EXPECT_EQ(CellOf("Sam"), (Vector2Int{6, 3}));
}

// A zoom level and the camera size it must lead to.
struct ZoomCase {
  std::string name;
  TovCameraZoom::ZoomLevel level;
  float size;
};
std::ostream& operator<<(std::ostream& aOut, const ZoomCase& aCase) { return aOut << aCase.name; }

class ZoomLevels : public ActionsTest, public ::testing::WithParamInterface<ZoomCase> {};

// ApplyZoom is called directly, without a script, so the one recorded call comes from the level
// under test.
TEST_P(ZoomLevels, EachLevelAsksThePinchZoomForItsShareOfTheRange) {
  RecordMoves();
  GameObject* lCamera = &Camera::Main()->GetGameObject();
  // ApplyZoom takes a plain integer, which is why the level is cast here and why numbers outside
  // the levels can reach it at all.
  TovCameraZoom::ApplyZoom(lCamera, static_cast<int>(GetParam().level));
  EXPECT_EQ(calls, (std::vector<std::string>{fmt::format("zoom Main Camera {}", GetParam().size)}));
}

// The five sizes divide the range from 5 to 15 into four equal steps of 2.5: the middle level is
// two steps up, 5 + 2 * 2.5 = 10, and the farthest is four steps up, at 15.
INSTANTIATE_TEST_SUITE_P(StagingActions, ZoomLevels,
                         ::testing::Values(ZoomCase{"Closest", TovCameraZoom::ZoomLevel::CLOSEST, 5},
                                           ZoomCase{"Close", TovCameraZoom::ZoomLevel::CLOSE, 7.5f},
                                           ZoomCase{"Middle", TovCameraZoom::ZoomLevel::MIDDLE, 10},
                                           ZoomCase{"Far", TovCameraZoom::ZoomLevel::FAR, 12.5f},
                                           ZoomCase{"Farthest", TovCameraZoom::ZoomLevel::FARTHEST, 15}),
                         [](const auto& aInfo) { return aInfo.param.name; });

// Four calls that must each be dropped quietly; the single check at the end covers them all,
// because one recorded zoom is enough to fail it.
TEST_F(ActionsTest, AZoomOutsideTheLevelsOrWithoutAPinchZoomDoesNothing) {
  RecordMoves();
  GameObject* lCamera = &Camera::Main()->GetGameObject();
  TovCameraZoom::ApplyZoom(lCamera, 5);
  TovCameraZoom::ApplyZoom(lCamera, -1);
  TovCameraZoom::ApplyZoom(nullptr, 1);
  // Cleared only now, so that the three calls above meet a working pinch zoom and are refused for
  // their own reasons. The last call has a good camera and a good level and lacks only the pinch
  // zoom.
  CutsceneNeighbours::Current().pinchToZoom = nullptr;
  TovCameraZoom::ApplyZoom(lCamera, 1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ActionsTest, FacingIsADirectionOnTheGroundWhereverTheGroundLies) {
  // The park's ground lies high above the origin; a figure at one end of it turns to face the other.
  OverworldMap::Current()->SetXZWorldPlane(Plane(Vector3{0, 1, 0}, Vector3{0, 10.875f, 0}));
  // The figure stands on the ground at height 10.875 and the target hovers above it at 12. The raw
  // difference is (0, 1.125, 5), which would tip the forward to y = 0.22; laid flat on the ground
  // it is (0, 0, 5), a forward of exactly (0, 0, 1).
  GameObject& lFigure = GameObject::Create("Figure");
  lFigure.GetTransform().SetPosition({2, 10.875f, 3});
  GameObject& lTarget = GameObject::Create("Target");
  lTarget.GetTransform().SetPosition({2, 12, 8});
  TovSetFacing::SetFacing(&lFigure.GetTransform(), &lTarget.GetTransform());
  const Vector3 lForward = lFigure.GetTransform().Rotation() * Vector3{0, 0, 1};
  EXPECT_NEAR(lForward.x, 0, 1e-4);
  EXPECT_NEAR(lForward.y, 0, 1e-4);
  EXPECT_NEAR(lForward.z, 1, 1e-4);
  // The forward alone would not show a figure rolled about its own axis, so the up direction is
  // checked as well.
  const Vector3 lUp = lFigure.GetTransform().Rotation() * Vector3{0, 1, 0};
  EXPECT_NEAR(lUp.y, 1, 1e-4);
}

// The three points lie on one line with the target in the middle, so measuring from the wrong end
// turns the figure exactly the wrong way.
TEST_F(ActionsTest, FacingRightAfterAWarpMeasuresFromWhereTheFigureWillStand) {
  OverworldCharacter* lSam = Figure("Sam");
  lSam->GetTransform().SetPosition({2, 0, 3});
  // The seam reports a warp that is still to come: the transform says x = 2, but the figure is
  // about to stand at x = 9.
  CutsceneNeighbours::Current().warpDestination = [](GameObject&) { return std::optional<Vector3>(Vector3{9, 0, 3}); };
  GameObject& lTarget = GameObject::Create("Target");
  lTarget.GetTransform().SetPosition({5, 0, 3});
  TovSetFacing::SetFacing(&lSam->GetTransform(), &lTarget.GetTransform());
  const Vector3 lForward = lSam->GetTransform().Rotation() * Vector3{0, 0, 1};
  // From 9 to the target at 5 is -4, hence a forward of -1. Measured from the old place at 2 it
  // would be +3, a forward of +1.
  EXPECT_NEAR(lForward.x, -1, 1e-4);
}

// The seams are replaced by recorders, so the test sees which figures are sent away and whether at
// once, without a real idle manager.
TEST_F(ActionsTest, FiguresOffScreenGoToTheirIdlePlacesAndEveryCastMemberGetsAFigure) {
  GameObject& lIdle = GameObject::Create("IdleManager");
  std::vector<std::string> lSent;
  CutsceneNeighbours& lSeams = CutsceneNeighbours::Current();
  lSeams.idleManager = [&] { return static_cast<Object*>(&lIdle); };
  // Three answers are possible: visible, not visible, and no answer at all. Only a plain "not
  // visible" may send a figure off.
  lSeams.isVisible = [](OverworldCharacter& aFigure) -> std::optional<bool> {
    if (aFigure.GetCharacter()->refName == "Sam") return std::nullopt;  // no visibility detector
    return aFigure.GetCharacter()->refName != "Squirrel";
  };
  // The immediate flag is kept in the recorded text, because the two ways of sending a figure must
  // not be mixed up.
  lSeams.warpToIdle = [&](OverworldCharacter& aFigure, bool aImmediate) {
    lSent.push_back(aFigure.GetCharacter()->refName + (aImmediate ? " now" : ""));
  };
  Play("HideOffScreen");
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("hidden"); }));
  // The squirrel, the one figure reported off screen, goes at once. Maggie, reported visible, is
  // sent without the immediate flag. Sam, for whom there is no answer, is not sent at all.
  EXPECT_EQ(lSent, (std::vector<std::string>{"Squirrel now", "Maggie"}));
  // The counts match once the script has run, so cast members without a figure were given one.
  EXPECT_EQ(GameObject::FindObjectsOfType<OverworldCharacter>().size(), CharacterManager::Instance()->characters.size());
  // A name that belongs to no character is logged and passed over; the script still reaches its
  // "hidden" line.
  EXPECT_TRUE(Log().Contains("No character named Goldie"));
}

// The same script as above with no idle manager supplied. It must still run to its end.
TEST_F(ActionsTest, WithoutAnIdleManagerTheIdlePlaceEventsDoNothing) {
  Play("HideOffScreen");
  // Counted after Play() and before the first wait, so that a figure made by the events would show
  // up as a difference.
  const size_t lFigures = GameObject::FindObjectsOfType<OverworldCharacter>().size();  // Sam, placed by the cast
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("hidden"); }));
  EXPECT_EQ(GameObject::FindObjectsOfType<OverworldCharacter>().size(), lFigures);
  // The script does name Goldie, as the test above shows, so the absent line means that the events
  // give up before they look any character up.
  EXPECT_FALSE(Log().Contains("No character named Goldie"));
}

// The seam writes down each camera and target pair, with "none" for a null target, so following
// and letting go can be read from the same list.
TEST_F(ActionsTest, TheCameraFollowsWhatTheScriptPointsItAtUntilTheCutsceneEnds) {
  std::vector<std::string> lFollows;
  CutsceneNeighbours::Current().setFollowTarget = [&](GameObject& aCamera, Transform* aTarget) {
    lFollows.push_back(aCamera.GetName() + " -> " + (aTarget ? aTarget->GetGameObject().GetName() : std::string("none")));
    return true;
  };
  Play("FollowSam");
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("following"); }));
  // The whole list is compared, so a second follow request for the same target would fail here.
  EXPECT_EQ(lFollows, (std::vector<std::string>{"Main Camera -> Sam(Clone)"}));
  // The end of a cutscene lets go of the target through the same seam.
  StoryNeighbours::Current().stopCameraFollow = nullptr;
  // With the story's own hook cleared, the call has to fall back on setFollowTarget and pass a
  // null target, which the recorder writes as "none".
  StoryNeighbours::StopCameraFollow();
  EXPECT_EQ(lFollows.back(), "Main Camera -> none");
}

// The clip and the log line are separate expectations, since a sweep can be logged without any
// sound.
struct ActionCase {
  std::string name;
  std::string refName;
  std::string trigger;
  std::string clip;  // the first clip that sounds on "SFX"; empty: none
  bool logged;       // the sweep line
};
std::ostream& operator<<(std::ostream& aOut, const ActionCase& aCase) { return aOut << aCase.name; }

class CharacterActions : public ActionsTest, public ::testing::WithParamInterface<ActionCase> {};

// The event is put together by hand and enabled directly, so one test body can serve any figure
// and trigger without a script for each.
TEST_P(CharacterActions, TheFigurePlaysItsAnimationAndASweepSounds) {
  auto& lAudio = audiotest::MakeManager();
  OverworldCharacter* lFigure = Figure(GetParam().refName);
  ASSERT_NE(lFigure, nullptr);
  Step();
  StagingActions::TovCharacterAction lAction;
  lAction.triggerName = GetParam().trigger;
  // The event finds its figure by name in a runtime map, as it would after a setup event had
  // stored it there. The map must be assigned before DoEnable, which resolves the target through
  // it.
  auto lMap = std::make_shared<Brassfern::Reelkit::RuntimeObjectMap>();
  lMap->insert_or_assign("Figure", Brassfern::Reelkit::ReelkitEntry(&lFigure->GetGameObject()));
  lAction.AssignRelaventObjects(lMap, nullptr);
  lAction.characterTarget.referenceType = Brassfern::Reelkit::ReelkitEvent::ReferenceType::Dictionary;
  lAction.characterTarget.dictionaryName = "Figure";
  // This script is played only because DoEnable needs a running sequence to be handed.
  GameObject& lScene = Play("Ping");
  lAction.DoEnable(*lScene.GetComponentInChildren<ReelkitSequence>());
  EXPECT_TRUE(lFigure->animator.Get()->IsTriggerSet(GetParam().trigger));
  // Stays empty when no source on the channel is playing a clip, which is just what the silent
  // cases expect.
  std::string lPlayed;
  for (const auto& lSource : lAudio.FindChannel("SFX")->sources)
    if (lSource.source && lSource.source->IsPlaying() && lSource.source->GetClip()) lPlayed = lSource.source->GetClip()->Name();
  EXPECT_EQ(lPlayed, GetParam().clip);
  EXPECT_EQ(Log().Contains("Sweep action with character: " + GetParam().refName), GetParam().logged);
}

// The same trigger gives a different clip for Sam and for Maggie, and none for Edward, although
// his sweep is logged too. Sam's wave is neither heard nor logged, so the sound depends on both
// the figure and the trigger.
INSTANTIATE_TEST_SUITE_P(StagingActions, CharacterActions,
                         ::testing::Values(ActionCase{"SamSweeps", "Sam", "Sweep", "Task_Sweep_01", true},
                                           ActionCase{"MaggieHammers", "Maggie", "Sweep", "Task_HammerSwings_01", true},
                                           ActionCase{"EdwardSweepsSilently", "Edward", "Sweep", "", true},
                                           ActionCase{"SamWavesSilently", "Sam", "Wave", "", false}),
                         [](const auto& aInfo) { return aInfo.param.name; });

}  // namespace
}  // namespace story_test
