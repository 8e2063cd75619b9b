// The house a newcomer finds their way in: the README's folder table names every folder of code, no
// scene registration is a bare "Scenes" file, every table of test cases prints its cases by name, and
// every include keeps to DESIGN.md's "may include" table and the layers inside the game.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "joyridge/SourcePaths.h"

namespace {
const std::filesystem::path kSource = std::filesystem::path(JOYRIDGE_SOURCE_CONTENT).parent_path();

std::string ReadText(const std::filesystem::path& aFile) {
  std::ifstream lIn(aFile);
  std::stringstream lText;
  lText << lIn.rdbuf();
  return lText.str();
}

// The folders under aFolder that hold C++ sources of their own, relative to the source tree.
std::vector<std::string> CodeFolders(const std::filesystem::path& aFolder) {
  std::set<std::string> lFolders;
  for (const auto& lEntry : std::filesystem::recursive_directory_iterator(kSource / aFolder)) {
    const std::string lExtension = lEntry.path().extension().string();
    if (lExtension != ".cpp" && lExtension != ".h") continue;
    const std::filesystem::path lFolder = std::filesystem::relative(lEntry.path().parent_path(), kSource);
    if (lFolder.filename() == "detail") continue;  // helpers live beside what they help
    lFolders.insert(lFolder.generic_string());
  }
  return {lFolders.begin(), lFolders.end()};
}

TEST(House, TheReadmeFolderTableNamesEveryFolderOfCode) {
  const std::string lReadme = ReadText(kSource / "README.md");
  for (const char* lTop : {"engine", "services", "framework", "app", "match3", "online", "player"})
    for (const std::string& lFolder : CodeFolders(lTop)) {
      // A folder is named itself, or a folder above it is ("framework/" covers "framework/reelkit/actions").
      bool lNamed = false;
      for (std::filesystem::path lAt = lFolder; !lAt.empty() && !lNamed; lAt = lAt.parent_path())
        lNamed = lReadme.find("`" + lAt.generic_string() + "/`") != std::string::npos;
      EXPECT_TRUE(lNamed) << lFolder << " is missing from the README's folder table";
    }
}

TEST(House, NoSceneRegistrationIsABareScenesFile) {
  for (const auto& lEntry : std::filesystem::recursive_directory_iterator(kSource)) {
    const std::string lName = lEntry.path().filename().string();
    EXPECT_TRUE(lName != "Scenes.cpp" && lName != "Scenes.h" && lName != "scenes.cpp") << lEntry.path();
  }
}

TEST(House, EveryTableOfTestCasesPrintsItsCasesByName) {
  for (const auto& lEntry : std::filesystem::recursive_directory_iterator(kSource / "tests")) {
    if (!lEntry.path().string().ends_with("Test.cpp")) continue;
    const std::string lText = ReadText(lEntry.path());
    for (const std::string lOpening : {"WithParamInterface<", "TestWithParam<"}) {
      for (size_t lAt = lText.find(lOpening); lAt != std::string::npos; lAt = lText.find(lOpening, lAt + 1)) {
        const size_t lStart = lAt + lOpening.size();
        const std::string lCase = lText.substr(lStart, lText.find('>', lStart) - lStart);
        const bool lName = !lCase.empty() && std::all_of(lCase.begin(), lCase.end(), [](char aC) {
          return std::isalnum(static_cast<unsigned char>(aC)) || aC == '_';
        });
        if (!lName || lCase == "size_t" || lCase == "int") continue;  // numbers print as themselves
        const bool lPrinted = lText.find("JR_CASE_PRINTS_NAME(" + lCase + ")") != std::string::npos ||
                              lText.find("JR_CASE_PRINTS(" + lCase + ",") != std::string::npos ||
                              lText.find("PrintTo(const " + lCase + "&") != std::string::npos ||
                              lText.find("PrintTo(" + lCase + " ") != std::string::npos ||
                              lText.find("std::ostream& aOut, const " + lCase + "&") != std::string::npos;
        EXPECT_TRUE(lPrinted) << lEntry.path().filename().string() << ": the cases of " << lCase
                              << " print as bytes (JR_CASE_PRINTS_NAME, support/CaseName.h)";
      }
    }
  }
}
// --- The layers. ---

// What a folder of code may include, from DESIGN.md's "may include" table: the folders below it.
// The game folders (app, match3, story, park, online, liveops) may include one another (they build
// into one library and call each other both ways) and everything below them, never the program.
struct LayerRule {
  const char* folder;
  std::vector<const char*> mayInclude;
};
const std::vector<const char*> kCodeFolders = {"engine", "backend", "services", "framework", "app", "match3",
                                               "story",  "park",    "online",   "liveops",   "player"};
const std::vector<LayerRule> kLayers = {
    {"engine", {"engine"}},
    {"backend", {"backend"}},
    {"services", {"services", "engine", "backend"}},
    {"framework", {"framework", "engine", "services"}},
    {"app", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend"}},
    {"match3", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend"}},
    {"story", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend"}},
    {"park", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend"}},
    {"online", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend"}},
    {"liveops", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend"}},
    {"player", {"app", "match3", "story", "park", "online", "liveops", "framework", "engine", "services", "backend", "player"}},
};

// Layers inside the game: a lower room reaches an upper one only through an interface of its own.
struct InnerRule {
  const char* from;     // files under this folder ...
  const char* notInto;  // ... do not include files under this one
  const char* why;
};
const std::vector<InnerRule> kInnerRules = {
    {"match3/board/", "match3/play/", "the board is below the level; it reaches it through Match3PublicInterface"},
    {"story/", "park/", "the story reaches the park through StoryNeighbours and StoryPark"},
    {"park/", "match3/play/tutorial/", "the park shares the tutorial kit in framework/tutorial/, not level play's tutorial"},
};

// Edges the table does not allow yet, each "file -> included header". Remove a line when its move is
// made; a line that no longer matches an include fails the test, so the list only shrinks.
const std::set<std::string> kKnownExceptions = {
};

// Every `#include "folder/..."` of the code folders, as "file -> header".
std::vector<std::pair<std::string, std::string>> ProjectIncludes() {
  std::vector<std::pair<std::string, std::string>> lEdges;
  for (const char* lTop : kCodeFolders)
    for (const auto& lEntry : std::filesystem::recursive_directory_iterator(kSource / lTop)) {
      const std::string lExtension = lEntry.path().extension().string();
      if (lExtension != ".cpp" && lExtension != ".h") continue;
      const std::string lFile = std::filesystem::relative(lEntry.path(), kSource).generic_string();
      std::istringstream lText(ReadText(lEntry.path()));
      for (std::string lLine; std::getline(lText, lLine);) {
        const size_t lAt = lLine.find("#include \"");
        if (lAt == std::string::npos || lLine.find_first_not_of(" \t") != lAt) continue;
        const size_t lStart = lAt + 10;
        const std::string lHeader = lLine.substr(lStart, lLine.find('"', lStart) - lStart);
        const std::string lFolder = lHeader.substr(0, lHeader.find('/'));
        if (std::find(kCodeFolders.begin(), kCodeFolders.end(), lFolder) != kCodeFolders.end())
          lEdges.emplace_back(lFile, lHeader);
      }
    }
  return lEdges;
}

// Why the edge is wrong, or empty when it keeps to the layers.
std::string Fault(const std::string& aFile, const std::string& aHeader) {
  const std::string lFrom = aFile.substr(0, aFile.find('/'));
  const std::string lInto = aHeader.substr(0, aHeader.find('/'));
  for (const LayerRule& lRule : kLayers) {
    if (lFrom != lRule.folder) continue;
    if (std::find(lRule.mayInclude.begin(), lRule.mayInclude.end(), lInto) == lRule.mayInclude.end())
      return lFrom + "/ may not include " + lInto + "/ (DESIGN.md's \"may include\" table)";
  }
  for (const InnerRule& lRule : kInnerRules)
    if (aFile.starts_with(lRule.from) && aHeader.starts_with(lRule.notInto)) return lRule.why;
  if (const size_t lDetail = aHeader.find("/detail/"); lDetail != std::string::npos) {
    const std::string lOwner = aHeader.substr(0, lDetail + 1);
    if (!aFile.starts_with(lOwner)) return "a helper in " + lOwner + "detail/ is used outside " + lOwner;
  }
  return "";
}

TEST(House, EveryIncludeKeepsToTheLayers) {
  std::set<std::string> lExceptionsSeen;
  for (const auto& [lFile, lHeader] : ProjectIncludes()) {
    const std::string lFault = Fault(lFile, lHeader);
    if (lFault.empty()) continue;
    const std::string lEdge = lFile + " -> " + lHeader;
    if (kKnownExceptions.contains(lEdge)) {
      lExceptionsSeen.insert(lEdge);
      continue;
    }
    ADD_FAILURE() << lEdge << ": " << lFault;
  }
  for (const std::string& lEdge : kKnownExceptions)
    EXPECT_TRUE(lExceptionsSeen.contains(lEdge)) << lEdge << " keeps to the layers now: remove it from the exceptions";
}

// The rules themselves catch the edges they are for.
TEST(House, TheLayerRulesRefuseTheEdgesTheyAreFor) {
  struct Edge {
    const char* file;
    const char* header;
    bool wrong;
  };
  const Edge lEdges[] = {
      {"engine/Json.cpp", "framework/Utilities.h", true},
      {"framework/Utilities.cpp", "online/PlayFabManager.h", true},
      {"services/Store.cpp", "app/playerdata/Bank.h", true},
      {"backend/Service.cpp", "engine/Log.h", true},
      {"park/ParkScenes.cpp", "player/Program.h", true},
      {"match3/board/tiles/Match3Tile.cpp", "match3/play/Match3Base.h", true},
      {"story/StoryManager.cpp", "park/map/OverworldMap.h", true},
      {"park/tutorial/ParkTutorialController.cpp", "match3/play/tutorial/TutorialController.h", true},
      {"park/ParkScenes.cpp", "app/scenes/detail/SceneFlow.h", true},
      {"match3/play/Match3Base.cpp", "match3/board/Match3PublicInterface.h", false},
      {"match3/play/Match3Base.cpp", "match3/play/detail/LevelCanvasParts.h", false},
      {"match3/play/boosters/Match3CrossTile.cpp", "match3/play/detail/BoosterEffects.h", false},
      {"match3/board/Templates.cpp", "match3/board/tiles/detail/TakeTilePlace.h", true},
      {"park/tutorial/ParkTutorialScenes.cpp", "app/menus/TutorialWindow.h", false},
      {"park/tutorial/ParkTutorialController.cpp", "framework/tutorial/TutorialData.h", false},
      {"services/Store.cpp", "backend/Service.h", false},
      {"player/Program.cpp", "online/PlayFabManager.h", false},
  };
  for (const Edge& lEdge : lEdges)
    EXPECT_EQ(!Fault(lEdge.file, lEdge.header).empty(), lEdge.wrong) << lEdge.file << " -> " << lEdge.header;
}
}  // namespace
