/*
 * Supplies one shared pattern matching a single allowed character, built on first use.
 */
#include "app/CharacterValidation.h"

const std::regex& CharacterValidation::ValidCharRegex() {
  static const std::regex sPattern(R"([a-zA-Z0-9\s,!?\.])");
  return sPattern;
}
