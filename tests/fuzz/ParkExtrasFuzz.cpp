// The park's smaller content files, read as the park reads them: the totem list
// (content/Totems/TotemDataList.json), the totem plots (content/Park/TotemPlots.json) and the test of
// strength's prizes (content/TestOfStrength/Prizes.json). Each refuses with a reason or loads.
#include "engine/Json.h"
#include "park/strength/TestOfStrengthScenes.h"
#include "park/totems/TotemData.h"
#include "park/totems/TotemScenes.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::optional<OrderedJson> lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  std::string lError;
  if (std::optional<TotemDataList> lList = TotemDataList::FromJson(*lJson, lError)) {
    lList->Init();
    for (const auto& lTotem : lList->totemData)
      if (!lList->Find(lTotem->id)) Fuzz::Fail("totem list", "a loaded totem is not found by its id");
  } else if (lError.empty()) {
    Fuzz::Fail("totem list", "refused without saying why");
  }
  lError.clear();
  if (!TotemScenes::PlotsFromJson(*lJson, lError) && lError.empty()) Fuzz::Fail("totem plots", "refused without saying why");
  lError.clear();
  if (auto lPrizes = TestOfStrengthScenes::PrizesFromJson(*lJson, lError)) {
    for (const auto& lPrize : *lPrizes)
      for (const auto& [lCurrency, lAmount] : lPrize.pays)
        if (lAmount < 0 || lCurrency == Currencies::RESEARCH) Fuzz::Fail("prizes", "a prize outside the currencies loaded");
  } else if (lError.empty()) {
    Fuzz::Fail("prizes", "refused without saying why");
  }
  return 0;
}
