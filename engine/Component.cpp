#include "engine/Component.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
// Size classes of 16 bytes up to 1 KiB, each carved from 64 KiB blocks, with a free list. Blocks are
// never given back (the pools only grow to the most components alive at once). One thread, as the
// engine.
class ComponentPools {
 public:
  static constexpr size_t kStep = 16;
  static constexpr size_t kLargest = 1024;
  static constexpr size_t kBlock = 64 * 1024;

  void* Allocate(size_t aSize) {
    if (aSize == 0 || aSize > kLargest) return ::operator new(aSize);
    Pool& lPool = mPools[(aSize + kStep - 1) / kStep];
    if (!lPool.free.empty()) {
      void* lOut = lPool.free.back();
      lPool.free.pop_back();
      return lOut;
    }
    const size_t lSize = (aSize + kStep - 1) / kStep * kStep;
    // Compared as a count: a pool that has no block yet holds two null pointers, and adding to a
    // null pointer is not defined.
    if (static_cast<size_t>(lPool.end - lPool.next) < lSize) {
      mBlocks.push_back(std::make_unique<char[]>(kBlock));
      lPool.next = mBlocks.back().get();
      lPool.end = lPool.next + kBlock;
    }
    void* lOut = lPool.next;
    lPool.next += lSize;
    return lOut;
  }
  void Free(void* aPointer, size_t aSize) {
    if (!aPointer) return;
    if (aSize == 0 || aSize > kLargest) return ::operator delete(aPointer);
    mPools[(aSize + kStep - 1) / kStep].free.push_back(aPointer);
  }

 private:
  struct Pool {
    char* next = nullptr;
    char* end = nullptr;
    std::vector<void*> free;
  };
  Pool mPools[kLargest / kStep + 1];
  std::vector<std::unique_ptr<char[]>> mBlocks;
};

// GCC says it builds with AddressSanitizer by __SANITIZE_ADDRESS__, clang (before 16) only through
// __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JOYRIDGE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(JOYRIDGE_ADDRESS_SANITIZER)
constexpr bool kPooled = false;  // let the sanitizer see every component's own allocation
#else
constexpr bool kPooled = true;
#endif

ComponentPools& Pools() {
  static ComponentPools* sPools = new ComponentPools();  // outlives every component, on purpose
  return *sPools;
}
}  // namespace

void* Component::operator new(std::size_t aSize) {
  if constexpr (kPooled) return Pools().Allocate(aSize);
  return ::operator new(aSize);
}

void Component::operator delete(void* aPointer, std::size_t aSize) noexcept {
  if constexpr (kPooled) return Pools().Free(aPointer, aSize);
  ::operator delete(aPointer, aSize);
}

Component::~Component() {
  if (mRegistered)
    if (Engine* lE = Engine::CurrentOrNull()) lE->Unregister(*this);
  if (!mRoutineIds.empty())
    if (Engine* lE = Engine::CurrentOrNull()) {
      const auto lIds = mRoutineIds;
      for (uint64_t lId : lIds) lE->Routines().Stop(lId);
    }
}

Transform& Component::GetTransform() const { return mGameObject->GetTransform(); }

const std::string& Component::GetName() const { return mGameObject->GetName(); }

void Component::SetEnabled(bool aEnabled) {
  if (mEnabled == aEnabled) return;
  mEnabled = aEnabled;
  if (!mGameObject || mGameObject->IsTemplate()) return;
  Engine& lE = Engine::Current();
  if (aEnabled)
    lE.EnableComponent(*this);
  else
    lE.DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return mEnabled && mGameObject && mGameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine aRoutine) {
  if (!aRoutine.IsValid()) return {};
  if (!mGameObject || !mGameObject->ActiveInHierarchy() || mDestroyed) {
    Log::ErrorF("Routine couldn't be started because the game object '{}' is inactive",
                mGameObject ? mGameObject->GetName() : std::string("?"));
    return {};
  }
  return RoutineHandle(Engine::Current().Routines().Start(*this, aRoutine.Release()));
}

void Component::StopRoutine(RoutineHandle aHandle) {
  if (aHandle.IsEmpty()) return;
  if (std::find(mRoutineIds.begin(), mRoutineIds.end(), aHandle.Id()) == mRoutineIds.end()) return;
  Engine::Current().Routines().Stop(aHandle.Id());
}

void Component::StopAllRoutines() {
  if (mRoutineIds.empty()) return;
  const auto lIds = mRoutineIds;
  for (uint64_t lId : lIds) Engine::Current().Routines().Stop(lId);
}
