#include "app/playerdata/NumberText.h"

#include <fmt/format.h>

namespace NumberText {
std::string Grouped(int64_t aValue) {
  const bool lNegative = aValue < 0;
  // Work on the magnitude as unsigned so the smallest 64-bit value has one too.
  uint64_t lMagnitude = lNegative ? (~static_cast<uint64_t>(aValue) + 1) : static_cast<uint64_t>(aValue);
  std::string lDigits = std::to_string(lMagnitude);
  std::string lOut;
  lOut.reserve(lDigits.size() + lDigits.size() / 3 + 1);
  if (lNegative) lOut.push_back('-');
  for (size_t i = 0; i < lDigits.size(); ++i) {
    if (i > 0 && (lDigits.size() - i) % 3 == 0) lOut.push_back(',');
    lOut.push_back(lDigits[i]);
  }
  return lOut;
}

std::string Shortest(float aValue) { return fmt::format("{}", aValue); }
}  // namespace NumberText
