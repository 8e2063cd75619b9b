// Command-script lines, run by the front end's command runner on a bare engine (no scene, so every
// run starts alike: the words, the numbers and the points are checked, and the input is injected). A
// frame budget per input keeps a long "wait" from stalling the fuzzer; "snapshot" (it writes a file
// where the line says) and "quit" (it ends the program) are left out.
#include <sstream>

#include "engine/Engine.h"
#include "player/CommandRunner.h"
#include "player/TerminalView.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Engine& lEngine = Fuzz::World();
  static TerminalView sView;
  std::ostringstream lOut;
  int lBudget = 600;
  CommandRunner lRunner(lEngine, sView, lOut, [&] {
    if (lBudget-- > 0) lEngine.Step(CommandRunner::kFrameSeconds);
  });
  std::string_view lText = Fuzz::Text(aData, aSize);
  while (!lText.empty()) {
    const size_t lEnd = lText.find('\n');
    std::string_view lLine = lText.substr(0, lEnd);
    lText = lEnd == std::string_view::npos ? std::string_view() : lText.substr(lEnd + 1);
    const size_t lFirst = lLine.find_first_not_of(" \t\r");
    const std::string_view lWord = lFirst == std::string_view::npos ? std::string_view() : lLine.substr(lFirst);
    if (lWord.starts_with("snapshot") || lWord.starts_with("quit")) continue;
    const CommandRunner::Outcome lOutcome = lRunner.Run(lLine);
    if (lOutcome.kind == CommandRunner::Outcome::Kind::Failed &&
        (lOutcome.error.empty() || lOutcome.error.find('\n') != std::string::npos))
      Fuzz::Fail("command line", "a bad command's error is not one line: " + lOutcome.error);
  }
  return 0;
}
