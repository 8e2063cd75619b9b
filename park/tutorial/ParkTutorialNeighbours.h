#pragma once
// What the park tutorials use of a neighbour that is not here yet. The hook is empty until its
// subsystem (or a test) installs it; the tutorials then do what a park without that part does:
// - showNamePrompt: opens the menu "EnterName" and NameMenuController.ShowNamePrompt (current name,
//   callback); true when the prompt is shown. Empty: the game has no name prompt yet; the controller
//   then goes on as if the player had closed it (see ParkTutorialController.h).
// The park's own parts (the park controller's puzzle-setup panel, the camera's lock and aim, the coin
// prompts) are reached directly, through the controller's fields.
#include <functional>
#include <string>

struct ParkTutorialNeighbours {
  std::function<bool(const std::string&, std::function<void()>)> showNamePrompt;

  static ParkTutorialNeighbours& Current() {
    static ParkTutorialNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = ParkTutorialNeighbours{}; }
};
