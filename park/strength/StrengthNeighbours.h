#pragma once
// What the test of strength uses of neighbours that are not here yet. Each hook is empty until its
// subsystem (or a test) installs it; the game then does what an offline game without ads does:
// - playRewardedVideo: the rewarded-video manager's play of a placement ("TestOfStrength") with its
//   start, watched and failure callbacks (the ad SDK's answers; "Ad not available." is the manager's
//   own message). Empty: there is no rewarded-video manager, so the watch-video button does nothing.
// - scheduleLocalNotification: NotificationManager's local notification (message, seconds from now).
//   Empty: ScheduleLocalNotification goes to NotificationManager when one exists, else records nothing.
#include <functional>
#include <string>

struct StrengthNeighbours {
  std::function<void(const std::string& aPlacement, std::function<void()> aOnStart, std::function<void()> aOnWatched,
                     std::function<void()> aOnFailed)>
      playRewardedVideo;
  std::function<void(const std::string& aMessage, int aSeconds)> scheduleLocalNotification;

  static StrengthNeighbours& Current() {
    static StrengthNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = StrengthNeighbours{}; }

  static void ScheduleLocalNotification(const std::string& aMessage, int aSeconds);
};
