#pragma once
// One analytics report: the event's name and its parameters (possibly none), in the order sent.
#include <string>
#include <vector>

#include "online/AnalyticsParameter.h"

struct AnalyticsEvent {
  AnalyticsEvent(std::string aName, std::vector<AnalyticsParameter> aParams)
      : eventName(std::move(aName)), eventParams(std::move(aParams)) {}

  std::string eventName;                        // the event's name
  std::vector<AnalyticsParameter> eventParams;  // its parameters, in order
};
