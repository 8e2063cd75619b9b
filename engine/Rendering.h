#pragma once
// Renderers: no pixels are drawn; each renderer keeps the state that the game sets and the front end
// presents (the terminal front end draws visible sprite renderers of the main camera's view, ordered by
// sorting layer, then sorting order, then creation order).
//
// Sorting layers are a process-wide ordered list of names, "Default" always among them. A renderer
// keeps its layer by name; an unknown name sorts as "Default" (and SortingLayerValue says so).
//
// Materials are values: each renderer holds its own copies (so tinting one renderer's material never
// tints another's), with a colour, a render queue and named float, colour and texture properties.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

class SortingLayer {
 public:
  // Replaces the layer order (back to front); "Default" is put first when missing.
  static void Define(std::vector<std::string> aNamesBackToFront);
  static const std::vector<std::string>& Layers();
  // The layer's place in the order, or -1 when the name is not a layer.
  static int GetLayerValueFromName(std::string_view aName);
  static bool Exists(std::string_view aName) { return GetLayerValueFromName(aName) >= 0; }
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string aName) : mName(std::move(aName)) {}

  const std::string& GetName() const { return mName; }
  void SetName(std::string aName) { mName = std::move(aName); }
  // The main colour ("_Color").
  Color GetColor() const { return GetColor("_Color"); }
  void SetColor(const Color& aColor) { SetColor("_Color", aColor); }
  int RenderQueue() const { return mRenderQueue; }
  void SetRenderQueue(int aQueue) { mRenderQueue = aQueue; }

  // Named properties; reading a property never set gives 0, white or "" (HasProperty tells).
  bool HasProperty(std::string_view aName) const;
  float GetFloat(std::string_view aName) const;
  void SetFloat(std::string_view aName, float aValue) { mFloats[std::string(aName)] = aValue; }
  Color GetColor(std::string_view aName) const;
  void SetColor(std::string_view aName, const Color& aColor) { mColors[std::string(aName)] = aColor; }
  const std::string& GetTexture(std::string_view aName) const;
  void SetTexture(std::string_view aName, std::string aTexture) { mTextures[std::string(aName)] = std::move(aTexture); }

 private:
  std::string mName;
  int mRenderQueue = 2000;
  std::map<std::string, float, std::less<>> mFloats;
  std::map<std::string, Color, std::less<>> mColors{{"_Color", Colors::White}};
  std::map<std::string, std::string, std::less<>> mTextures;
};

// Base of every renderer: enabled (the component flag), sorting layer and order, materials.
class Renderer : public Component {
 public:
  // Enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }

  const std::string& SortingLayerName() const { return mSortingLayerName; }
  void SetSortingLayerName(std::string aName) { mSortingLayerName = std::move(aName); }
  // The layer's place in the sorting-layer order ("Default"'s for an unknown name).
  int SortingLayerValue() const;
  int SortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int aOrder) { mSortingOrder = aOrder; }

  // The first material (one is made when there is none).
  Material& GetMaterial();
  std::vector<Material>& Materials() { return mMaterials; }
  const std::vector<Material>& Materials() const { return mMaterials; }
  void SetMaterials(std::vector<Material> aMaterials) { mMaterials = std::move(aMaterials); }

  // World bounds: a unit box around the object's position scaled by its lossy scale, unless set.
  Bounds GetBounds() const;
  void SetLocalBounds(const Bounds& aLocal) { mLocalBounds = aLocal; }

  // Back-to-front order of two renderers: sorting layer, then sorting order.
  static bool DrawsBefore(const Renderer& aA, const Renderer& aB);

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;

 private:
  std::string mSortingLayerName = "Default";
  int mSortingOrder = 0;
  std::vector<Material> mMaterials;
  Bounds mLocalBounds{Vec::Zero, Vec::One};
};

class SpriteRenderer : public Renderer {
  JR_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string aSprite) : mSprite(std::move(aSprite)) {}

  // The sprite by name; empty draws nothing.
  const std::string& GetSprite() const { return mSprite; }
  void SetSprite(std::string aSprite) { mSprite = std::move(aSprite); }
  Color GetColor() const { return mColor; }
  void SetColor(const Color& aColor) { mColor = aColor; }
  bool FlipX() const { return mFlipX; }
  void SetFlipX(bool aFlip) { mFlipX = aFlip; }
  bool FlipY() const { return mFlipY; }
  void SetFlipY(bool aFlip) { mFlipY = aFlip; }
  // Size in world units (for sliced or tiled sprites).
  Vector2 Size() const { return mSize; }
  void SetSize(const Vector2& aSize) { mSize = aSize; }

 private:
  std::string mSprite;
  Color mColor = Colors::White;
  bool mFlipX = false;
  bool mFlipY = false;
  Vector2 mSize{1, 1};
};

class MeshRenderer : public Renderer {
  JR_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  // The mesh by name.
  const std::string& GetMesh() const { return mMesh; }
  void SetMesh(std::string aMesh) { mMesh = std::move(aMesh); }

 private:
  std::string mMesh;
};

// A particle effect: play and stop state, start colour, emission. A system that does not loop stops
// by itself once its duration has run (scaled time, counted in the late step of each frame). With
// playOnAwake it plays from the moment it is enabled.
class ParticleSystem : public Component {
  JR_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;

  // Scene-data fields.
  float duration = 1.0f;     // seconds, scaled
  bool loop = false;
  bool playOnAwake = false;

  // aWithChildren: the particle systems of the descendants too.
  void Play(bool aWithChildren = true);
  void Stop(bool aWithChildren = true);
  void Pause(bool aWithChildren = true);
  void Clear(bool aWithChildren = true);
  bool IsPlaying() const { return mPlaying && !mPaused; }
  bool IsPaused() const { return mPaused; }
  bool IsStopped() const { return !mPlaying; }
  // Seconds since Play.
  float PlaybackTime() const { return mTime; }
  // Particles emitted by Emit since the last Clear.
  int EmittedCount() const { return mEmitted; }
  void Emit(int aCount) { mEmitted += aCount; }
  Color StartColor() const { return mStartColor; }
  void SetStartColor(const Color& aColor) { mStartColor = aColor; }
  int PlayCount() const { return mPlayCount; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  template <typename F>
  void ForEach(bool aWithChildren, F&& aDo);
  bool mPlaying = false;
  bool mPaused = false;
  float mTime = 0;
  int mEmitted = 0;
  int mPlayCount = 0;
  Color mStartColor = Colors::White;
};

// A trail behind a moving object: state only.
class TrailRenderer : public Renderer {
  JR_COMPONENT(TrailRenderer)
 public:
  TrailRenderer() = default;
  float time = 0.5f;  // seconds a trail point lives
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Color startColor = Colors::White;
  Color endColor = Colors::Clear;
  bool emitting = true;
  // Forgets the trail drawn so far.
  void Clear() { ++mClearCount; }
  int ClearCount() const { return mClearCount; }

 private:
  int mClearCount = 0;
};

// A polyline in world space: state only.
class LineRenderer : public Renderer {
  JR_COMPONENT(LineRenderer)
 public:
  LineRenderer() = default;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Colors::White;
  Color endColor = Colors::White;
  bool loop = false;
  std::vector<Vector3> positions;
  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int aCount) { positions.resize(static_cast<size_t>(std::max(aCount, 0))); }
  void SetPosition(int aIndex, const Vector3& aPosition);
};

// Immediate-mode line drawing (debug lines): a line lives for its duration (unscaled seconds; 0 means
// for the frame it was drawn in), which the front end may show.
class LineDrawing {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    double until;        // unscaled time the line goes at
    uint64_t frame;      // frame it was drawn in
  };
  static void DrawLine(const Vector3& aFrom, const Vector3& aTo, const Color& aColor = Colors::White,
                       float aDuration = 0.0f);
  static void DrawRay(const Vector3& aFrom, const Vector3& aDirection, const Color& aColor = Colors::White,
                      float aDuration = 0.0f) {
    DrawLine(aFrom, aFrom + aDirection, aColor, aDuration);
  }
  // The lines still showing in the current frame.
  static std::vector<Line> Lines();
};
