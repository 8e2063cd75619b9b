// Atomic writes of the data folder: the file is synced before the rename, the folder after it, and a
// failed sync leaves the old file, no temporary file and no open descriptor behind.
#include "engine/Files.h"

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

class FilesTest : public EngineFixture {
 protected:
  void TearDown() override {
    Files::SetSyncForTests(nullptr);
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
  EXPECT_FALSE(fs::exists(fs::path(Target()) += ".tmp"));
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

}  // namespace
