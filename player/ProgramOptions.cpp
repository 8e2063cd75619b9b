/*
 * Turns the argument vector into either options to run with or a message and an exit status. CLI11
 * fills local variables and the options struct, and its exceptions become results here, so help
 * text and errors return the same way as success. After a good parse, the values that need a
 * default or an absent state are copied over according to whether their option was given, then two
 * checks of the program's own can still refuse the run. The folder defaults come from the
 * executable's place and the environment.
 */
#include "player/ProgramOptions.h"

#include <cstdlib>
#include <limits>
#include <system_error>

#include <CLI/CLI.hpp>
#include "joyridge/SourcePaths.h"

namespace {
constexpr int kExitBadOption = 2;

// CLI11 messages sometimes span lines; the program reports one.
std::string OneLine(std::string aText) {
  // A line break becomes a space and trailing spaces go, so "bad value\n" gives "bad value".
  for (char& lC : aText)
    if (lC == '\n' || lC == '\r') lC = ' ';
  while (!aText.empty() && aText.back() == ' ') aText.pop_back();
  return aText;
}
}  // namespace

ProgramOptionsResult ProgramOptionsParser::Parse(const std::vector<std::string>& aArgs) {
  ProgramOptions lOptions;
  std::string lContent;
  std::string lData;
  std::string lScript;
  // Wider than the 32-bit seed so that 4294967295 can be parsed and range-checked; the check is
  // what keeps the later cast lossless.
  int64_t lSeed = 0;
  int lFrames = 0;

  CLI::App lApp{"Joyridge: the game in a terminal", "joyridge"};
  auto* lContentOpt = lApp.add_option("--content", lContent, "The content folder");
  auto* lDataOpt = lApp.add_option("--data", lData, "The persistent data folder");
  auto* lSeedOpt = lApp.add_option("--seed", lSeed, "Seeds the random generator")->check(CLI::Range(0LL, 4294967295LL));
  auto* lScriptOpt = lApp.add_option("--script", lScript, "Runs the commands of FILE, then exits");
  auto* lFramesOpt = lApp.add_option("--frames", lFrames, "Steps N frames headless, then exits")->check(CLI::Range(0, std::numeric_limits<int>::max()));
  lApp.add_option("--scene", lOptions.scene, "Boots the named scene instead of the first one");
  lApp.add_option("--level", lOptions.level, "The level the BoardTest scene assembles (a LevelData name)");
  lApp.add_flag("--dev", lOptions.development, "Development option: cheat keys and developer panels act");
  lApp.add_option("--backend", lOptions.backendUrl,
                  "http://HOST:PORT of a joyridge-backend server (default: the backend runs inside the game)");

  std::vector<std::string> lRest;
  // Stopping at index 1 leaves out the program name: {joyridge, --frames, 3} becomes {3,
  // --frames}. An empty vector gives no arguments.
  for (size_t i = aArgs.size(); i > 1; --i) lRest.push_back(aArgs[i - 1]);  // CLI11 takes them reversed
  ProgramOptionsResult lResult;
  try {
    // CallForHelp derives from ParseError, so its handler has to come first, or asking for help
    // would exit with status 2.
    lApp.parse(lRest);
  } catch (const CLI::CallForHelp&) {
    lResult.message = lApp.help();
    lResult.exitStatus = 0;
    return lResult;
  } catch (const CLI::ParseError& lError) {
    lResult.message = OneLine(lError.what()) + " (see joyridge --help)";
    lResult.exitStatus = kExitBadOption;
    return lResult;
  }

  lOptions.contentDir = lContentOpt->count() ? std::filesystem::path(lContent) : DefaultContentDir();
  lOptions.dataDir = lDataOpt->count() ? std::filesystem::path(lData) : DefaultDataDir();
  if (lSeedOpt->count()) lOptions.seed = static_cast<uint32_t>(lSeed);
  if (lScriptOpt->count()) lOptions.scriptFile = lScript;
  // The count, not the value, decides: "--frames 0" still sets frames and so makes the run
  // headless.
  if (lFramesOpt->count()) lOptions.frames = lFrames;
  if (!lOptions.backendUrl.empty() && !lOptions.backendUrl.starts_with("http://")) {
    lResult.message = "--backend: the address must be http://HOST:PORT, not \"" + lOptions.backendUrl + "\"";
    lResult.exitStatus = kExitBadOption;
    return lResult;
  }
  // An empty scriptFile means no script, so without this an explicitly empty name would be taken
  // as if the option were absent.
  if (lScriptOpt->count() && lScript.empty()) {
    lResult.message = "--script: the file name is empty";
    lResult.exitStatus = kExitBadOption;
    return lResult;
  }
  lResult.options = std::move(lOptions);
  return lResult;
}

std::filesystem::path ProgramOptionsParser::DefaultContentDir() {
  std::error_code lEc;
  // The error-code overloads keep a failed lookup from throwing; it falls through to the source
  // tree. An executable at /opt/game/bin/joyridge looks for /opt/game/share/joyridge/content.
  const auto lExe = std::filesystem::read_symlink("/proc/self/exe", lEc);
  if (!lEc) {
    const auto lInstalled = lExe.parent_path().parent_path() / "share" / "joyridge" / "content";
    if (std::filesystem::is_directory(lInstalled, lEc)) return lInstalled;
  }
  return JOYRIDGE_SOURCE_CONTENT;
}

std::filesystem::path ProgramOptionsParser::DefaultDataDir() {
  // A variable set to nothing counts as unset, and the last fallback is relative to the working
  // directory.
  if (const char* lXdg = std::getenv("XDG_DATA_HOME"); lXdg && *lXdg) return std::filesystem::path(lXdg) / "joyridge";
  if (const char* lHome = std::getenv("HOME"); lHome && *lHome)
    return std::filesystem::path(lHome) / ".local" / "share" / "joyridge";
  return std::filesystem::path("joyridge-data");
}
