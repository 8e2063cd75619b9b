/*
 * Runs programs as child processes for tests and reads what they print through pipes. Both ways of
 * use go through Spawn, which starts the child and hands back the read ends. A BackendProcess
 * keeps its server running, takes the port from the first line printed and ends the child in its
 * destructor, while RunProgram reads both streams to their end and then collects the exit status.
 */
#include "support/BackendProcess.h"
#include "joyridge/SourcePaths.h"

#include <signal.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

// POSIX leaves this declaration to the program. It is passed on so that the child gets the test's
// own environment.
extern char** environ;

namespace backend_test {
namespace {

// The pointers lead into the strings of aArgs, so that vector must outlive the result and stay
// unchanged. The closing null marks the end of the list for posix_spawn.
std::vector<char*> Argv(std::vector<std::string>& aArgs) {
  std::vector<char*> lArgv;
  for (std::string& lArg : aArgs) lArgv.push_back(lArg.data());
  lArgv.push_back(nullptr);
  return lArgv;
}

// Spawns the program with standard output (and error, when asked) into pipes.
pid_t Spawn(std::vector<std::string> aArgs, int* aOut, int* aErr, const char* aProgram = JOYRIDGE_BACKEND_PROGRAM) {
  // The program goes first because lArgv[0] serves both as the path to start and as the child's
  // own name.
  aArgs.insert(aArgs.begin(), aProgram);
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
  // The parent must give up its copy of the write end; otherwise a read would never see the end of
  // the stream after the child has gone.
  close(lOut[1]);
  *aOut = lOut[0];
  if (aErr) {
    close(lErr[1]);
    *aErr = lErr[0];
  }
  return lPid;
}

}  // namespace

BackendProcess::BackendProcess(const std::string& aDatabase) {
  int lOut = -1;
  // Port 0 lets the system pick a free port, so servers of several tests do not collide. Standard
  // error is not piped and goes wherever the test's own does.
  mPid = Spawn({"--listen", "127.0.0.1:0", "--db", aDatabase, "--content", JOYRIDGE_SOURCE_CONTENT}, &lOut, nullptr);
  if (mPid < 0) return;
  // The first line says where it listens (or the program ends with an error line on standard error).
  std::string lLine;
  // Read one byte at a time so that reading stops exactly at the line's end. It blocks until the
  // line is complete or the child closes the stream, so no separate wait for the server is needed.
  char lC;
  while (read(lOut, &lC, 1) == 1 && lC != '\n') lLine += lC;
  close(lOut);
  const std::string kPrefix = "joyridge-backend: listening on 127.0.0.1:";
  if (lLine.starts_with(kPrefix)) mPort = std::stoi(lLine.substr(kPrefix.size()));
}

BackendProcess::~BackendProcess() {
  // To kill(), 0 means the whole process group and -1 every process it may signal, so a child that
  // never started must not get that far.
  if (mPid <= 0) return;
  kill(mPid, SIGTERM);
  int lStatus = 0;
  waitpid(mPid, &lStatus, 0);
}

int BackendProcess::Run(const std::vector<std::string>& aArgs, std::string* aOut, std::string* aErr) {
  return RunProgram(JOYRIDGE_BACKEND_PROGRAM, aArgs, aOut, aErr);
}

int RunProgram(const std::string& aProgram, const std::vector<std::string>& aArgs, std::string* aOut, std::string* aErr) {
  int lOut = -1, lErr = -1;
  const pid_t lPid = Spawn(aArgs, &lOut, &lErr, aProgram.c_str());
  if (lPid < 0) return -1;
  // Both streams at once, so that neither fills its pipe while the other is read.
  std::string lOutText, lErrText;
  pollfd lFds[2] = {{lOut, POLLIN, 0}, {lErr, POLLIN, 0}};
  std::string* lTexts[2] = {&lOutText, &lErrText};
  // Counts the streams still open. A stream is finished only when read() returns no more bytes,
  // since a pipe whose writer has hung up may still hold unread output.
  for (int lOpen = 2; lOpen > 0;) {
    if (poll(lFds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (lFds[i].fd < 0 || !(lFds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char lBuffer[4096];
      const ssize_t lGot = read(lFds[i].fd, lBuffer, sizeof lBuffer);
      if (lGot > 0) {
        lTexts[i]->append(lBuffer, static_cast<size_t>(lGot));
      } else {
        close(lFds[i].fd);
        // poll() ignores negative descriptors, so the closed stream drops out while the other is
        // still read.
        lFds[i].fd = -1;
        --lOpen;
      }
    }
  }
  int lStatus = 0;
  waitpid(lPid, &lStatus, 0);
  if (aOut) *aOut = lOutText;
  if (aErr) *aErr = lErrText;
  // A child ended by a signal has no exit status and is reported as -1.
  return WIFEXITED(lStatus) ? WEXITSTATUS(lStatus) : -1;
}

}  // namespace backend_test
