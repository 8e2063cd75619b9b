#pragma once
// The joyridge-backend program run by a test: started with its arguments, its address read from its
// "listening on" line, stopped (SIGTERM, then waited for) when the object goes.
#include <sys/types.h>

#include <string>
#include <vector>

namespace backend_test {

class BackendProcess {
 public:
  // Serves aDatabase on a free loopback port with the source tree's content.
  explicit BackendProcess(const std::string& aDatabase);
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  bool Started() const { return mPort > 0; }
  int Port() const { return mPort; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort); }

  // Runs joyridge-backend with aArgs to its end; its exit status, with standard output in aOut and
  // standard error in aErr.
  static int Run(const std::vector<std::string>& aArgs, std::string* aOut, std::string* aErr = nullptr);

 private:
  pid_t mPid = -1;
  int mPort = -1;
};

// Runs aProgram with aArgs to its end; its exit status (-1 when it did not start or end normally), with
// standard output in aOut and standard error in aErr.
int RunProgram(const std::string& aProgram, const std::vector<std::string>& aArgs, std::string* aOut,
               std::string* aErr = nullptr);

}  // namespace backend_test
