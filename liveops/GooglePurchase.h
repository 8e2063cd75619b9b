#pragma once
// The store's receipt in its three layers: the receipt {"Store", "TransactionID", "Payload"}, whose
// "Payload" is the text of {"json", "signature"}, whose "json" is the text of the purchase record
// {"orderId", "packageName", "productId", "purchaseTime", "purchaseState", "purchaseToken"}. Keys are
// case-sensitive. "json" and "signature" are kept verbatim: the backend checks the signature over
// exactly that text. The receipt, the signature and the token are secrets: never log them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct JsonData {
  std::string orderId, packageName, productId;
  int64_t purchaseTime = 0;
  int purchaseState = 0;
  std::string purchaseToken;
  // Nullopt (aError set) when the text is not a purchase record.
  static std::optional<JsonData> FromJson(std::string_view aText, std::string* aError = nullptr);
};

struct PayloadData {
  std::string json;       // layer 3, verbatim
  std::string signature;  // Base64, verbatim
  JsonData jsonData;  // layer 3 read
  static std::optional<PayloadData> FromJson(std::string_view aText, std::string* aError = nullptr);
};

struct GooglePurchase {
  std::string Store, TransactionID, Payload;
  PayloadData payloadData;  // layer 2 read
  static std::optional<GooglePurchase> FromJson(std::string_view aText, std::string* aError = nullptr);
};
