#pragma once
// The expansion-file gate as a per-frame state machine: storage permission, the main expansion file,
// then up to kMaxAttempts test loads of a known resource before the start scene loads directly.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Canvas.h"

class ObbController : public Component {
  JR_COMPONENT(ObbController)
 public:
  enum class State : int32_t { WritePermissionDenied = 0, MissingObb = 1, GoodToGo = 2, Nothing = 3 };
  static constexpr int kMaxAttempts = 20;
  static constexpr float kRetrySeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr std::string_view kTestResource = "TileData/MyJoyridge";
  static constexpr std::string_view kNextScene = "Start";

  ObbController() = default;

  State currentState = State::WritePermissionDenied;
  // Scene data.
  Handle<Canvas> writePermissionDeniedCanvas, missingObbCanvas, loadingCanvas, sceneTransitionCanvas;
  Handle<Animator> sceneTransitionAnimator;  // trigger "FadeOut"
  std::string publicKey;                     // handed to the downloader
  bool skipSceneTransition = false;          // the file was there at start: no fade

  // Bound to buttons.
  void RequestWritePermission();
  void StartDownloadObb();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowOnly(Canvas* aCanvas);
  Routine ContentTest();
};
