// The store's content (content/Store/IAPController.json): read as the store reads it at start; a
// refusal is one line.
#include "liveops/IAPController.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  if (!IAPController::ReadContent(Fuzz::Text(aData, aSize), lError) &&
      (lError.empty() || lError.find('\n') != std::string::npos))
    Fuzz::Fail("store content", "refused without one line");
  return 0;
}
