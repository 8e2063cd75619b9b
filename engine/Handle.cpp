#include "engine/Handle.h"

#include "engine/Object.h"

namespace detail {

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
