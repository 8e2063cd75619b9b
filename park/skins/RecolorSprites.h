#pragma once
// Tints everything drawn under its object while it is enabled: sprites, tile maps and the materials
// of mesh renderers (inactive ones included, each renderer's own material copies). Disabling it sets
// all of them to white, whatever colour they had before.
#include "engine/Component.h"
#include "engine/Math.h"

class RecolorSprites : public Component {
  JR_COMPONENT(RecolorSprites)
 public:
  RecolorSprites() = default;

  // Scene data.
  Color color = Colors::White;
  bool includeSprites = true;
  bool includeTilemaps = true;
  bool includeMeshes = true;

  void ApplyColor(const Color& aColor);

 protected:
  void OnEnable() override { ApplyColor(color); }
  void OnDisable() override { ApplyColor(Colors::White); }
};
