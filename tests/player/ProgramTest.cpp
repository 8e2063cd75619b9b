/*
 * Runs the whole player program inside the test process and checks its exit status, its two output
 * streams and the number of frames it stepped. The fixture gives a run its own data folder and a
 * fixed clock, and registers a probe scene whose updates and quits are counted in a global, since
 * the scene is gone when the run returns. Headless runs are driven by --frames and --script,
 * interactive ones by a scripted console that delivers lines at set times. Further suites cover
 * option parsing, the default data folder and the backend command with its scripted failures.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "app/scenes/DevelopmentMode.h"
#include "player/BackendCommand.h"
#include "player/ConsoleInput.h"
#include "player/Program.h"
#include "player/ProgramOptions.h"
#include "player/SceneRegistry.h"
#include "services/BackendClient.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"
#include "joyridge/SourcePaths.h"

namespace {
// What the probe scene saw, read after the program has ended.
struct ProbeRecord {
  int updates = 0;
  // Expected to be 1 after a run however it ended, which shows that the engine was shut down in
  // order and exactly once.
  int quits = 0;
  int quitAfterFrames = -1;  // the probe asks the program to quit in this frame (-1: never)
};
// Shared by all tests of the process, so SetUp resets it before the test chooses a quit frame.
ProbeRecord gProbe;

class FrameProbe : public Component {
  JR_COMPONENT(FrameProbe)
 protected:
  void Update() override {
    // Counted before the comparison, so a quitAfterFrames of 3 asks for the quit during the third
    // update. The starting value of -1 cannot equal a count.
    ++gProbe.updates;
    if (gProbe.updates == gProbe.quitAfterFrames) Application::Quit();
  }
  void OnApplicationQuit() override { ++gProbe.quits; }
};

constexpr const char* kProbeScene = "PlayerTest/FrameProbe";

// A final newline does not produce an extra empty line, so an error of the form "text\n" counts as
// one line.
std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> lLines;
  std::istringstream lIn(aText);
  for (std::string lLine; std::getline(lIn, lLine);) lLines.push_back(lLine);
  return lLines;
}

// Runs the program in-process on a fresh data folder and a fake UTC clock.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters because a run without --scene boots the first registered scene; with the
    // probe registered earlier, BootsTheFirstRegisteredScene would fail.
    RegisterPlayerScenes();  // first, so the program's own boot scene stays the first registered
    SceneManager::RegisterScene(kProbeScene, [](Scene&) { GameObject::Create("Probe").AddComponent<FrameProbe>(); });
    gProbe = {};
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-player-XXXXXX").string();
    // mkdtemp writes the unique ending over the six X characters in place, so it needs the
    // string's own writable buffer, and it creates the folder as well.
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
    // Install returns the clock it replaces, which TearDown puts back so that the fixed date does
    // not leak into other tests.
    mPreviousClock = UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc}));
  }
  void TearDown() override {
    UtcClock::Install(mPreviousClock);
    std::error_code lEc;
    // The overload with an error code does not throw, so a failed removal cannot upset the
    // teardown.
    std::filesystem::remove_all(mDir, lEc);
  }

  std::filesystem::path WriteScript(const std::string& aText) {
    const auto lPath = mDir / "script.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is handed to the program. A second call in one test overwrites the first script.
    std::ofstream(lPath) << aText;
    return lPath;
  }

  // The program name, the data folder and the source content folder (unless aArgs names one), then aArgs.
  int Run(std::vector<std::string> aArgs, ConsoleInput* aConsole = nullptr) {
    std::vector<std::string> lArgs{"joyridge", "--data", (mDir / "data").string()};
    // The default content folder is left out when the test names one, so that the option appears
    // once on the command line.
    if (std::find(aArgs.begin(), aArgs.end(), "--content") == aArgs.end())
      lArgs.insert(lArgs.end(), {"--content", JOYRIDGE_SOURCE_CONTENT});
    lArgs.insert(lArgs.end(), aArgs.begin(), aArgs.end());
    // Emptied first, so that the streams hold the output of the latest run alone.
    mOut.str({});
    mErr.str({});
    Program lProgram(mOut, mErr, aConsole);
    const int lStatus = lProgram.Run(lArgs);
    // Read while lProgram still exists; the tests compare the copy in mFrames afterwards.
    mFrames = lProgram.FramesStepped();
    return lStatus;
  }

  std::filesystem::path mDir;
  std::shared_ptr<UtcClock> mPreviousClock;
  std::ostringstream mOut;
  std::ostringstream mErr;
  uint64_t mFrames = 0;
};

struct BadOptionCase {
  std::string name;
  std::vector<std::string> args;
  std::string mentions;  // a part of the one error line
};
JR_CASE_PRINTS_NAME(BadOptionCase)

class ProgramBadOption : public ProgramFixture, public ::testing::WithParamInterface<BadOptionCase> {};

// Input that cannot be used must be found before the first frame, so the frame count is 0 as well.
// The line starts with the program's name, as is usual for command line tools.
TEST_P(ProgramBadOption, EndsWithOneLineAndStatus2) {
  EXPECT_EQ(Run(GetParam().args), Program::kExitBadInput);
  const auto lLines = Lines(mErr.str());
  ASSERT_EQ(lLines.size(), 1u) << mErr.str();
  EXPECT_TRUE(lLines[0].starts_with("joyridge: ")) << lLines[0];
  EXPECT_NE(lLines[0].find(GetParam().mentions), std::string::npos) << lLines[0];
  EXPECT_EQ(mFrames, 0u);
}

// The expected text is a part of the line, which leaves room for scene names that tests register
// after the player's own. /dev/zero has no end and no newline, so that case finishes only if
// reading stops at the first NUL byte. In the last case no scene is given, so the boot scene
// Splash is the one that cannot take a level.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramBadOption,
    ::testing::Values(BadOptionCase{"UnknownOption", {"--bogus"}, "--bogus"},
                      BadOptionCase{"NegativeSeed", {"--seed", "-1"}, "--seed"},
                      BadOptionCase{"SeedNotANumber", {"--seed", "abc"}, "--seed"},
                      BadOptionCase{"NegativeFrames", {"--frames", "-3"}, "--frames"},
                      BadOptionCase{"FramesMissingValue", {"--frames"}, "--frames"},
                      BadOptionCase{"UnknownScene", {"--scene", "NoSuchScene", "--frames", "1"}, "NoSuchScene"},
                      BadOptionCase{"MissingContentFolder", {"--content", "/nonexistent/content", "--frames", "1"},
                                    "/nonexistent/content"},
                      BadOptionCase{"MissingScriptFile", {"--script", "/nonexistent/script.txt"}, "/nonexistent/script.txt"},
                      BadOptionCase{"ScriptIsAFolder", {"--script", "/"}, "--script: \"/\" is a folder, not a file of commands"},
                      BadOptionCase{"ScriptIsADeviceOfNulBytes", {"--script", "/dev/zero"},
                                    "/dev/zero: line 1: not a command script (a NUL byte)"},
                      BadOptionCase{"UnknownSceneListsTheScenes", {"--scene", "Parc", "--frames", "1"},
                                    "the scenes are: Splash, ObbGate, Start, Nothing, Park, Match3, BoardTest"},
                      BadOptionCase{"UnknownLevelListsTheLevels", {"--scene", "BoardTest", "--level", "Level_99", "--frames", "1"},
                                    "--level: no level is named \"Level_99\"; the levels are: Campaign_01, Campaign_02, "},
                      BadOptionCase{"LevelWithoutABoardScene", {"--level", "Level_Columns", "--frames", "1"},
                                    "--level: the scene \"Splash\" assembles no level; add --scene BoardTest"}),
    [](const auto& aInfo) { return aInfo.param.name; });

// The folder exists, unlike in the MissingContentFolder case, so it gets an error of its own that
// says it is empty.
TEST_F(ProgramFixture, AnEmptyContentFolderIsAOneLineError) {
  const auto lContent = mDir / "content";
  std::filesystem::create_directories(lContent);
  EXPECT_EQ(Run({"--content", lContent.string(), "--frames", "1"}), Program::kExitBadInput);
  EXPECT_EQ(mErr.str(), "joyridge: the content folder \"" + lContent.string() + "\" is empty\n");
  EXPECT_EQ(mFrames, 0u);
}

// The swap count in the printed view shows that the level was really assembled and not just
// accepted as a name. The two frames let the scene run before show prints it.
TEST_F(ProgramFixture, SceneAndLevelNamesIgnoreCase) {
  const auto lScript = WriteScript("frames 2\nshow\n");
  EXPECT_EQ(Run({"--scene", "boardtest", "--level", "level_firstmove", "--script", lScript.string()}), Program::kExitOk)
      << mErr.str();
  EXPECT_NE(mOut.str().find("Swaps: 10"), std::string::npos) << mOut.str();
}

TEST_F(ProgramFixture, HelpPrintsUsageAndExitsZero) {
  EXPECT_EQ(Run({"--help"}), Program::kExitOk);
  EXPECT_NE(mOut.str().find("--script"), std::string::npos);
  EXPECT_EQ(mErr.str(), "");
}

// The program's own count and the probe's updates must agree on 7: a frame stepped for start-up or
// shutdown would show in one of them.
TEST_F(ProgramFixture, HeadlessFramesStepsExactlyThatManyFramesThenShutsDown) {
  EXPECT_EQ(Run({"--scene", kProbeScene, "--frames", "7"}), Program::kExitOk);
  EXPECT_EQ(mFrames, 7u);
  EXPECT_EQ(gProbe.updates, 7);
  EXPECT_EQ(gProbe.quits, 1);
  EXPECT_EQ(mErr.str(), "");
}

// No --scene is given. The probe's zero updates confirm that its scene, registered later, was not
// loaded.
TEST_F(ProgramFixture, BootsTheFirstRegisteredScene) {
  ASSERT_EQ(SceneManager::RegisteredNames().front(), kSplashSceneName);
  const auto lScript = WriteScript("show\n");
  EXPECT_EQ(Run({"--script", lScript.string()}), Program::kExitOk);
  EXPECT_NE(mOut.str().find("[Splash]\n  Joyridge\n"), std::string::npos) << mOut.str();
  EXPECT_EQ(gProbe.updates, 0);
}

// The frame that asks for the quit is still completed and counted, so the run ends at 3 of the 100
// frames, and with the ordinary success status.
TEST_F(ProgramFixture, ApplicationQuitEndsTheRunAfterThatFrame) {
  gProbe.quitAfterFrames = 3;
  EXPECT_EQ(Run({"--scene", kProbeScene, "--frames", "100"}), Program::kExitOk);
  EXPECT_EQ(mFrames, 3u);
  EXPECT_EQ(gProbe.quits, 1);
}

TEST_F(ProgramFixture, ScriptRunsItsCommandsThenExits) {
  const auto lScript = WriteScript("# warm up\n\nframes 4   # four frames\nwait 0.5\n");
  EXPECT_EQ(Run({"--scene", kProbeScene, "--script", lScript.string()}), Program::kExitOk);
  // Four frames from the first command and 0.5 seconds at 60 frames a second from the second; the
  // comment and the blank line add none.
  EXPECT_EQ(mFrames, 4u + 30u);
  EXPECT_EQ(gProbe.quits, 1);
}

TEST_F(ProgramFixture, FramesRunBeforeTheScript) {
  const auto lScript = WriteScript("frames 2\n");
  EXPECT_EQ(Run({"--scene", kProbeScene, "--frames", "3", "--script", lScript.string()}), Program::kExitOk);
  // The two options add up, 3 + 2, so a script does not replace the frames asked for.
  EXPECT_EQ(mFrames, 5u);
}

TEST_F(ProgramFixture, BadScriptCommandStopsTheScriptNamingTheLine) {
  const auto lScript = WriteScript("frames 2\n# fine so far\njump 3\nframes 50\n");
  EXPECT_EQ(Run({"--scene", kProbeScene, "--script", lScript.string()}), Program::kExitBadInput);
  EXPECT_EQ(mErr.str(), "joyridge: " + lScript.string() + ": line 3: unknown command \"jump\" (help lists the commands)\n");
  EXPECT_EQ(mFrames, 2u);
  EXPECT_EQ(gProbe.quits, 1) << "the engine still shuts down, so nothing is lost";
}

// The line is one character over the limit. The message spells the limit out as 4096, so this text
// has to follow if kMaxScriptLine changes.
TEST_F(ProgramFixture, AScriptLineTooLongToBeACommandStopsTheScriptNamingTheLine) {
  const auto lScript = WriteScript("frames 2\n" + std::string(Program::kMaxScriptLine + 1, 'x') + "\nframes 50\n");
  EXPECT_EQ(Run({"--scene", kProbeScene, "--script", lScript.string()}), Program::kExitBadInput);
  EXPECT_EQ(mErr.str(), "joyridge: " + lScript.string() + ": line 2: a line longer than 4096 characters\n");
  EXPECT_EQ(mFrames, 2u);
}

// The last line is no command, yet the status is success: what follows a quit is not even
// examined.
TEST_F(ProgramFixture, QuitInAScriptSkipsTheRest) {
  const auto lScript = WriteScript("frames 1\nquit\nframes 50\nnot a command\n");
  EXPECT_EQ(Run({"--scene", kProbeScene, "--script", lScript.string()}), Program::kExitOk);
  EXPECT_EQ(mFrames, 1u);
  EXPECT_EQ(gProbe.quits, 1);
}

// Passing a console and neither --frames nor --script selects the interactive loop. Two seconds of
// waiting give about 120 frames, and the ten from the command come on top instead of being taken
// out of that time, so 130 is expected with two either way.
TEST_F(ProgramFixture, InteractiveLoopStepsRealTimeFramesWhileWaitingForInput) {
  ScriptedConsoleInput lConsole;
  lConsole.AddLine(1.0, "frames 10");
  lConsole.AddLine(2.0, "quit");
  EXPECT_EQ(Run({"--scene", kProbeScene}, &lConsole), Program::kExitOk);
  // About 60 frames a second for two seconds, plus the ten the command stepped.
  EXPECT_GE(mFrames, 128u);
  EXPECT_LE(mFrames, 132u);
  EXPECT_EQ(gProbe.quits, 1);
  EXPECT_NE(mOut.str().find(Program::kPrompt), std::string::npos);
}

// A menu that gives way to another after half a second, for the interactive redraw.
class PanelSwitcher : public Component {
  JR_COMPONENT(PanelSwitcher)
 public:
  // Set by the scene function after the component is added, and therefore before the first Update
  // uses them.
  Handle<Canvas> first, second;

 protected:
  void Update() override {
    // Testing for equality makes the switch happen once. At 60 frames a second it falls half a
    // second in, well before the first console line at 2 seconds.
    if (Time::FrameCount() != 30) return;
    first->SetEnabled(false);
    second->SetEnabled(true);
  }
};

constexpr const char* kSwitcherScene = "PlayerTest/PanelSwitcher";

// The screen must be redrawn when a panel changes without a command, and a failed command must
// draw the view again with its error below it, followed by a new prompt.
TEST_F(ProgramFixture, InteractiveRedrawsWhenThePanelsChangeAndPrintsAnErrorUnderTheView) {
  // Registered here because no other test uses this scene. The second canvas is disabled while the
  // scene is built, so one panel is visible at any time before and after the switch. Its object is
  // named "Second(Clone)", but the view is expected to head it "[Second]".
  SceneManager::RegisterScene(kSwitcherScene, [](Scene&) {
    GameObject& lFirst = GameObject::Create("First");
    Canvas& lFirstCanvas = lFirst.AddComponent<Canvas>();
    GameObject::Create("Title", &lFirst.GetTransform()).AddComponent<Text>("Welcome");
    GameObject& lSecond = GameObject::Create("Second(Clone)");
    Canvas& lSecondCanvas = lSecond.AddComponent<Canvas>();
    lSecondCanvas.SetEnabled(false);
    GameObject::Create("Title", &lSecond.GetTransform()).AddComponent<Text>("Next");
    PanelSwitcher& lSwitcher = GameObject::Create("Switcher").AddComponent<PanelSwitcher>();
    lSwitcher.first = &lFirstCanvas;
    lSwitcher.second = &lSecondCanvas;
  });
  ScriptedConsoleInput lConsole;
  lConsole.AddLine(2.0, "shwo");
  lConsole.AddLine(3.0, "quit");
  // Run is not used here because it gives the program separate output and error streams, and this
  // test is about the order between the two.
  std::vector<std::string> lArgs{"joyridge", "--data", (mDir / "data").string(), "--content", JOYRIDGE_SOURCE_CONTENT,
                                 "--scene", kSwitcherScene};
  std::ostringstream lBoth;  // the output and the error stream in the order written
  Program lProgram(lBoth, lBoth, &lConsole);
  ASSERT_EQ(lProgram.Run(lArgs), Program::kExitOk);
  const std::string lOut = lBoth.str();
  const size_t lFirst = lOut.find("[First]\n  Welcome\n");
  // The match ends in a prompt directly after the view, so it finds the redraw made by the panel
  // change and not the later one with the error beneath it.
  const size_t lSecond = lOut.find("\n[Second]\n  Next\njoyridge> ");
  const size_t lError = lOut.find("[Second]\n  Next\nunknown command \"shwo\"; did you mean \"show\"? (help lists the commands)\njoyridge> ");
  ASSERT_NE(lFirst, std::string::npos) << lOut;
  ASSERT_NE(lSecond, std::string::npos) << "redrawn without a command" << lOut;
  ASSERT_NE(lError, std::string::npos) << "the view, then the error under it" << lOut;
  EXPECT_LT(lFirst, lSecond);
  EXPECT_LT(lSecond, lError);
  // Each drawing of the view has one heading here, so counting opening brackets counts drawings.
  // Any other bracket in the output would upset the count.
  EXPECT_EQ(std::count(lOut.begin(), lOut.end(), '['), 3) << "drawn once at the start, once on the change, once for the command" << lOut;
}

// Unlike in a script, a bad line does not end the run, and its error has no program name in front.
// The updates are checked with a lower bound because the loop may step frames of its own around
// the command.
TEST_F(ProgramFixture, InteractiveBadCommandIsReportedAndTheProgramCarriesOn) {
  ScriptedConsoleInput lConsole;
  lConsole.AddLine(0.0, "fly away");
  lConsole.AddLine(0.0, "frames 3");
  EXPECT_EQ(Run({"--scene", kProbeScene}, &lConsole), Program::kExitOk);  // the end of the input quits
  EXPECT_EQ(mErr.str(), "unknown command \"fly\" (help lists the commands)\n");
  EXPECT_GE(gProbe.updates, 3);
  EXPECT_EQ(gProbe.quits, 1);
}

// The table's only entry lacks a colour. The loader's message has to reach the user with both the
// entry and the field in it, still on one line and with the status for bad input.
TEST_F(ProgramFixture, BadGlyphTableIsAOneLineError) {
  const auto lContent = mDir / "content";
  std::filesystem::create_directories(lContent);
  std::ofstream(lContent / "glyphs.json") << R"({"sprites": [{"sprite": "Tile*", "glyph": "o"}]})";
  EXPECT_EQ(Run({"--content", lContent.string(), "--frames", "1"}), Program::kExitBadInput);
  const auto lLines = Lines(mErr.str());
  ASSERT_EQ(lLines.size(), 1u);
  EXPECT_NE(lLines[0].find("sprites[0]"), std::string::npos) << lLines[0];
  EXPECT_NE(lLines[0].find("colour"), std::string::npos) << lLines[0];
}

// The default data folder follows XDG_DATA_HOME, then HOME.
class ProgramDataFolder : public ::testing::Test {
 protected:
  void SetUp() override { Save("XDG_DATA_HOME", mXdg); Save("HOME", mHome); }
  void TearDown() override { Restore("XDG_DATA_HOME", mXdg); Restore("HOME", mHome); }
  // An unset variable leaves the optional empty, while one set to an empty text is stored as such.
  // Restore relies on that difference to choose between unsetting and setting.
  static void Save(const char* aName, std::optional<std::string>& aOut) {
    if (const char* lValue = std::getenv(aName)) aOut = lValue;
  }
  static void Restore(const char* aName, const std::optional<std::string>& aValue) {
    if (aValue) ::setenv(aName, aValue->c_str(), 1); else ::unsetenv(aName);
  }
  std::optional<std::string> mXdg, mHome;
};

TEST_F(ProgramDataFolder, PrefersXdgDataHomeThenHome) {
  ::setenv("HOME", "/home/rider", 1);
  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(ProgramOptionsParser::DefaultDataDir(), std::filesystem::path("/xdg/data/joyridge"));
  ::setenv("XDG_DATA_HOME", "", 1);
  // An XDG_DATA_HOME that is set but empty counts as not set, so the folder falls back to
  // .local/share under HOME.
  EXPECT_EQ(ProgramOptionsParser::DefaultDataDir(), std::filesystem::path("/home/rider/.local/share/joyridge"));
}

// With the program name alone there is neither a script nor a frame count, so the run is
// interactive. An absent seed stays empty instead of becoming a number, which keeps it distinct
// from a seed of 0.
TEST(ProgramOptions, DefaultsToTheContentFolderBesideTheProgramOrTheSourceTree) {
  const auto lParsed = ProgramOptionsParser::Parse({"joyridge"});
  ASSERT_TRUE(lParsed.options);
  EXPECT_EQ(lParsed.options->contentDir, std::filesystem::path(JOYRIDGE_SOURCE_CONTENT));
  EXPECT_FALSE(lParsed.options->IsHeadless());
  EXPECT_FALSE(lParsed.options->seed);
}

// 4294967295 is the largest unsigned 32-bit value, which would be lost if the seed passed through
// a signed 32-bit integer. The paths and names are kept as they were typed.
TEST(ProgramOptions, ReadsEveryOption) {
  const auto lParsed = ProgramOptionsParser::Parse(
      {"joyridge", "--content", "c", "--data", "d", "--seed", "4294967295", "--script", "s.txt", "--frames", "9",
       "--scene", "Park", "--backend", "http://127.0.0.1:8500"});
  ASSERT_TRUE(lParsed.options) << lParsed.message;
  EXPECT_EQ(lParsed.options->backendUrl, "http://127.0.0.1:8500");
  EXPECT_EQ(lParsed.options->contentDir, "c");
  EXPECT_EQ(lParsed.options->dataDir, "d");
  EXPECT_EQ(lParsed.options->seed, 4294967295u);
  EXPECT_EQ(lParsed.options->scriptFile, "s.txt");
  EXPECT_EQ(lParsed.options->frames, 9);
  EXPECT_EQ(lParsed.options->scene, "Park");
  EXPECT_TRUE(lParsed.options->IsHeadless());
}

// The refusal comes from parsing, before a connection could be tried, and the message quotes the
// address so that the user can see what was read.
TEST(ProgramOptions, ABackendAddressThatIsNotHttpIsRefusedInOneLine) {
  const auto lParsed = ProgramOptionsParser::Parse({"joyridge", "--backend", "https://far.example:443"});
  EXPECT_FALSE(lParsed.options);
  EXPECT_EQ(lParsed.message, "--backend: the address must be http://HOST:PORT, not \"https://far.example:443\"");
}
}  // namespace

namespace {
// The backend command scripts the client's failures with the development option only.
class BackendCommandTest : public EngineFixture {
 protected:
  // The switch is static and would stay on for later tests, which expect scripted failures to be
  // refused.
  void TearDown() override {
    DevelopmentMode::SetEnabled(false);
    EngineFixture::TearDown();
  }
  BackendCommand::Result Run(const std::vector<std::string>& aWords) { return BackendCommand::Run(World().GetEngine(), aWords); }
};

// First the command is refused with development mode off, then the engine is restarted with a
// development client, and finally a scripted failure is followed through to the answer of a real
// call.
TEST_F(BackendCommandTest, ScriptsFailuresOnlyWithTheDevelopmentOption) {
  EXPECT_EQ(Run({"backend"}).text, "backend: in process, 0 call(s) waiting for an answer, not logged in\n");
  const BackendCommand::Result lRefused = Run({"backend", "network", "off"});
  EXPECT_FALSE(lRefused.ok);
  EXPECT_EQ(lRefused.text, "backend: scripted failures need the development option (--dev)");
  DevelopmentMode::SetEnabled(true);
  BackendClientOptions lDev;
  lDev.development = true;
  // The order of these steps matters: the options are set, the restart gives a new engine, and the
  // first Current makes its client while they still apply. Resetting them afterwards keeps them
  // from clients made later.
  BackendClient::Configure(lDev);
  World().Restart();
  BackendClient::Current();  // the new engine's client, made with the program's options
  BackendClient::ResetConfiguration();
  struct Case {
    std::vector<std::string> words;
    bool ok;
  };
  // The accepted login entry does more than check the syntax: it leaves a failure waiting, which
  // the call below then receives. The refused ones have a word where a number belongs, an unknown
  // network state and an unknown subcommand.
  const std::vector<Case> lCases = {{{"backend", "fail", "LoginWithAndroidDeviceID", "1001"}, true},
                                    {{"backend", "fail", "any", "x"}, false},
                                    {{"backend", "silence", "GetServerTime", "2"}, true},
                                    {{"backend", "network", "sideways"}, false},
                                    {{"backend", "reboot"}, false}};
  for (const Case& lCase : lCases) EXPECT_EQ(Run(lCase.words).ok, lCase.ok) << lCase.words.back();
  std::optional<BackendAnswer> lAnswer;
  // The call asks for the account to be created, so the AccountNotFound that comes back is the
  // scripted 1001 and not an ordinary result. The answer arrives through the callback once a frame
  // has been stepped.
  BackendClient::Current().Call("LoginWithAndroidDeviceID", {{"androidDeviceId", "d"}, {"createAccount", true}},
                                [&](const BackendAnswer& a) { lAnswer = a; });
  Step();
  // An assertion, since the next line reads the answer and must not do so if none has come.
  ASSERT_TRUE(lAnswer);
  EXPECT_EQ(lAnswer->error.name, "AccountNotFound");
  EXPECT_TRUE(Run({"backend", "clear"}).ok);
}
}  // namespace
