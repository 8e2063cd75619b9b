#include "engine/Files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {
std::function<int(int)>& SyncFunction() {
  static std::function<int(int)> sSync;
  return sSync;
}
int Sync(int aFd) { return SyncFunction() ? SyncFunction()(aFd) : ::fsync(aFd); }
std::string ErrnoText(int aErrno) { return std::error_code(aErrno, std::generic_category()).message(); }
}  // namespace

void Files::SetSyncForTests(std::function<int(int)> aSync) { SyncFunction() = std::move(aSync); }

bool Files::WriteAtomic(const std::filesystem::path& aPath, std::string_view aText, std::string* aError) {
  std::error_code lEc;
  if (aPath.has_parent_path()) std::filesystem::create_directories(aPath.parent_path(), lEc);
  if (lEc) {
    if (aError) *aError = lEc.message();
    return false;
  }
  std::filesystem::path lTemp = aPath;
  lTemp += ".tmp";
  const int lFd = ::open(lTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (lFd < 0) {
    if (aError) *aError = std::error_code(errno, std::generic_category()).message();
    return false;
  }
  size_t lDone = 0;
  while (lDone < aText.size()) {
    const ssize_t lN = ::write(lFd, aText.data() + lDone, aText.size() - lDone);
    if (lN < 0) {
      if (errno == EINTR) continue;
      if (aError) *aError = std::error_code(errno, std::generic_category()).message();
      ::close(lFd);
      ::unlink(lTemp.c_str());
      return false;
    }
    lDone += static_cast<size_t>(lN);
  }
  // The descriptor is closed whatever the sync answers.
  const int lSyncErrno = Sync(lFd) != 0 ? errno : 0;
  const int lCloseErrno = ::close(lFd) != 0 ? errno : 0;
  if (lSyncErrno != 0 || lCloseErrno != 0) {
    if (aError) *aError = ErrnoText(lSyncErrno != 0 ? lSyncErrno : lCloseErrno);
    ::unlink(lTemp.c_str());
    return false;
  }
  std::filesystem::rename(lTemp, aPath, lEc);
  if (lEc) {
    if (aError) *aError = lEc.message();
    std::filesystem::remove(lTemp, lEc);
    return false;
  }
  // The rename lives in the folder: until the folder is synced a power loss can bring the old file
  // back. A file system that cannot sync a folder (EINVAL) has nothing more to do.
  const std::filesystem::path lFolder = aPath.has_parent_path() ? aPath.parent_path() : std::filesystem::path(".");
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
