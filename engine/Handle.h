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
#include <cassert>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Object;

namespace detail {
struct SlotRef {
  uint32_t slot = 0;
  uint64_t serial = 0;  // 0 means empty
};

class ObjectTable {
 public:
  // Takes a fresh slot and serial for aObject (which may be null while a copy is being prepared).
  static SlotRef Reserve(Object* aObject);
  static void Attach(SlotRef aRef, Object* aObject);
  static void Release(SlotRef aRef);
  static Object* Lookup(uint32_t aSlot, uint64_t aSerial) {
    auto& lSlots = Slots();
    if (aSerial == 0 || aSlot >= lSlots.size()) return nullptr;
    const Entry& lEntry = lSlots[aSlot];
    return lEntry.serial == aSerial ? lEntry.object : nullptr;
  }
  static size_t LiveCount();

  using Remap = std::unordered_map<uint64_t, SlotRef>;
  // The remap table in force while a hierarchy is copied; null otherwise.
  static const Remap*& ActiveRemap() {
    static thread_local const Remap* sRemap = nullptr;
    return sRemap;
  }

 private:
  struct Entry {
    Object* object = nullptr;
    uint64_t serial = 0;
  };
  static std::vector<Entry>& Slots() {
    static std::vector<Entry> sSlots;
    return sSlots;
  }
  static std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> sFree;
    return sFree;
  }
  static uint64_t& NextSerial() {
    static uint64_t sNext = 1;
    return sNext;
  }
};

// Installs a remap table for the duration of a hierarchy copy.
class RemapScope {
 public:
  explicit RemapScope(const ObjectTable::Remap& aRemap) : mPrevious(ObjectTable::ActiveRemap()) {
    ObjectTable::ActiveRemap() = &aRemap;
  }
  ~RemapScope() { ObjectTable::ActiveRemap() = mPrevious; }
  RemapScope(const RemapScope&) = delete;
  RemapScope& operator=(const RemapScope&) = delete;

 private:
  const ObjectTable::Remap* mPrevious;
};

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
  Handle(const Handle& aOther) : mRef(Remapped(aOther.mRef)) {}
  Handle(Handle&& aOther) noexcept : mRef(aOther.mRef) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& aOther) : mRef(Remapped(aOther.Ref())) {}  // NOLINT

  Handle& operator=(const Handle& aOther) {
    mRef = Remapped(aOther.mRef);
    return *this;
  }
  Handle& operator=(Handle&& aOther) noexcept {
    mRef = aOther.mRef;
    return *this;
  }

  // The object, or null once it has been destroyed (or for an empty handle).
  T* Get() const { return static_cast<T*>(detail::ObjectTable::Lookup(mRef.slot, mRef.serial)); }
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
  static detail::SlotRef Remapped(detail::SlotRef aRef) {
    if (const auto* lRemap = detail::ObjectTable::ActiveRemap()) {
      auto lIt = lRemap->find(aRef.serial);
      if (lIt != lRemap->end()) return lIt->second;
    }
    return aRef;
  }

  detail::SlotRef mRef;
};

template <typename T>
struct std::hash<Handle<T>> {
  size_t operator()(const Handle<T>& aHandle) const noexcept { return std::hash<uint64_t>{}(aHandle.Serial()); }
};
