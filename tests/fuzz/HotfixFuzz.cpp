// The title data's "hotfix" value: a text reads as a hotfix record, with every reward's currency one
// that has a counter, or is refused with a reason; what is read writes and reads back the same.
#include "liveops/Hotfix.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  std::string lError;
  std::vector<std::string> lLines;
  const std::optional<HotfixGameData> lHotfix = Hotfix::Parse(Fuzz::Text(aData, aSize), &lError, &lLines);
  if (!lHotfix) {
    if (lError.empty()) Fuzz::Fail("hotfix", "refused without saying why");
    return 0;
  }
  if (lHotfix->iapData)
    for (const InAppPurchaseData& lProduct : *lHotfix->iapData)
      for (const InAppPurchaseReward& lReward : lProduct.purchaseRewards)
        if (!Hotfix::HasCounter(lReward.rewardType)) Fuzz::Fail("hotfix", "a reward without a counter was kept");
  const std::string lWritten = Json::ToJson(*lHotfix);
  const std::optional<HotfixGameData> lAgain = Hotfix::Parse(lWritten, &lError, &lLines);
  if (!lAgain) Fuzz::Fail("hotfix", "what was written does not read back: " + lError);
  if (Json::ToJson(*lAgain) != lWritten) Fuzz::Fail("hotfix", "a second write differs from the first");
  return 0;
}
