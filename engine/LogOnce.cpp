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

bool First(std::string_view aText) {
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) return true;
  return lEngine->Extension<Reported>().texts.emplace(aText).second;
}
}  // namespace

void LogOnce::Warning(std::string_view aText) {
  if (First(aText)) Log::Warning(aText);
}

void LogOnce::Error(std::string_view aText) {
  if (First(aText)) Log::Error(aText);
}
