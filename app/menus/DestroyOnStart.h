#pragma once
// Destroys its whole object one frame after its first frame began.
#include "engine/Component.h"

class DestroyOnStart : public Component {
  JR_COMPONENT(DestroyOnStart)
 public:
  DestroyOnStart() = default;

 protected:
  void Start() override;

 private:
  Routine DestroyNextFrame();
};
