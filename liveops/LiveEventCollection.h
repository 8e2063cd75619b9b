#pragma once
// The configured events of one kind with the saved entries of their entry kind: the feed switches
// events on (AddEvent), the park start drops ended progress (RemoveOldData) and initialises and
// activates the events on (ActivateEvent).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/playerdata/InsertionOrderedMap.h"
#include "app/playerdata/LiveEventData.h"

class LiveEvent;

// One entry of the feed (the title data's "activeEvents").
struct ActiveEvent {
  std::string id;         // a triggering id
  std::string startTime;  // copied into the event, never compared
  std::string endTime;    // the event ends 5 hours after it
};
JR_JSON_RECORD(ActiveEvent, id, startTime, endTime)

class ILiveEventCollection {
 public:
  virtual ~ILiveEventCollection() = default;
  virtual const std::vector<std::string>& ActiveEventIds() const = 0;
  virtual void RemoveOldData() = 0;
  virtual bool AddEvent(const ActiveEvent& aEntry) = 0;
  virtual void ActivateEvent() = 0;
  virtual LiveEvent* GetBaseEvent(const std::string& aId) const = 0;
  // The collection's word for its log lines ("simple", "special", ...).
  virtual const char* Name() const = 0;
};

template <typename TEvent, typename TEntry>
class LiveEventCollection : public ILiveEventCollection {
 public:
  explicit LiveEventCollection(const char* aName) : name(aName) {}

  // All configured events, in configuration order.
  InsertionOrderedMap<std::string, std::shared_ptr<TEvent>> events;
  // Switched on by the feed in this run, in order of entry.
  InsertionOrderedMap<std::string, std::shared_ptr<TEvent>> activeEvents;
  std::vector<std::string> activeEventIds;

  // Adds a configured event; false (with one line, the first kept) when the kind has its id already.
  bool Register(std::shared_ptr<TEvent> aEvent);

  const std::vector<std::string>& ActiveEventIds() const override { return activeEventIds; }
  void RemoveOldData() override;
  bool AddEvent(const ActiveEvent& aEntry) override;
  void ActivateEvent() override;
  LiveEvent* GetBaseEvent(const std::string& aId) const override {
    const auto* lEvent = events.Find(aId);
    return lEvent ? lEvent->get() : nullptr;
  }
  const char* Name() const override { return name; }

  TEvent* Active(const std::string& aId) const {
    const auto* lEvent = activeEvents.Find(aId);
    return lEvent ? lEvent->get() : nullptr;
  }
  // The saved entries of the kind; null without player data.
  LiveEventData::Map<TEntry>* ActiveData() const;
  TEntry* Entry(const std::string& aId) const {
    auto* lData = ActiveData();
    auto* lEntry = lData ? lData->Find(aId) : nullptr;
    return lEntry ? lEntry->get() : nullptr;
  }

 private:
  const char* name;
};
