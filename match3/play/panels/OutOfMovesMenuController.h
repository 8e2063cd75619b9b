#pragma once
// The component of the out-of-moves and end-game panels: the box in which a live event shows its
// message and icons, and the give-up button. While the out-of-moves panel shows, the back key gives
// up at once.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Button;
class GameObject;
class Match3PublicInterface;

class OutOfMovesMenuController : public Component {
  JR_COMPONENT(OutOfMovesMenuController)
 public:
  OutOfMovesMenuController() = default;

  // Scene data.
  Handle<GameObject> dialogueBox;         // a live event's message box
  Handle<GameObject> dialogueBoxContent;  // parent of the event icons
  Handle<Match3PublicInterface> matchInterface;
  Handle<Button> giveUpButton;
  std::vector<Handle<GameObject>> iconList;  // icons added by live events

  // Bound to the panel's show and hide: the back key gives up while it shows.
  void OnShow();
  void OnHide();
  // Destroys the event icons.
  void Clear();
  void MakeGiveUpButtonInteractive();

 protected:
  void OnDisable() override;

 private:
  int64_t backOverride = -1;
};
