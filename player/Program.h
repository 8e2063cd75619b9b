#pragma once
// The joyridge program: reads the command line, boots the engine on the content and data folders,
// loads the first registered scene (or the one --scene names; --level NAME picks the level the
// "BoardTest" scene assembles) and runs it:
//   --frames N     steps N frames of 1/60 s as fast as it can;
//   --script FILE  then runs the file's commands (see CommandRunner.h), then exits;
//   neither        the interactive front end: a prompt, the view redrawn after each command (a failed
//                  command's one line comes under the view) and, while it waits for a line, whenever
//                  anything the view shows has changed (ScreenKey), looked at every kRedrawSeconds; the
//                  frame loop kept stepping at 60 frames a second in real time while it waits.
//   In a script nothing is drawn by itself: "show" draws the state as the commands before it left it.
// Quitting (Application::Quit, the quit command, the end of the input) runs Engine::Shutdown and
// exits with 0. A bad option (an unknown --scene or --level lists the valid names; --level needs a
// scene that assembles a level), a missing or empty content folder, a script that cannot be read, a bad
// content file the front end needs or a bad script command ends with one line on the error stream and
// exit status 2. A script's line reads as every content fault does: "<file>: line 3: <what>".
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "player/ProgramOptions.h"

class ConsoleInput;
class Engine;
class CommandRunner;
class TerminalView;

class Program {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitBadInput = 2;
  // The longest line a command script may have.
  static constexpr size_t kMaxScriptLine = 4096;
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr int kMaxCatchUpFrames = 5;  // a longer stall drops frames rather than racing
  static constexpr double kRedrawSeconds = 0.25;  // the screen is looked at (and drawn if changed) this often
  static constexpr const char* kPrompt = "joyridge> ";
  // The shared generator's state without --seed: the state it has when a process starts.
  static constexpr uint32_t kDefaultSeed = 0x5eed1234u;

  // aConsole feeds the interactive mode (standard input when null); aColour adds terminal colours
  // to the view.
  Program(std::ostream& aOut, std::ostream& aErr, ConsoleInput* aConsole = nullptr, bool aColour = false);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // aArgs[0] is the program name. Returns the exit status.
  int Run(const std::vector<std::string>& aArgs);
  int Run(int aArgc, const char* const* aArgv);

  // Frames stepped by the last Run.
  uint64_t FramesStepped() const { return mFramesStepped; }

 private:
  int Boot(const ProgramOptions& aOptions);
  int RunScript(const std::filesystem::path& aFile);
  int RunInteractive();
  int Finish(int aStatus);
  void StepFrame();
  // What the screen shows, less running clocks and the park's bustle: when it changes, the interactive
  // mode redraws.
  std::string ScreenKey() const;
  // The text with every clock ("00:59:58", "1:05") written as "#".
  static std::string WithoutClocks(std::string_view aText);
  int Fail(const std::string& aLine);

  std::ostream& mOut;
  std::ostream& mErr;
  ConsoleInput* mConsole;
  bool mColour;
  std::unique_ptr<Engine> mEngine;
  std::unique_ptr<TerminalView> mView;
  std::unique_ptr<CommandRunner> mRunner;
  uint64_t mFramesStepped = 0;
  // A script's frames over an HTTP backend wait for the answers in flight first (see StepFrame).
  bool mWaitForBackend = false;
};
