#include "park/controller/PromptAnchors.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "park/buildings/OverworldTaskObject.h"

std::vector<PromptAnchor> PromptAnchors::Of(OverworldTaskObject& aBuilding) {
  if (Current().anchorsOf) return Current().anchorsOf(aBuilding);
  return {PromptAnchor{aBuilding.GetTransform().Position(), &aBuilding}};
}
