#pragma once
// The backend manager: the one component through which the game talks to its backend service, kept
// across scene loads (a later copy destroys itself at the end of the frame it was made in; see
// framework/Singleton.h). Its creation and destruction steps and its initialisation are the singleton
// base's. This file holds its server clock, the game's shared clock that every timed rule
// reads; the login state, the current user, the call wrappers and the rest of the manager come with
// the online subsystem.
//
// ServerTime: once a manager has had a backend time answer, that time, advanced every frame by the
// frame's unscaled duration clamped to 0..60 seconds (time scaling never slows it, a long pause moves
// it by at most a minute); before the first answer, or when no manager exists, the device's current
// UTC time, read anew at every call. It never fails.
#include "engine/DateTime.h"
#include "framework/Singleton.h"

class PlayFabManager : public Brassfern::Utilities::Singleton<PlayFabManager> {
  JR_COMPONENT(PlayFabManager)
 public:
  PlayFabManager() = default;

  // The game's shared clock, in UTC; see above.
  static DateTime ServerTime();
  // True once a backend time answer has arrived in this process; never reset.
  bool ServerTimeFetched() const { return serverTimeFetched; }

  // The success step of the backend time request: stores the answer as the clock and marks the
  // time as fetched, before the requester's own success callback runs.
  void StoreServerTime(DateTime aServerTime);
  // Stores a time result in the clock without marking it fetched.
  void GetServerTimeSuccess(DateTime aServerTime);

  // The longest step one frame adds to the clock, in seconds.
  static constexpr float kMaxFrameAdvance = 60.0f;

 protected:
  void Update() override;

 private:
  bool serverTimeFetched = false;  // a backend time answer has arrived
  DateTime serverTime{0, DateTimeKind::Utc};  // the cached backend time, advanced every frame
};
