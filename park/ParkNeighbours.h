#pragma once
// What the park's buildings use of the neighbours that are not here yet. Each hook is empty until its
// subsystem (or a test) installs it; the park then does what an offline game does:
// - scheduleBuildNotification: NotificationManager.ScheduleBuildNotification (building asset, message,
//   seconds from now), when a timed build starts. Empty: no reminder is kept.
// - removeBuildPushNotification: NotificationManager.RemoveBuildPushNotification (building asset), when
//   a timed build ends. Empty: nothing to remove.
// - scheduleResearchNotification: NotificationManager.ScheduleResearchNotification (building asset,
//   message, seconds from now), after a research purchase; it replaces the building's earlier one.
//   Empty: no reminder is kept.
#include <functional>
#include <string>

struct TaskObject;

struct ParkNeighbours {
  std::function<void(const TaskObject&, const std::string&, int)> scheduleBuildNotification;
  std::function<void(const TaskObject&)> removeBuildPushNotification;
  std::function<void(const TaskObject&, const std::string&, int)> scheduleResearchNotification;

  static ParkNeighbours& Current() {
    static ParkNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = ParkNeighbours{}; }

  static void ScheduleBuildNotification(const TaskObject& aTask, const std::string& aMessage, int aSeconds) {
    if (Current().scheduleBuildNotification) Current().scheduleBuildNotification(aTask, aMessage, aSeconds);
  }
  static void ScheduleResearchNotification(const TaskObject& aTask, const std::string& aMessage, int aSeconds) {
    if (Current().scheduleResearchNotification) Current().scheduleResearchNotification(aTask, aMessage, aSeconds);
  }
  static void RemoveBuildPushNotification(const TaskObject& aTask) {
    if (Current().removeBuildPushNotification) Current().removeBuildPushNotification(aTask);
  }
};
