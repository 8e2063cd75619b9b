#pragma once
// The backend seam of the player data and the timed rules (lives, daily login, the test of strength):
// the shared game clock, the per-player data upload and the server-time request. Installed calls (a
// test's double) come first; otherwise, while a PlayFabManager exists, the calls are its wrappers; with
// neither they are "not present". Calls answer through their callbacks, on the main thread, in a later
// frame; while no player is logged in neither callback runs.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/DateTime.h"

namespace PlayerOnline {

class Backend {
 public:
  virtual ~Backend() = default;
  // PlayFabManager.SetUserData: per-player data records, private except the keys other players read
  // ("Level", "Portrait"), which are public.
  virtual void SetUserData(const std::map<std::string, std::string>& aData, std::function<void()> aOnSuccess,
                           std::function<void(std::string)> aOnError) = 0;
  // PlayFabManager.GetServerTime: on success the server clock has been set before aOnSuccess runs.
  virtual void GetServerTime(std::function<void(DateTime)> aOnSuccess, std::function<void(std::string)> aOnError) = 0;
};

// The backend calls (the installed ones, else the backend manager's), or null when there are none.
Backend* BackendInstance();
// A backend manager exists (PlayFabManager.Instance, or installed calls).
bool BackendManagerExists();
// The shared game clock, PlayFabManager.ServerTime, as a UTC time.
DateTime ServerTime();

// Installs the calls; an empty pointer removes them. Returns the previous ones.
std::shared_ptr<Backend> InstallBackend(std::shared_ptr<Backend> aBackend);

}  // namespace PlayerOnline
