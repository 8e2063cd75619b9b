#pragma once
// The start scene's road while the login screen is not built: a device login through the backend
// manager (which makes the account on the first run and finds it on later ones), then the server
// time, then the local save, and on to the park through the loading screen.
//
// Offline is normal: a failed login goes on with the local save after one warning ending in the
// error's code and name ("... Error Code: 1123 (ServiceUnavailable)"); a login or time answer that does
// not come within kAnswerSeconds of unscaled time goes on the same way after one warning. Without a
// backend manager the road goes straight to the local save.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class LocalSaveStart : public Component {
  JR_COMPONENT(LocalSaveStart)
 public:
  static constexpr double kAnswerSeconds = 15.0;

  LocalSaveStart() = default;
  std::string sceneName = "Park";

 protected:
  void Start() override;

 private:
  Routine LogInThenGoOn();
  void GoOn();
};
