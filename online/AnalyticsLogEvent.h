#pragma once
// A sequence script step that logs an analytics event without parameters: when the sequence reaches
// it and an analytics manager exists, AnalyticsManager::LogEvent(eventName). It never holds the
// sequence. An entry without "eventName" keeps the default name, "event_name_here".
#include <string>

#include "framework/reelkit/ReelkitAction.h"

class AnalyticsLogEvent : public Brassfern::Reelkit::ReelkitAction {
  REELKIT_EVENT(AnalyticsLogEvent)
 public:
  static constexpr const char* kDefaultName = "event_name_here";
  std::string eventName = kDefaultName;
  void ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) override;
  void DoEnable(Brassfern::Reelkit::ReelkitSequence& aSequence) override;
};
