#pragma once
// The backend developer panel, a component of the park scene in development runs only (the program's
// development option; without it the scene has no panel, and a panel that exists anyway does
// nothing). Before its first frame it logs in with the device id on its own (no profile asked for)
// and then reads the title data "activeEvents" for the live events. Keys, each on the frame it goes
// down: F3 adds 1500 coins (an ordinary add, refused above the maximum), the down arrow sends the
// statistic "DEBUG_TempStat" = 1.
#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "engine/Component.h"

class PlayFabDebug : public Component {
  JR_COMPONENT(PlayFabDebug)
 public:
  static constexpr int kCoinCheat = 1500;

  PlayFabDebug() = default;

  void LoginSuccess(const nlohmann::json& aResult);
  void GetTitleDataSuccess(const nlohmann::json& aResult);
  void CallSuccess(const nlohmann::json& aResult);
  void CallFailure(const backend::Error& aError);

 protected:
  void Start() override;
  void Update() override;
};
