#pragma once
// Events with two listener lists: listeners bound by scene data (a scene or template builder) run
// before listeners added at run time, each list in the order added. A listener given an owner is
// skipped once its owner is destroyed. Invoking walks a snapshot, so listeners may add or remove
// listeners (the change counts from the next invoke).
//
// Copying an event (as a hierarchy copy does) keeps the scene-bound listeners and drops the run-time
// ones; copy-assigning takes the other's scene-bound listeners and keeps the event's own run-time
// ones; a scene-bound listener that captures handles rather than raw pointers reaches the copy's
// objects, since handles are remapped while a hierarchy is copied.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"

class Object;

class EventConnection;

namespace detail {
struct ListenerListBase {
  virtual ~ListenerListBase() = default;
  virtual void Remove(uint64_t aId) = 0;
};
}  // namespace detail

// Removes its listener when it goes out of scope (or on Disconnect).
class EventConnection {
 public:
  EventConnection() = default;
  EventConnection(std::weak_ptr<detail::ListenerListBase> aList, uint64_t aId) : mList(std::move(aList)), mId(aId) {}
  EventConnection(EventConnection&& aOther) noexcept : mList(std::move(aOther.mList)), mId(aOther.mId) {
    aOther.mId = 0;
  }
  EventConnection& operator=(EventConnection&& aOther) noexcept {
    if (this != &aOther) {
      Disconnect();
      mList = std::move(aOther.mList);
      mId = aOther.mId;
      aOther.mId = 0;
    }
    return *this;
  }
  EventConnection(const EventConnection&) = delete;
  EventConnection& operator=(const EventConnection&) = delete;
  ~EventConnection() { Disconnect(); }
  void Disconnect() {
    if (auto lList = mList.lock(); lList && mId) lList->Remove(mId);
    mId = 0;
    mList.reset();
  }
  bool IsConnected() const { return mId != 0 && !mList.expired(); }

 private:
  std::weak_ptr<detail::ListenerListBase> mList;
  uint64_t mId = 0;
};

// A connection member that a component can copy: the copy starts disconnected.
class ScopedConnection : public EventConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(EventConnection&& aConnection) : EventConnection(std::move(aConnection)) {}  // NOLINT
  ScopedConnection(const ScopedConnection&) : EventConnection() {}
  ScopedConnection& operator=(const ScopedConnection&) {
    Disconnect();
    return *this;
  }
  ScopedConnection(ScopedConnection&&) noexcept = default;
  ScopedConnection& operator=(ScopedConnection&&) noexcept = default;
  ScopedConnection& operator=(EventConnection&& aConnection) {
    EventConnection::operator=(std::move(aConnection));
    return *this;
  }
};

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() : mList(std::make_shared<List>()) {}
  Event(const Event& aOther) : mList(std::make_shared<List>()) {
    mList->sceneBound = aOther.mList->sceneBound;
    mList->nextId = aOther.mList->nextId;
  }
  // Takes the other's scene-bound listeners and keeps this event's own run-time listeners (and so the
  // connections to them). Ids stay unique within this event: a taken listener whose id one of the
  // run-time listeners holds gets a new one, so removing one listener never removes another.
  Event& operator=(const Event& aOther) {
    if (this != &aOther) {
      List& l = *mList;
      l.nextId = std::max(l.nextId, aOther.mList->nextId);
      l.sceneBound = aOther.mList->sceneBound;
      for (Entry& lEntry : l.sceneBound) {
        const bool lTaken = std::any_of(l.runtime.begin(), l.runtime.end(),
                                        [&lEntry](const Entry& e) { return e.id == lEntry.id; });
        if (lTaken) lEntry.id = l.nextId++;
      }
    }
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // A listener set by scene data; runs before every run-time listener.
  uint64_t AddSceneListener(Listener aListener, Handle<Object> aOwner = {}) {
    return mList->Add(mList->sceneBound, std::move(aListener), aOwner);
  }
  // A run-time listener; returns an id for RemoveListener.
  uint64_t AddListener(Listener aListener, Handle<Object> aOwner = {}) {
    return mList->Add(mList->runtime, std::move(aListener), aOwner);
  }
  // A run-time listener that goes when the returned connection goes.
  [[nodiscard]] EventConnection Connect(Listener aListener, Handle<Object> aOwner = {}) {
    const uint64_t lId = AddListener(std::move(aListener), aOwner);
    return EventConnection(std::weak_ptr<detail::ListenerListBase>(mList), lId);
  }
  void RemoveListener(uint64_t aId) { mList->Remove(aId); }
  void RemoveAllListeners() { mList->runtime.clear(); }
  size_t ListenerCount() const { return mList->sceneBound.size() + mList->runtime.size(); }
  // The listeners set by scene data only.
  size_t SceneListenerCount() const { return mList->sceneBound.size(); }

  void Invoke(Args... aArgs) const {
    // Keep the list alive while listeners run: one of them may destroy the event's owner.
    std::shared_ptr<List> lKeep = mList;
    auto lSnapshot = lKeep->sceneBound;
    lSnapshot.insert(lSnapshot.end(), lKeep->runtime.begin(), lKeep->runtime.end());
    for (const auto& lEntry : lSnapshot) {
      if (!lEntry.owner.IsUnset() && !lEntry.owner) continue;
      if (!lKeep->IsLive(lEntry.id)) continue;
      lEntry.listener(aArgs...);
    }
  }
  void operator()(Args... aArgs) const { Invoke(aArgs...); }

 private:
  struct Entry {
    uint64_t id;
    Listener listener;
    Handle<Object> owner;
  };
  struct List : detail::ListenerListBase {
    std::vector<Entry> sceneBound;
    std::vector<Entry> runtime;
    uint64_t nextId = 1;
    uint64_t Add(std::vector<Entry>& aTo, Listener aListener, Handle<Object> aOwner) {
      const uint64_t lId = nextId++;
      aTo.push_back({lId, std::move(aListener), aOwner});
      return lId;
    }
    void Remove(uint64_t aId) override {
      std::erase_if(sceneBound, [aId](const Entry& e) { return e.id == aId; });
      std::erase_if(runtime, [aId](const Entry& e) { return e.id == aId; });
    }
    bool IsLive(uint64_t aId) const {
      auto lHas = [aId](const Entry& e) { return e.id == aId; };
      return std::any_of(sceneBound.begin(), sceneBound.end(), lHas) ||
             std::any_of(runtime.begin(), runtime.end(), lHas);
    }
  };
  std::shared_ptr<List> mList;
};
