#pragma once
// What the fuzz harnesses share: one engine on the source tree's content and a throwaway data folder
// (made at the first call, kept for the whole run, the log dropped), the input as text, and the one
// way a harness reports a broken promise (a message, then abort, which libFuzzer and the replay both
// count as a crash).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Engine;

namespace Fuzz {
Engine& World();
inline std::string_view Text(const uint8_t* aData, size_t aSize) {
  return aSize == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(aData), aSize);
}
[[noreturn]] void Fail(std::string_view aWhat, std::string_view aDetail);
}  // namespace Fuzz
