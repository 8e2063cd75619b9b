#pragma once
// Animation-event and button helper: sets a boolean parameter of the animator on the same object.
#include <string>

#include "engine/Component.h"

class AnimatorParamHelper : public Component {
  JR_COMPONENT(AnimatorParamHelper)
 public:
  AnimatorParamHelper() = default;
  void SetBoolTrue(const std::string& aParam);
  void SetBoolFalse(const std::string& aParam);
};
