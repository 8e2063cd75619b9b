#pragma once
// The engine log: info, warning and error lines go to one sink. The program's sink writes them to the
// terminal or a file; tests install a capture sink and assert on the lines word for word.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view aText);
  static void Warning(std::string_view aText);
  static void Error(std::string_view aText);

  template <typename... Args>
  static void InfoF(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
    Info(fmt::format(aFormat, std::forward<Args>(aArgs)...));
  }
  template <typename... Args>
  static void WarningF(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
    Warning(fmt::format(aFormat, std::forward<Args>(aArgs)...));
  }
  template <typename... Args>
  static void ErrorF(fmt::format_string<Args...> aFormat, Args&&... aArgs) {
    Error(fmt::format(aFormat, std::forward<Args>(aArgs)...));
  }

  // Replaces the sink; returns the previous one. An empty sink drops every line.
  static Sink SetSink(Sink aSink);
  // The default sink: warnings and errors to standard error, info dropped.
  static void StderrSink(LogLevel aLevel, std::string_view aText);
  static std::string_view LevelName(LogLevel aLevel);
};

// Collects every line while it lives and restores the previous sink when it goes.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return mLines; }
  std::vector<std::string> Texts(LogLevel aLevel) const;
  bool Contains(std::string_view aText) const;          // a line equal to aText
  bool ContainsPart(std::string_view aFragment) const;  // a line containing aFragment
  void Clear() { mLines.clear(); }

 private:
  std::vector<LogLine> mLines;
  Log::Sink mPrevious;
};
