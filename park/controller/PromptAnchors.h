#pragma once
// The 3D buttons of a park building that its prompts float over, and the building each one's tap
// reaches. The coin prompt and the research indicators take the active Button3D components under the
// building (itself included), else the buttons its Button3DReference components point at; a building
// with neither gets none of those prompts. The build clock takes the Button3D on the building itself,
// else the first one among its children (inactive ones included), else the building's own position.
// Each building of the park has its 3D button (ParkCamera::AddBuildingButton). Tests may replace the
// lookup (anchorsOf).
#include <functional>
#include <vector>

#include "engine/Math.h"

class OverworldTaskObject;

struct PromptAnchor {
  Vector3 position{0, 0, 0};              // the button's world position
  OverworldTaskObject* target = nullptr;  // the building its tap is wired to
};

struct PromptAnchors {
  // The anchors of a building, in order; empty: no 3D button. Unset: the buttons as above.
  std::function<std::vector<PromptAnchor>(OverworldTaskObject&)> anchorsOf;

  static PromptAnchors& Current() {
    static PromptAnchors sAnchors;
    return sAnchors;
  }
  static void Reset() { Current() = PromptAnchors{}; }
  // The coin prompt's and research indicators' anchors.
  static std::vector<PromptAnchor> Of(OverworldTaskObject& aBuilding);
  // The build clock's anchor point.
  static Vector3 ClockAnchorOf(OverworldTaskObject& aBuilding);
  // Prompts over a button sit this far above and in front of it.
  static Vector3 BaseOffset() { return {0, 1.5f, -5.0f}; }
};
