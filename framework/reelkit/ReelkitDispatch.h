#pragma once
// The process-wide registry of Reelkit controllers, through which game code sends trigger texts to the
// current trigger of running sequences. Made on first use and never reset by scene loads; an entry
// stays until a controller registers under the same identifier (taking the old entry's place in the
// order). A destroyed controller's entry takes values without effect.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace Brassfern::Reelkit {

class ReelkitController;

class ReelkitDispatch {
 public:
  static ReelkitDispatch& GetInstance();

  void RegisterController(ReelkitController& aController);
  // To every controller in registry order; with aStopOnFirst only the first entry.
  void Trigger(std::string_view aValue, bool aStopOnFirst);
  // To the controller registered under aIdentifier; an identifier never registered logs an error.
  void Trigger(std::string_view aValue, std::string_view aIdentifier);
  void Trigger(std::string_view aValue, const char* aIdentifier) { Trigger(aValue, std::string_view(aIdentifier)); }

  // Identifier -> controller, in the order identifiers were first added.
  const std::vector<std::pair<std::string, Handle<ReelkitController>>>& AllControllers() const {
    return allControllers;
  }
  // Forgets every controller (test worlds start from an empty registry).
  void Reset() { allControllers.clear(); }

 private:
  ReelkitDispatch() = default;
  std::vector<std::pair<std::string, Handle<ReelkitController>>> allControllers;
};

}  // namespace Brassfern::Reelkit
