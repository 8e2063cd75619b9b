#pragma once
// A JSON text nested far deeper than any file the game reads: an object whose first member holds
// aLevels lists, one inside the other, followed by another member. Every JSON reader must refuse it
// with its one line, without building any of it.
#include <string>

inline std::string DeepJson(int aLevels = 48000) {
  return "{\"a\":" + std::string(static_cast<size_t>(aLevels), '[') + std::string(static_cast<size_t>(aLevels), ']') +
         ",\"b\":1}";
}
