// The title data's "activeEvents" feed: a text reads as a list of feed entries or is refused with a
// reason; each entry's end, shifted by the five hours, is a date-time whatever its text, and its text reads back
// to the same second.
#include "liveops/LiveEventManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  std::string lError;
  const auto lFeed = LiveEventManager::ParseFeed(Fuzz::Text(aData, aSize), &lError);
  if (!lFeed) {
    if (lError.empty()) Fuzz::Fail("activeEvents", "refused without saying why");
    return 0;
  }
  for (const ActiveEvent& lEntry : *lFeed) {
    const DateTime lEnd = DateTime::Parse(lEntry.endTime).AddHours(LiveEventManager::kEndShiftHours);
    if (lEnd < DateTime::MinValue() || lEnd > DateTime::MaxValue()) Fuzz::Fail("activeEvents", "an end out of range");
    // The saved text keeps whole seconds.
    const TimeSpan lDrift = DateTime::Parse(lEnd.ToString()) - lEnd;
    if (lDrift.TotalSeconds() <= -1 || lDrift.TotalSeconds() >= 1) Fuzz::Fail("activeEvents", "a shifted end does not read back");
  }
  const std::string lWritten = Json::ToJson(*lFeed);
  const auto lAgain = LiveEventManager::ParseFeed(lWritten, &lError);
  if (!lAgain || Json::ToJson(*lAgain) != lWritten) Fuzz::Fail("activeEvents", "what was written does not read back");
  return 0;
}
