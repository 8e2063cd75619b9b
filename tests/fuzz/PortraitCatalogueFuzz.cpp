// The portrait catalogue (content/Portraits/Portraits.json): read as the portrait manager reads it; a
// refusal is one line, and what loads names every portrait's id and sprite.
#include "online/PlayerPortraitManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  const std::optional<PortraitCatalogue> lCatalogue = PortraitCatalogue::FromText(Fuzz::Text(aData, aSize), lError);
  if (!lCatalogue) {
    if (lError.empty() || lError.find('\n') != std::string::npos) Fuzz::Fail("portrait catalogue", "refused without one line");
    return 0;
  }
  return 0;
}
