/*
 * Sends each notification request to one receiver: the installed hook if there is one, else the
 * NotificationManager instance, else nobody.
 */
#include "park/ParkNeighbours.h"

#include "online/NotificationManager.h"

void ParkNeighbours::ScheduleBuildNotification(const TaskObject& aTask, const std::string& aMessage, int aSeconds) {
  // A set hook replaces the manager, so the two do not both schedule.
  if (Current().scheduleBuildNotification)
    Current().scheduleBuildNotification(aTask, aMessage, aSeconds);
  else if (NotificationManager* lHub = NotificationManager::Instance())
    lHub->ScheduleBuildNotification(aTask, aMessage, aSeconds);
}

void ParkNeighbours::ScheduleResearchNotification(const TaskObject& aTask, const std::string& aMessage, int aSeconds) {
  // Tested on its own slot: with only the build hook installed, research requests still go to the
  // manager.
  if (Current().scheduleResearchNotification)
    Current().scheduleResearchNotification(aTask, aMessage, aSeconds);
  else if (NotificationManager* lHub = NotificationManager::Instance())
    lHub->ScheduleResearchNotification(aTask, aMessage, aSeconds);
}

void ParkNeighbours::RemoveBuildPushNotification(const TaskObject& aTask) {
  if (Current().removeBuildPushNotification)
    Current().removeBuildPushNotification(aTask);
  else if (NotificationManager* lHub = NotificationManager::Instance())
    lHub->RemoveBuildPushNotification(aTask);
}
