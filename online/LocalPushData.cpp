/*
 * Keeps three sets of reminder records and turns one of them, the lapsed-player list, into save
 * text and back. The build and research maps share the static helpers AddOrUpdate and Remove,
 * which are told which map to work on. A purge first takes the record out of its map and then
 * calls RemoveNotification, which logs it and tells the listeners.
 */
#include "online/LocalPushData.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace {
// The saved form of one reminder: its id and text.
struct SavedPush {
  int pushId = -1;
  std::string pushMessage;
};
// The member names double as the keys of the saved text, so renaming one here would stop existing
// saves from reading back.
JR_JSON_RECORD(SavedPush, pushId, pushMessage)

struct SavedPushData {
  std::vector<SavedPush> lapsedPlayerPushIds;
};
JR_JSON_RECORD(SavedPushData, lapsedPlayerPushIds)
}  // namespace

std::shared_ptr<LocalPushData> LocalPushData::FromJson(std::string_view aText, std::string* aError,
                                                       SavedRecord::Notes* /*aNotes*/) {
  auto lData = std::make_shared<LocalPushData>();
  if (aText.empty()) return lData;
  std::optional<SavedPushData> lSaved = Json::FromJson<SavedPushData>(aText, aError);
  if (!lSaved) return nullptr;
  // Loaded records get the earliest date, so the next ClearOldNotifications drops them all.
  for (SavedPush& lPush : lSaved->lapsedPlayerPushIds)
    lData->lapsedPlayerPushIds.emplace_back(std::move(lPush.pushMessage), DateTime::MinValue(), lPush.pushId);
  return lData;
}

std::string LocalPushData::ToJson() const {
  SavedPushData lSaved;
  for (const PushNotification& lPush : lapsedPlayerPushIds) lSaved.lapsedPlayerPushIds.push_back({lPush.pushId, lPush.pushMessage});
  return Json::ToJson(lSaved);
}

void LocalPushData::AddLapsedPlayerNotification(PushNotification aRecord) {
  lapsedPlayerPushIds.push_back(std::move(aRecord));
  Log::Info("Added Push to Data");
  onDataChanged.Invoke();
}

void LocalPushData::AddOrUpdate(LocalPushData& aData, std::map<std::string, PushNotification>& aMap,
                                const std::string& aBuilding, PushNotification aRecord) {
  if (auto lOld = aMap.find(aBuilding); lOld != aMap.end()) {
    // Copied before the erase, which destroys the map's own record, because the log line still
    // needs the id and message. A listener that reads the map during RemoveNotification finds the
    // old record already gone.
    const PushNotification lPurged = lOld->second;
    aMap.erase(lOld);
    aData.RemoveNotification(lPurged);
  }
  aMap.emplace(aBuilding, std::move(aRecord));
  aData.onDataChanged.Invoke();
}

void LocalPushData::Remove(LocalPushData& aData, std::map<std::string, PushNotification>& aMap,
                           const std::string& aBuilding) {
  auto lOld = aMap.find(aBuilding);
  // A building without a record leaves no log line and raises no event.
  if (lOld == aMap.end()) return;
  const PushNotification lPurged = lOld->second;
  aMap.erase(lOld);
  aData.RemoveNotification(lPurged);
  aData.onDataChanged.Invoke();
}

void LocalPushData::AddOrUpdateResearchNotif(const std::string& aBuilding, PushNotification aRecord) {
  AddOrUpdate(*this, researchNotificationIds, aBuilding, std::move(aRecord));
}
void LocalPushData::RemoveResearchNotif(const std::string& aBuilding) { Remove(*this, researchNotificationIds, aBuilding); }
void LocalPushData::AddOrUpdateBuildNotif(const std::string& aBuilding, PushNotification aRecord) {
  AddOrUpdate(*this, buildNotificationIds, aBuilding, std::move(aRecord));
}
void LocalPushData::RemoveBuildNotif(const std::string& aBuilding) { Remove(*this, buildNotificationIds, aBuilding); }

void LocalPushData::RemoveNotification(const PushNotification& aRecord) {
  Log::Info("Purging Notification | ID: " + std::to_string(aRecord.pushId) + " | Message: " + aRecord.pushMessage);
  onDataChanged.Invoke();
}

void LocalPushData::ClearOldNotifications() {
  // One clock reading serves all three sets, so they share the same cutoff. The event is raised
  // even when nothing was due.
  const DateTime lNow = DateTime::Now();
  std::erase_if(lapsedPlayerPushIds, [&](const PushNotification& p) { return p.pushDate <= lNow; });
  std::erase_if(researchNotificationIds, [&](const auto& p) { return p.second.pushDate <= lNow; });
  std::erase_if(buildNotificationIds, [&](const auto& p) { return p.second.pushDate <= lNow; });
  onDataChanged.Invoke();
}
