// Text tables: a translation table's XML, read for a language the first byte picks (so languages
// missing from an entry are fuzzed too), and the same text read as the closed-caption table.
#include <cmath>

#include "app/localization/TranslationContainer.h"
#include "framework/reelkit/ReelkitSoundManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  static const char* const kCodes[] = {"en", "de", "fr", "es", "it", "pt"};
  const char* lCode = aSize > 0 ? kCodes[aData[0] % 6] : "en";
  const std::string_view lText = Fuzz::Text(aData, aSize);
  TranslationContainer lTable = TranslationContainer::FromText(lText, lCode, "Fuzz.xml");
  if (lTable.Contains("")) Fuzz::Fail("text table", "an entry without an id was kept");
  const auto lCaptions = Brassfern::Reelkit::ReelkitSoundManager::ParseCaptions(lText, "Fuzz");
  for (const auto& [lId, lCaption] : lCaptions) {
    if (lCaption.text.size() != lCaption.time.size()) Fuzz::Fail("captions", "lines and timings differ: " + lId);
    for (float lTime : lCaption.time)
      if (!std::isfinite(lTime)) Fuzz::Fail("captions", "a timing that is not a finite number: " + lId);
  }
  return 0;
}
