#pragma once
// Key equality for the framework's hash tables: an equality test and a hash function.
//
// The default equality hashes integer keys and enumeration keys to their own integer value, and text
// keys with TextHash (32-bit FNV-1a over the bytes). Stored tables keep their hash codes and are never
// rehashed, so TextHash is fixed for good: changing it would break every stored table of text keys.
// KeyText gives a key's text for error messages: an integer in decimal, an enumeration value by its
// name (through an EnumName(value) function found next to the enumeration, else in decimal), a text
// unchanged.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Handle.h"

inline int32_t TextHash(std::string_view aText) {
  uint32_t lHash = 2166136261u;
  for (unsigned char lByte : aText) {
    lHash ^= lByte;
    lHash *= 16777619u;
  }
  return static_cast<int32_t>(lHash);
}

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T aValue) {
  { EnumName(aValue) } -> std::convertible_to<std::string_view>;
};

template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {};

template <typename TKey>
int32_t DefaultHashCode(const TKey& aKey) {
  if constexpr (std::is_same_v<TKey, std::string> || std::is_same_v<TKey, std::string_view>) {
    return TextHash(aKey);
  } else if constexpr (std::is_enum_v<TKey>) {
    return static_cast<int32_t>(static_cast<std::underlying_type_t<TKey>>(aKey));
  } else if constexpr (std::is_integral_v<TKey> && sizeof(TKey) <= 4) {
    return static_cast<int32_t>(aKey);
  } else if constexpr (std::is_integral_v<TKey>) {
    return static_cast<int32_t>(static_cast<uint64_t>(aKey) ^ (static_cast<uint64_t>(aKey) >> 32));
  } else if constexpr (IsHandle<TKey>::value) {
    const uint64_t lSerial = aKey.Serial();
    return static_cast<int32_t>(lSerial ^ (lSerial >> 32));
  } else {
    const size_t lHash = std::hash<TKey>{}(aKey);
    return static_cast<int32_t>(static_cast<uint64_t>(lHash) ^ (static_cast<uint64_t>(lHash) >> 32));
  }
}

template <typename TKey>
std::string KeyText(const TKey& aKey) {
  if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
    return std::string(std::string_view(aKey));
  } else if constexpr (NamedEnum<TKey>) {
    return std::string(EnumName(aKey));
  } else if constexpr (std::is_enum_v<TKey>) {
    return std::to_string(static_cast<std::underlying_type_t<TKey>>(aKey));
  } else if constexpr (std::is_integral_v<TKey>) {
    return std::to_string(aKey);
  } else if constexpr (IsHandle<TKey>::value) {
    return std::to_string(aKey.Serial());
  } else {
    return "key";
  }
}

// A null pointer key; every other kind of key is never null.
template <typename TKey>
bool IsNullKey(const TKey& aKey) {
  if constexpr (std::is_pointer_v<TKey>) return aKey == nullptr;
  else return false;
}

// A key equality other than the default one, handed to a table's constructor.
template <typename TKey>
class IEqualityComparer {
 public:
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const TKey& aA, const TKey& aB) const = 0;
  virtual int32_t GetHashCode(const TKey& aKey) const = 0;
};

template <typename TKey>
using EqualityComparerPtr = std::shared_ptr<const IEqualityComparer<TKey>>;

// An equality built from two functions (for tests and one-off tables).
template <typename TKey>
class FunctionEqualityComparer final : public IEqualityComparer<TKey> {
 public:
  FunctionEqualityComparer(std::function<bool(const TKey&, const TKey&)> aEquals,
                           std::function<int32_t(const TKey&)> aHash)
      : mEquals(std::move(aEquals)), mHash(std::move(aHash)) {}
  bool Equals(const TKey& aA, const TKey& aB) const override { return mEquals(aA, aB); }
  int32_t GetHashCode(const TKey& aKey) const override { return mHash(aKey); }

 private:
  std::function<bool(const TKey&, const TKey&)> mEquals;
  std::function<int32_t(const TKey&)> mHash;
};
