#pragma once
// What the park's buildings ask of the notification manager. A hook a test installs comes first;
// otherwise the call goes to NotificationManager when one exists, and does nothing without one:
// - ScheduleBuildNotification: NotificationManager.ScheduleBuildNotification (building asset, message,
//   seconds from now), when a timed build starts.
// - RemoveBuildPushNotification: NotificationManager.RemoveBuildPushNotification (building asset), when
//   a timed build ends.
// - ScheduleResearchNotification: NotificationManager.ScheduleResearchNotification (building asset,
//   message, seconds from now), after a research purchase; it replaces the building's earlier one.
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

  static void ScheduleBuildNotification(const TaskObject& aTask, const std::string& aMessage, int aSeconds);
  static void ScheduleResearchNotification(const TaskObject& aTask, const std::string& aMessage, int aSeconds);
  static void RemoveBuildPushNotification(const TaskObject& aTask);
};
