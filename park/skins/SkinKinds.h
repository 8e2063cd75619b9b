#pragma once
// The skinnable parts the park's buildings use: a sprite (with the lamp's glow effect), a material and
// the part's own active flag; and the ground's stage-material helper.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "park/skins/OverworldSkinnable.h"

class GameObject;
class Renderer;
class SpriteRenderer;

using SpriteSwap = ResourceSwap<std::string>;
using MaterialSwap = ResourceSwap<std::string>;
using IsActiveSwap = BasicSwap<bool>;

// Changes the sprite of the renderer on its object. The sprite "Lamp4" gets a glow effect, a copy of
// the template "SpriteFX/Lamp4FX" made a child of the part; any earlier effect (also a first child whose
// name holds "FX") is removed on every application.
class SpriteSwapSkinnable : public BaseOverworldSkinnable<std::string, SpriteSwap> {
  JR_COMPONENT(SpriteSwapSkinnable)
 public:
  static constexpr const char* kLampSprite = "Lamp4";
  static constexpr const char* kLampEffect = "SpriteFX/Lamp4FX";

  SpriteSwapSkinnable() { spriteSwaps.reserve(4); }

  std::vector<SpriteSwap> spriteSwaps;  // scene data
  Handle<GameObject> spriteFXObj;        // the effect made for the current sprite

  std::vector<SpriteSwap>& Swaps() override { return spriteSwaps; }
  SpriteRenderer* Renderer();
  static bool hasSpriteFX(const std::string& aSprite) { return aSprite == kLampSprite; }
  // The effect template of a sprite; null for sprites without one or when it is not registered.
  static GameObject* getSpriteFX(const std::string& aSprite);

 protected:
  void RecordDefault() override;
  void Apply(const std::string& aSprite, int aSkinIndex) override;

 private:
  Handle<SpriteRenderer> spriteRenderer;
};

// Shows or hides its own object; its default is the scene's defaultValue.
class IsActiveSkinnable : public BaseOverworldSkinnable<bool, IsActiveSwap> {
  JR_COMPONENT(IsActiveSkinnable)
 public:
  IsActiveSkinnable() { isActiveSwaps.reserve(4); }

  std::vector<IsActiveSwap> isActiveSwaps;  // scene data

  std::vector<IsActiveSwap>& Swaps() override { return isActiveSwaps; }

 protected:
  void Apply(const bool& aActive, int aSkinIndex) override;
};

// Changes the first material of the renderer on its object (by name).
class MaterialSwapSkinnable : public BaseOverworldSkinnable<std::string, MaterialSwap> {
  JR_COMPONENT(MaterialSwapSkinnable)
 public:
  MaterialSwapSkinnable() = default;

  std::vector<MaterialSwap> materialSwaps;  // scene data

  std::vector<MaterialSwap>& Swaps() override { return materialSwaps; }

 protected:
  void RecordDefault() override;
  void Apply(const std::string& aMaterial, int aSkinIndex) override;

 private:
  ::Renderer* FindRenderer() const;
};

// The ground's stage materials: DoSwap(i) wears materials[i] unless a material skin is applied to the
// same object, which takes precedence. A bad index logs "Invalid material swap".
class MaterialSwapHelper : public Component {
  JR_COMPONENT(MaterialSwapHelper)
 public:
  MaterialSwapHelper() = default;

  std::vector<std::string> materials;  // scene data: the stage materials, by name

  void DoSwap(int aMaterialIndex);
};
