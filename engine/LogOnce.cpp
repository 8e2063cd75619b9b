#include "engine/LogOnce.h"

#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
// The texts already logged in this engine's run.
struct Reported {
  explicit Reported(Engine&) {}
  std::set<std::string, std::less<>> texts;
};

// Past this many different texts a run is not looking at the same few faults again: they are logged
// as they come, and the memory stays bounded.
constexpr size_t kMaxRemembered = 1024;

bool First(std::string_view aText) {
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) return true;
  auto& lTexts = lEngine->Extension<Reported>().texts;
  if (lTexts.contains(aText)) return false;
  if (lTexts.size() < kMaxRemembered) lTexts.emplace(aText);
  return true;
}
}  // namespace

void LogOnce::Warning(std::string_view aText) {
  if (First(aText)) Log::Warning(aText);
}

void LogOnce::Error(std::string_view aText) {
  if (First(aText)) Log::Error(aText);
}
