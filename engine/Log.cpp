/*
 * Sends each log line to one replaceable sink, which LogCapture swaps for a recorder during its
 * lifetime.
 */
#include "engine/Log.h"

#include <cstdio>

namespace {
// The local static is built on first use, so logging works even while other globals are still
// being initialised.
Log::Sink& CurrentSink() {
  static Log::Sink sSink = &Log::StderrSink;
  return sSink;
}
void Write(LogLevel aLevel, std::string_view aText) {
  if (auto& lSink = CurrentSink()) lSink(aLevel, aText);
}
}  // namespace

void Log::Info(std::string_view aText) { Write(LogLevel::Info, aText); }
void Log::Warning(std::string_view aText) { Write(LogLevel::Warning, aText); }
void Log::Error(std::string_view aText) { Write(LogLevel::Error, aText); }

Log::Sink Log::SetSink(Sink aSink) {
  Sink lOld = std::move(CurrentSink());
  CurrentSink() = std::move(aSink);
  return lOld;
}

std::string_view Log::LevelName(LogLevel aLevel) {
  switch (aLevel) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::StderrSink(LogLevel aLevel, std::string_view aText) {
  if (aLevel == LogLevel::Info) return;
  // A string_view need not end in a zero byte, so the lengths are passed explicitly.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LevelName(aLevel).size()), LevelName(aLevel).data(),
               static_cast<int>(aText.size()), aText.data());
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the capture must stay where it is until the
  // destructor removes the sink.
  mPrevious = Log::SetSink([this](LogLevel aLevel, std::string_view aText) {
    mLines.push_back({aLevel, std::string(aText)});
  });
}

// Nested captures must end in reverse order of creation, or an older sink is put back too early.
LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

std::vector<std::string> LogCapture::Texts(LogLevel aLevel) const {
  std::vector<std::string> lOut;
  for (const auto& lLine : mLines)
    if (lLine.level == aLevel) lOut.push_back(lLine.text);
  return lOut;
}

bool LogCapture::Contains(std::string_view aText) const {
  for (const auto& lLine : mLines)
    if (lLine.text == aText) return true;
  return false;
}

bool LogCapture::ContainsPart(std::string_view aFragment) const {
  for (const auto& lLine : mLines)
    if (lLine.text.find(aFragment) != std::string::npos) return true;
  return false;
}
