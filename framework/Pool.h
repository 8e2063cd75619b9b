#pragma once
// Pools of scene objects: copies of a template object, handed out as their component T and taken back,
// so that play creates and destroys nothing in steady state.
//
// `pool` holds free instances first (the first `available`) and handed-out ones after them. Check-in
// puts an instance at the front and check-out takes from the front, so the most recently returned
// instance is the next one handed out. A new instance (made up front, or by CheckOut when none is
// free) is a copy of the template in the scene, parked at (500, 500, 500), and gets the initializer
// once. The pool never destroys, resets or clears its instances; CheckOut does not move, show or
// change the instance (the caller places and activates it). Return each instance exactly once: a
// second CheckIn of a free instance would count it twice.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Math.h"

template <typename T>
class Pool {
 public:
  using PoolInitialization = std::function<void(T* aNewObject)>;
  // Where free instances wait, far outside the play area.
  static constexpr Vector3 kParkingPosition{500, 500, 500};

  // Makes aInitialAmount instances of aTemplate (which carries a component T) up front. Only the
  // instances actually made count as free: a template without a T makes none (one error line each).
  Pool(const GameObject& aTemplate, int aInitialAmount, PoolInitialization aInitializer = {})
      : mTemplate(const_cast<GameObject*>(&aTemplate)),
        initializer(aInitializer ? std::move(aInitializer) : PoolInitialization(&BlankInitializer)) {
    for (int i = 0; i < aInitialAmount; ++i) {
      if (CreateInstance()) ++available;
    }
  }

  // A free instance, made anew when none is free; none (with an error line) when the template is gone
  // or carries no T.
  T* CheckOut() {
    if (available <= 0) {
      if (!CreateInstance()) return nullptr;
      ++available;
    }
    Handle<T> lItem = pool.front();
    pool.erase(pool.begin());
    pool.push_back(lItem);
    --available;
    return lItem.Get();
  }

  // Takes an instance back: to the front of the list, parked at (500, 500, 500). False, and nothing
  // changes, for an item this pool did not make.
  bool CheckIn(T* aItem) {
    if (!aItem) return false;
    for (auto lIt = pool.begin(); lIt != pool.end(); ++lIt) {
      if (lIt->Get() != aItem) continue;
      Handle<T> lItem = *lIt;
      pool.erase(lIt);
      pool.insert(pool.begin(), lItem);
      aItem->GetTransform().SetPosition(kParkingPosition);
      ++available;
      return true;
    }
    return false;
  }

  int Available() const { return available; }
  // Every instance made, free ones first.
  const std::vector<Handle<T>>& Items() const { return pool; }

  static void BlankInitializer(T* aNewObject) { (void)aNewObject; }

 private:
  // Copies the template into the scene, parks the copy, initializes its T and puts it at the front.
  bool CreateInstance() {
    GameObject* lTemplate = mTemplate.Get();
    if (!lTemplate) {
      Log::Error("Pool.CheckOut: the template object is gone");
      return false;
    }
    GameObject& lCopy = GameObject::Instantiate(*lTemplate);
    lCopy.GetTransform().SetPosition(kParkingPosition);
    T* lItem = lCopy.GetComponent<T>();
    if (!lItem) {
      Log::ErrorF("Pool: template \"{}\" carries no {}", lTemplate->GetName(), T::kClassName);
      GameObject::Destroy(&lCopy);
      return false;
    }
    initializer(lItem);
    pool.insert(pool.begin(), Handle<T>(lItem));
    return true;
  }

  std::vector<Handle<T>> pool;       // every instance made; the first `available` are free
  int available = 0;                 // free instances at the front of `pool`
  Handle<GameObject> mTemplate;      // what each new instance is copied from
  PoolInitialization initializer;    // run once on each new instance
};
