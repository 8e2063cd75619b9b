#pragma once
// Whether the object's renderer is seen by any camera, as the platform last reported.
#include "engine/Component.h"

class VisibilityDetector : public Component {
  JR_COMPONENT(VisibilityDetector)
 public:
  VisibilityDetector() = default;
  bool isVisible = true;

  bool IsVisible() const { return isVisible; }
  // The platform's reports ("OnBecameVisible" / "OnBecameInvisible" messages).
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;
};
