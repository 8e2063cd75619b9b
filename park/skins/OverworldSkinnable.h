#pragma once
// Skinnable parts of a park building. The building hands a skin index to every part below it
// (inactive ones included) through ApplySkin, Clear and Cleanup; each part swaps one kind of value by
// skin index: a sprite, a material, its own active flag. Sprites and materials are names in this engine,
// so a value loaded by resource path is the name at that path.
//
// The generic part:
//   - created: RecordDefault;
//   - ApplySkin(i): RecordDefault; the first swap whose skinId is i gives the value (and IsSkinApplied
//     becomes true); with no match the default is worn and IsSkinApplied becomes false, so a helper
//     that defers to an applied skin (the ground's stage material) is not kept out by a skin the part
//     no longer wears; then Apply(value, i);
//   - Clear: RecordDefault; IsSkinApplied false; Apply(default, -1);
//   - Cleanup: every swap drops what it loaded.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"

class IOverworldSkinnable {
 public:
  virtual ~IOverworldSkinnable() = default;
  virtual void ApplySkin(int aSkinIndex) = 0;
  virtual void Clear() = 0;
  virtual void Cleanup() = 0;
};

// One swap entry: the value worn for one skin index.
template <typename T>
struct BasicSwap {
  int skinId = 0;  // the skin index this entry serves
  T value{};       // the value for that skin

  virtual ~BasicSwap() = default;
  virtual T GetOrLoadValue() { return value; }
  virtual void Cleanup() {}
};

// A swap whose value is loaded by resource path on first use and dropped on clean-up. An entry with
// no resource path serves its stored value, before and after clean-ups (there is nothing to reload it
// from, so dropping it would lose the skin).
template <typename T>
struct ResourceSwap : BasicSwap<T> {
  std::string resourcePath;  // where the value is loaded from; empty: the stored value
  bool loaded = false;       // run time only

  T GetOrLoadValue() override {
    if (!loaded && !resourcePath.empty()) {
      this->value = LoadValue();
      loaded = true;
    }
    return this->value;
  }
  void Cleanup() override {
    if (resourcePath.empty()) return;
    this->value = T{};
    loaded = false;
  }

 protected:
  // Names are the values here (sprites, materials): the value at a path is the path's name. Kinds
  // whose values are objects (templates, clips) load them themselves.
  virtual T LoadValue() {
    if constexpr (std::is_constructible_v<T, const std::string&>)
      return T(resourcePath);
    else
      return T{};
  }
};

template <typename T, typename S>
class BaseOverworldSkinnable : public Component, public IOverworldSkinnable {
 public:
  virtual T DefaultValue() const { return defaultValue; }
  virtual void SetDefaultValue(const T& aValue) { defaultValue = aValue; }
  virtual std::vector<S>& Swaps() = 0;
  bool IsSkinApplied() const { return isSkinApplied; }

  void Clear() override {
    RecordDefault();
    isSkinApplied = false;
    Apply(DefaultValue(), -1);
  }
  void Cleanup() override {
    for (S& lSwap : Swaps()) lSwap.Cleanup();
  }
  void ApplySkin(int aSkinIndex) override {
    RecordDefault();
    T lValue = DefaultValue();
    bool lMatched = false;
    for (S& lSwap : Swaps())
      if (lSwap.skinId == aSkinIndex) {
        lValue = lSwap.GetOrLoadValue();
        lMatched = true;
        break;
      }
    isSkinApplied = lMatched;
    Apply(lValue, aSkinIndex);
  }

 protected:
  BaseOverworldSkinnable() = default;
  BaseOverworldSkinnable(const BaseOverworldSkinnable&) = default;
  void Awake() override { RecordDefault(); }
  virtual void RecordDefault() {}
  virtual void Apply(const T& aValue, int aSkinIndex) = 0;

  T defaultValue{};
  bool isSkinApplied = false;
};
