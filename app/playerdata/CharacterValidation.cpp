// The standard library's regex compiler trips a false uninitialized-use warning of g++ 12 under the
// sanitizers; the pattern itself is a constant.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include "app/playerdata/CharacterValidation.h"

const std::regex& CharacterValidation::ValidCharRegex() {
  static const std::regex sPattern(R"([a-zA-Z0-9\s,!?\.])");
  return sPattern;
}
#pragma GCC diagnostic pop
