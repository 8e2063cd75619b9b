#pragma once
// The start scene's road on while no login exists: loads the local save and goes on to the park
// through the loading screen.
#include <string>

#include "engine/Component.h"

class LocalSaveStart : public Component {
  JR_COMPONENT(LocalSaveStart)
 public:
  LocalSaveStart() = default;
  std::string sceneName = "Park";

 protected:
  void Start() override;
};
