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
// Enums are written as their integer values.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

using OrderedJson = nlohmann::ordered_json;

#define JR_JSON_TO_MEMBER(field) aJson[#field] = aRecord.field;
#define JR_JSON_FROM_MEMBER(field) \
  if (auto lIt = aJson.find(#field); lIt != aJson.end()) lIt->get_to(aRecord.field);

// Declares the JSON form of a record at namespace scope, members in the order given.
#define JR_JSON_RECORD(Type, ...)                                                        \
  inline void to_json(OrderedJson& aJson, const Type& aRecord) {                         \
    aJson = OrderedJson::object();                                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_TO_MEMBER, __VA_ARGS__))            \
  }                                                                                      \
  inline void from_json(const OrderedJson& aJson, Type& aRecord) {                       \
    if (!aJson.is_object()) throw OrderedJson::type_error::create(302, "not an object", &aJson); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_FROM_MEMBER, __VA_ARGS__))          \
  }

// The same, inside the class (for records with private members).
#define JR_JSON_RECORD_FRIEND(Type, ...)                                                 \
  friend void to_json(OrderedJson& aJson, const Type& aRecord) {                         \
    aJson = OrderedJson::object();                                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_TO_MEMBER, __VA_ARGS__))            \
  }                                                                                      \
  friend void from_json(const OrderedJson& aJson, Type& aRecord) {                       \
    if (!aJson.is_object()) throw OrderedJson::type_error::create(302, "not an object", &aJson); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JR_JSON_FROM_MEMBER, __VA_ARGS__))          \
  }

namespace Json {
// Parses text; nullopt when it is not JSON. aError, when given, receives the parser's message.
std::optional<OrderedJson> Parse(std::string_view aText, std::string* aError = nullptr);

template <typename T>
std::string ToJson(const T& aRecord) {
  OrderedJson lJson = aRecord;
  return lJson.dump();
}

// Reads over an existing record; false (record unchanged) on bad text or a wrong member type.
template <typename T>
bool FromJsonOverwrite(std::string_view aText, T& aRecord, std::string* aError = nullptr) {
  auto lJson = Parse(aText, aError);
  if (!lJson) return false;
  T lCopy = aRecord;
  try {
    from_json(*lJson, lCopy);
  } catch (const nlohmann::json::exception& lEx) {
    if (aError) *aError = lEx.what();
    return false;
  }
  aRecord = std::move(lCopy);
  return true;
}

// Reads into a fresh, default-made record; nullopt on bad text or a wrong member type.
template <typename T>
std::optional<T> FromJson(std::string_view aText, std::string* aError = nullptr) {
  T lRecord{};
  if (!FromJsonOverwrite(aText, lRecord, aError)) return std::nullopt;
  return lRecord;
}
}  // namespace Json
