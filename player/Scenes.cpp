#include "player/Scenes.h"

#include "app/Scenes.h"

void RegisterPlayerScenes() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  // Each subsystem adds one call to its own registration function here, in boot order; the app's
  // splash is the first registered scene, the one the program boots.
  RegisterAppScenes();
}
