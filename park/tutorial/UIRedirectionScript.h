#pragma once
// Sends a player who taps the park again and again early in the story (before chapter one's gates
// are done) to the ticket tutorial: each tap adds one, the count drops by tapDropRate a second, and
// above 3 the REDIRECT_TICKETS tutorial spawns once until the taps die down.
#include "engine/Component.h"
#include "engine/Handle.h"

class ParkTutorialController;

class UIRedirectionScript : public Component {
  JR_COMPONENT(UIRedirectionScript)
 public:
  static constexpr float kTapsToRedirect = 3;

  UIRedirectionScript() = default;

  // Scene data.
  float tapDropRate = 1;  // taps forgotten per second
  // Run-time state.
  float tapsVal = 0;
  bool isTriggered = false;
  Handle<ParkTutorialController> parkTutorialCtrl;  // found before the first frame when not set

  // Bound in scene data to the tap area (in the terminal: a tap on a locked building of the map).
  void AreaTapped() { tapsVal += 1; }

 protected:
  void Start() override;
  void Update() override;
};
