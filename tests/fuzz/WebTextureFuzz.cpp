// A backend picture answer as the web-texture downloader reads it: a refusal says why; a picture it
// takes is within its bounds and holds exactly width x height x 3 bytes.
#include "services/WebTextureDownloader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  const std::string_view lText = Fuzz::Text(aData, aSize);
  const nlohmann::json lAnswer = nlohmann::json::parse(lText.begin(), lText.end(), nullptr, false);
  if (lAnswer.is_discarded()) return 0;
  std::string lError;
  std::shared_ptr<const WebTexture> lTexture = WebTextureDownloader::FromAnswer(lAnswer, &lError);
  if (!lTexture) {
    if (lError.empty()) Fuzz::Fail("picture answer", "refused without saying why");
    return 0;
  }
  if (lTexture->width < 1 || lTexture->height < 1 || lTexture->width > WebTextureDownloader::kMaxSide ||
      lTexture->height > WebTextureDownloader::kMaxSide)
    Fuzz::Fail("picture answer", "a side out of bounds was taken");
  if (lTexture->pixels.size() != static_cast<size_t>(lTexture->width) * static_cast<size_t>(lTexture->height) * 3 ||
      lTexture->pixels.size() > WebTextureDownloader::kMaxBytes)
    Fuzz::Fail("picture answer", "the pixels do not fit the picture's size");
  return 0;
}
