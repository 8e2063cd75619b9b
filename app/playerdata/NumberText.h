#pragma once
// Number texts of the game's one culture (en-US).
#include <cstdint>
#include <string>

namespace NumberText {
// Whole number with group separators, no decimals ("{0:n0}"): 3000 -> "3,000", -1234567 -> "-1,234,567".
std::string Grouped(int64_t aValue);
// The shortest decimal text that reads back as the same float; whole values without a point.
std::string Shortest(float aValue);
}  // namespace NumberText
