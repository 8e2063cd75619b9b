#pragma once
// The start scene's road while the login screen is not built: the local save loads and the road goes
// on to the park through the loading screen at once, as before; beside it, a device login through the
// backend manager (which makes the account on the first run and finds it on later ones) and, once
// logged in, the server time. Nothing waits for those answers: they arrive while the loading screen
// fades in, and a later save reaches the backend.
//
// Offline is normal: a failed login leaves the game on the local save after one warning ending in the
// error's code and name ("... Error Code: 1123 (ServiceUnavailable)"). Without a backend manager there
// is no login.
#include <string>

#include "engine/Component.h"

class PlayFabManager;

class LocalSaveStart : public Component {
  JR_COMPONENT(LocalSaveStart)
 public:
  LocalSaveStart() = default;
  std::string sceneName = "Park";

  // The device login and, on its success, the server time request.
  static void LogIn(PlayFabManager& aManager);

 protected:
  void Start() override;
};
