#pragma once
// The 3D buttons of a park building that its prompts float over, and the building each one's tap
// reaches. The park's 3D buttons are not here yet: until they are, the seam's default makes the
// building its own single anchor (its position), wired to itself. Tests and the 3D buttons replace it.
#include <functional>
#include <vector>

#include "engine/Math.h"

class OverworldTaskObject;

struct PromptAnchor {
  Vector3 position{0, 0, 0};              // the button's world position
  OverworldTaskObject* target = nullptr;  // the building its tap is wired to
};

struct PromptAnchors {
  // The anchors of a building, in order; empty: no 3D button.
  std::function<std::vector<PromptAnchor>(OverworldTaskObject&)> anchorsOf;

  static PromptAnchors& Current() {
    static PromptAnchors sAnchors;
    return sAnchors;
  }
  static void Reset() { Current() = PromptAnchors{}; }
  static std::vector<PromptAnchor> Of(OverworldTaskObject& aBuilding);
  // Prompts over a button sit this far above and in front of it.
  static Vector3 BaseOffset() { return {0, 1.5f, -5.0f}; }
};
