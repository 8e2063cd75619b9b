#pragma once
// What the Reelkit object maps hold: a scene object or component (by handle, so a destroyed one reads
// as none), or a shared content asset such as a sound clip.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/Handle.h"
#include "engine/Object.h"

namespace Brassfern::Reelkit {

class ReelkitEntry {
 public:
  ReelkitEntry() = default;
  ReelkitEntry(Object* aObject) : mObject(aObject) {}  // NOLINT: implicit by design
  template <typename A>
  ReelkitEntry(std::shared_ptr<const A> aAsset)  // NOLINT: implicit by design
      : mAsset(std::move(aAsset)), mAssetType(typeid(A)) {}
  template <typename A>
  ReelkitEntry(std::shared_ptr<A> aAsset)  // NOLINT: implicit by design
      : ReelkitEntry(std::shared_ptr<const A>(std::move(aAsset))) {}

  // The object, or null when it is none, was destroyed, or the entry holds an asset.
  Object* GetObject() const { return mObject.Get(); }
  // The asset when it is of type A, else null.
  template <typename A>
  std::shared_ptr<const A> GetAsset() const {
    if (mAsset && mAssetType == std::type_index(typeid(A))) return std::static_pointer_cast<const A>(mAsset);
    return nullptr;
  }
  // Holds a live object or an asset.
  bool Exists() const { return mObject.Get() != nullptr || mAsset != nullptr; }

 private:
  Handle<Object> mObject;
  std::shared_ptr<const void> mAsset;
  std::type_index mAssetType = std::type_index(typeid(void));
};

// Name -> object: one event's static references, and a running sequence's runtime object map.
using StringObjectDictionary = std::map<std::string, ReelkitEntry, std::less<>>;
using RuntimeObjectMap = std::map<std::string, ReelkitEntry, std::less<>>;

}  // namespace Brassfern::Reelkit
