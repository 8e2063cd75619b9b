#include "player/Program.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "app/scenes/DevelopmentMode.h"
#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match3/board/Match3GameBoard.h"
#include "player/BoardCells.h"
#include "player/CommandRunner.h"
#include "player/ConsoleInput.h"
#include "player/GlyphTable.h"
#include "match3/board/BoardScenes.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/TerminalText.h"
#include "services/AdMediation.h"
#include "services/AppStore.h"
#include "services/BackendClient.h"

namespace {
constexpr const char* kGlyphsFile = "glyphs.json";
constexpr const char* kLevelFolder = "LevelData";
// The scenes that assemble the level --level names.
constexpr std::array<std::string_view, 1> kScenesTakingALevel{kBoardTestSceneName};

std::string Joined(const std::vector<std::string>& aNames) {
  std::string lText;
  for (const std::string& lName : aNames) lText += (lText.empty() ? "" : ", ") + lName;
  return lText;
}

// The level names under the content folder's LevelData, sorted.
std::vector<std::string> LevelNames(const std::filesystem::path& aContent) {
  std::vector<std::string> lNames;
  std::error_code lEc;
  for (std::filesystem::directory_iterator lIt(aContent / kLevelFolder, lEc), lEnd; !lEc && lIt != lEnd; lIt.increment(lEc)) {
    const auto& lPath = lIt->path();
    const std::string lExtension = Files::Lower(lPath.extension().string());
    if (lIt->is_regular_file(lEc) && (lExtension == ".json" || lExtension == ".xml")) lNames.push_back(lPath.stem().string());
  }
  std::sort(lNames.begin(), lNames.end());
  lNames.erase(std::unique(lNames.begin(), lNames.end()), lNames.end());
  return lNames;
}

// The name in aNames equal to aName, ignoring case; empty when none is.
std::string Matching(const std::vector<std::string>& aNames, const std::string& aName) {
  for (const std::string& lName : aNames)
    if (lName == aName) return lName;
  for (const std::string& lName : aNames)
    if (Files::Lower(lName) == Files::Lower(aName)) return lName;
  return {};
}

// Sends the engine's warnings and errors to the program's error stream while it runs.
class LogToStream {
 public:
  explicit LogToStream(std::ostream& aErr)
      : mPrevious(Log::SetSink([&aErr](LogLevel aLevel, std::string_view aText) {
          if (aLevel != LogLevel::Info) aErr << Log::LevelName(aLevel) << ": " << TerminalText::Escaped(aText) << '\n';
        })) {}
  ~LogToStream() { Log::SetSink(std::move(mPrevious)); }
  LogToStream(const LogToStream&) = delete;
  LogToStream& operator=(const LogToStream&) = delete;

 private:
  Log::Sink mPrevious;
};
}  // namespace

Program::Program(std::ostream& aOut, std::ostream& aErr, ConsoleInput* aConsole, bool aColour)
    : mOut(aOut), mErr(aErr), mConsole(aConsole), mColour(aColour) {}

Program::~Program() = default;

int Program::Run(int aArgc, const char* const* aArgv) {
  std::vector<std::string> lArgs(aArgv, aArgv + std::max(aArgc, 0));
  if (lArgs.empty()) lArgs.emplace_back("joyridge");
  return Run(lArgs);
}

int Program::Fail(const std::string& aLine) {
  mErr << "joyridge: " << TerminalText::Escaped(aLine) << '\n';
  return kExitBadInput;
}

int Program::Run(const std::vector<std::string>& aArgs) {
  mFramesStepped = 0;
  const ProgramOptionsResult lParsed = ProgramOptionsParser::Parse(aArgs);
  if (!lParsed.options) {
    if (lParsed.exitStatus == kExitOk) {
      mOut << lParsed.message;
      return kExitOk;
    }
    return Fail(lParsed.message);
  }
  const ProgramOptions& lOptions = *lParsed.options;
  if (!lOptions.scriptFile.empty()) {
    // A script that cannot be read ends the run before anything starts.
    std::error_code lEc;
    if (std::filesystem::is_directory(lOptions.scriptFile, lEc))
      return Fail(fmt::format("--script: \"{}\" is a folder, not a file of commands", lOptions.scriptFile.string()));
    if (!std::ifstream(lOptions.scriptFile))
      return Fail(fmt::format("--script: cannot read \"{}\"", lOptions.scriptFile.string()));
  }
  LogToStream lLog(mErr);
  const int lStatus = Boot(lOptions);
  if (lStatus != kExitOk) {
    Application::SetUrlHandler(nullptr);
    mRunner.reset();
    mView.reset();
    mEngine.reset();
    return lStatus;
  }
  if (lOptions.frames) {
    for (int i = 0; i < *lOptions.frames && !mEngine->QuitRequested(); ++i) StepFrame();
  }
  if (!lOptions.scriptFile.empty() && !mEngine->QuitRequested()) {
    mWaitForBackend = !lOptions.backendUrl.empty();
    return Finish(RunScript(lOptions.scriptFile));
  }
  if (lOptions.IsHeadless()) return Finish(kExitOk);
  return Finish(RunInteractive());
}

int Program::Boot(const ProgramOptions& aOptions) {
  std::error_code lEc;
  if (!std::filesystem::is_directory(aOptions.contentDir, lEc))
    return Fail(fmt::format("the content folder \"{}\" is not there", aOptions.contentDir.string()));
  if (std::filesystem::is_empty(aOptions.contentDir, lEc))
    return Fail(fmt::format("the content folder \"{}\" is empty", aOptions.contentDir.string()));
  std::filesystem::create_directories(aOptions.dataDir, lEc);
  if (!std::filesystem::is_directory(aOptions.dataDir, lEc))
    return Fail(fmt::format("the data folder \"{}\" cannot be made", aOptions.dataDir.string()));

  GlyphTable lGlyphs;
  const auto lGlyphsPath = aOptions.contentDir / kGlyphsFile;
  if (std::filesystem::exists(lGlyphsPath, lEc)) {
    std::string lError;
    auto lLoaded = GlyphTable::Load(lGlyphsPath, lError);
    if (!lLoaded) return Fail(lError);
    lGlyphs = std::move(*lLoaded);
  }

  RegisterPlayerScenes();
  const auto& lSceneNames = SceneManager::RegisteredNames();
  DevelopmentMode::SetEnabled(aOptions.development);
  std::string lScene = aOptions.scene;
  if (lScene.empty()) {
    if (lSceneNames.empty()) return Fail("no scene is registered");
    lScene = lSceneNames.front();
  } else {
    lScene = Matching(lSceneNames, aOptions.scene);
    if (lScene.empty())
      return Fail(fmt::format("--scene: no scene is named \"{}\"; the scenes are: {}", aOptions.scene, Joined(lSceneNames)));
  }
  std::string lLevel;
  if (!aOptions.level.empty()) {
    if (std::find(kScenesTakingALevel.begin(), kScenesTakingALevel.end(), lScene) == kScenesTakingALevel.end())
      return Fail(fmt::format("--level: the scene \"{}\" assembles no level; add --scene {}", lScene,
                              kScenesTakingALevel.front()));
    const std::vector<std::string> lLevels = LevelNames(aOptions.contentDir);
    lLevel = Matching(lLevels, aOptions.level);
    if (lLevel.empty())
      return Fail(fmt::format("--level: no level is named \"{}\"; the levels are: {}", aOptions.level, Joined(lLevels)));
  }
  SetBoardTestLevel(lLevel);

  // Without --seed every run starts the shared generator from the same state, in a test process as in
  // a fresh one, so a README example shows the board it promises.
  if (!aOptions.seed) Random::InitState(kDefaultSeed);
  // The backend client of the engine below: in process on the data folder's embedded database, or
  // the server --backend names; scripted failures only with the development option.
  // The app store's stand-in keeps its side (its signing key, its unconfirmed purchases) in a folder
  // of its own, never the data folder; the embedded backend takes its public key.
  std::string lStoreProblem;
  std::filesystem::path lStoreDir = aOptions.storeDir;
  if (lStoreDir.empty()) {
    std::filesystem::path lData = aOptions.dataDir;
    if (!lData.has_filename()) lData = lData.parent_path();
    lStoreDir = lData.parent_path() / (lData.filename().string() + ".store");
  }
  try {
    AppStore::Install(std::make_shared<AppStore>(lStoreDir));
  } catch (const std::exception& lEx) {
    AppStore::Install(nullptr);
    lStoreProblem = lEx.what();
  }
  // The ad SDK of this run starts with nothing scripted and no video fetched.
  AdMediation::Reset();
  BackendClientOptions lBackend;
  lBackend.backendUrl = aOptions.backendUrl;
  if (AppStore* lStore = AppStore::Current()) lBackend.storePublicKey = lStore->PublicKey();
  lBackend.development = aOptions.development;
  BackendClient::Configure(lBackend);
  EngineOptions lEngineOptions;
  lEngineOptions.contentDir = aOptions.contentDir;
  lEngineOptions.dataDir = aOptions.dataDir;
  lEngineOptions.seed = aOptions.seed;
  mEngine = std::make_unique<Engine>(lEngineOptions);
  if (!lStoreProblem.empty()) Log::Warning("The store is closed: " + lStoreProblem);
  mView = std::make_unique<TerminalView>(std::move(lGlyphs), mColour);
  mRunner = std::make_unique<CommandRunner>(*mEngine, *mView, mOut, [this] { StepFrame(); });
  // The system browser of the terminal: the address is printed.
  Application::SetUrlHandler([this](const std::string& aUrl) { mOut << "Opening web address: " << TerminalText::Escaped(aUrl) << '\n'; });
  bool lLoaded = false;
  try {
    lLoaded = SceneManager::LoadSceneNow(lScene);
  } catch (const std::exception& lEx) {
    return Fail(fmt::format("the scene \"{}\" could not be built: {}", lScene, lEx.what()));
  }
  if (!lLoaded) return Fail(fmt::format("the scene \"{}\" could not be loaded", lScene));
  return kExitOk;
}

std::string Program::ScreenKey() const {
  // What the player reads: the board, the texts and controls of the panels, the park's buildings and
  // plots, the tap line; a running clock's digits ("00:59:58", "1d 01:01:01") and the park's bustle
  // (guests walking, the map following the camera) are left out, so they alone draw nothing again.
  std::string lKey = SceneManager::GetActiveScene().name;
  for (const std::string& lLine : mView->ScreenLines()) lKey += '\n' + lLine;
  return WithoutClocks(lKey);
}

// Every "H:MM" or "H:MM:SS" (one or more digits, then one or two groups of a colon and two digits)
// becomes "#".
std::string Program::WithoutClocks(std::string_view aText) {
  auto lDigit = [&](size_t i) { return i < aText.size() && aText[i] >= '0' && aText[i] <= '9'; };
  auto lPair = [&](size_t i) { return i < aText.size() && aText[i] == ':' && lDigit(i + 1) && lDigit(i + 2); };
  std::string lOut;
  lOut.reserve(aText.size());
  for (size_t i = 0; i < aText.size();) {
    size_t j = i;
    while (lDigit(j)) ++j;
    if (j > i && lPair(j)) {
      j += 3;
      if (lPair(j)) j += 3;
      lOut += '#';
      i = j;
    } else if (j > i) {
      lOut.append(aText.substr(i, j - i));
      i = j;
    } else {
      lOut += aText[i++];
    }
  }
  return lOut;
}

void Program::StepFrame() {
  // Choices: a script over an HTTP backend waits, before each frame, for the answers of the calls sent
  // so far (at most the client's time-out), so its frames see the answers when the embedded backend's
  // would: on the frame after the call. A script then plays the same on either transport.
  if (mWaitForBackend) BackendClient::Current().WaitForAnswers(BackendClientOptions::kDefaultTimeoutSeconds + 1);
  mEngine->Step(kFrameSeconds);
  ++mFramesStepped;
}

int Program::Finish(int aStatus) {
  mEngine->Shutdown();
  Application::SetUrlHandler(nullptr);
  mRunner.reset();
  mView.reset();
  mEngine.reset();
  mOut.flush();
  return aStatus;
}

namespace {
// "<file>: line <n>: <what>", as every content fault reads.
std::string ScriptLine(const std::filesystem::path& aFile, int aNumber, const std::string& aWhat) {
  ContentReader lReader;
  lReader.Fail(ContentReader::AtLine(static_cast<size_t>(aNumber)), aWhat);
  return lReader.Line(aFile.string());
}
}  // namespace

int Program::RunScript(const std::filesystem::path& aFile) {
  std::ifstream lIn(aFile, std::ios::binary);
  if (!lIn) return Fail(fmt::format("--script: cannot read \"{}\"", aFile.string()));
  std::string lLine;
  int lNumber = 0;
  for (;;) {
    // A line at a time, each at most kMaxScriptLine characters: a file that is no script (a device
    // that never ends a line, a binary file) is refused at its first line, not read for ever.
    lLine.clear();
    char c = 0;
    bool lGot = false;
    while (lIn.get(c) && c != '\n') {
      lGot = true;
      if (c == '\0') return Fail(ScriptLine(aFile, lNumber + 1, "not a command script (a NUL byte)"));
      if (lLine.size() >= kMaxScriptLine)
        return Fail(ScriptLine(aFile, lNumber + 1, fmt::format("a line longer than {} characters", kMaxScriptLine)));
      lLine += c;
    }
    if (lIn.bad()) return Fail(fmt::format("--script: cannot read \"{}\"", aFile.string()));
    if (!lGot && c != '\n' && lIn.eof()) break;
    ++lNumber;
    const CommandRunner::Outcome lOutcome = mRunner->Run(lLine);
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Failed)
      return Fail(ScriptLine(aFile, lNumber, lOutcome.error));
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Quit || mEngine->QuitRequested()) break;
    if (lIn.eof()) break;
  }
  return kExitOk;
}

int Program::RunInteractive() {
  StdinConsoleInput lStdin;
  ConsoleInput& lConsole = mConsole ? *mConsole : lStdin;
  // The first frame runs before the first picture, so the scene's starting steps have put it in order.
  double lNextFrame = lConsole.NowSeconds() + kFrameSeconds;
  StepFrame();
  mOut << "Joyridge. Type help for the commands, quit to end.\n" << mView->Render() << kPrompt << std::flush;
  std::string lShownScreen = ScreenKey();
  double lNextLook = lConsole.NowSeconds() + kRedrawSeconds;
  while (!mEngine->QuitRequested()) {
    // Frames that are due, a few at most after a stall.
    const double lNow = lConsole.NowSeconds();
    int lCaughtUp = 0;
    while (lNow >= lNextFrame && lCaughtUp < kMaxCatchUpFrames && !mEngine->QuitRequested()) {
      StepFrame();
      lNextFrame += kFrameSeconds;
      ++lCaughtUp;
    }
    if (mEngine->QuitRequested()) break;
    if (lNow >= lNextFrame) lNextFrame = lNow + kFrameSeconds;

    std::string lLine;
    const auto lStatus = lConsole.WaitForLine(lNextFrame - lConsole.NowSeconds(), lLine);
    if (lStatus == ConsoleInput::Status::End) {
      mOut << '\n';
      break;
    }
    if (lStatus == ConsoleInput::Status::Timeout) {
      // What changed on screen is drawn again, a few times a second at most, so the player need not ask.
      if (const double lAt = lConsole.NowSeconds(); lAt >= lNextLook) {
        lNextLook = lAt + kRedrawSeconds;
        if (std::string lScreen = ScreenKey(); lScreen != lShownScreen) {
          lShownScreen = std::move(lScreen);
          if (const std::string lView = mView->Render(); !lView.empty()) mOut << '\n' << lView << kPrompt << std::flush;
        }
      }
      continue;
    }
    const CommandRunner::Outcome lOutcome = mRunner->Run(lLine);
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Quit || mEngine->QuitRequested()) break;
    // The view first, then the error under it, where the player's eyes are.
    if (!lOutcome.printedView) mOut << mView->Render();
    mOut << std::flush;
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Failed)
      mErr << TerminalText::Escaped(lOutcome.error) << '\n' << std::flush;
    lShownScreen = ScreenKey();
    mOut << kPrompt << std::flush;
    // Time the command spent stepping frames of its own is not owed again.
    lNextFrame = std::max(lNextFrame, lConsole.NowSeconds());
  }
  return kExitOk;
}
