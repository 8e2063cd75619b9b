/*
 * Runs the backend program as a child process, either as a server for the life of a BackendProcess
 * or once through Run, which collects its output and exit code. Both start it through Spawn, which
 * hands back the read ends of the pipes.
 */
#include "backend/BackendProcess.h"
#include "joyridge/SourcePaths.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace backend_test {
namespace {

// The pointers lead into the strings of aArgs, so that vector must stay alive and unchanged while
// they are used. The null at the end is how the spawn call finds the end of the list.
std::vector<char*> Argv(std::vector<std::string>& aArgs) {
  std::vector<char*> lArgv;
  for (std::string& lArg : aArgs) lArgv.push_back(lArg.data());
  lArgv.push_back(nullptr);
  return lArgv;
}

// Spawns the program with standard output (and error, when asked) into pipes.
pid_t Spawn(std::vector<std::string> aArgs, int* aOut, int* aErr) {
  aArgs.insert(aArgs.begin(), JOYRIDGE_BACKEND_PROGRAM);
  int lOut[2], lErr[2] = {-1, -1};
  if (pipe(lOut) != 0) return -1;
  if (aErr && pipe(lErr) != 0) return -1;
  posix_spawn_file_actions_t lActions;
  posix_spawn_file_actions_init(&lActions);
  posix_spawn_file_actions_adddup2(&lActions, lOut[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&lActions, lOut[0]);
  if (aErr) {
    posix_spawn_file_actions_adddup2(&lActions, lErr[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&lActions, lErr[0]);
  }
  pid_t lPid = -1;
  std::vector<char*> lArgv = Argv(aArgs);
  if (posix_spawn(&lPid, lArgv[0], &lActions, nullptr, lArgv.data(), environ) != 0) lPid = -1;
  posix_spawn_file_actions_destroy(&lActions);
  // The parent must drop its write end, or ReadAll would wait for an end of file that never comes.
  close(lOut[1]);
  *aOut = lOut[0];
  if (aErr) {
    close(lErr[1]);
    *aErr = lErr[0];
  }
  return lPid;
}

// Reads until the end of file or an error and closes the descriptor itself.
std::string ReadAll(int aFd) {
  std::string lText;
  char lBuffer[4096];
  for (ssize_t lGot; (lGot = read(aFd, lBuffer, sizeof lBuffer)) > 0;) lText.append(lBuffer, static_cast<size_t>(lGot));
  close(aFd);
  return lText;
}

}  // namespace

BackendProcess::BackendProcess(const std::string& aDatabase) {
  int lOut = -1;
  // Port 0 lets the system pick a free port, which the program then reports.
  mPid = Spawn({"--listen", "127.0.0.1:0", "--db", aDatabase, "--content", JOYRIDGE_SOURCE_CONTENT}, &lOut, nullptr);
  if (mPid < 0) return;
  // The first line says where it listens (or the program ends with an error line on standard error).
  std::string lLine;
  char lC;
  while (read(lOut, &lC, 1) == 1 && lC != '\n') lLine += lC;
  close(lOut);
  const std::string kPrefix = "joyridge-backend: listening on 127.0.0.1:";
  // A line ending in ":40123" gives 40123; with any other line mPort is left as it was.
  if (lLine.starts_with(kPrefix)) mPort = std::stoi(lLine.substr(kPrefix.size()));
}

BackendProcess::~BackendProcess() {
  if (mPid <= 0) return;
  kill(mPid, SIGTERM);
  int lStatus = 0;
  // Collects the child's exit, so it is gone when the destructor returns.
  waitpid(mPid, &lStatus, 0);
}

int BackendProcess::Run(const std::vector<std::string>& aArgs, std::string* aOut, std::string* aErr) {
  int lOut = -1, lErr = -1;
  const pid_t lPid = Spawn(aArgs, &lOut, &lErr);
  if (lPid < 0) return -1;
  // Standard error is small; read it after standard output has closed.
  std::string lOutText = ReadAll(lOut), lErrText = ReadAll(lErr);
  int lStatus = 0;
  waitpid(lPid, &lStatus, 0);
  if (aOut) *aOut = lOutText;
  if (aErr) *aErr = lErrText;
  // A program ended by a signal gives -1, as does one that could not be started.
  return WIFEXITED(lStatus) ? WEXITSTATUS(lStatus) : -1;
}

}  // namespace backend_test
