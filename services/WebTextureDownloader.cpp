/*
 * Fetches pictures through the backend's "social.Picture" operation and turns the JSON answer into
 * a bounded texture. Download checks the address first: a refused one is queued in the engine's
 * extension and handed over by the early frame hook, an accepted one goes through BackendClient
 * and then FromAnswer. FromAnswer checks the sides, byte count, format and text length before it
 * decodes.
 */
#include "services/WebTextureDownloader.h"

#include <fmt/format.h>

#include "backend/Crypto.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/BackendClient.h"
#include "services/FacebookSdk.h"

namespace {
// The Base64 text of kMaxBytes, rounded up to whole groups.
constexpr size_t kMaxPixelText = (WebTextureDownloader::kMaxBytes + 2) / 3 * 4;

// Returns 0 for a failure, which no accepted side can be because the range starts at 1; FromAnswer
// relies on this.
int Side(const nlohmann::json& aAnswer, const char* aName, std::string* aError) {
  const auto lIt = aAnswer.find(aName);
  if (lIt == aAnswer.end() || !lIt->is_number_integer()) {
    if (aError) *aError = fmt::format("the picture's \"{}\" is not a whole number", aName);
    return 0;
  }
  // Read as 64 bits so that a value too large for int meets the range check before the narrowing
  // cast.
  const int64_t lValue = lIt->get<int64_t>();
  if (lValue < 1 || lValue > WebTextureDownloader::kMaxSide) {
    if (aError) *aError = fmt::format("the picture's \"{}\" is {}, outside 1..{}", aName, lValue, WebTextureDownloader::kMaxSide);
    return 0;
  }
  return static_cast<int>(lValue);
}
}  // namespace

bool WebTextureDownloader::IsFetchable(std::string_view aAddress) {
  if (!aAddress.starts_with(kPictureAddressPrefix) || aAddress.size() == kPictureAddressPrefix.size()) return false;
  // One user id: no path, query, fragment, spaces or control characters after the prefix.
  for (char c : aAddress.substr(kPictureAddressPrefix.size()))
    if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '?' || c == '#' || c == '\\' || c == 0x7F) return false;
  return true;
}

std::shared_ptr<const WebTexture> WebTextureDownloader::FromAnswer(const nlohmann::json& aAnswer, std::string* aError) {
  if (!aAnswer.is_object()) {
    if (aError) *aError = "the picture answer is not an object";
    return nullptr;
  }
  const int lWidth = Side(aAnswer, "width", aError);
  const int lHeight = lWidth ? Side(aAnswer, "height", aError) : 0;
  if (!lWidth || !lHeight) return nullptr;
  // Two allowed sides can still make too many bytes: 512 x 512 x 3 is 786432, over the limit of
  // 262144, while 256 x 256 x 3 is 196608 and fits.
  const size_t lBytes = static_cast<size_t>(lWidth) * static_cast<size_t>(lHeight) * 3;
  if (lBytes > kMaxBytes) {
    if (aError) *aError = fmt::format("the picture is {} x {}, more than {} bytes", lWidth, lHeight, kMaxBytes);
    return nullptr;
  }
  const auto lFormat = aAnswer.find("format");
  if (lFormat == aAnswer.end() || !lFormat->is_string() || lFormat->get<std::string>() != "rgb") {
    if (aError) *aError = "the picture's \"format\" is not \"rgb\"";
    return nullptr;
  }
  const auto lPixels = aAnswer.find("pixels");
  // The text is bounded before any decoding: 262144 bytes give (262144 + 2) / 3 * 4 = 349528
  // characters at most.
  if (lPixels == aAnswer.end() || !lPixels->is_string() || lPixels->get_ref<const std::string&>().size() > kMaxPixelText) {
    if (aError) *aError = "the picture's \"pixels\" are not a text of its size";
    return nullptr;
  }
  std::optional<std::string> lDecoded = backend::crypto::Base64Decode(lPixels->get_ref<const std::string&>());
  if (!lDecoded || lDecoded->size() != lBytes) {
    if (aError) *aError = "the picture's \"pixels\" are not Base64 of width x height x 3 bytes";
    return nullptr;
  }
  auto lTexture = std::make_shared<WebTexture>();
  // A missing "url" does not fail here but leaves the address empty, and Download then refuses the
  // texture because its address differs from the one asked for.
  if (const auto lUrl = aAnswer.find("url"); lUrl != aAnswer.end() && lUrl->is_string()) lTexture->address = *lUrl;
  lTexture->width = lWidth;
  lTexture->height = lHeight;
  lTexture->pixels = std::move(*lDecoded);
  return lTexture;
}

void WebTextureDownloader::Download(const std::string& aAddress, Callback aOnDone) {
  if (!IsFetchable(aAddress)) {
    Engine::Current().Extension<WebTextureDownloader>().mRefusals.emplace_back(
        std::move(aOnDone), "the address is not one of the backend's pictures");
    return;
  }
  // Without a login the request is still made, with an empty token.
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  BackendClient::Current().Call(
      "social.Picture", {{"accessToken", lToken ? lToken->tokenString : std::string()}, {"url", aAddress}},
      [aAddress, aOnDone](const BackendAnswer& aAnswer) {
        if (!aOnDone) return;
        if (!aAnswer.ok) {
          aOnDone(nullptr, aAnswer.error.name + ": " + aAnswer.error.message);
          return;
        }
        std::string lError;
        std::shared_ptr<const WebTexture> lTexture = FromAnswer(aAnswer.result, &lError);
        if (lTexture && lTexture->address != aAddress) {
          lTexture = nullptr;
          lError = "the answer is another address's picture";
        }
        aOnDone(lTexture, lError);
      });
}

WebTextureDownloader::WebTextureDownloader(Engine& aEngine) {
  // The hook holds this object's address, so the object must stay in place for as long as the hook
  // can run.
  mHook = aEngine.AddFrameHook(FrameHook::Early, [this] { Deliver(); });
}

WebTextureDownloader::~WebTextureDownloader() = default;

void WebTextureDownloader::Deliver() {
  // Refusals made during this delivery wait for the next frame.
  std::vector<std::pair<Callback, std::string>> lNow;
  // A callback may call Download with another bad address; after the swap that appends to
  // mRefusals and not to the vector being walked.
  lNow.swap(mRefusals);
  for (auto& [lCallback, lError] : lNow)
    if (lCallback) lCallback(nullptr, lError);
}
