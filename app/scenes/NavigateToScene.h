#pragma once
// A scene's way on through the loading screen; on arrival it ends the loading screen's fade (making
// the loading screen from "Menus/Loading/LoadingAlt" when there is none yet).
#include <string>
#include <string_view>

#include "engine/Component.h"

class NavigateToScene : public Component {
  JR_COMPONENT(NavigateToScene)
 public:
  static constexpr std::string_view kLoadingTemplate = "Menus/Loading/LoadingAlt";

  NavigateToScene() = default;
  bool clickAnywhere = false;  // a lifted single pointer activates
  std::string sceneName;       // the target

  void Activate();

 protected:
  void Start() override;
  void Update() override;
};
