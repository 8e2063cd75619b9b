/*
 * Checks custom events and appends the accepted ones to one process-wide list. Events returns that
 * list itself, so iterators into it do not survive a Reset.
 */
#include "services/EngineAnalytics.h"

namespace {
std::vector<EngineAnalytics::CustomEventRecord>& Kept() {
  static std::vector<EngineAnalytics::CustomEventRecord> sEvents;
  return sEvents;
}
}  // namespace

EngineAnalytics::AnalyticsResult EngineAnalytics::CustomEvent(const std::string& aName,
                                                              const std::map<std::string, Value>& aData) {
  if (aName.empty()) return AnalyticsResult::InvalidData;
  if (aData.size() > kMaxParameters) return AnalyticsResult::TooManyItems;
  auto& lEvents = Kept();
  // Makes room before adding: with 10000 kept, the next event pushes out the first.
  if (lEvents.size() >= kLimit) lEvents.erase(lEvents.begin());
  lEvents.push_back({aName, aData});
  return AnalyticsResult::Ok;
}

const std::vector<EngineAnalytics::CustomEventRecord>& EngineAnalytics::Events() { return Kept(); }

void EngineAnalytics::Reset() { Kept().clear(); }
