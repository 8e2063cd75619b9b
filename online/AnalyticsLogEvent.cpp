/*
 * Reads the base action's fields and then the event name, which DoEnable later passes to the
 * static LogEvent.
 */
#include "online/AnalyticsLogEvent.h"

#include "online/AnalyticsManager.h"

void AnalyticsLogEvent::ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.State("eventName", eventName);
}

void AnalyticsLogEvent::DoEnable(Brassfern::Reelkit::ReelkitSequence&) {
  if (AnalyticsManager::Instance()) AnalyticsManager::LogEvent(eventName);
}
