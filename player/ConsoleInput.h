#pragma once
// Where the interactive program reads its commands and its clock: a line source that can wait for a
// line without holding up the frame loop, and a monotonic clock in seconds. The program uses standard
// input and the steady clock; tests give a scripted console whose clock moves only when waited on.
#include <deque>
#include <string>

class ConsoleInput {
 public:
  enum class Status { Line, Timeout, End };

  virtual ~ConsoleInput() = default;
  // Seconds on a monotonic clock.
  virtual double NowSeconds() = 0;
  // Waits at most aTimeoutSeconds (0 or less: just looks) for a whole line. Line: aLine holds it
  // without its newline; Timeout: nothing yet; End: the input is over (and stays over).
  virtual Status WaitForLine(double aTimeoutSeconds, std::string& aLine) = 0;
};

// Standard input (a terminal or a pipe), read without blocking, and the steady clock.
class StdinConsoleInput final : public ConsoleInput {
 public:
  double NowSeconds() override;
  Status WaitForLine(double aTimeoutSeconds, std::string& aLine) override;

 private:
  bool TakeLine(std::string& aLine);
  std::string mBuffer;
  bool mEnded = false;
};

// Lines that arrive at given times on a clock that moves only while the program waits.
class ScriptedConsoleInput final : public ConsoleInput {
 public:
  // aLine arrives aAtSeconds on this console's clock (which starts at 0).
  void AddLine(double aAtSeconds, std::string aLine);
  double NowSeconds() override { return mNow; }
  Status WaitForLine(double aTimeoutSeconds, std::string& aLine) override;

 private:
  struct Pending {
    double at;
    std::string line;
  };
  std::deque<Pending> mLines;
  double mNow = 0;
};
