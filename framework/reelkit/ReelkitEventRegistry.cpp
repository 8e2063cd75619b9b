/*
 * Keeps one process-wide table from type name to factory, which registration, creation and lookup
 * all reach through Factories(). The built-in events go in before any caller gets the table, so a
 * game class registered under a built-in name replaces the built-in one.
 */
#include "framework/reelkit/ReelkitEventRegistry.h"

#include <map>

namespace Brassfern::Reelkit {

namespace {
std::map<std::string, ReelkitEventRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, ReelkitEventRegistry::Factory, std::less<>> sFactories;
  static bool sBuiltIns = false;
  if (!sBuiltIns) {
    // Set before the call below, because a Register made there comes back through Factories() and
    // would otherwise start the built-in registration again without end.
    sBuiltIns = true;
    RegisterBuiltInReelkitEvents();
  }
  return sFactories;
}
}  // namespace

void ReelkitEventRegistry::Register(std::string aTypeName, Factory aFactory) {
  Factories().insert_or_assign(std::move(aTypeName), std::move(aFactory));
}

std::unique_ptr<ReelkitEvent> ReelkitEventRegistry::Create(std::string_view aTypeName) {
  auto& lFactories = Factories();
  auto lIt = lFactories.find(aTypeName);
  return lIt == lFactories.end() ? nullptr : lIt->second();
}

bool ReelkitEventRegistry::IsRegistered(std::string_view aTypeName) { return Factories().contains(aTypeName); }

std::vector<std::string> ReelkitEventRegistry::RegisteredNames() {
  std::vector<std::string> lNames;
  for (const auto& [lName, lFactory] : Factories()) lNames.push_back(lName);
  return lNames;
}

}  // namespace Brassfern::Reelkit
