// The clip list (content/Audio/Clips.json): read as the engine reads it on first use; what loads has
// unique, non-empty names and lengths above 0.
#include <set>

#include "engine/Audio.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  const auto lClips = AudioClip::ListFromText(Fuzz::Text(aData, aSize), lError);
  if (!lClips) {
    if (lError.empty() || lError.find('\n') != std::string::npos) Fuzz::Fail("clip list", "refused without one line");
    return 0;
  }
  std::set<std::string> lNames;
  for (const auto& lClip : *lClips) {
    if (!lClip || lClip->Name().empty() || !(lClip->Length() > 0)) Fuzz::Fail("clip list", "a clip outside the form loaded");
    if (!lNames.insert(lClip->Name()).second) Fuzz::Fail("clip list", "a name loaded twice");
  }
  return 0;
}
