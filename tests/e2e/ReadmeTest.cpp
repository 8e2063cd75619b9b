// The README's commands and the example scripts, run as written: each `console` block of the README is
// typed at the program's prompt as a player would (once the screen has settled, then one a second) and must print the lines the
// README says it prints; each `make` command names a target and variables the Makefile has; each
// `script` block of the README and each script in examples/ runs with the options its "# run:" line
// gives and prints every "# expect:" line. Every block of the README is one of those or `text`, so no
// example goes untried.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "player/ConsoleInput.h"
#include "player/Program.h"
#include "player/ProgramOptions.h"
#include "player/SceneRegistry.h"
#include "joyridge/SourcePaths.h"

namespace {
const std::filesystem::path kSource = std::filesystem::path(JOYRIDGE_SOURCE_CONTENT).parent_path();
constexpr std::string_view kProgram = "./build/joyridge";
constexpr std::string_view kPrompt = "joyridge> ";

std::string ReadText(const std::filesystem::path& aFile) {
  std::ifstream lIn(aFile);
  std::stringstream lText;
  lText << lIn.rdbuf();
  return lText.str();
}

std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> lLines;
  std::istringstream lIn(aText);
  for (std::string lLine; std::getline(lIn, lLine);) lLines.push_back(lLine);
  return lLines;
}

// The words of a command line as a shell splits them: double quotes keep spaces and are dropped.
std::vector<std::string> Words(const std::string& aText) {
  std::vector<std::string> lWords;
  std::string lWord;
  bool lQuoted = false;
  bool lInWord = false;
  for (const char lC : aText) {
    if (lC == '"') {
      lQuoted = !lQuoted;
      lInWord = true;
    } else if (lC == ' ' && !lQuoted) {
      if (lInWord) lWords.push_back(lWord);
      lWord.clear();
      lInWord = false;
    } else {
      lWord += lC;
      lInWord = true;
    }
  }
  if (lInWord) lWords.push_back(lWord);
  return lWords;
}

// One command of a README block: what is typed after "$ ", the commands typed at the prompt after it,
// and the lines the README shows it printing.
struct ShellCommand {
  std::string name;
  std::string line;
  std::vector<std::string> typed;
  std::vector<std::string> prints;
};

void PrintTo(const ShellCommand& aCommand, std::ostream* aOut) { *aOut << aCommand.line; }

std::vector<ShellCommand> ReadmeCommands() {
  std::vector<ShellCommand> lCommands;
  bool lInBlock = false;
  for (const std::string& lLine : Lines(ReadText(kSource / "README.md"))) {
    if (lLine.starts_with("```")) {
      lInBlock = lLine == "```console";
      continue;
    }
    if (!lInBlock) continue;
    if (lLine.starts_with("$ ")) {
      lCommands.push_back({std::to_string(lCommands.size() + 1) + "_" + lLine.substr(2), lLine.substr(2), {}, {}});
    } else if (!lCommands.empty() && lLine.starts_with(kPrompt)) {
      lCommands.back().typed.push_back(lLine.substr(kPrompt.size()));
    } else if (!lCommands.empty() && !lLine.empty()) {
      lCommands.back().prints.push_back(lLine);
    }
  }
  return lCommands;
}

// A script of examples/ (or a `script` block of the README) with the options of its "# run:" line and
// the lines of its "# expect:" lines; a README block's own text is its script ("THIS" in its run line).
struct Example {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> expects;
  std::string text;  // a README block's lines; empty for a file of examples/
};

void ReadScriptLine(const std::string& aLine, Example& aExample) {
  if (aLine.starts_with("# run: joyridge ")) aExample.args = Words(aLine.substr(16));
  if (aLine.starts_with("# expect: ")) aExample.expects.push_back(aLine.substr(10));
}

// The `script` blocks of the README, and the kinds of every block.
std::vector<Example> ReadmeScripts(std::vector<std::string>* aKinds = nullptr) {
  std::vector<Example> lScripts;
  bool lInScript = false;
  bool lInBlock = false;
  for (const std::string& lLine : Lines(ReadText(kSource / "README.md"))) {
    if (lLine.starts_with("```")) {
      if (lInBlock) {
        lInBlock = lInScript = false;
        continue;
      }
      lInBlock = true;
      if (aKinds) aKinds->push_back(lLine.substr(3));
      lInScript = lLine == "```script";
      if (lInScript) lScripts.push_back({"Readme" + std::to_string(lScripts.size() + 1), {}, {}, {}});
      continue;
    }
    if (!lInScript) continue;
    ReadScriptLine(lLine, lScripts.back());
    lScripts.back().text += lLine + "\n";
  }
  return lScripts;
}

void PrintTo(const Example& aExample, std::ostream* aOut) { *aOut << aExample.name; }

std::vector<Example> Examples() {
  std::vector<Example> lExamples;
  std::error_code lEc;
  for (const auto& lEntry : std::filesystem::directory_iterator(kSource / "examples", lEc)) {
    if (lEntry.path().extension() != ".txt") continue;
    Example lExample{lEntry.path().stem().string(), {}, {}, {}};
    for (const std::string& lLine : Lines(ReadText(lEntry.path()))) ReadScriptLine(lLine, lExample);
    lExamples.push_back(std::move(lExample));
  }
  std::sort(lExamples.begin(), lExamples.end(), [](const Example& aA, const Example& aB) { return aA.name < aB.name; });
  return lExamples;
}

// A name fit for a test: letters, digits and underscores only, not too long.
std::string TestName(std::string aName) {
  std::erase_if(aName, [](char aC) { return !std::isalnum(static_cast<unsigned char>(aC)) && aC != '_'; });
  return aName.substr(0, 60);
}

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlayerScenes();
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-readme-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
    mPreviousClock =
        UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc}));
  }
  void TearDown() override {
    UtcClock::Install(mPreviousClock);
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }

  // The program's options as written, with the data folder moved into the test's folder and files
  // named from the source tree.
  std::vector<std::string> Arguments(const std::vector<std::string>& aWritten) const {
    std::vector<std::string> lArgs{"joyridge"};
    bool lHasData = false;
    for (size_t i = 0; i < aWritten.size(); ++i) {
      lArgs.push_back(aWritten[i]);
      if (i + 1 >= aWritten.size()) continue;
      if (aWritten[i] == "--data") {
        lArgs.push_back((mDir / "data").string());
        lHasData = true;
        ++i;
      } else if (aWritten[i] == "--script") {
        lArgs.push_back(aWritten[i + 1] == "THIS" ? (mDir / "readme-script.txt").string() : (kSource / aWritten[i + 1]).string());
        ++i;
      }
    }
    if (!lHasData) lArgs.insert(lArgs.end(), {"--data", (mDir / "data").string()});
    return lArgs;
  }

  std::filesystem::path mDir;
  std::shared_ptr<UtcClock> mPreviousClock;
};

class Readme : public ProgramRun, public ::testing::WithParamInterface<ShellCommand> {};

TEST_P(Readme, RunsAsWritten) {
  const ShellCommand& lCommand = GetParam();
  std::vector<std::string> lWords = Words(lCommand.line);
  ASSERT_FALSE(lWords.empty());
  if (lWords[0] == "make") {
    const std::string lMakefile = ReadText(kSource / "Makefile");
    ASSERT_GE(lWords.size(), 2u);
    EXPECT_NE(lMakefile.find("\n" + lWords[1] + ":"), std::string::npos) << "no target " << lWords[1];
    for (size_t i = 2; i < lWords.size(); ++i) {
      const size_t lEquals = lWords[i].find('=');
      const std::string lVariable = lWords[i].substr(0, lEquals);
      EXPECT_NE(lMakefile.find("\n" + lVariable + " ?="), std::string::npos) << "the Makefile reads no " << lVariable;
      if (lVariable == "ARGS") {
        // What make run passes to the program: options it takes.
        std::vector<std::string> lArgs = Words(lWords[i].substr(lEquals + 1));
        lArgs.insert(lArgs.begin(), "joyridge");
        const ProgramOptionsResult lParsed = ProgramOptionsParser::Parse(lArgs);
        EXPECT_TRUE(lParsed.options) << lParsed.message;
      }
    }
    return;
  }
  ASSERT_EQ(lWords[0], kProgram) << "a README command is make or the program";
  lWords.erase(lWords.begin());
  ScriptedConsoleInput lConsole;
  // The first command once the screen has settled, the others a second apart.
  for (size_t i = 0; i < lCommand.typed.size(); ++i) lConsole.AddLine(2.5 + static_cast<double>(i), lCommand.typed[i]);
  std::ostringstream lOut;  // the output and the error stream as the terminal shows them
  Program lProgram(lOut, lOut, &lConsole);
  ASSERT_EQ(lProgram.Run(Arguments(lWords)), Program::kExitOk) << lOut.str();
  const std::string lText = lOut.str();
  for (const std::string& lPrinted : lCommand.prints)
    EXPECT_NE(lText.find(lPrinted + "\n"), std::string::npos) << "the README says it prints\n" << lPrinted << "\n\n" << lText;
}

INSTANTIATE_TEST_SUITE_P(Commands, Readme, ::testing::ValuesIn(ReadmeCommands()),
                         [](const auto& aInfo) { return TestName(aInfo.param.name); });

TEST(ReadmeText, ShowsTheBoardExampleAndItsPop) {
  const std::vector<ShellCommand> lCommands = ReadmeCommands();
  const bool lBoard = std::any_of(lCommands.begin(), lCommands.end(), [](const ShellCommand& aCommand) {
    return aCommand.line.find("--scene BoardTest --level") != std::string::npos && !aCommand.typed.empty() &&
           std::any_of(aCommand.prints.begin(), aCommand.prints.end(),
                       [](const std::string& aLine) { return aLine.starts_with("Popped "); });
  });
  EXPECT_TRUE(lBoard) << "the README plays a board and shows what popped";
}

class ExampleScript : public ProgramRun, public ::testing::WithParamInterface<Example> {};

TEST_P(ExampleScript, RunsAndPrintsWhatItExpects) {
  const Example& lExample = GetParam();
  if (!lExample.text.empty()) std::ofstream(mDir / "readme-script.txt") << lExample.text;
  ASSERT_FALSE(lExample.args.empty()) << "an example says how to run it on a \"# run: joyridge ...\" line";
  ASSERT_FALSE(lExample.expects.empty()) << "an example says what it shows on \"# expect: ...\" lines";
  std::ostringstream lOut, lErr;
  Program lProgram(lOut, lErr);
  ASSERT_EQ(lProgram.Run(Arguments(lExample.args)), Program::kExitOk) << lErr.str();
  EXPECT_EQ(lErr.str(), "");
  const std::vector<std::string> lLines = Lines(lOut.str());
  for (const std::string& lExpected : lExample.expects)
    EXPECT_NE(std::find_if(lLines.begin(), lLines.end(),
                           [&](const std::string& aLine) { return aLine.starts_with(lExpected); }),
              lLines.end())
        << lExpected << "\n\n" << lOut.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ExampleScript, ::testing::ValuesIn(Examples()),
                         [](const auto& aInfo) { return TestName(aInfo.param.name); });
INSTANTIATE_TEST_SUITE_P(ReadmeScripts, ExampleScript, ::testing::ValuesIn(ReadmeScripts()),
                         [](const auto& aInfo) { return TestName(aInfo.param.name); });

TEST(ReadmeText, EveryBlockIsRunOrIsText) {
  std::vector<std::string> lKinds;
  ReadmeScripts(&lKinds);
  for (const std::string& lKind : lKinds)
    EXPECT_TRUE(lKind == "console" || lKind == "script" || lKind == "text")
        << "a README block is `console` (typed at the prompt), `script` (run by --script) or `text`, not `" << lKind << "`";
}

TEST(ExampleScripts, ThereAreSome) { EXPECT_GE(Examples().size(), 3u); }
}  // namespace
