/*
 * Keeps the presentation state that renderers, particle systems and debug lines expose to a front
 * end. Draw order is resolved from layer names at each comparison, so redefining the layers
 * reorders existing renderers without touching them. Particle systems are small state machines
 * driven by Play, Pause and Stop, with LateUpdate advancing their clock. Debug lines are stored
 * with the current engine and expire by frame and unscaled time.
 */
#include "engine/Rendering.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {
std::vector<std::string>& LayerList() {
  static std::vector<std::string> sLayers{"Default"};
  return sLayers;
}

struct LineStore {
  explicit LineStore(Engine&) {}
  std::vector<LineDrawing::Line> lines;
};
}  // namespace

void SortingLayer::Define(std::vector<std::string> aNamesBackToFront) {
  // Define with Back and Front yields Default 0, Back 1, Front 2.
  if (std::find(aNamesBackToFront.begin(), aNamesBackToFront.end(), "Default") == aNamesBackToFront.end())
    aNamesBackToFront.insert(aNamesBackToFront.begin(), "Default");
  LayerList() = std::move(aNamesBackToFront);
}

const std::vector<std::string>& SortingLayer::Layers() { return LayerList(); }

int SortingLayer::GetLayerValueFromName(std::string_view aName) {
  const auto& lLayers = LayerList();
  auto lIt = std::find(lLayers.begin(), lLayers.end(), aName);
  return lIt == lLayers.end() ? -1 : static_cast<int>(lIt - lLayers.begin());
}

bool Material::HasProperty(std::string_view aName) const {
  return mFloats.count(aName) || mColors.count(aName) || mTextures.count(aName);
}

float Material::GetFloat(std::string_view aName) const {
  auto lIt = mFloats.find(aName);
  return lIt == mFloats.end() ? 0.0f : lIt->second;
}

Color Material::GetColor(std::string_view aName) const {
  auto lIt = mColors.find(aName);
  return lIt == mColors.end() ? Colors::White : lIt->second;
}

const std::string& Material::GetTexture(std::string_view aName) const {
  static const std::string sEmpty;
  auto lIt = mTextures.find(aName);
  return lIt == mTextures.end() ? sEmpty : lIt->second;
}

int Renderer::SortingLayerValue() const {
  const int lValue = SortingLayer::GetLayerValueFromName(mSortingLayerName);
  // The fallback cannot be -1, since the list starts with "Default" and Define puts it back when
  // missing.
  return lValue >= 0 ? lValue : SortingLayer::GetLayerValueFromName("Default");
}

Material& Renderer::GetMaterial() {
  if (mMaterials.empty()) mMaterials.emplace_back();
  // The reference points into the vector, so it must not be held across SetMaterials or a change
  // in the number of materials.
  return mMaterials.front();
}

Bounds Renderer::GetBounds() const {
  const Transform& lT = GetTransform();
  // A mirrored object has a negative scale, which would otherwise give a negative size.
  const Vector3 lScale = glm::abs(lT.LossyScale());
  return Bounds(lT.TransformPoint(mLocalBounds.center), mLocalBounds.Size() * lScale);
}

bool Renderer::DrawsBefore(const Renderer& aA, const Renderer& aB) {
  const int lA = aA.SortingLayerValue(), lB = aB.SortingLayerValue();
  if (lA != lB) return lA < lB;
  // Equal layer and order give false both ways, as a sort comparison requires; a stable sort then
  // keeps ties in their incoming order.
  return aA.mSortingOrder < aB.mSortingOrder;
}

template <typename F>
void ParticleSystem::ForEach(bool aWithChildren, F&& aDo) {
  if (!aWithChildren) {
    aDo(*this);
    return;
  }
  for (ParticleSystem* lSystem : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) aDo(*lSystem);
}

void ParticleSystem::Play(bool aWithChildren) {
  ForEach(aWithChildren, [](ParticleSystem& s) {
    // Three cases: a running system is left alone and not counted, a paused one resumes at its
    // current time, and a stopped one restarts from 0.
    if (s.mPlaying && !s.mPaused) return;
    if (!s.mPaused) s.mTime = 0;
    s.mPlaying = true;
    s.mPaused = false;
    ++s.mPlayCount;
  });
}

void ParticleSystem::Stop(bool aWithChildren) {
  ForEach(aWithChildren, [](ParticleSystem& s) {
    // The playback time and emitted count survive a stop; Play resets the former and Clear the
    // latter.
    s.mPlaying = false;
    s.mPaused = false;
  });
}

void ParticleSystem::Pause(bool aWithChildren) {
  ForEach(aWithChildren, [](ParticleSystem& s) {
    if (s.mPlaying) s.mPaused = true;
  });
}

void ParticleSystem::Clear(bool aWithChildren) {
  ForEach(aWithChildren, [](ParticleSystem& s) { s.mEmitted = 0; });
}

void ParticleSystem::OnEnable() {
  // Without children, because a descendant system has its own playOnAwake to decide by.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::LateUpdate() {
  if (!mPlaying || mPaused) return;
  mTime += Time::DeltaTime();
  // With duration 1 and steps of 0.4 the system stops on the third step, and its time stays at 1.2
  // until the next Play.
  if (!loop && mTime >= duration) mPlaying = false;
}

void LineRenderer::SetPosition(int aIndex, const Vector3& aPosition) {
  // Positions are not added on demand; SetPositionCount has to make room first.
  if (aIndex < 0 || aIndex >= PositionCount()) {
    Log::Error(fmt::format("LineRenderer.SetPosition: index {} out of range on {}", aIndex, GetName()));
    return;
  }
  positions[static_cast<size_t>(aIndex)] = aPosition;
}

void LineDrawing::DrawLine(const Vector3& aFrom, const Vector3& aTo, const Color& aColor, float aDuration) {
  auto& lStore = Engine::Current().Extension<LineStore>();
  lStore.lines.push_back({aFrom, aTo, aColor, Time::UnscaledTimeAsDouble() + std::max(aDuration, 0.0f), Time::FrameCount()});
}

std::vector<LineDrawing::Line> LineDrawing::Lines() {
  auto& lStore = Engine::Current().Extension<LineStore>();
  const double lNow = Time::UnscaledTimeAsDouble();
  const uint64_t lFrame = Time::FrameCount();
  // Both tests must fail before a line goes. A line of duration 0 is already due when drawn, and
  // only its frame number keeps it showing until the frame ends.
  std::erase_if(lStore.lines, [&](const Line& l) { return l.frame != lFrame && l.until <= lNow; });
  return lStore.lines;
}
