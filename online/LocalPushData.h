#pragma once
// The notification records of the save ("pushDataJson") and of the running park. The records are
// bookkeeping only: nothing hands them to the device's notification system.
//
// Saved: the lapsed-player reminder list alone, as {"lapsedPlayerPushIds":[{"pushId":-1,
// "pushMessage":"..."}]} in list order (the due date is not saved; a loaded record is due at the
// earliest date-time). An empty text reads as a new record with an empty list; any other text that is
// not that object (not JSON, a member of the wrong kind) is refused with one line naming the member.
//
// In memory only: one build reminder and one research reminder per park building, keyed by the
// building asset's id. Adding one for a building that has one purges the earlier one first ("Purging
// Notification | ID: -1 | Message: ..."). Every change raises OnDataChanged once.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/SavedRecordReader.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

class LocalPushData {
 public:
  struct PushNotification {
    PushNotification() = default;
    PushNotification(std::string aMessage, DateTime aDate, int aId)
        : pushId(aId), pushMessage(std::move(aMessage)), pushDate(aDate) {}
    int pushId = -1;             // every record made by the game has -1
    std::string pushMessage;
    DateTime pushDate = DateTime::MinValue();  // device-local: when the reminder is due
  };

  LocalPushData() = default;
  // A copy carries the records but none of the listeners.
  LocalPushData(const LocalPushData& aOther)
      : lapsedPlayerPushIds(aOther.lapsedPlayerPushIds),
        researchNotificationIds(aOther.researchNotificationIds),
        buildNotificationIds(aOther.buildNotificationIds) {}

  // The save's reader form (SavedRecordReader.h); the reminder list is read whole, so no entry is ever
  // left out on its own and aNotes stays empty.
  static std::shared_ptr<LocalPushData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                 SavedRecord::Notes* aNotes = nullptr);
  std::string ToJson() const;

  const std::vector<PushNotification>& LapsedPlayerPushIds() const { return lapsedPlayerPushIds; }
  const std::map<std::string, PushNotification>& ResearchNotificationIds() const { return researchNotificationIds; }
  const std::map<std::string, PushNotification>& BuildNotificationIds() const { return buildNotificationIds; }

  void AddLapsedPlayerNotification(PushNotification aRecord);
  void AddOrUpdateResearchNotif(const std::string& aBuilding, PushNotification aRecord);
  void RemoveResearchNotif(const std::string& aBuilding);
  void AddOrUpdateBuildNotif(const std::string& aBuilding, PushNotification aRecord);
  void RemoveBuildNotif(const std::string& aBuilding);
  // Logs the purge and raises OnDataChanged; the record lists are the callers' to change.
  void RemoveNotification(const PushNotification& aRecord);
  // Nothing fills the lapsed list, so there is nothing to clear.
  void ClearLapsedPlayerNotifications() {}
  // Drops every record due at or before the device's local time now (lapsed, research, build).
  void ClearOldNotifications();

  Event<>& OnDataChanged() { return onDataChanged; }

 private:
  static void AddOrUpdate(LocalPushData& aData, std::map<std::string, PushNotification>& aMap,
                          const std::string& aBuilding, PushNotification aRecord);
  static void Remove(LocalPushData& aData, std::map<std::string, PushNotification>& aMap, const std::string& aBuilding);

  std::vector<PushNotification> lapsedPlayerPushIds;
  std::map<std::string, PushNotification> researchNotificationIds;
  std::map<std::string, PushNotification> buildNotificationIds;
  Event<> onDataChanged;
};
