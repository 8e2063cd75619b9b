/*
 * Turns a building into the points its prompts hang on. Both lookups ask the replaceable anchorsOf
 * function first and search the scene's Button3D components only while it is unset. Of may give
 * back an empty list, whereas ClockAnchorOf falls through to the building's own position and so
 * has a point in every case.
 */
#include "park/controller/PromptAnchors.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/interaction/Button3D.h"

namespace {
// The building a button's tap reaches: the one that holds the button (the park wires each building's
// button to it), else the building asked about.
PromptAnchor AnchorOf(const Button3D& aButton, OverworldTaskObject& aBuilding) {
  OverworldTaskObject* lOwner = aButton.GetGameObject().GetComponentInParent<OverworldTaskObject>();
  return PromptAnchor{aButton.GetTransform().Position(), lOwner ? lOwner : &aBuilding};
}
}  // namespace

std::vector<PromptAnchor> PromptAnchors::Of(OverworldTaskObject& aBuilding) {
  if (Current().anchorsOf) return Current().anchorsOf(aBuilding);
  std::vector<PromptAnchor> lAnchors;
  for (const Button3D* lButton : aBuilding.GetGameObject().GetComponentsInChildren<Button3D>(false))
    lAnchors.push_back(AnchorOf(*lButton, aBuilding));
  // References are consulted only when no active button was found directly, so one result never
  // mixes the two kinds.
  if (!lAnchors.empty()) return lAnchors;
  for (const Button3DReference* lReference : aBuilding.GetGameObject().GetComponentsInChildren<Button3DReference>(false))
    if (const Button3D* lButton = lReference->reference.Get()) lAnchors.push_back(AnchorOf(*lButton, aBuilding));
  return lAnchors;
}

Vector3 PromptAnchors::ClockAnchorOf(OverworldTaskObject& aBuilding) {
  if (Current().anchorsOf) {
    const std::vector<PromptAnchor> lAnchors = Current().anchorsOf(aBuilding);
    // With a replaced lookup the clock takes the first anchor, so the order of that list matters
    // here.
    return lAnchors.empty() ? aBuilding.GetTransform().Position() : lAnchors.front().position;
  }
  if (const Button3D* lOwn = aBuilding.GetGameObject().GetComponent<Button3D>()) return lOwn->GetTransform().Position();
  if (const Button3D* lChild = aBuilding.GetGameObject().GetComponentInChildren<Button3D>(true))
    return lChild->GetTransform().Position();
  return aBuilding.GetTransform().Position();
}
