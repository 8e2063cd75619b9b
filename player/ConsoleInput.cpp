/*
 * Delivers command lines and the time from two sources. The standard input version polls the
 * descriptor, appends what it reads to mBuffer and hands out one line per call, so text past the
 * first newline waits for later calls. The scripted version pops queued lines and moves its own
 * clock instead of sleeping.
 */
#include "player/ConsoleInput.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>

double StdinConsoleInput::NowSeconds() {
  const auto lSince = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(lSince).count();
}

bool StdinConsoleInput::TakeLine(std::string& aLine) {
  const auto lEnd = mBuffer.find('\n');
  if (lEnd == std::string::npos) return false;
  aLine = mBuffer.substr(0, lEnd);
  if (!aLine.empty() && aLine.back() == '\r') aLine.pop_back();
  mBuffer.erase(0, lEnd + 1);
  return true;
}

ConsoleInput::Status StdinConsoleInput::WaitForLine(double aTimeoutSeconds, std::string& aLine) {
  if (TakeLine(aLine)) return Status::Line;
  if (mEnded) {
    if (mBuffer.empty()) return Status::End;
    aLine.swap(mBuffer);  // a last line without its newline
    mBuffer.clear();
    return Status::Line;
  }
  pollfd lFd{STDIN_FILENO, POLLIN, 0};
  // Rounds up, so a wait of 0.0004 seconds becomes 1 ms instead of 0, which would make poll return
  // at once.
  const int lMillis = static_cast<int>(std::ceil(std::max(0.0, aTimeoutSeconds) * 1000.0));
  const int lReady = ::poll(&lFd, 1, lMillis);
  if (lReady <= 0) return Status::Timeout;  // nothing yet, or a signal woke us
  char lChunk[4096];
  const ssize_t lRead = ::read(STDIN_FILENO, lChunk, sizeof lChunk);
  if (lRead < 0 && (errno == EINTR || errno == EAGAIN)) return Status::Timeout;
  if (lRead <= 0) {
    mEnded = true;
  } else {
    mBuffer.append(lChunk, static_cast<size_t>(lRead));
  }
  if (TakeLine(aLine)) return Status::Line;
  // Recurses one level only: with mEnded set, the call returns the unterminated rest or End before
  // it reaches poll.
  if (mEnded) return WaitForLine(0, aLine);
  return Status::Timeout;
}

// Lines queue in call order and only the front one is examined, so add them by ascending time.
void ScriptedConsoleInput::AddLine(double aAtSeconds, std::string aLine) {
  mLines.push_back({aAtSeconds, std::move(aLine)});
}

ConsoleInput::Status ScriptedConsoleInput::WaitForLine(double aTimeoutSeconds, std::string& aLine) {
  if (mLines.empty()) return Status::End;
  const double lWaitEnd = mNow + std::max(0.0, aTimeoutSeconds);
  if (mLines.front().at > lWaitEnd) {
    mNow = lWaitEnd;
    return Status::Timeout;
  }
  // A line that was due earlier must not turn the clock back.
  mNow = std::max(mNow, mLines.front().at);
  aLine = std::move(mLines.front().line);
  mLines.pop_front();
  return Status::Line;
}
