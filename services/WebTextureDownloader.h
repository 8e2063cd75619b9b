#pragma once
// The web download of textures by address (profile pictures, standings avatars): the game's one way to
// fetch a picture.
//
// - Only the backend's own picture addresses are fetched ("social://pictures/ID", the addresses its
//   social side hands out); any other address is refused without a request, so a picture address in
//   another player's data cannot point the game anywhere else.
// - The answer is bounded: at most kMaxSide pixels a side and kMaxBytes of pixels; a bigger answer,
//   pixels that are not Base64, or not width x height x 3 bytes, is refused with its reason.
// - Every answer, picture or refusal, reaches the callback on the main thread in a later frame, never
//   inside Download (a refused address too: the engine's early frame hook hands it over).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class Engine;

// A downloaded picture: RGB pixels, 3 bytes each, rows from the top.
struct WebTexture {
  std::string address;
  int width = 0;
  int height = 0;
  std::string pixels;
};

class WebTextureDownloader {
 public:
  static constexpr int kMaxSide = 512;
  static constexpr size_t kMaxBytes = 256 * 1024;
  static constexpr std::string_view kPictureAddressPrefix = "social://pictures/";
  // The picture, or null with the reason.
  using Callback = std::function<void(std::shared_ptr<const WebTexture> aTexture, const std::string& aError)>;

  // Whether the address is one the downloader fetches.
  static bool IsFetchable(std::string_view aAddress);
  // Fetches the picture at aAddress; the answer comes to aOnDone on a later frame.
  static void Download(const std::string& aAddress, Callback aOnDone);
  // The picture of a backend picture answer; null (aError set) when it is out of bounds or malformed.
  static std::shared_ptr<const WebTexture> FromAnswer(const nlohmann::json& aAnswer, std::string* aError);

  // The engine's extension slot: the refusals waiting for the next frame.
  explicit WebTextureDownloader(Engine& aEngine);
  ~WebTextureDownloader();
  WebTextureDownloader(const WebTextureDownloader&) = delete;
  WebTextureDownloader& operator=(const WebTextureDownloader&) = delete;

 private:
  void Deliver();
  uint64_t mHook = 0;
  std::vector<std::pair<Callback, std::string>> mRefusals;
};
