// The house a newcomer finds their way in: the README's folder table names every folder of code, no
// scene registration is a bare "Scenes" file, and every table of test cases prints its cases by name.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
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
}  // namespace
