#pragma once
// What the framework uses of the online services, which sit above it: the server's clock, for the
// time-left texts (Utilities::GetTimeDifference), and the analytics report of a finished sequence.
// Each hook is empty until the online subsystem installs it (InstallOnlineFrameworkHooks, called by
// the program's boot and the test world); empty, a time-left text reads "--:--" and no report is sent.
#include <functional>
#include <optional>
#include <string>

#include "engine/DateTime.h"

struct FrameworkNeighbours {
  // The server's time now; nullopt when there is no backend manager.
  std::function<std::optional<DateTime>()> serverTime;
  // Reports that the sequence of that name has finished.
  std::function<void(const std::string&)> sequenceCompleted;

  static FrameworkNeighbours& Get();
};
