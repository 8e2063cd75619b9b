/*
 * Sends a local notification by one route only: an installed hook replaces NotificationManager,
 * and with neither the message is dropped.
 */
#include "park/strength/StrengthNeighbours.h"

#include "online/NotificationManager.h"

void StrengthNeighbours::ScheduleLocalNotification(const std::string& aMessage, int aSeconds) {
  if (Current().scheduleLocalNotification)
    Current().scheduleLocalNotification(aMessage, aSeconds);
  else if (NotificationManager* lHub = NotificationManager::Instance())
    lHub->ScheduleLocalNotification(aMessage, aSeconds);
}
