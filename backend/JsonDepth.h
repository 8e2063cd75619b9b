#pragma once
// How deep a JSON text the backend reads may nest: a request, a receipt or a seed file nested tens of
// thousands of levels deep would end the server on its stack in the library's recursive walks, so it
// is refused first, in one pass that builds nothing. (The game's engine keeps the same rule for its
// own readers; the backend includes nothing of the engine.)
#include <cstddef>
#include <string_view>

namespace backend {
inline constexpr int kMaxJsonDepth = 64;

// Whether aText opens lists or objects more than kMaxJsonDepth deep, outside texts.
inline bool NestsTooDeep(std::string_view aText) {
  int lDepth = 0;
  bool lInText = false;
  for (size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (lInText) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        lInText = false;
    } else if (c == '"') {
      lInText = true;
    } else if (c == '[' || c == '{') {
      if (++lDepth > kMaxJsonDepth) return true;
    } else if ((c == ']' || c == '}') && lDepth > 0) {
      --lDepth;
    }
  }
  return false;
}
}  // namespace backend
