#include "engine/Files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
std::function<int(int)>& SyncFunction() {
  static std::function<int(int)> sSync;
  return sSync;
}
int Sync(int aFd) { return SyncFunction() ? SyncFunction()(aFd) : ::fsync(aFd); }
std::string ErrnoText(int aErrno) { return std::error_code(aErrno, std::generic_category()).message(); }

Files::StepHook& Hook() {
  static Files::StepHook sHook;
  return sHook;
}
bool Goes(std::string_view aStep, const std::filesystem::path& aFile) { return !Hook() || Hook()(aStep, aFile); }
constexpr std::string_view kTempSuffix = ".tmp-";
constexpr size_t kTempRandom = 6;  // the XXXXXX of mkostemp

// What earlier writes of aPath that were killed before their rename left in its folder.
void RemoveLeftovers(const std::filesystem::path& aPath, const std::filesystem::path& aKeep) {
  const std::string lPrefix = aPath.filename().string() + std::string(kTempSuffix);
  const std::filesystem::path lFolder = aPath.has_parent_path() ? aPath.parent_path() : std::filesystem::path(".");
  std::error_code lEc;
  std::vector<std::filesystem::path> lLeftovers;
  for (std::filesystem::directory_iterator lIt(lFolder, lEc), lEnd; !lEc && lIt != lEnd; lIt.increment(lEc)) {
    const std::string lName = lIt->path().filename().string();
    if (lName.size() == lPrefix.size() + kTempRandom && lName.starts_with(lPrefix) && lIt->path() != aKeep)
      lLeftovers.push_back(lIt->path());
  }
  // unlink removes a link itself, never what it points to.
  for (const std::filesystem::path& lLeftover : lLeftovers)
    if (Goes("remove", lLeftover)) ::unlink(lLeftover.c_str());
}
}  // namespace

void Files::SetSyncForTests(std::function<int(int)> aSync) { SyncFunction() = std::move(aSync); }
void Files::SetStepHookForTests(StepHook aHook) { Hook() = std::move(aHook); }

namespace {
bool Killed(std::string* aError) {
  if (aError) *aError = "stopped by the test's kill";
  return false;
}
}  // namespace

bool Files::WriteAtomic(const std::filesystem::path& aPath, std::string_view aText, std::string* aError) {
  std::error_code lEc;
  if (aPath.has_parent_path()) std::filesystem::create_directories(aPath.parent_path(), lEc);
  if (lEc) {
    if (aError) *aError = lEc.message();
    return false;
  }
  // A new file of its own, made exclusively: whatever already has a name beside the target (a link
  // planted to make the game write elsewhere) is never opened.
  std::string lTemplate = aPath.string() + std::string(kTempSuffix) + std::string(kTempRandom, 'X');
  if (!Goes("create", lTemplate)) return Killed(aError);
  const int lFd = ::mkostemp(lTemplate.data(), O_CLOEXEC);
  if (lFd < 0) {
    if (aError) *aError = ErrnoText(errno);
    return false;
  }
  const std::filesystem::path lTemp = lTemplate;
  if (!Goes("write", lTemp)) {
    ::close(lFd);
    return Killed(aError);
  }
  size_t lDone = 0;
  while (lDone < aText.size()) {
    const ssize_t lN = ::write(lFd, aText.data() + lDone, aText.size() - lDone);
    if (lN < 0) {
      if (errno == EINTR) continue;
      if (aError) *aError = ErrnoText(errno);
      ::close(lFd);
      ::unlink(lTemp.c_str());
      return false;
    }
    lDone += static_cast<size_t>(lN);
  }
  if (!Goes("sync", lTemp)) {
    ::close(lFd);
    return Killed(aError);
  }
  // The descriptor is closed whatever the sync answers.
  const int lSyncErrno = Sync(lFd) != 0 ? errno : 0;
  const int lCloseErrno = ::close(lFd) != 0 ? errno : 0;
  if (lSyncErrno != 0 || lCloseErrno != 0) {
    if (aError) *aError = ErrnoText(lSyncErrno != 0 ? lSyncErrno : lCloseErrno);
    ::unlink(lTemp.c_str());
    return false;
  }
  if (!Goes("rename", aPath)) return Killed(aError);
  std::filesystem::rename(lTemp, aPath, lEc);
  if (lEc) {
    if (aError) *aError = lEc.message();
    ::unlink(lTemp.c_str());
    return false;
  }
  // The rename lives in the folder: until the folder is synced a power loss can bring the old file
  // back. A file system that cannot sync a folder (EINVAL) has nothing more to do.
  const std::filesystem::path lFolder = aPath.has_parent_path() ? aPath.parent_path() : std::filesystem::path(".");
  if (!Goes("sync folder", lFolder)) return Killed(aError);
  const int lDirFd = ::open(lFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lDirFd < 0) {
    if (aError) *aError = "the folder could not be opened to sync it: " + ErrnoText(errno);
    return false;
  }
  const int lDirErrno = Sync(lDirFd) != 0 ? errno : 0;
  ::close(lDirFd);
  if (lDirErrno != 0 && lDirErrno != EINVAL) {
    if (aError) *aError = "the folder could not be synced: " + ErrnoText(lDirErrno);
    return false;
  }
  RemoveLeftovers(aPath, lTemp);
  return true;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& aPath) {
  std::ifstream lIn(aPath, std::ios::binary);
  if (!lIn) return std::nullopt;
  std::ostringstream lOut;
  lOut << lIn.rdbuf();
  if (lIn.bad()) return std::nullopt;
  return lOut.str();
}

std::string Files::Lower(std::string_view aText) {
  std::string lOut(aText);
  for (char& c : lOut) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lOut;
}

std::filesystem::path Files::FreeCorruptPath(const std::filesystem::path& aPath) {
  std::filesystem::path lBase = aPath;
  lBase += ".corrupt";
  std::error_code lEc;
  if (!std::filesystem::exists(lBase, lEc)) return lBase;
  for (int i = 1;; ++i) {
    std::filesystem::path lNext = lBase;
    lNext += "." + std::to_string(i);
    if (!std::filesystem::exists(lNext, lEc)) return lNext;
  }
}
