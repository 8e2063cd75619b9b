#include "player/Program.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "app/scenes/DevelopmentMode.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "player/CommandRunner.h"
#include "player/ConsoleInput.h"
#include "player/GlyphTable.h"
#include "match3/board/BoardScenes.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"

namespace {
constexpr const char* kGlyphsFile = "glyphs.json";

// Sends the engine's warnings and errors to the program's error stream while it runs.
class LogToStream {
 public:
  explicit LogToStream(std::ostream& aErr)
      : mPrevious(Log::SetSink([&aErr](LogLevel aLevel, std::string_view aText) {
          if (aLevel != LogLevel::Info) aErr << Log::LevelName(aLevel) << ": " << aText << '\n';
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
  mErr << "joyridge: " << aLine << '\n';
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
  LogToStream lLog(mErr);
  const int lStatus = Boot(*lParsed.options);
  if (lStatus != kExitOk) {
    Application::SetUrlHandler(nullptr);
    mRunner.reset();
    mView.reset();
    mEngine.reset();
    return lStatus;
  }
  const ProgramOptions& lOptions = *lParsed.options;
  if (lOptions.frames) {
    for (int i = 0; i < *lOptions.frames && !mEngine->QuitRequested(); ++i) StepFrame();
  }
  if (!lOptions.scriptFile.empty() && !mEngine->QuitRequested()) return Finish(RunScript(lOptions.scriptFile));
  if (lOptions.IsHeadless()) return Finish(kExitOk);
  return Finish(RunInteractive());
}

int Program::Boot(const ProgramOptions& aOptions) {
  std::error_code lEc;
  if (!std::filesystem::is_directory(aOptions.contentDir, lEc))
    return Fail(fmt::format("the content folder \"{}\" is not there", aOptions.contentDir.string()));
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
  SetBoardTestLevel(aOptions.level);
  DevelopmentMode::SetEnabled(aOptions.development);
  std::string lScene = aOptions.scene;
  if (lScene.empty()) {
    const auto& lNames = SceneManager::RegisteredNames();
    if (lNames.empty()) return Fail("no scene is registered");
    lScene = lNames.front();
  } else if (!SceneManager::IsRegistered(lScene)) {
    return Fail(fmt::format("--scene: no scene is named \"{}\"", lScene));
  }

  EngineOptions lEngineOptions;
  lEngineOptions.contentDir = aOptions.contentDir;
  lEngineOptions.dataDir = aOptions.dataDir;
  lEngineOptions.seed = aOptions.seed;
  mEngine = std::make_unique<Engine>(lEngineOptions);
  mView = std::make_unique<TerminalView>(std::move(lGlyphs), mColour);
  mRunner = std::make_unique<CommandRunner>(*mEngine, *mView, mOut, [this] { StepFrame(); });
  // The system browser of the terminal: the address is printed.
  Application::SetUrlHandler([this](const std::string& aUrl) { mOut << "Opening web address: " << aUrl << '\n'; });
  bool lLoaded = false;
  try {
    lLoaded = SceneManager::LoadSceneNow(lScene);
  } catch (const std::exception& lEx) {
    return Fail(fmt::format("the scene \"{}\" could not be built: {}", lScene, lEx.what()));
  }
  if (!lLoaded) return Fail(fmt::format("the scene \"{}\" could not be loaded", lScene));
  return kExitOk;
}

void Program::StepFrame() {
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

int Program::RunScript(const std::filesystem::path& aFile) {
  std::ifstream lIn(aFile);
  if (!lIn) return Fail(fmt::format("--script: cannot read \"{}\"", aFile.string()));
  std::string lLine;
  int lNumber = 0;
  while (std::getline(lIn, lLine)) {
    ++lNumber;
    const CommandRunner::Outcome lOutcome = mRunner->Run(lLine);
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Failed)
      return Fail(fmt::format("{}:{}: {}", aFile.string(), lNumber, lOutcome.error));
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Quit || mEngine->QuitRequested()) break;
  }
  return kExitOk;
}

int Program::RunInteractive() {
  StdinConsoleInput lStdin;
  ConsoleInput& lConsole = mConsole ? *mConsole : lStdin;
  mOut << "Joyridge. Type help for the commands, quit to end.\n" << mView->Render() << kPrompt << std::flush;
  double lNextFrame = lConsole.NowSeconds();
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
    if (lStatus == ConsoleInput::Status::Timeout) continue;
    const CommandRunner::Outcome lOutcome = mRunner->Run(lLine);
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Quit || mEngine->QuitRequested()) break;
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Failed) mErr << lOutcome.error << '\n' << std::flush;
    if (!lOutcome.printedView) mOut << mView->Render();
    mOut << kPrompt << std::flush;
    // Time the command spent stepping frames of its own is not owed again.
    lNextFrame = std::max(lNextFrame, lConsole.NowSeconds());
  }
  return kExitOk;
}
