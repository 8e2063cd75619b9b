// The configured live events (content/LiveEvents/LiveEvents.json): read as the manager reads them at
// start. A refusal is one line; what is read has an id for every event, handlers for every hook and an
// end for every side level, and a second read of the same text reads the same.
#include "liveops/LiveEventManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
void CheckShared(const LiveEventFields& aEvent) {
  if (aEvent.eventId.empty()) Fuzz::Fail("live events", "an event read without an id");
  for (const StringWirlHook* lHook : {&aEvent.onEventButtonPressed, &aEvent.onEventInitialize, &aEvent.onEventActivate,
                                      &aEvent.onLevelBegin, &aEvent.onLevelWin, &aEvent.onLevelKeepTrying,
                                      &aEvent.onLevelLose, &aEvent.onLevelFinished})
    for (const std::string& lName : *lHook)
      if (!LiveEventManager::HasHandler(lName)) Fuzz::Fail("live events", "a hook read with no handler: " + lName);
}

size_t Count(const LiveEventManager::Content& aContent) {
  return aContent.simple.size() + aContent.special.size() + aContent.league.size() + aContent.discount.size() +
         aContent.dailyLogin.size() + aContent.sideLevel.size();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  const std::string_view lText = Fuzz::Text(aData, aSize);
  LiveEventManager::Content lContent;
  std::string lError;
  if (!LiveEventManager::ReadContent(lText, lContent, lError)) {
    if (lError.empty() || lError.find('\n') != std::string::npos) Fuzz::Fail("live events", "refused without one line");
    if (Count(lContent) != 0) Fuzz::Fail("live events", "a refusal kept part of the content");
    return 0;
  }
  for (const auto& lEvent : lContent.simple) CheckShared(*lEvent);
  for (const auto& lEvent : lContent.special) CheckShared(*lEvent);
  for (const auto& lEvent : lContent.league) CheckShared(*lEvent);
  for (const auto& lEvent : lContent.discount) CheckShared(*lEvent);
  for (const auto& lEvent : lContent.dailyLogin) CheckShared(*lEvent);
  for (const auto& lEvent : lContent.sideLevel) {
    CheckShared(*lEvent);
    if (lEvent->levelRewards.empty()) Fuzz::Fail("live events", "a side level read without an end");
  }
  LiveEventManager::Content lAgain;
  if (!LiveEventManager::ReadContent(lText, lAgain, lError) || Count(lAgain) != Count(lContent))
    Fuzz::Fail("live events", "a second read differs from the first");
  return 0;
}
