#pragma once
// How deep a JSON text may nest. Every reader of JSON walks a document by recursion, and so does the
// parser: a text of a few tens of thousands of nested lists would end the program on its stack. So
// Json::Parse refuses a text that opens lists or objects more than kMaxDepth deep before any of it is
// built, with the reason "nested deeper than 64 levels at byte N", as it refuses any text that is not
// JSON. The deepest file the game ships is 8 levels deep.
#include <cstddef>
#include <optional>
#include <string_view>

namespace Json {
inline constexpr int kMaxDepth = 64;

// The byte at which aText first opens a list or an object deeper than aMaxDepth, outside texts;
// nullopt when it never does. It reads the text once and builds nothing.
std::optional<size_t> FindTooDeep(std::string_view aText, int aMaxDepth = kMaxDepth);
}  // namespace Json
