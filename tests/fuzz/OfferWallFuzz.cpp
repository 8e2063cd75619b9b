// The offer wall's currency answer: whatever delta of coins it names (any double, or a text read as a
// number), the coins added are its whole part toward zero, within the bound, and 0 for no number.
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "liveops/FyberManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
void Check(double aDelta) {
  const int lCoins = FyberManager::CoinsOfDelta(aDelta);
  if (std::abs(lCoins) > FyberManager::kMaxOfferWallCoins) Fuzz::Fail("offer wall", "coins past the bound");
  if (std::isnan(aDelta) && lCoins != 0) Fuzz::Fail("offer wall", "no number paid coins");
  if (std::isfinite(aDelta) && std::abs(aDelta) < FyberManager::kMaxOfferWallCoins &&
      lCoins != static_cast<int>(std::trunc(aDelta)))
    Fuzz::Fail("offer wall", "the coins are not the delta's whole part");
  if (!std::isnan(aDelta) && ((aDelta > 0 && lCoins < 0) || (aDelta < 0 && lCoins > 0)))
    Fuzz::Fail("offer wall", "the coins have the other sign");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize >= sizeof(double)) {
    double lRaw = 0;
    std::memcpy(&lRaw, aData, sizeof(double));
    Check(lRaw);
  }
  const std::string_view lText = Fuzz::Text(aData, aSize);
  double lRead = 0;
  const auto [lPtr, lErr] = std::from_chars(lText.data(), lText.data() + lText.size(), lRead);
  if (lErr == std::errc() && lPtr != lText.data()) Check(lRead);
  return 0;
}
