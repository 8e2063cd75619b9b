/*
 * Feeds command lines to a CommandRunner and checks what a running engine saw of them: the input
 * in each frame, the clock, the controls and the one-line errors. The runner steps frames through
 * a callback into the fixture's Step, so a command's frames have already run when Run returns, and
 * a probe component has stored one input sample per frame. Tests then compare sample counts,
 * sample contents or the difference between two frame counts. Board sources are registered through
 * static calls and would outlive a test, so the fixture clears them on both sides. Malformed lines
 * are gathered in one parameterised suite and must fail before a frame is stepped.
 */
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Canvas.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "player/BoardCells.h"
#include "player/CommandRunner.h"
#include "player/TerminalView.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"

namespace {
// What the input looked like in one frame.
struct InputSample {
  uint64_t frame;
  // The down, up and escapeDown flags mark the frame of the change, while held describes a button
  // that stays pressed; a release frame has up set and held clear.
  bool down, held, up, escapeDown;
  Vector2 pointer;
};

class InputProbe : public Component {
  JR_COMPONENT(InputProbe)
 public:
  // One entry per Update, so once the list is cleared its size is the number of frames a command
  // stepped.
  std::vector<InputSample> samples;

 protected:
  void Update() override {
    const Vector3 lPointer = Input::MousePosition();
    // The input has to be read inside the frame: by the time Run returns, later frames have
    // replaced the press and release flags. The pointer's z is dropped because commands give
    // screen points in x and y.
    samples.push_back({Time::FrameCount(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                       Input::GetMouseButtonUp(0), Input::GetKeyDown(KeyCode::Escape), {lPointer.x, lPointer.y}});
  }
};

class CommandRunnerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A source left by an earlier test would answer for its cells here, and CellPointsNeedABoard
    // depends on there being none.
    BoardCells::ClearSources();
    mProbe = &GameObject::Create("Probe").AddComponent<InputProbe>();
    Step();  // the probe starts
    // Drops what was sampled while the probe started, so that samples[0] is the first frame of the
    // command under test.
    mProbe->samples.clear();
    // The runner gets the same view and output stream that the tests read, and steps time through
    // the fixture rather than by a loop of its own.
    mRunner = std::make_unique<CommandRunner>(World().GetEngine(), mView, mOut, [this] { Step(); });
  }
  // Sources may hold references to locals of the test body, which are gone by now, so they are
  // cleared before anything else. The runner was built on the world's engine and therefore goes
  // before the base fixture takes that world down.
  void TearDown() override {
    BoardCells::ClearSources();
    mRunner.reset();
    EngineFixture::TearDown();
  }
  CommandRunner::Outcome Run(const std::string& aLine) { return mRunner->Run(aLine); }
  uint64_t Frames() const { return Time::FrameCount(); }

  InputProbe* mProbe = nullptr;
  TerminalView mView;
  std::ostringstream mOut;
  std::unique_ptr<CommandRunner> mRunner;
};

using Kind = CommandRunner::Outcome::Kind;

// A tap costs two frames, press then release, because a button has to be seen down in one frame
// and up in a later one. The half pixel in 340.5 checks that coordinates are not cut to whole
// numbers.
TEST_F(CommandRunnerTest, TapPressesInOneFrameAndReleasesInTheNext) {
  ASSERT_EQ(Run("tap 120 340.5").kind, Kind::Done);
  ASSERT_EQ(mProbe->samples.size(), 2u);
  EXPECT_TRUE(mProbe->samples[0].down);
  EXPECT_EQ(mProbe->samples[0].pointer, Vector2(120, 340.5f));
  EXPECT_TRUE(mProbe->samples[1].up);
  EXPECT_FALSE(mProbe->samples[1].held);
}

// At 60 frames a second 0.05 seconds is three moving frames, and 300 pixels over three frames is
// 100 per frame: y goes 200, 300, 400. With the press at the start point before them and the
// release at the end point after them, that makes five samples.
TEST_F(CommandRunnerTest, DragMovesEvenlyOverItsTimeAndReleasesAtTheEnd) {
  ASSERT_EQ(Run("drag 100 100 100 400 0.05").kind, Kind::Done);  // three frames of movement
  const auto& lS = mProbe->samples;
  ASSERT_EQ(lS.size(), 5u);
  EXPECT_TRUE(lS[0].down);
  EXPECT_EQ(lS[0].pointer, Vector2(100, 100));
  EXPECT_EQ(lS[1].pointer, Vector2(100, 200));
  EXPECT_EQ(lS[2].pointer, Vector2(100, 300));
  EXPECT_TRUE(lS[3].held);
  EXPECT_EQ(lS[3].pointer, Vector2(100, 400));
  EXPECT_TRUE(lS[4].up);
  EXPECT_EQ(lS[4].pointer, Vector2(100, 400));
}

// Two frames are the press and the release. The other 15 are the movement, so the default time is
// a quarter of a second at 60 frames a second.
TEST_F(CommandRunnerTest, DragWithoutATimeTakesTheDefault) {
  ASSERT_EQ(Run("drag 0 0 10 10").kind, Kind::Done);
  EXPECT_EQ(mProbe->samples.size(), 2u + 15u);
}

// The key takes two frames as a tap does, and the second must no longer report it as newly
// pressed, or one command would go back twice.
TEST_F(CommandRunnerTest, BackPressesTheEscapeKey) {
  ASSERT_EQ(Run("back").kind, Kind::Done);
  ASSERT_EQ(mProbe->samples.size(), 2u);
  EXPECT_TRUE(mProbe->samples[0].escapeDown);
  EXPECT_FALSE(mProbe->samples[1].escapeDown);
}

// Seconds become frames at 60 to the second, so 1 second gives 60 and seven more give 67. A wait
// of 0 is accepted and steps no frame at all.
TEST_F(CommandRunnerTest, WaitAndFramesStepTheClock) {
  const uint64_t lStart = Frames();
  ASSERT_EQ(Run("wait 1").kind, Kind::Done);
  EXPECT_EQ(Frames() - lStart, 60u);
  ASSERT_EQ(Run("frames 7").kind, Kind::Done);
  EXPECT_EQ(Frames() - lStart, 67u);
  ASSERT_EQ(Run("wait 0").kind, Kind::Done);
  EXPECT_EQ(Frames() - lStart, 67u);
}

// A comment may start a line, follow spaces or come after a command. Of the five lines only the
// last holds a command, so two frames pass in total; a commented-out "frames 5" that ran would
// show as seven.
TEST_F(CommandRunnerTest, CommentsAndBlankLinesDoNothing) {
  const uint64_t lStart = Frames();
  for (const char* lLine : {"", "   ", "# tap 1 2", "  # frames 5", "frames 2 # then a note"})
    EXPECT_EQ(Run(lLine).kind, Kind::Done) << lLine;
  EXPECT_EQ(Frames() - lStart, 2u);
}

// Once the quit is requested, a later valid command answers Quit as well, not Done, and leaves the
// clock alone. A caller can therefore stop on the outcome of whichever command it ran last.
TEST_F(CommandRunnerTest, QuitAsksTheApplicationToQuitAndLaterCommandsStepNothing) {
  EXPECT_EQ(Run("quit").kind, Kind::Quit);
  EXPECT_TRUE(Application::IsQuitRequested());
  const uint64_t lStart = Frames();
  EXPECT_EQ(Run("frames 5").kind, Kind::Quit);
  EXPECT_EQ(Frames(), lStart);
}

TEST_F(CommandRunnerTest, CellPointsNeedABoard) {
  const auto lOutcome = Run("tap cell:1,2");
  EXPECT_EQ(lOutcome.kind, Kind::Failed);
  EXPECT_EQ(lOutcome.error, "tap: no board is shown, so there are no cells to point at");
  // The empty list shows that the point was resolved before the press: no frame was stepped with a
  // pointer somewhere else.
  EXPECT_TRUE(mProbe->samples.empty());
}

// Two sources are registered, and the first one's default answer must not hide the second. The
// second captures lShown by reference, so the test can put the board up halfway without
// registering it again.
TEST_F(CommandRunnerTest, CellPointsGoThroughTheBoardThatIsShown) {
  bool lShown = false;
  BoardCells::AddSource([&](Vector2Int) { return BoardCells::Answer{}; });  // a board that is not up
  BoardCells::AddSource([&](Vector2Int aCell) {
    // The two parts of the answer are independent: whether the board is up, and where the cell
    // lies if it exists. A cell off the 5 by 5 grid keeps an empty point, which leads to a
    // different error than a board that is not shown.
    BoardCells::Answer lAnswer{lShown, std::nullopt};
    if (aCell.x >= 0 && aCell.x < 5 && aCell.y >= 0 && aCell.y < 5)
      lAnswer.screenPoint = Vector2(100.0f + aCell.x * 10.0f, 200.0f + aCell.y * 10.0f);
    return lAnswer;
  });
  // Cell 0,0 has a point in the second source, yet the tap fails because neither board is up.
  EXPECT_EQ(Run("tap cell:0,0").kind, Kind::Failed);
  lShown = true;
  // Cell 1,2 maps to 100 + 10 and 200 + 20, that is (110, 220), and cell 3,2 to (130, 220). With a
  // time of 0 the drag still presses at the first point and releases at the second.
  ASSERT_EQ(Run("drag cell:1,2 cell:3,2 0").kind, Kind::Done);
  EXPECT_EQ(mProbe->samples.front().pointer, Vector2(110, 220));
  EXPECT_EQ(mProbe->samples.back().pointer, Vector2(130, 220));
  // The column 7 is outside 0 to 4 while the board is up, so the error names the cell instead of
  // saying that no board is shown.
  const auto lOff = Run("tap cell:7,1");
  EXPECT_EQ(lOff.kind, Kind::Failed);
  EXPECT_EQ(lOff.error, "tap: cell 7,1 is not on the board");
}

// A menu on its own canvas, with a Play button, a Sound toggle and a Volume slider.
class CommandRunnerPress : public CommandRunnerTest {
 protected:
  // The base SetUp comes first because it makes the engine in which these objects are created. The
  // controls are children of the canvas object, which is what puts them in the view and gives the
  // button its path "Menu/Play".
  void SetUp() override {
    CommandRunnerTest::SetUp();
    mMenu = &GameObject::Create("Menu");
    mMenu->AddComponent<Canvas>();
    mButton = &GameObject::Create("Play", &mMenu->GetTransform()).AddComponent<Button>();
    mButton->onClick.AddListener([this] { ++mClicks; });
    mToggle = &GameObject::Create("Sound", &mMenu->GetTransform()).AddComponent<Toggle>();
    mSlider = &GameObject::Create("Volume", &mMenu->GetTransform()).AddComponent<Slider>();
  }
  GameObject* mMenu = nullptr;
  Button* mButton = nullptr;
  Toggle* mToggle = nullptr;
  Slider* mSlider = nullptr;
  int mClicks = 0;
};

// All three spellings must reach the same button, so the counter stands at 3. After the button is
// made non-interactable the press is refused with an error of its own and the counter stays there.
TEST_F(CommandRunnerPress, ClicksAShownButtonByNameOrPathInAnyCase) {
  EXPECT_EQ(Run("press Play").kind, Kind::Done);
  EXPECT_EQ(Run("press Menu/Play").kind, Kind::Done);
  EXPECT_EQ(Run("PRESS play").kind, Kind::Done);
  EXPECT_EQ(mClicks, 3);
  mButton->SetInteractable(false);
  const auto lOutcome = Run("press Play");
  EXPECT_EQ(lOutcome.kind, Kind::Failed);
  EXPECT_EQ(lOutcome.error, "press: the button \"Play\" cannot be used now");
  EXPECT_EQ(mClicks, 3);
}

// A press flips the toggle, so two presses bring it back to off. The slider needs a value, and a
// value given to a button is refused instead of ignored. The rendered lines are checked too, since
// the view is where a player reads the new state.
TEST_F(CommandRunnerPress, SwitchesAToggleAndSetsASlider) {
  ASSERT_EQ(Run("press sound").kind, Kind::Done);
  EXPECT_TRUE(mToggle->IsOn());
  EXPECT_NE(mView.Render().find("  [x] Sound  Sound\n"), std::string::npos) << mView.Render();
  ASSERT_EQ(Run("press Sound").kind, Kind::Done);
  EXPECT_FALSE(mToggle->IsOn());
  ASSERT_EQ(Run("press Volume 0.25").kind, Kind::Done);
  EXPECT_FLOAT_EQ(mSlider->Value(), 0.25f);
  EXPECT_NE(mView.Render().find("  [0.25 of 0..1] Volume  Volume\n"), std::string::npos) << mView.Render();
  EXPECT_EQ(Run("press Volume").error, "press: the slider \"Volume\" takes a value: press Volume VALUE");
  EXPECT_EQ(Run("press Play 3").error, "press: \"Play\" is not a slider, so it takes no value");
}

// A control that exists but is not drawn gets the "not on screen" error, which differs from the
// error for a name that matches nothing. Both a disabled canvas and a missing one count as not
// drawn.
TEST_F(CommandRunnerPress, ReachesOnlyWhatTheViewShows) {
  mMenu->GetComponent<Canvas>()->SetEnabled(false);  // the menu is closed
  EXPECT_EQ(Run("press Play").error, "press: \"Play\" is not on screen (show lists what can be pressed)");
  EXPECT_EQ(mClicks, 0);
  GameObject::Create("Loose").AddComponent<Button>();  // a button on no canvas is never drawn
  EXPECT_EQ(Run("press Loose").error, "press: \"Loose\" is not on screen (show lists what can be pressed)");
}

// A near miss such as two swapped letters or a dropped last letter brings a suggestion.
// "Elsewhere" is close to none of the three controls, so the message points to show instead. A
// suggestion is not acted on, hence no clicks.
TEST_F(CommandRunnerPress, AMissNamesTheClosestShownControl) {
  EXPECT_EQ(Run("press Plya").error, "press: nothing shown is named \"Plya\"; did you mean \"Play\"?");
  EXPECT_EQ(Run("press Volum").error, "press: nothing shown is named \"Volum\"; did you mean \"Volume\"?");
  EXPECT_EQ(Run("press Elsewhere").error, "press: nothing shown is named \"Elsewhere\" (show lists what can be pressed)");
  EXPECT_EQ(mClicks, 0);
}

// The exception's own text ends up after the control's name in the outcome, so a listener that
// throws costs the player one failed command and not the session.
TEST_F(CommandRunnerPress, AFailingClickListenerIsReportedNotThrown) {
  mButton->onClick.AddListener([] { throw std::runtime_error("no shop today"); });
  const auto lOutcome = Run("press Play");
  EXPECT_EQ(lOutcome.kind, Kind::Failed);
  EXPECT_EQ(lOutcome.error, "press: pressing \"Play\" failed: no shop today");
}

// The name becomes part of the test's name, so GoogleTest needs it unique within the suite and
// made of letters, digits or underscores.
struct BadCommandCase {
  std::string name;
  std::string line;
  std::string error;  // the whole one-line error
};
JR_CASE_PRINTS_NAME(BadCommandCase)

class CommandRunnerBadCommand : public CommandRunnerTest, public ::testing::WithParamInterface<BadCommandCase> {};

TEST_P(CommandRunnerBadCommand, FailsWithOneLineAndStepsNothing) {
  const uint64_t lStart = Frames();
  const auto lOutcome = Run(GetParam().line);
  EXPECT_EQ(lOutcome.kind, Kind::Failed);
  EXPECT_EQ(lOutcome.error, GetParam().error);
  EXPECT_EQ(lOutcome.error.find('\n'), std::string::npos);
  EXPECT_EQ(Frames(), lStart);
  EXPECT_TRUE(mProbe->samples.empty());
}

// The errors are compared whole, so a change of wording in the runner has to be made here as well.
// Limits are tested from both sides: "wait -2" is below 0 and "wait 1e9" is above 3600. The frame
// limit of 216000 is the same hour, 3600 seconds at 60 frames. A misspelt "shwo" earns a
// suggestion, while "jump" resembles no command and gets none.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRunnerBadCommand,
    ::testing::Values(
        BadCommandCase{"Unknown", "jump 3", "unknown command \"jump\" (help lists the commands)"},
        BadCommandCase{"MistypedCommand", "shwo", "unknown command \"shwo\"; did you mean \"show\"? (help lists the commands)"},
        BadCommandCase{"CaseIgnoredInTheCommand", "TAP 1", "tap: expected a point \"X Y\" or \"cell:COLUMN,ROW\" at \"1\""},
        BadCommandCase{"TapOneNumber", "tap 1", "tap: expected a point \"X Y\" or \"cell:COLUMN,ROW\" at \"1\""},
        BadCommandCase{"TapNoPoint", "tap", "tap: a point is missing"},
        BadCommandCase{"TapWords", "tap left top", "tap: expected a point \"X Y\" or \"cell:COLUMN,ROW\" at \"left\""},
        BadCommandCase{"TapNotANumber", "tap nan 3", "tap: expected a point \"X Y\" or \"cell:COLUMN,ROW\" at \"nan\""},
        BadCommandCase{"TapTwoPoints", "tap 1 2 3 4", "tap: expected one point: tap X Y, or tap cell:COLUMN,ROW"},
        BadCommandCase{"BadCell", "tap cell:1", "tap: \"cell:1\" is not a cell (cell:COLUMN,ROW)"},
        BadCommandCase{"DragOnePoint", "drag 1 2", "drag: a point is missing"},
        BadCommandCase{"DragNegativeTime", "drag 1 2 3 4 -1", "drag: \"-1\" is not a time in seconds (0 to 3600)"},
        BadCommandCase{"DragTooMuch", "drag 1 2 3 4 0.5 9", "drag: expected drag P1 P2 [SECONDS]"},
        BadCommandCase{"PressNoName", "press", "press: expected press NAME (the word after <Label> in show)"},
        BadCommandCase{"BackWithWords", "back twice", "back: takes nothing after it"},
        BadCommandCase{"WaitNegative", "wait -2", "wait: expected wait SECONDS (0 to 3600)"},
        BadCommandCase{"WaitTooLong", "wait 1e9", "wait: expected wait SECONDS (0 to 3600)"},
        BadCommandCase{"WaitMissing", "wait", "wait: expected wait SECONDS (0 to 3600)"},
        BadCommandCase{"FramesFraction", "frames 2.5", "frames: expected frames N (0 to 216000)"},
        BadCommandCase{"FramesNegative", "frames -1", "frames: expected frames N (0 to 216000)"},
        BadCommandCase{"ShowWithWords", "show all", "show: takes nothing after it"},
        BadCommandCase{"SnapshotNoFile", "snapshot", "snapshot: expected snapshot FILE.png"},
        BadCommandCase{"SnapshotNotPng", "snapshot view.jpg", "snapshot: \"view.jpg\" is not a .png file name"},
        BadCommandCase{"SnapshotIntoAMissingFolder", "snapshot /nonexistent/folder/view.png",
                       "snapshot: the folder \"/nonexistent/folder\" is not there"},
        BadCommandCase{"QuitWithWords", "quit now", "quit: takes nothing after it"},
        BadCommandCase{"HoldNoPoint", "hold", "hold: a point is missing"},
        BadCommandCase{"HoldNegativeTime", "hold 1 2 -1", "hold: \"-1\" is not a time in seconds (0 to 3600)"},
        BadCommandCase{"HoldTooMuch", "hold 1 2 0.5 9", "hold: expected hold P [SECONDS]"},
        BadCommandCase{"ReleaseNothingHeld", "release", "release: nothing is held (hold P first)"},
        BadCommandCase{"ReleaseWithWords", "release 1 2", "release: takes nothing after it"},
        BadCommandCase{"PinchNoFactor", "pinch",
                       "pinch: expected pinch FACTOR [SECONDS], FACTOR from 0.05 to 20 (2 spreads the fingers to twice "
                       "their distance, 0.5 pinches them to half)"},
        BadCommandCase{"PinchZero", "pinch 0",
                       "pinch: expected pinch FACTOR [SECONDS], FACTOR from 0.05 to 20 (2 spreads the fingers to twice "
                       "their distance, 0.5 pinches them to half)"},
        BadCommandCase{"PinchWord", "pinch in",
                       "pinch: expected pinch FACTOR [SECONDS], FACTOR from 0.05 to 20 (2 spreads the fingers to twice "
                       "their distance, 0.5 pinches them to half)"},
        BadCommandCase{"PinchNegativeTime", "pinch 2 -1", "pinch: \"-1\" is not a time in seconds (0 to 3600)"},
        BadCommandCase{"PinchTooMuch", "pinch 2 1 1",
                       "pinch: expected pinch FACTOR [SECONDS], FACTOR from 0.05 to 20 (2 spreads the fingers to twice "
                       "their distance, 0.5 pinches them to half)"}),
    [](const auto& aInfo) { return aInfo.param.name; });

// The press frame and 30 frames for half a second give at least 31 samples. The button stays down
// across the separate wait command, so the hold is state that the runner keeps between commands.
// The release happens at the held point, and a second one fails because nothing is held any more.
TEST_F(CommandRunnerTest, HoldKeepsThePointerDownUntilRelease) {
  ASSERT_EQ(Run("hold 300 400 0.5").kind, Kind::Done);
  ASSERT_GE(mProbe->samples.size(), 31u);  // the press, then half a second held
  EXPECT_TRUE(mProbe->samples.front().down);
  EXPECT_TRUE(mProbe->samples.back().held);
  EXPECT_FALSE(mProbe->samples.back().up);
  ASSERT_EQ(Run("wait 0.5").kind, Kind::Done);
  EXPECT_TRUE(mProbe->samples.back().held);
  ASSERT_EQ(Run("release").kind, Kind::Done);
  EXPECT_TRUE(mProbe->samples.back().up);
  EXPECT_EQ(mProbe->samples.back().pointer, Vector2(300, 400));
  EXPECT_EQ(Run("release").kind, Kind::Failed);
}

// One pointer cannot be pressed twice, so the tap first releases the hold where it was, at (300,
// 400). That adds one frame to the usual two: up, then down, then up.
TEST_F(CommandRunnerTest, ATapLiftsAHoldFirst) {
  ASSERT_EQ(Run("hold 300 400").kind, Kind::Done);
  mProbe->samples.clear();
  ASSERT_EQ(Run("tap 10 20").kind, Kind::Done);
  ASSERT_EQ(mProbe->samples.size(), 3u);
  EXPECT_TRUE(mProbe->samples[0].up);
  EXPECT_EQ(mProbe->samples[0].pointer, Vector2(300, 400));
  EXPECT_TRUE(mProbe->samples[1].down);
  EXPECT_TRUE(mProbe->samples[2].up);
}

// The fingers of a pinch, frame by frame.
class TouchProbe : public Component {
  JR_COMPONENT(TouchProbe)
 public:
  std::vector<std::vector<Touch>> frames;

 protected:
  // A frame without fingers still adds an empty list, which is how the test can see that the
  // touches have gone.
  void Update() override { frames.push_back(Input::Touches()); }
};

// Needs its own probe, since the mouse samples do not carry touches. The probe is stepped once and
// cleared for the same reason as the one in SetUp: frames[0] has to be the pinch's first frame.
TEST_F(CommandRunnerTest, PinchSpreadsASecondFingerAwayFromOneOnTheCentre) {
  auto& lProbe = GameObject::Create("Touches").AddComponent<TouchProbe>();
  Step();
  lProbe.frames.clear();
  ASSERT_EQ(Run("pinch 2 0.1").kind, Kind::Done);
  ASSERT_GE(lProbe.frames.size(), 4u);
  // Both fingers begin together, neither is the primary pointer.
  ASSERT_EQ(lProbe.frames.front().size(), 2u);
  EXPECT_EQ(lProbe.frames.front()[0].phase, TouchPhase::Began);
  EXPECT_EQ(lProbe.frames.front()[1].phase, TouchPhase::Began);
  EXPECT_NE(lProbe.frames.front()[0].fingerId, 0);
  EXPECT_TRUE(mProbe->samples.empty() || !mProbe->samples.front().down);
  // Then the second moves while the first rests, ending twice as far away.
  const std::vector<Touch>& lMoving = lProbe.frames[1];
  ASSERT_EQ(lMoving.size(), 2u);
  EXPECT_EQ(lMoving[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(lMoving[1].phase, TouchPhase::Moved);
  // The last recorded frame is the empty one after the fingers have lifted, so the frame in which
  // they end is the one before it.
  const std::vector<Touch>& lLast = lProbe.frames[lProbe.frames.size() - 2];
  ASSERT_EQ(lLast.size(), 2u);
  EXPECT_EQ(lLast[1].phase, TouchPhase::Ended);
  // The factor 2 applies to the starting distance between the fingers, kPinchStartPixels. The
  // positions are computed in floating point, hence the small tolerance.
  EXPECT_NEAR(glm::length(lLast[1].position - lLast[0].position), 2 * CommandRunner::kPinchStartPixels, 1e-3);
  EXPECT_TRUE(lProbe.frames.back().empty());
}

TEST_F(CommandRunnerTest, HelpListsTheFingerCommands) {
  EXPECT_TRUE(Run("help").printedView);
  // The two leading spaces and the trailing one tie the match to a name standing at the head of a
  // help entry, so a mention such as "(hold P first)" would not satisfy it.
  for (const char* lName : {"hold", "release", "pinch"})
    EXPECT_NE(mOut.str().find(std::string("  ") + lName + " "), std::string::npos) << lName;
}

// Two fields are on screen so that the text can be seen to reach the focused one and leave the
// other empty. Typing appends: "Ann Lee" and then "_x" give "Ann Lee_x". The comment and the
// spaces before it are cut off, but the space inside the name is kept.
TEST_F(CommandRunnerTest, TypeGoesIntoTheFocusedFieldOnly) {
  GameObject& lMenu = GameObject::Create("Menu");
  lMenu.AddComponent<Canvas>();
  InputField& lOther = GameObject::Create("Other", &lMenu.GetTransform()).AddComponent<InputField>();
  InputField& lName = GameObject::Create("Name", &lMenu.GetTransform()).AddComponent<InputField>();
  std::vector<std::string> lChanges;
  lName.onValueChanged.AddListener([&](const std::string& aText) { lChanges.push_back(aText); });
  // Nothing has the focus yet: refused, nothing typed.
  const CommandRunner::Outcome lRefused = Run("type Ann");
  EXPECT_EQ(lRefused.kind, Kind::Failed);
  EXPECT_EQ(lRefused.error, "type: no input field has the focus");
  lName.ActivateInputField();
  EXPECT_EQ(Run("type Ann Lee  # a comment").kind, Kind::Done);
  EXPECT_EQ(Run("type _x").kind, Kind::Done);
  EXPECT_EQ(lName.GetText(), "Ann Lee_x");
  // Two entries for two commands: a line arrives as one change carrying the whole new text, not as
  // one change per character.
  EXPECT_EQ(lChanges, (std::vector<std::string>{"Ann Lee", "Ann Lee_x"})) << "the field's listeners hear each text";
  EXPECT_EQ(lOther.GetText(), "");
  // The field still has the focus here, so this failure comes from the missing text.
  EXPECT_EQ(Run("type").kind, Kind::Failed);
}

TEST_F(CommandRunnerTest, HelpListsEveryCommand) {
  EXPECT_TRUE(Run("help").printedView);
  for (const char* lName : {"tap", "drag", "press", "type", "back", "wait", "frames", "show", "snapshot", "help", "quit"})
    EXPECT_NE(mOut.str().find(std::string("  ") + lName + " "), std::string::npos) << lName;
}
}  // namespace

