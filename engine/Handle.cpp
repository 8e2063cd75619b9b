/*
 * Owns the slot table through which handles find their objects. Reserve hands out a slot with a
 * fresh serial, Attach sets the entry's object pointer, and Release clears the entry and queues
 * its slot for reuse. Handles read the table through gSlotView, which must match the vector's
 * storage.
 */
#include "engine/Handle.h"

#include <vector>

#include "engine/Object.h"
#include "engine/detail/ObjectTable.h"

namespace detail {

SlotView gSlotView;

namespace {
std::vector<SlotEntry>& Slots() {
  static std::vector<SlotEntry> sSlots;
  return sSlots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> sFree;
  return sFree;
}
uint64_t& NextSerial() {
  // Starts at 1 because serial 0 marks an empty reference.
  static uint64_t sNext = 1;
  return sNext;
}
// The handles' view follows the table whenever it grows.
void Publish() { gSlotView = {Slots().data(), Slots().size()}; }
}  // namespace

const ObjectTable::Remap*& ObjectTable::ActiveRemap() {
  // Per thread, so a remap installed on one thread leaves handles copied on another alone.
  static thread_local const Remap* sRemap = nullptr;
  return sRemap;
}

SlotRef Remapped(SlotRef aRef) {
  if (const auto* lRemap = ObjectTable::ActiveRemap()) {
    auto lIt = lRemap->find(aRef.serial);
    if (lIt != lRemap->end()) return lIt->second;
  }
  return aRef;
}

SlotRef ObjectTable::Reserve(Object* aObject) {
  auto& lSlots = Slots();
  auto& lFree = FreeSlots();
  uint32_t lSlot;
  if (!lFree.empty()) {
    lSlot = lFree.back();
    lFree.pop_back();
  } else {
    lSlot = static_cast<uint32_t>(lSlots.size());
    lSlots.emplace_back();
    // Growing may move the entries; without this, lookups would read freed memory and miss the new
    // slot.
    Publish();
  }
  const uint64_t lSerial = NextSerial()++;
  lSlots[lSlot] = {aObject, lSerial};
  return {lSlot, lSerial};
}

void ObjectTable::Attach(SlotRef aRef, Object* aObject) {
  auto& lEntry = Slots()[aRef.slot];
  assert(lEntry.serial == aRef.serial);
  lEntry.object = aObject;
}

void ObjectTable::Release(SlotRef aRef) {
  auto& lSlots = Slots();
  // Empty, stale and repeated releases stop here; otherwise a slot could enter the free list twice
  // and be given to two objects.
  if (aRef.serial == 0 || aRef.slot >= lSlots.size() || lSlots[aRef.slot].serial != aRef.serial) return;
  lSlots[aRef.slot] = {};
  FreeSlots().push_back(aRef.slot);
}

size_t ObjectTable::LiveCount() {
  size_t lCount = 0;
  for (const auto& lEntry : Slots())
    if (lEntry.object) ++lCount;
  return lCount;
}

SlotRef SlotOf(const Object* aObject) { return aObject->SlotReference(); }

}  // namespace detail
