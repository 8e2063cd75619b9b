// Atomic writes of the data folder: the file is synced before the rename, the folder after it, and a
// failed sync leaves the old file, no temporary file and no open descriptor behind.
#include "engine/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

size_t OpenDescriptors() {
  size_t lCount = 0;
  for ([[maybe_unused]] const auto& lEntry : fs::directory_iterator("/proc/self/fd")) ++lCount;
  return lCount;
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& aFolder) {
  std::vector<std::string> lNames;
  for (const auto& lEntry : fs::directory_iterator(aFolder)) lNames.push_back(lEntry.path().filename().string());
  std::sort(lNames.begin(), lNames.end());
  return lNames;
}

class FilesTest : public EngineFixture {
 protected:
  void TearDown() override {
    Files::SetSyncForTests(nullptr);
    Files::SetStepHookForTests(nullptr);
    EngineFixture::TearDown();
  }
  fs::path Target() { return World().DataDir() / "saves" / "savefile.gls"; }
};

TEST_F(FilesTest, SyncsTheFileThenTheFolderOnceTheNewFileIsInPlace) {
  ASSERT_TRUE(Files::WriteAtomic(Target(), "old"));
  struct Synced {
    bool folder;
    std::string targetText;  // what the target held when the sync ran
  };
  std::vector<Synced> lSyncs;
  Files::SetSyncForTests([&](int aFd) {
    struct stat lStat {};
    ::fstat(aFd, &lStat);
    lSyncs.push_back({S_ISDIR(lStat.st_mode), Files::ReadText(Target()).value_or("")});
    return 0;
  });
  ASSERT_TRUE(Files::WriteAtomic(Target(), "new"));
  ASSERT_EQ(lSyncs.size(), 2u);
  EXPECT_FALSE(lSyncs[0].folder);
  EXPECT_EQ(lSyncs[0].targetText, "old");  // the file's sync comes before the rename
  EXPECT_TRUE(lSyncs[1].folder);
  EXPECT_EQ(lSyncs[1].targetText, "new");  // the folder's after it
}

TEST_F(FilesTest, AFailedFileSyncKeepsTheOldFileAndLeaksNoDescriptor) {
  ASSERT_TRUE(Files::WriteAtomic(Target(), "old"));
  Files::SetSyncForTests([](int) {
    errno = EIO;
    return -1;
  });
  const size_t lBefore = OpenDescriptors();
  for (int i = 0; i < 3; ++i) {
    std::string lError;
    EXPECT_FALSE(Files::WriteAtomic(Target(), "new", &lError));
    EXPECT_FALSE(lError.empty());
  }
  EXPECT_EQ(OpenDescriptors(), lBefore);
  EXPECT_EQ(Files::ReadText(Target()), "old");
  EXPECT_EQ(Names(Target().parent_path()), std::vector<std::string>{"savefile.gls"});
}

TEST_F(FilesTest, AFolderThatCannotBeSyncedIsAFailedWrite) {
  Files::SetSyncForTests([](int aFd) {
    struct stat lStat {};
    ::fstat(aFd, &lStat);
    if (!S_ISDIR(lStat.st_mode)) return 0;
    errno = EIO;
    return -1;
  });
  const size_t lBefore = OpenDescriptors();
  std::string lError;
  EXPECT_FALSE(Files::WriteAtomic(Target(), "new", &lError));
  EXPECT_NE(lError.find("folder"), std::string::npos) << lError;
  EXPECT_EQ(OpenDescriptors(), lBefore);
}

TEST_F(FilesTest, ALinkPlantedBesideTheTargetIsNeverFollowed) {
  ASSERT_TRUE(Files::WriteAtomic(Target(), "old"));
  const fs::path lVictim = World().DataDir() / "victim.txt";
  ASSERT_TRUE(Files::WriteAtomic(lVictim, "precious"));
  // The name a write used to take, and a name such as a killed write leaves behind.
  const fs::path lOldName = fs::path(Target()) += ".tmp";
  const fs::path lLeftoverName = fs::path(Target()) += ".tmp-AAAAAA";
  fs::create_symlink(lVictim, lOldName);
  fs::create_symlink(lVictim, lLeftoverName);

  ASSERT_TRUE(Files::WriteAtomic(Target(), "new"));
  EXPECT_EQ(Files::ReadText(Target()), "new");
  EXPECT_EQ(Files::ReadText(lVictim), "precious");
  EXPECT_TRUE(fs::is_symlink(lOldName));        // not ours: left alone
  EXPECT_FALSE(fs::is_symlink(lLeftoverName));  // a leftover's name: the link goes, what it points to stays
  EXPECT_FALSE(fs::is_symlink(Target()));
}

TEST_F(FilesTest, AWriteKilledAtAnyStepLeavesTheOldFileWholeAndTheNextWriteCleansUp) {
  for (const char* lStep : {"create", "write", "sync", "rename", "sync folder"}) {
    ASSERT_TRUE(Files::WriteAtomic(Target(), "old"));
    Files::SetStepHookForTests([lStep](std::string_view aStep, const fs::path&) { return aStep != lStep; });
    std::string lError;
    EXPECT_FALSE(Files::WriteAtomic(Target(), "new", &lError)) << lStep;
    Files::SetStepHookForTests(nullptr);
    // Killed after its rename, the write is already in place.
    EXPECT_EQ(Files::ReadText(Target()), std::string(lStep) == "sync folder" ? "new" : "old") << lStep;
    ASSERT_TRUE(Files::WriteAtomic(Target(), "next"));
    EXPECT_EQ(Names(Target().parent_path()), std::vector<std::string>{"savefile.gls"}) << lStep;
  }
}

}  // namespace
