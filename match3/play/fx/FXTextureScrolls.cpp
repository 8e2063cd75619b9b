/*
 * Scrolls textures by writing a wrapped offset into the renderer's material each frame. The three
 * components share Wrap and TextureOffset::Set but get the offset differently: the marquee
 * computes it from the clock, the tilemap adds up small steps, and the water ride multiplies a
 * direction by a running amount. Each Update does nothing while its renderer is missing.
 */
#include "match3/play/fx/FXTextureScrolls.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Time.h"

namespace {
constexpr const char* kOffsetX = "_MainTex_OffsetX";
constexpr const char* kOffsetY = "_MainTex_OffsetY";
constexpr const char* kScaleX = "_MainTex_ScaleX";
constexpr const char* kScaleY = "_MainTex_ScaleY";
constexpr float kWobble = 0.05f;

// aValue wrapped into [0, aRange).
float Wrap(float aValue, float aRange) {
  // A zero range returns early because fmod by zero gives NaN. fmod keeps the sign of aValue, so a
  // negative result is lifted by one range: -0.25 in a range of 1 gives 0.75.
  if (aRange <= 0) return 0;
  const float lWrapped = std::fmod(aValue, aRange);
  return lWrapped < 0 ? lWrapped + aRange : lWrapped;
}
}  // namespace

namespace TextureOffset {
Vector2 Get(const Material& aMaterial) { return {aMaterial.GetFloat(kOffsetX), aMaterial.GetFloat(kOffsetY)}; }
void Set(Material& aMaterial, const Vector2& aOffset) {
  aMaterial.SetFloat(kOffsetX, aOffset.x);
  aMaterial.SetFloat(kOffsetY, aOffset.y);
}
Vector2 Scale(const Material& aMaterial) {
  return {aMaterial.HasProperty(kScaleX) ? aMaterial.GetFloat(kScaleX) : 1.0f,
          aMaterial.HasProperty(kScaleY) ? aMaterial.GetFloat(kScaleY) : 1.0f};
}
}  // namespace TextureOffset

void FXMarqueeScript::Awake() { rend = GetGameObject().GetComponent<Renderer>(); }

void FXMarqueeScript::Update() {
  Renderer* lRenderer = rend.Get();
  if (!lRenderer) return;
  // Needs no stored offset: 10 s at 0.25 is 2.5, wrapped to 0.5.
  const float u = Wrap(static_cast<float>(Time::UnscaledTimeAsDouble()) * scrollSpeed, 1.0f);
  TextureOffset::Set(lRenderer->GetMaterial(), {u, 0});
}

void FXTilemapScroll::Start() {
  if (!thisTileMapRend.Get()) thisTileMapRend = GetGameObject().GetComponent<Renderer>();
}

void FXTilemapScroll::Update() {
  Renderer* lRenderer = thisTileMapRend.Get();
  if (!lRenderer) return;
  const float c = std::cos(static_cast<float>(Time::ScaledTime()));
  const float lDelta = Time::DeltaTime();
  // The cosine varies the rate, not the offset: at the default 0.12 it swings between 0.07 and
  // 0.17, so the drift does not turn back.
  texOffset.x = Wrap(texOffset.x + lDelta * (uOffsetRate + kWobble * c), 1.0f);
  texOffset.y = Wrap(texOffset.y + lDelta * (vOffsetRate + kWobble * c), 1.0f);
  TextureOffset::Set(lRenderer->GetMaterial(), texOffset);
}

void FXWaterRideScrollScript::Awake() {
  rend = GetGameObject().GetComponent<Renderer>();
  if (positiveTexDirection == Vector2(0, 0)) positiveTexDirection = Vector2(1, 0);
  if (texScale == Vector2(0, 0))
    if (Renderer* lRenderer = rend.Get()) texScale = TextureOffset::Scale(lRenderer->GetMaterial());
}

void FXWaterRideScrollScript::Update() {
  Renderer* lRenderer = rend.Get();
  if (!lRenderer) return;
  scrollAmount += Time::DeltaTime() * scrollUVRate;
  texScale = TextureOffset::Scale(lRenderer->GetMaterial());
  const Vector2 lOffset = positiveTexDirection * scrollAmount;
  // The range is the texture scale: with scale 2, an offset of 2.5 becomes 0.5 and one of -0.5
  // becomes 1.5.
  TextureOffset::Set(lRenderer->GetMaterial(), {Wrap(lOffset.x, texScale.x), Wrap(lOffset.y, texScale.y)});
}

void FXWaterRideScrollScript::ResetOffset() {
  // scrollAmount is left as it is, so the next Update resumes the scroll where it was.
  if (Renderer* lRenderer = rend.Get()) TextureOffset::Set(lRenderer->GetMaterial(), {0, 0});
}

void FXWaterRideScrollScript::OnApplicationPause(bool) { ResetOffset(); }
void FXWaterRideScrollScript::OnApplicationQuit() { ResetOffset(); }
