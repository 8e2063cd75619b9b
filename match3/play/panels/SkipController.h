#pragma once
// The skip button of the win's pay-out: it fades in while the pay-out runs and, pressed once, skips
// the rest of the show (the coins are paid all the same).
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class CanvasGroup;
class GameObject;
class Match3PublicInterface;

class SkipController : public Component {
  JR_COMPONENT(SkipController)
 public:
  static constexpr float kFadeRate = 4.0f;  // alpha per second

  SkipController() = default;

  // Scene data.
  Handle<CanvasGroup> thisCanvasGroup;            // the button's group
  std::vector<Handle<GameObject>> objectsToDisable;  // hidden when skipping

  bool isSkipActive = false;     // pressed
  bool isButtonVisible = false;  // the pay-out wants the button

  void Initialize(Match3PublicInterface* aMatch3);
  // Every frame, from the level controller.
  void Upkeep();
  // The button's press.
  void ReportTapButtonPressed();
  void SetButtonVisible(bool aVisible) { isButtonVisible = aVisible; }

 private:
  Handle<Match3PublicInterface> match3PubInt;
};
