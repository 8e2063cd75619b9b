#pragma once
// JSON records: plain structs whose members are listed once with JR_JSON_RECORD. They are written with
// their members in declaration order and no white space, and read either into a fresh record or over
// an existing one; a member missing from the text keeps the record's value, unknown members are
// ignored. Text that is not JSON, or a member of the wrong type, is a failure result (the record is left
// as it was), never a crash.
//
//   struct LifeData { int lives = 5; std::string lastLife; };
//   JR_JSON_RECORD(LifeData, lives, lastLife)
//
// Members are read strictly (Json::ReadValue): a bool only from true/false, an integer (or enum) only
// from a whole number within its type's range, a float only from a finite number within its type's
// range, a text only from a text, a list element by element. The failure names the member's path
// ("samPosition.x", "boosters[2]") and what was wrong, so the caller's line can name file and member.
// A float member that is infinite or NaN is never written (JSON has no such number): it is written as
// 0 (NaN) or the type's largest value of its sign, with a warning naming the member.
//
// Reading over an existing record assigns only the members listed, so the record's events keep their
// listeners and its connections stay connected.
//
// Enums are written as their integer values.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

using OrderedJson = nlohmann::ordered_json;

namespace Json {
// A member that is missing its type or its range: Path() names it, Reason() says what was wrong.
// Derives from the library's exception, so code catching that catches this too.
class MemberError : public nlohmann::json::exception {
 public:
  MemberError(std::string aPath, std::string aReason)
      : nlohmann::json::exception(599, Message(aPath, aReason).c_str()),
        mPath(std::move(aPath)),
        mReason(std::move(aReason)) {}
  const std::string& Path() const { return mPath; }
  const std::string& Reason() const { return mReason; }
  // The same failure one level further out: "x" inside "samPosition" is "samPosition.x".
  MemberError Within(std::string_view aOuter) const {
    std::string lPath(aOuter);
    if (!mPath.empty() && mPath.front() != '[') lPath += '.';
    lPath += mPath;
    return MemberError(std::move(lPath), mReason);
  }

 private:
  static std::string Message(const std::string& aPath, const std::string& aReason) {
    return aPath.empty() ? aReason : "member \"" + aPath + "\": " + aReason;
  }
  std::string mPath;
  std::string mReason;
};

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] void Refuse(const OrderedJson& aJson, const char* aWanted);
[[noreturn]] void OutOfRange(const OrderedJson& aJson, const char* aType);
void WarnNotFinite(std::string_view aMember, double aWritten);

// A whole JSON number within [aMin, aMax]; throws MemberError (empty path) otherwise.
template <typename I>
I ReadInteger(const OrderedJson& aJson, const char* aType) {
  if (aJson.is_number_unsigned()) {
    const auto lValue = aJson.get<uint64_t>();
    if (lValue > static_cast<uint64_t>(std::numeric_limits<I>::max())) OutOfRange(aJson, aType);
    return static_cast<I>(lValue);
  }
  if (aJson.is_number_integer()) {
    const auto lValue = aJson.get<int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (lValue < 0) OutOfRange(aJson, aType);
      if (static_cast<uint64_t>(lValue) > static_cast<uint64_t>(std::numeric_limits<I>::max())) OutOfRange(aJson, aType);
    } else {
      if (lValue < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
          lValue > static_cast<int64_t>(std::numeric_limits<I>::max()))
        OutOfRange(aJson, aType);
    }
    return static_cast<I>(lValue);
  }
  if (aJson.is_number_float()) {
    // A whole number written with a point ("3.0") is still that number; "3.7" is not an integer.
    const double lValue = aJson.get<double>();
    if (!std::isfinite(lValue) || lValue != std::trunc(lValue)) Refuse(aJson, "a whole number");
    // Both bounds are exact powers of two (or one below), so the comparison is exact.
    if (lValue < static_cast<double>(std::numeric_limits<I>::min()) ||
        lValue >= std::ldexp(1.0, std::numeric_limits<I>::digits))
      OutOfRange(aJson, aType);
    return static_cast<I>(lValue);
  }
  Refuse(aJson, "a whole number");
}

template <typename F>
F ReadFloat(const OrderedJson& aJson, const char* aType) {
  if (!aJson.is_number()) Refuse(aJson, "a number");
  const double lValue = aJson.get<double>();
  if (!std::isfinite(lValue)) Refuse(aJson, "a finite number");
  if (std::fabs(lValue) > static_cast<double>(std::numeric_limits<F>::max())) OutOfRange(aJson, aType);
  return static_cast<F>(lValue);
}

template <typename T>
constexpr const char* TypeName() {
  if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, unsigned>) return "unsigned int";
  else if constexpr (std::is_same_v<T, int64_t>) return "int64";
  else if constexpr (std::is_same_v<T, uint64_t>) return "uint64";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else return "its type";
}
}  // namespace detail

// Reads one value strictly into aOut (see the top of this file); throws MemberError, whose path is
// empty for the value itself and "[i]..." for a list element. Types with a from_json of their own
// (records, containers of the project) read through it.
template <typename T>
void ReadValue(const OrderedJson& aJson, T& aOut) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!aJson.is_boolean()) detail::Refuse(aJson, "true or false");
    aOut = aJson.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    aOut = static_cast<T>(detail::ReadInteger<U>(aJson, "its enum"));
  } else if constexpr (std::is_integral_v<T>) {
    aOut = detail::ReadInteger<T>(aJson, detail::TypeName<T>());
  } else if constexpr (std::is_floating_point_v<T>) {
    aOut = detail::ReadFloat<T>(aJson, detail::TypeName<T>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!aJson.is_string()) detail::Refuse(aJson, "a text");
    aOut = aJson.get<std::string>();
  } else if constexpr (detail::IsVector<T>::value) {
    if (!aJson.is_array()) detail::Refuse(aJson, "a list");
    T lList;
    lList.reserve(aJson.size());
    for (size_t i = 0; i < aJson.size(); ++i) {
      typename T::value_type lItem{};
      try {
        ReadValue(aJson[i], lItem);
      } catch (const MemberError& lEx) {
        throw lEx.Within("[" + std::to_string(i) + "]");
      } catch (const nlohmann::json::exception& lEx) {
        throw MemberError("[" + std::to_string(i) + "]", lEx.what());
      }
      lList.push_back(std::move(lItem));
    }
    aOut = std::move(lList);
  } else {
    aJson.get_to(aOut);
  }
}

namespace detail {
// One member of a record: a failure inside it is named by the member.
template <typename T>
void ReadMember(const OrderedJson& aObject, const char* aName, T& aOut) {
  auto lIt = aObject.find(aName);
  if (lIt == aObject.end()) return;
  try {
    ReadValue(*lIt, aOut);
  } catch (const MemberError& lEx) {
    if (lEx.Path().empty()) throw MemberError(aName, lEx.Reason());
    throw lEx.Within(aName);
  } catch (const nlohmann::json::exception& lEx) {
    throw MemberError(aName, lEx.what());
  }
}

template <typename T>
void WriteMember(OrderedJson& aObject, const char* aName, const T& aValue) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(aValue)) {
      const T lWritten = std::isnan(aValue) ? T(0) : aValue > 0 ? std::numeric_limits<T>::max()
                                                                 : std::numeric_limits<T>::lowest();
      WarnNotFinite(aName, static_cast<double>(lWritten));
      aObject[aName] = lWritten;
      return;
    }
  }
  aObject[aName] = aValue;
}

inline void RequireObject(const OrderedJson& aJson) {
  if (!aJson.is_object()) Refuse(aJson, "an object");
}
}  // namespace detail
}  // namespace Json

#define JR_JSON_TO_MEMBER(field) Json::detail::WriteMember(aJson, #field, aRecord.field);
#define JR_JSON_FROM_MEMBER(field) Json::detail::ReadMember(aJson, #field, aRecord.field);

// Declares the JSON form of a record at namespace scope, members in the order given.
#define JR_JSON_RECORD(Type, ...)                                                        \
  inline void to_json(OrderedJson& aJson, const Type& aRecord) {                         \
    aJson = OrderedJson::object();                                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_TO_MEMBER, __VA_ARGS__))            \
  }                                                                                      \
  inline void from_json(const OrderedJson& aJson, Type& aRecord) {                       \
    Json::detail::RequireObject(aJson);                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_FROM_MEMBER, __VA_ARGS__))          \
  }

// The same, inside the class (for records with private members).
#define JR_JSON_RECORD_FRIEND(Type, ...)                                                 \
  friend void to_json(OrderedJson& aJson, const Type& aRecord) {                         \
    aJson = OrderedJson::object();                                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_TO_MEMBER, __VA_ARGS__))            \
  }                                                                                      \
  friend void from_json(const OrderedJson& aJson, Type& aRecord) {                       \
    Json::detail::RequireObject(aJson);                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_FROM_MEMBER, __VA_ARGS__))          \
  }

namespace Json {
// Parses text; nullopt when it is not JSON or nests past JsonDepth.h's limit. aError: the reason.
std::optional<OrderedJson> Parse(std::string_view aText, std::string* aError = nullptr);

template <typename T>
std::string ToJson(const T& aRecord) {
  OrderedJson lJson = aRecord;
  return lJson.dump();
}

// Reads over an existing record; false (record unchanged) on bad text or a wrong member. The text is
// read into a copy first, so a failure changes nothing, and then over the record itself, so its events
// and connections stay as they are.
template <typename T>
bool FromJsonOverwrite(std::string_view aText, T& aRecord, std::string* aError = nullptr) {
  auto lJson = Parse(aText, aError);
  if (!lJson) return false;
  try {
    T lCopy = aRecord;
    from_json(*lJson, lCopy);
  } catch (const nlohmann::json::exception& lEx) {
    if (aError) *aError = lEx.what();
    return false;
  }
  from_json(*lJson, aRecord);
  return true;
}

// Reads into a fresh, default-made record; nullopt on bad text or a wrong member type.
template <typename T>
std::optional<T> FromJson(std::string_view aText, std::string* aError = nullptr) {
  auto lJson = Parse(aText, aError);
  if (!lJson) return std::nullopt;
  std::optional<T> lRecord(std::in_place);
  try {
    from_json(*lJson, *lRecord);
  } catch (const nlohmann::json::exception& lEx) {
    if (aError) *aError = lEx.what();
    return std::nullopt;
  }
  return lRecord;
}
}  // namespace Json
