// The bad-word filter: its two lists read from the input (split at the first NUL: words, then
// domains) and asked the whole input as a typed name; and a small fixed filter asked the whole input as a
// name. Not UTF-8 anywhere is refused, never a crash.
#include <string>
#include <string_view>

#include "services/BadWordFilter.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const std::string lInput(Fuzz::Text(aData, aSize));
  const size_t lCut = lInput.find('\0');
  const std::string_view lWords = std::string_view(lInput).substr(0, lCut);
  const std::string_view lRest = lCut == std::string::npos ? std::string_view() : std::string_view(lInput).substr(lCut + 1);
  BadWordFilter lFilter;
  std::string lError;
  const bool lLoaded = lFilter.Load(lWords, lRest, &lError);
  if (lLoaded != lFilter.IsReady()) Fuzz::Fail("bad-word filter", "the load's answer and the ready state differ");
  if (!lLoaded && lError.empty()) Fuzz::Fail("bad-word filter", "refused without saying why");
  (void)lFilter.ContainsBadWord(lInput);
  (void)lFilter.ContainsDomain(lInput);
  BadWordFilter lGame;
  if (lGame.Load("hell\ncrap\n", "com\nnet\n")) {
    (void)lGame.ContainsBadWord(lInput);
    (void)lGame.ContainsDomain(lInput);
  }
  return 0;
}
