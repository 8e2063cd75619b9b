#pragma once
// Objects (game objects and components) live in one process-wide slot table. A Handle is a slot plus
// the object's serial number; serials are never reused, so a handle reads empty for good once its
// object is destroyed ("destroyed equals none"), even after the slot is taken by another object.
// Re-read a handle at every use; never keep the raw pointer across frames.
//
// Copying an object hierarchy remaps handles: while the engine copies a hierarchy it installs a remap
// table, and every Handle copied in that time that points into the source hierarchy is rewritten to
// point at the copy. So handle members (and handles captured in listeners) of a copied component reach
// the copy's objects, and handles to objects outside the hierarchy stay as they were.
//
// This header holds only what a handle needs to read itself; the table and the remap scope are in
// engine/detail/ObjectTable.h.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

class Object;

namespace detail {
struct SlotRef {
  uint32_t slot = 0;
  uint64_t serial = 0;  // 0 means empty
};

// The slot table's entries as the handles read them (the table itself, which writes them, is in
// engine/detail/ObjectTable.h, for the engine's sources only).
struct SlotEntry {
  Object* object = nullptr;
  uint64_t serial = 0;
};
struct SlotView {
  const SlotEntry* entries = nullptr;
  size_t count = 0;
};
extern SlotView gSlotView;

inline Object* Lookup(uint32_t aSlot, uint64_t aSerial) {
  if (aSerial == 0 || aSlot >= gSlotView.count) return nullptr;
  const SlotEntry& lEntry = gSlotView.entries[aSlot];
  return lEntry.serial == aSerial ? lEntry.object : nullptr;
}

// While a hierarchy is copied: the copy's slot for a handle into the source hierarchy; else aRef.
SlotRef Remapped(SlotRef aRef);
SlotRef SlotOf(const Object* aObject);
}  // namespace detail

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* aObject) {  // NOLINT: implicit by design
    if (aObject) mRef = detail::SlotOf(aObject);
  }
  Handle(const Handle& aOther) : mRef(detail::Remapped(aOther.mRef)) {}
  Handle(Handle&& aOther) noexcept : mRef(aOther.mRef) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& aOther) : mRef(detail::Remapped(aOther.Ref())) {}  // NOLINT

  Handle& operator=(const Handle& aOther) {
    mRef = detail::Remapped(aOther.mRef);
    return *this;
  }
  Handle& operator=(Handle&& aOther) noexcept {
    mRef = aOther.mRef;
    return *this;
  }

  // The object, or null once it has been destroyed (or for an empty handle).
  T* Get() const { return static_cast<T*>(detail::Lookup(mRef.slot, mRef.serial)); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* lObject = Get();
    assert(lObject && "dereferencing an empty handle");
    return lObject;
  }
  T& operator*() const { return *operator->(); }

  // Same object (two empty or destroyed handles are equal to each other and to none).
  template <typename U>
  bool operator==(const Handle<U>& aOther) const {
    return static_cast<const Object*>(Get()) == static_cast<const Object*>(aOther.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* aObject) const { return Get() == aObject; }

  // True when the handle was never set (as opposed to pointing at a destroyed object).
  bool IsUnset() const { return mRef.serial == 0; }
  uint64_t Serial() const { return mRef.serial; }
  detail::SlotRef Ref() const { return mRef; }
  void Reset() { mRef = {}; }

 private:
  detail::SlotRef mRef;
};

template <typename T>
struct std::hash<Handle<T>> {
  size_t operator()(const Handle<T>& aHandle) const noexcept { return std::hash<uint64_t>{}(aHandle.Serial()); }
};
