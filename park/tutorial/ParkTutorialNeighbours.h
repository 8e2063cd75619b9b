#pragma once
// What the park tutorials use of neighbours that are not here yet. Each hook is empty until its
// subsystem (or a test) installs it; the tutorials then do what a park without that part does:
// - openPuzzleSetup: ParkController.OpenPuzzleSetup, the park controller's puzzle-setup panel.
//   Empty: there is no park controller, so JumpToMatch3 does nothing.
// - enableTutorialCameraLock / disableTutorialCameraLock: CameraOperations.enableTutorialCameraLock
//   and disableTutorialCameraLock, the park camera's pan and zoom lock. Empty: the park has no camera
//   operations, nothing to lock.
// - getFollowTarget / setFollowTarget: CameraAim.FollowTarget, read and written. Empty getter: the
//   park has no camera aim (the follow search logs once and stops).
// - checkIfCoinPromptsSpawned: CollectCoinsManager.checkIfCoinPromptsSpawned. Empty: no coin manager
//   in the park, so no coin prompt is shown.
// - showNamePrompt: opens the menu "EnterName" and NameMenuController.ShowNamePrompt (current name,
//   callback); true when the prompt is shown. Empty: the game has no name prompt yet; the controller
//   then goes on as if the player had closed it (see ParkTutorialController.h).
#include <functional>
#include <string>

#include "engine/Handle.h"

class Transform;

struct ParkTutorialNeighbours {
  std::function<void()> openPuzzleSetup;
  std::function<void()> enableTutorialCameraLock;
  std::function<void()> disableTutorialCameraLock;
  std::function<Transform*()> getFollowTarget;
  std::function<void(Transform*)> setFollowTarget;
  std::function<bool()> checkIfCoinPromptsSpawned;
  std::function<bool(const std::string&, std::function<void()>)> showNamePrompt;

  static ParkTutorialNeighbours& Current() {
    static ParkTutorialNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = ParkTutorialNeighbours{}; }
};
