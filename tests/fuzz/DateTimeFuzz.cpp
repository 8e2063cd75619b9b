// Date-time texts: the lenient parse; what parses is written in the game's form and must read back
// as the same time.
#include "engine/DateTime.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const std::optional<DateTime> lParsed = DateTime::TryParse(Fuzz::Text(aData, aSize));
  if (!lParsed) return 0;
  const std::string lText = lParsed->ToString();
  const std::optional<DateTime> lAgain = DateTime::TryParse(lText);
  if (!lAgain) Fuzz::Fail("date-time", "the written form does not parse: " + lText);
  // The written form has whole seconds.
  if (lAgain->Ticks() != lParsed->Ticks() - lParsed->Ticks() % TimeSpan::TicksPerSecond)
    Fuzz::Fail("date-time", "the written form reads as another time: " + lText);
  DateTime::TryParse(lParsed->ToIsoString());
  return 0;
}
