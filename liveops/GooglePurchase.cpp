/*
 * Reads a store receipt whose layers are JSON texts nested inside JSON texts. Each FromJson parses
 * its own layer, keeps the inner text as it came and hands it to the next one, so a fault at any
 * depth refuses the whole receipt. The error text names the layer and the key but never a value,
 * which keeps receipt contents out of it.
 */
#include "liveops/GooglePurchase.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

std::optional<json> Object(std::string_view aText, const char* aLayer, std::string* aError) {
  // With exceptions off, broken text gives a discarded value, which is not an object either. One
  // test therefore covers both broken JSON and valid JSON of another kind, such as [1].
  json lJson = json::parse(aText, nullptr, false);
  if (!lJson.is_object()) {
    if (aError) *aError = std::string(aLayer) + " is not a JSON object";
    return std::nullopt;
  }
  return lJson;
}

// Writes aOut only on success. An empty text passes, since only the type is checked.
bool Text(const json& aObject, const char* aKey, std::string& aOut, const char* aLayer, std::string* aError) {
  auto lIt = aObject.find(aKey);
  if (lIt == aObject.end() || !lIt->is_string()) {
    if (aError) *aError = std::string(aLayer) + ": \"" + aKey + "\" is missing or not a text";
    return false;
  }
  aOut = lIt->get<std::string>();
  return true;
}
}  // namespace

std::optional<JsonData> JsonData::FromJson(std::string_view aText, std::string* aError) {
  const auto lJson = Object(aText, "the purchase record", aError);
  if (!lJson) return std::nullopt;
  JsonData lOut;
  for (auto [lKey, lMember] : {std::pair{"orderId", &lOut.orderId}, std::pair{"packageName", &lOut.packageName},
                               std::pair{"productId", &lOut.productId}, std::pair{"purchaseToken", &lOut.purchaseToken}})
    if (!Text(*lJson, lKey, *lMember, "the purchase record", aError)) return std::nullopt;
  const auto lTime = lJson->find("purchaseTime");
  const auto lState = lJson->find("purchaseState");
  // A number with a fraction, even 1.0, is refused. The range test on purchaseState matters
  // because get<int> converts without checking: 4294967296 would silently become 0.
  if (lTime == lJson->end() || !lTime->is_number_integer() || lState == lJson->end() || !lState->is_number_integer() ||
      !(*lState >= std::numeric_limits<int>::min() && *lState <= std::numeric_limits<int>::max())) {
    if (aError) *aError = "the purchase record: \"purchaseTime\" or \"purchaseState\" is not a whole number";
    return std::nullopt;
  }
  // The parser holds non-negative numbers as unsigned, so 9223372036854775808 would turn negative
  // in an int64_t.
  if (lTime->is_number_unsigned() && lTime->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    if (aError) *aError = "the purchase record: \"purchaseTime\" is out of range";
    return std::nullopt;
  }
  lOut.purchaseTime = lTime->get<int64_t>();
  lOut.purchaseState = lState->get<int>();
  return lOut;
}

std::optional<PayloadData> PayloadData::FromJson(std::string_view aText, std::string* aError) {
  const auto lJson = Object(aText, "the payload", aError);
  if (!lJson) return std::nullopt;
  PayloadData lOut;
  if (!Text(*lJson, "json", lOut.json, "the payload", aError) || !Text(*lJson, "signature", lOut.signature, "the payload", aError))
    return std::nullopt;
  // The record is read from the stored text, which stays untouched beside the result for the
  // signature check.
  auto lInner = JsonData::FromJson(lOut.json, aError);
  if (!lInner) return std::nullopt;
  lOut.jsonData = std::move(*lInner);
  return lOut;
}

std::optional<GooglePurchase> GooglePurchase::FromJson(std::string_view aText, std::string* aError) {
  const auto lJson = Object(aText, "the receipt", aError);
  if (!lJson) return std::nullopt;
  GooglePurchase lOut;
  if (!Text(*lJson, "Store", lOut.Store, "the receipt", aError) ||
      !Text(*lJson, "TransactionID", lOut.TransactionID, "the receipt", aError) ||
      !Text(*lJson, "Payload", lOut.Payload, "the receipt", aError))
    return std::nullopt;
  // An error from here names the payload or the purchase record, whichever layer failed.
  auto lPayload = PayloadData::FromJson(lOut.Payload, aError);
  if (!lPayload) return std::nullopt;
  lOut.payloadData = std::move(*lPayload);
  return lOut;
}
