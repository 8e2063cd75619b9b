#pragma once
// The park's side-level button: the number of the next side level of the running side-level event;
// it opens the puzzle-setup panel for that level. Hidden once the event's last rewarded level is won
// (or passed).
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

class Image;
class MenuManager;
class ParkController;
class SideLevelEvent;
class Text;

class SideLevelButtonController : public Component {
  JR_COMPONENT(SideLevelButtonController)
 public:
  SideLevelButtonController() = default;

  // Scene data.
  Handle<Image> playIcon;
  Handle<Text> levelNumber;
  Handle<MenuManager> menuManager;

  std::weak_ptr<SideLevelEvent> currentEvent;
  Handle<ParkController> park;

  void Initialize(const std::shared_ptr<SideLevelEvent>& aEvent, ParkController* aPark);
  void OpenSidePuzzleSetup();
};

namespace SideLevelButton {
// Adds the (hidden) button to the park's heads-up display.
void Register();
}  // namespace SideLevelButton
