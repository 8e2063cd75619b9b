// The sound table (content/Audio/AudioDatabase.json): read as the audio manager reads it, then every
// key is played through each way of picking a clip; an entry that loads always gives a clip.
#include "engine/Json.h"
#include "framework/AudioDatabase.h"
#include "tests/fuzz/FuzzSupport.h"

using Brassfern::Utilities::AudioDatabase;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  std::shared_ptr<AudioDatabase> lDatabase = AudioDatabase::FromJson(*lJson, "Audio/Fuzz");
  if (!lDatabase) return 0;
  for (const std::string& lKey : lDatabase->database.Keys()) {
    float lVolume = 0;
    if (!lDatabase->GetFirstClip(lKey, lVolume)) Fuzz::Fail("audio database", "an entry without a clip loaded: " + lKey);
    for (int i = 0; i < 3; ++i) {
      if (!lDatabase->GetClipInSequence(lKey, i % 2 == 0, lVolume)) Fuzz::Fail("audio database", "no clip in sequence: " + lKey);
      if (!lDatabase->GetSameClipInSequence(lKey, lVolume)) Fuzz::Fail("audio database", "no same clip: " + lKey);
      if (!lDatabase->GetRandomClipInSequence(lKey, lVolume)) Fuzz::Fail("audio database", "no random clip: " + lKey);
    }
    lDatabase->ResetSequence(lKey);
  }
  return 0;
}
