#pragma once
// The process-wide slot table behind Handle (see engine/Handle.h): the engine reserves a slot and a
// serial for each object it creates, attaches a copy's object once it exists, and releases the slot
// when the object is destroyed. Only the engine's own sources include this header, so a change to the
// table recompiles the engine, not every file that holds a handle.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/Handle.h"

namespace detail {

class ObjectTable {
 public:
  // Takes a fresh slot and serial for aObject (which may be null while a copy is being prepared).
  static SlotRef Reserve(Object* aObject);
  static void Attach(SlotRef aRef, Object* aObject);
  static void Release(SlotRef aRef);
  static size_t LiveCount();

  using Remap = std::unordered_map<uint64_t, SlotRef>;
  // The remap table in force while a hierarchy is copied; null otherwise.
  static const Remap*& ActiveRemap();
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

}  // namespace detail
