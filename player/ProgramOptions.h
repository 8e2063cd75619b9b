#pragma once
// The joyridge command line: where the content and data folders are, the seed, a script to run, a
// number of headless frames, the scene to boot and the level a board scene assembles.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ProgramOptions {
  std::filesystem::path contentDir;  // the content folder; defaults to DefaultContentDir()
  std::filesystem::path dataDir;     // the persistent data folder; defaults to DefaultDataDir()
  std::optional<uint32_t> seed;      // seeds the shared random generator; none: the engine's own
  std::filesystem::path scriptFile;  // commands to run before exiting; empty: none
  std::optional<int> frames;         // frames to step headless (before the script, if any)
  std::string scene;                 // the scene to boot; empty: the first registered one
  std::string level;                 // the level the board test scene assembles; empty: its default
  bool development = false;          // the development option: cheat keys and developer panels act
  std::string backendUrl;            // "http://HOST:PORT" of a joyridge-backend server; empty: in process

  // Headless when there is a script or a frame count; otherwise the program reads the terminal.
  bool IsHeadless() const { return frames.has_value() || !scriptFile.empty(); }
};

// What parsing the command line gives: options to run with, or text to print and an exit status.
struct ProgramOptionsResult {
  std::optional<ProgramOptions> options;  // set when the program should run
  std::string message;                    // help text, or a one-line error (without the newline)
  int exitStatus = 0;                     // when options is empty: 0 after help, 2 after an error
};

class ProgramOptionsParser {
 public:
  // aArgs[0] is the program name.
  static ProgramOptionsResult Parse(const std::vector<std::string>& aArgs);

  // The installed content folder (share/joyridge/content beside the program's bin folder) when it
  // exists, else the source tree's content folder.
  static std::filesystem::path DefaultContentDir();
  // $XDG_DATA_HOME/joyridge, else ~/.local/share/joyridge, else ./joyridge-data.
  static std::filesystem::path DefaultDataDir();
};
