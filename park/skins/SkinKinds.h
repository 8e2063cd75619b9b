#pragma once
// The skinnable parts the park's buildings use: a sprite (with the lamp's glow effect), a material,
// the part's own active flag, a child made from a template and an audio clip; and the ground's
// stage-material helper.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Handle.h"
#include "park/skins/OverworldSkinnable.h"

class GameObject;
class Renderer;
class SpriteRenderer;

using SpriteSwap = ResourceSwap<std::string>;
using MaterialSwap = ResourceSwap<std::string>;
using IsActiveSwap = BasicSwap<bool>;

// A template object loaded by resource path (a registered template; none for an unknown path).
struct PrefabSwap : ResourceSwap<GameObject*> {
 protected:
  GameObject* LoadValue() override;
};

// A sound clip loaded by resource path: the content clip of that name (none when there is no such clip).
struct AudioSwap : ResourceSwap<AudioClipPtr> {
 protected:
  AudioClipPtr LoadValue() override;
};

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

// Shows, as a child of its object, an instance of the template the skin names; the default is the
// template of defaultPrefab, shown as soon as the part is created. Each template's instance is made
// once and then shown and hidden as skins change; the skinnable parts inside the shown instance get
// the same skin (Clear for the default), so skins nest. Cleanup destroys the hidden instances, so the
// next switch to their skin makes them again. The default template is scene data: writing
// DefaultValue logs an error and changes nothing.
class PrefabSwapSkinnable : public BaseOverworldSkinnable<GameObject*, PrefabSwap> {
  JR_COMPONENT(PrefabSwapSkinnable)
 public:
  PrefabSwapSkinnable() = default;
  // A copy of the part's object copies its instances too; the copied map's handles reach the copies.
  PrefabSwapSkinnable(const PrefabSwapSkinnable&) = default;

  mutable PrefabSwap defaultPrefab;  // scene data; loaded on first use and kept through clean-ups
  std::vector<PrefabSwap> swaps;      // scene data
  std::map<GameObject*, Handle<GameObject>> prefabToInstance;  // template -> its instance (run time)

  GameObject* DefaultValue() const override { return defaultPrefab.GetOrLoadValue(); }
  void SetDefaultValue(GameObject* const& aValue) override;
  std::vector<PrefabSwap>& Swaps() override { return swaps; }
  void Cleanup() override;
  // The instance shown now (none before any template was shown).
  GameObject* ShownInstance() const;

 protected:
  void Awake() override;
  void Apply(GameObject* const& aTemplate, int aSkinIndex) override;
};

// Plays the skin's clip on the audio source of its object: stops it, sets the clip and plays it. The
// default is the clip the source had when the part was created.
class AudioSwapSkinnable : public BaseOverworldSkinnable<AudioClipPtr, AudioSwap> {
  JR_COMPONENT(AudioSwapSkinnable)
 public:
  AudioSwapSkinnable() = default;
  AudioSwapSkinnable(const AudioSwapSkinnable& aOther) : BaseOverworldSkinnable(aOther), swaps(aOther.swaps) {}

  std::vector<AudioSwap> swaps;  // scene data

  std::vector<AudioSwap>& Swaps() override { return swaps; }
  AudioSource* Source();

 protected:
  void RecordDefault() override;
  void Apply(const AudioClipPtr& aClip, int aSkinIndex) override;

 private:
  Handle<AudioSource> audioSource;
};
