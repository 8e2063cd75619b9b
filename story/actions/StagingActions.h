#pragma once
// The cutscene events that stage a scene in the park: place and turn the cast, move figures and the
// camera, zoom, play a figure's animation, register figures for later events and send figures back to
// their idle places. Each does its work when the script reaches it; moves go on afterwards, and an
// action whose script waits for it answers with its completion text one frame after the move ends
// (ReelkitSequenceExt::DelayedTrigger), also after a missing reference, so no cutscene hangs.
//
// References: figures are usually Dictionary references to the cast keys TovCommonSetup stores
// ("Sam", "Maggie", "LandfillLarry", "Edward", "Tyler_Suit"/"Tyler_NoHat"/"Tyler_NoSuit", "Jaqueline",
// "Squirrel", and "Camera" for the main camera); nodes, curves and facing targets name park objects
// (StoryReferences.h). The park's movement, camera, idle places and visibility are reached through
// CutsceneNeighbours.
//
// Our decisions:
// - Facing turns a figure towards the other object's position measured as a direction in the map's
//   ground plane (the direction minus its part along the plane's normal), wherever the plane lies.
// - TovWaitForArrival whose figure cannot be found logs one line and lets the script go on.
// - A curve that cannot be found is handed on as none; the movement's answer to an empty curve is to
//   stay and answer at once.
// - TovAnimateToNode's "animationCurve" (an AnimationCurve's JSON) that does not read logs one line
//   and keeps the ease in and out.
#include <string>

#include "engine/AnimationCurve.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"
#include "framework/reelkit/ReelkitTrigger.h"
#include "story/actions/StoryReferences.h"

class OverworldCharacter;
struct PinchZoomLimits;

namespace StagingActions {
using Brassfern::Reelkit::ReelkitAction;
using Brassfern::Reelkit::ReelkitFieldReader;
using Brassfern::Reelkit::ReelkitSceneObject;
using Brassfern::Reelkit::ReelkitSequence;
using Brassfern::Reelkit::ReelkitTrigger;

inline constexpr const char* kCameraKey = "Camera";
inline constexpr const char* kIdleManagerKey = "OverworldCharacterIdleManager";

// Registers the staging events with the script registry (once).
void Register();
// Whether a reference field was filled in by the script.
bool IsSet(const Brassfern::Reelkit::ReelkitEvent::ReelkitObjectParent& aReference);

class TovCommonSetup : public ReelkitAction {
  REELKIT_EVENT(TovCommonSetup)
 public:
  enum class TylerCostume : int { Suit = 0, NoHat = 1, NoSuit = 2 };
  ReelkitOverworldNavNode cameraStart;
  ReelkitOverworldNavNode samStart;
  ReelkitSceneObject samFacing;
  ReelkitOverworldNavNode maggieStart;
  ReelkitSceneObject maggieFacing;
  ReelkitOverworldNavNode larryStart;
  ReelkitSceneObject larryFacing;
  ReelkitOverworldNavNode edwardStart;
  ReelkitSceneObject edwardFacing;
  ReelkitOverworldNavNode tylerStart;
  ReelkitSceneObject tylerFacing;
  int tylerCostume = 0;  // TylerCostume
  ReelkitOverworldNavNode jaquelineStart;
  ReelkitSceneObject jaquelineFacing;
  ReelkitOverworldNavNode squirrelStart;
  ReelkitSceneObject squirrelFacing;
  std::string triggerName = "SetupComplete";

  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
  void TryInitCharacter(const std::string& aRefName, const ReelkitOverworldNavNode& aNode, ReelkitSequence& aSequence);
  void TryOrientCharacter(const std::string& aRefName, const ReelkitSceneObject& aFacing);
  static std::string TylerKey(int aCostume);
};

class TovCommonCleanup : public ReelkitAction {
  REELKIT_EVENT(TovCommonCleanup)
 public:
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovCameraConfig : public ReelkitAction {
  REELKIT_EVENT(TovCameraConfig)
 public:
  ReelkitSceneObject camera;
  ReelkitSceneObject followTarget;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovCameraZoom : public ReelkitAction {
  REELKIT_EVENT(TovCameraZoom)
 public:
  enum class ZoomLevel : int { CLOSEST = 0, CLOSE = 1, MIDDLE = 2, FAR = 3, FARTHEST = 4 };
  ReelkitSceneObject camera;
  int zoomLevel = static_cast<int>(ZoomLevel::MIDDLE);
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
  // The size a level asks of a pinch zoom: min, max, or a quarter, half or three quarters between.
  static float SizeFor(const PinchZoomLimits& aLimits, ZoomLevel aLevel);
  // Nothing for a camera without a pinch zoom or a level outside 0..4.
  static void ApplyZoom(GameObject* aCamera, int aLevel);
};

// The shared shape of the moves that answer when they end.
class TovMoveAction : public ReelkitAction {
 public:
  ReelkitSceneObject targetMovable;
  std::string completionTrigger = "arrived";
  void ReadFields(ReelkitFieldReader& aReader) override;

 protected:
  // The movable object, or null after logging the missing-movement line.
  GameObject* Movable(bool aAnimatable);
};

class TovAnimateToNode : public TovMoveAction {
  REELKIT_EVENT(TovAnimateToNode)
 public:
  TovAnimateToNode() { completionTrigger = "completed"; }
  ReelkitOverworldNavNode destinationNode;
  AnimationCurve animationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float duration = 1;  // seconds
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovMoveToNode : public TovMoveAction {
  REELKIT_EVENT(TovMoveToNode)
 public:
  ReelkitOverworldNavNode destinationNode;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovMoveToCoord : public TovMoveAction {
  REELKIT_EVENT(TovMoveToCoord)
 public:
  Vector2 destination{0, 0};  // map cell x, y
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovFollowCurve : public TovMoveAction {
  REELKIT_EVENT(TovFollowCurve)
 public:
  ReelkitSceneObject targetCurve;  // an object with a BezierCurve
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovWarpToNode : public ReelkitAction {
  REELKIT_EVENT(TovWarpToNode)
 public:
  ReelkitSceneObject targetMovable;
  ReelkitOverworldNavNode destinationNode;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovWarpToCoord : public ReelkitAction {
  REELKIT_EVENT(TovWarpToCoord)
 public:
  ReelkitSceneObject targetMovable;
  Vector2 destination{0, 0};
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovWaitForArrival : public ReelkitTrigger {
  REELKIT_EVENT(TovWaitForArrival)
 public:
  ReelkitSceneObject targetMovable;
  void ReadFields(ReelkitFieldReader& aReader) override;
  bool CheckConditions() override;
};

class TovSetFacing : public ReelkitAction {
  REELKIT_EVENT(TovSetFacing)
 public:
  ReelkitSceneObject target;
  ReelkitSceneObject facingTarget;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
  static void SetFacing(Transform* aTarget, Transform* aFacing);
  // Where a figure that is warping will stand, else the object's position.
  static Vector3 DetermineCorrectPosition(Transform& aTransform);
};

class TovSetYRotation : public ReelkitAction {
  REELKIT_EVENT(TovSetYRotation)
 public:
  ReelkitSceneObject target;
  float rotation = 0;  // degrees
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovCharacterAction : public ReelkitAction {
  REELKIT_EVENT(TovCharacterAction)
 public:
  ReelkitSceneObject characterTarget;
  std::string triggerName = "Wave";
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
  void playCharacterActionSFX(OverworldCharacter& aFigure);
};

class TovFindCharacter : public ReelkitAction {
  REELKIT_EVENT(TovFindCharacter)
 public:
  std::string characterRefName;
  std::string key;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovHideCharacter : public ReelkitAction {
  REELKIT_EVENT(TovHideCharacter)
 public:
  std::string characterName;
  bool immediate = false;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovHideOffScreenCharacters : public ReelkitAction {
  REELKIT_EVENT(TovHideOffScreenCharacters)
 public:
  void DoEnable(ReelkitSequence& aSequence) override;
};

// Marker components of cutscene objects; no fields, no behaviour.
class TovSequenceHelper : public Component {
  JR_COMPONENT(TovSequenceHelper)
};
class TovSetLookTarget : public Component {
  JR_COMPONENT(TovSetLookTarget)
};
}  // namespace StagingActions
