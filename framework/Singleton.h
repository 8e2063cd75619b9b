#pragma once
// The base of every game-wide manager: one live instance per manager class, a ready event, an
// initialisation routine that may span frames, and the rule that a second copy destroys itself.
// (Brassfern is the studio's name; its namespaces hold the framework's shared code: Utilities, Bezier, Reelkit.)
//   class AudioManager : public Brassfern::Utilities::Singleton<AudioManager> {
//     JR_COMPONENT(AudioManager)
//    protected:
//     void Awake() override { InitializeSingleton(true, nullptr); }
//     Routine DoInitialize() override;
//   };
//
// Life cycle (Awake is the creation step, OnDestroy the destruction step):
// - Awake (base): InitializeSingleton(persist = true, no callback).
// - InitializeSingleton on an unclaimed class claims Instance, keeps the object across scene loads when
//   asked, and starts DoInternalInitialize: DoInitialize runs as a routine of its own (the base one
//   finishes at once, so a manager without its own becomes ready inside Awake); when it has finished,
//   OnInstanceReady is raised and then the callback gets Instance.
// - InitializeSingleton while another copy holds the claim destroys this copy's whole object at the end
//   of the frame (the rest of the caller's Awake still runs on it), hands the callback the surviving
//   Instance at once, and returns an empty handle. Called again on the claimed instance itself it only
//   calls the callback.
// - OnDestroy (base): gives up the claim if this is Instance, and drops the copy's subscriptions. A
//   destroyed Instance counts as absent even when a subclass's OnDestroy skips the base.
//
// Subscriptions: a manager that listens to events from Awake must use Subscribe (or a ScopedConnection
// member of its own). Those listeners are tied to this component: they are skipped once it is destroyed
// and removed with it, so a copy that destroyed itself leaves nothing behind that could call into it.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Brassfern::Utilities {

template <typename T>
class Singleton : public Component {
 public:
  // Receives the instance that holds the claim.
  using SingletonInitCallback = std::function<void(T*)>;

  // The claimed instance; null when none is claimed or its object has been destroyed.
  static T* Instance() { return sInstance.Get(); }
  // Raised once per successful claim, after DoInitialize has finished. One event per manager class.
  static Event<>& OnInstanceReady() {
    static Event<> sOnInstanceReady;
    return sOnInstanceReady;
  }

  // Claims the instance or, for a duplicate, destroys this copy (see above). Returns the handle of the
  // started initialisation routine, or an empty handle when nothing was claimed. aCallback may be empty.
  RoutineHandle InitializeSingleton(bool aPersistBetweenScenes, SingletonInitCallback aCallback) {
    T* lFound = GetComponent<T>();
    if (!lFound) lFound = static_cast<T*>(this);
    if (!Instance()) {
      sInstance = lFound;
      if (aPersistBetweenScenes) GameObject::DontDestroyOnLoad(GetGameObject());
      return StartRoutine(DoInternalInitialize(std::move(aCallback)));
    }
    if (Instance() != lFound) GameObject::Destroy(&GetGameObject());
    if (aCallback) aCallback(Instance());
    return {};
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton& aOther) : Component(aOther) {}

  // Waits for DoInitialize, raises OnInstanceReady, then hands the callback the instance.
  Routine DoInternalInitialize(SingletonInitCallback aCallback) {
    RoutineHandle lInitialize = StartRoutine(DoInitialize());
    co_await lInitialize;
    OnInstanceReady().Invoke();
    if (aCallback) aCallback(Instance());
  }

  // The manager's own initialisation; may wait across frames. The base finishes at once.
  virtual Routine DoInitialize() { co_return; }

  void Awake() override { InitializeSingleton(true, nullptr); }
  void OnDestroy() override {
    if (sInstance.Get() == static_cast<T*>(this)) sInstance.Reset();
    mSubscriptions.clear();
  }

  // Listens to aEvent for as long as this component lives.
  template <typename... Args, typename F>
  void Subscribe(Event<Args...>& aEvent, F&& aListener) {
    mSubscriptions.emplace_back(aEvent.Connect(std::forward<F>(aListener), Handle<Object>(this)));
  }

 private:
  static inline Handle<T> sInstance;
  std::vector<ScopedConnection> mSubscriptions;
};

}  // namespace Brassfern::Utilities
