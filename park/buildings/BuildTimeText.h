#pragma once
// The time left of a build as the park shows it: "hh:mm:ss" under a day, and with whole days in front
// past one, "1d 01:01:01" (so a 25-hour build does not read as one hour); "00:00:00" at or below zero.
#include <string>

#include "engine/DateTime.h"

std::string BuildTimeText(TimeSpan aLeft);
