#pragma once
// Maps the "type" names of script entries to event classes. The library's own events are registered
// on first use; a game subsystem adds its own with one line in its registration function:
//
//   REELKIT_REGISTER_EVENT(ShowTutorialHand);
//
// The type name is the class name. Registering a name twice replaces the earlier class.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitEventRegistry {
 public:
  using Factory = std::function<std::unique_ptr<ReelkitEvent>()>;

  static void Register(std::string aTypeName, Factory aFactory);
  template <typename T>
  static void Register() {
    Register(std::string(T::kTypeName), [] { return std::make_unique<T>(); });
  }
  // A fresh event of that type with its class's defaults, or null for an unknown name.
  static std::unique_ptr<ReelkitEvent> Create(std::string_view aTypeName);
  static bool IsRegistered(std::string_view aTypeName);
  static std::vector<std::string> RegisteredNames();
};

// The library's built-in actions, triggers and branches (called by the registry on first use).
void RegisterBuiltInReelkitEvents();

}  // namespace Brassfern::Reelkit

#define REELKIT_REGISTER_EVENT(Type) ::Brassfern::Reelkit::ReelkitEventRegistry::Register<Type>()
