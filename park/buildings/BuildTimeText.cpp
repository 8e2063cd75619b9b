/*
 * Turns a remaining time into clock text: 26 hours and 5 minutes give "1d 02:05:00", and negative
 * times give zeros.
 */
#include "park/buildings/BuildTimeText.h"

#include <fmt/format.h>

std::string BuildTimeText(TimeSpan aLeft) {
  if (aLeft.Ticks() <= 0) return "00:00:00";
  const std::string lClock = fmt::format("{:02}:{:02}:{:02}", aLeft.Hours(), aLeft.Minutes(), aLeft.Seconds());
  return aLeft.Days() > 0 ? fmt::format("{}d {}", aLeft.Days(), lClock) : lClock;
}
