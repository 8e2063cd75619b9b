// The store's receipt in its three layers: a receipt either reads whole, with its inner texts kept
// verbatim, or is refused with a reason; it never half-reads.
#include "liveops/GooglePurchase.h"
#include "tests/fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const std::string lText(Fuzz::Text(aData, aSize));
  std::string lError;
  const std::optional<GooglePurchase> lReceipt = GooglePurchase::FromJson(lText, &lError);
  if (!lReceipt) {
    if (lError.empty()) Fuzz::Fail("receipt", "refused without saying why");
    return 0;
  }
  // The inner layers are exactly the texts the outer ones hold.
  const auto lPayload = PayloadData::FromJson(lReceipt->Payload, &lError);
  if (!lPayload || lPayload->json != lReceipt->payloadData.json || lPayload->signature != lReceipt->payloadData.signature)
    Fuzz::Fail("receipt", "the payload reads differently on its own");
  if (!JsonData::FromJson(lReceipt->payloadData.json, &lError)) Fuzz::Fail("receipt", "the record does not read on its own");
  return 0;
}
