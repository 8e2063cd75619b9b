#pragma once
// Textures that drift: the marquee lights, a tilemap's pattern and a water ride's surface. A material's
// main texture offset and scale are its float properties "_MainTex_OffsetX", "_MainTex_OffsetY",
// "_MainTex_ScaleX" and "_MainTex_ScaleY" (the engine's materials hold named floats).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Material;
class Renderer;

namespace TextureOffset {
Vector2 Get(const Material& aMaterial);
void Set(Material& aMaterial, const Vector2& aOffset);
Vector2 Scale(const Material& aMaterial);  // (1, 1) when never set
}  // namespace TextureOffset

// Marquee lights: the offset runs along u with the unscaled clock.
class FXMarqueeScript : public Component {
  JR_COMPONENT(FXMarqueeScript)
 public:
  FXMarqueeScript() = default;
  float scrollSpeed = 0.25f;  // texture widths per second

 protected:
  void Awake() override;
  void Update() override;

 private:
  Handle<Renderer> rend;
};

// A tilemap's pattern drifting along both axes, with a slow wobble.
class FXTilemapScroll : public Component {
  JR_COMPONENT(FXTilemapScroll)
 public:
  FXTilemapScroll() = default;
  Handle<Renderer> thisTileMapRend;  // scene data; its own renderer when empty
  float uOffsetRate = 0.12f;         // per second
  float vOffsetRate = 0.12f;
  Vector2 TexOffset() const { return texOffset; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Vector2 texOffset{0, 0};
};

// A water ride's surface scrolling one way; the shared material is put back when the game pauses or quits.
class FXWaterRideScrollScript : public Component {
  JR_COMPONENT(FXWaterRideScrollScript)
 public:
  FXWaterRideScrollScript() = default;
  Vector2 positiveTexDirection{0, 0};  // (1, 0) when left zero
  float scrollUVRate = 0.1f;           // per second
  Vector2 texScale{0, 0};              // read from the material when left zero

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool aPaused) override;
  void OnApplicationQuit() override;

 private:
  void ResetOffset();
  Handle<Renderer> rend;
  float scrollAmount = 0;
};
