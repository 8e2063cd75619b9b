// The README's example of playing the first level, run as written from a fresh data folder: it runs to
// its end (every command finds what it names) and the level is won, its base coins paid.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "joyridge/SourcePaths.h"

namespace {

// The first fenced block of the README that enters the first level from the park.
std::string LevelExample() {
  std::ifstream lIn(std::filesystem::path(JOYRIDGE_SOURCE_CONTENT).parent_path() / "README.md");
  std::string lBlock, lLine;
  bool lInBlock = false;
  while (std::getline(lIn, lLine)) {
    if (lLine.starts_with("```")) {
      if (lInBlock && lBlock.find("press PlayLevel\n") != std::string::npos && lBlock.find("press IntroPlay\n") != std::string::npos)
        return lBlock;
      lInBlock = !lInBlock;
      lBlock.clear();
      continue;
    }
    if (lInBlock) lBlock += lLine + "\n";
  }
  return {};
}

class ReadmeLevelExample : public ScriptRun {};

TEST_F(ReadmeLevelExample, RunsToItsEndAndWinsTheFirstLevel) {
  const std::string lScript = LevelExample();
  ASSERT_FALSE(lScript.empty()) << "the README has no block that plays the first level";
  const std::string lOut = Run(lScript);
  // The win's base coins (15 on the 500 of a new player) are paid when play ends.
  EXPECT_NE(lOut.find("  Coins 515\n"), std::string::npos) << lOut;
  EXPECT_NE(lOut.find("[CoinHolder]"), std::string::npos) << lOut;
}

}  // namespace
