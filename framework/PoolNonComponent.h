#pragma once
// A pool of plain objects made by their default constructor, with the hand-out order of Pool<T>: the
// most recently returned object is handed out next. The pool keeps every object it made for its own
// life and never resets them; handed-out objects are valid while the pool lives.
#include <algorithm>
#include <memory>
#include <vector>

template <typename T>
class PoolNonComponent {
 public:
  explicit PoolNonComponent(int aInitialAmount) : available(aInitialAmount) {
    for (int i = 0; i < aInitialAmount; ++i) pool.insert(pool.begin(), std::make_unique<T>());
  }

  T* CheckOut() {
    if (available <= 0) {
      pool.insert(pool.begin(), std::make_unique<T>());
      ++available;
    }
    std::unique_ptr<T> lItem = std::move(pool.front());
    pool.erase(pool.begin());
    T* lRaw = lItem.get();
    pool.push_back(std::move(lItem));
    --available;
    return lRaw;
  }

  // Moves the object to the front; nothing for an object this pool did not make.
  void CheckIn(T* aItem) {
    if (!aItem) return;
    auto lIt = std::find_if(pool.begin(), pool.end(), [aItem](const std::unique_ptr<T>& aOwned) {
      return aOwned.get() == aItem;
    });
    if (lIt == pool.end()) return;
    std::unique_ptr<T> lItem = std::move(*lIt);
    pool.erase(lIt);
    pool.insert(pool.begin(), std::move(lItem));
    ++available;
  }

  int Available() const { return available; }
  int Size() const { return static_cast<int>(pool.size()); }

 private:
  std::vector<std::unique_ptr<T>> pool;  // every object made; the first `available` are free
  int available = 0;                     // free objects at the front of `pool`
};
