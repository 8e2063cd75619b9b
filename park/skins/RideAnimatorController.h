#pragma once
// Drives a ride's running animation: the animator bool isRunningBool on the same object follows
// IsRunning. The flag is set by events wired in the scene (a building's completion, say). While the
// ride's object is inactive only the flag changes; the animator picks it up when the ride is enabled.
#include <string>

#include "engine/Component.h"

class RideAnimatorController : public Component {
  JR_COMPONENT(RideAnimatorController)
 public:
  RideAnimatorController() = default;

  std::string isRunningBool = "IsRunning";  // scene data: the animator bool it drives

  bool IsRunning() const { return isRunning; }
  void SetIsRunning(bool aRunning);
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  bool isRunning = false;
};
