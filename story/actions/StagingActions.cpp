/*
 * Stages cutscenes: places and turns the cast, moves objects by node, cell or curve, sets camera
 * zoom and follow target, and fires character animations. References are resolved when an action
 * runs, and the movement itself is handed to CutsceneNeighbours. Actions with a completion text
 * pass Answer as the move's callback, or call DelayedTrigger when a needed reference is missing,
 * so a script waiting on that text is not held up. The sequence's runtime map is the shared state:
 * setup and TovFindCharacter store figures in it, cleanup walks it, and the hide actions keep the
 * idle manager there.
 */
#include "story/actions/StagingActions.h"

#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "framework/AudioDatabase.h"
#include "framework/AudioManager.h"
#include "framework/Bezier/BezierCurve.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "story/Character.h"
#include "story/CharacterManager.h"
#include "story/StoryPark.h"
#include "story/actions/CutsceneNeighbours.h"
#include "story/actions/ReelkitSequenceExt.h"

namespace StagingActions {
namespace {
using Brassfern::Reelkit::ReelkitEntry;
using Brassfern::Reelkit::ReelkitEvent;

constexpr const char* kSweepTrigger = "Sweep";
constexpr const char* kIdleTrigger = "Idle";

void MissingMovement(const ReelkitEvent::ReelkitObjectParent& aReference) {
  Log::ErrorF("Reference {} is missing. No movement will occur.", StoryReferences::Describe(aReference));
}
void MissingRotation(const ReelkitEvent::ReelkitObjectParent& aReference) {
  Log::ErrorF("Reference {} is missing. No rotation will occur.", StoryReferences::Describe(aReference));
}

// An answer for the sequence, a frame after the move's callback (which may come inside the call).
CutsceneNeighbours::Done Answer(ReelkitSequence& aSequence, std::string aTrigger) {
  // The callback may outlive the sequence, so it holds a handle and its own copy of the text, not
  // references. If the sequence is gone by then, the answer is dropped.
  Handle<ReelkitSequence> lSequence(&aSequence);
  return [lSequence, lTrigger = std::move(aTrigger)] {
    if (ReelkitSequence* lLive = lSequence.Get()) ReelkitSequenceExt::DelayedTrigger(*lLive, lTrigger);
  };
}

GameObject* MainCameraObject() {
  Camera* lCamera = Camera::Main();
  return lCamera ? &lCamera->GetGameObject() : nullptr;
}

// Rounds to the nearest cell, halves away from zero: (2.6, -0.5) gives (3, -1). A plain cast would
// cut towards zero and give (2, 0).
Vector2Int CellFrom(const Vector2& aDestination) {
  return {static_cast<int>(std::lround(aDestination.x)), static_cast<int>(std::lround(aDestination.y))};
}

// The idle manager in the sequence's runtime map, found and stored on first use; null without one.
Object* IdleManagerFor(ReelkitSequence& aSequence) {
  const auto& lMap = aSequence.RuntimeObjects();
  if (lMap) {
    auto lIt = lMap->find(kIdleManagerKey);
    // An entry whose object has gone counts as missing, so the manager is looked up again below
    // and the stale entry overwritten. Without a map the lookup is repeated on each call.
    if (lIt != lMap->end() && lIt->second.GetObject()) return lIt->second.GetObject();
  }
  Object* lManager = CutsceneNeighbours::IdleManager();
  if (lManager && lMap) lMap->insert_or_assign(kIdleManagerKey, ReelkitEntry(lManager));
  return lManager;
}
}  // namespace

// A direct reference is set when it has a name; the other reference types are set when they have a
// dictionary name. This looks only at the text and does not resolve anything, which lets setup
// leave out unused characters without logging them as missing.
bool IsSet(const ReelkitEvent::ReelkitObjectParent& aReference) {
  return aReference.referenceType == ReelkitEvent::ReferenceType::Reference ? !aReference.name.empty()
                                                                           : !aReference.dictionaryName.empty();
}

// --- TovCommonSetup ---

void TovCommonSetup::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.State("cameraStart", cameraStart);
  aReader.State("samStart", samStart);
  aReader.State("samFacing", samFacing);
  aReader.State("maggieStart", maggieStart);
  aReader.State("maggieFacing", maggieFacing);
  aReader.State("larryStart", larryStart);
  aReader.State("larryFacing", larryFacing);
  aReader.State("edwardStart", edwardStart);
  aReader.State("edwardFacing", edwardFacing);
  aReader.State("tylerStart", tylerStart);
  aReader.State("tylerFacing", tylerFacing);
  aReader.State("tylerCostume", tylerCostume);
  aReader.State("jaquelineStart", jaquelineStart);
  aReader.State("jaquelineFacing", jaquelineFacing);
  aReader.State("squirrelStart", squirrelStart);
  aReader.State("squirrelFacing", squirrelFacing);
  aReader.State("triggerName", triggerName);
}

// Each costume is a separate character with its own reference name, so the costume picks which
// figure is used. A number outside the known costumes falls to the default and gives Tyler_Suit.
std::string TovCommonSetup::TylerKey(int aCostume) {
  switch (static_cast<TylerCostume>(aCostume)) {
    case TylerCostume::NoHat:
      return "Tyler_NoHat";
    case TylerCostume::NoSuit:
      return "Tyler_NoSuit";
    default:
      return "Tyler_Suit";
  }
}

// Places the chosen cast first, then turns it, then deals with the camera. There are two ways out,
// and both answer with triggerName: after the camera's move when there is one to make, otherwise a
// frame later.
void TovCommonSetup::DoEnable(ReelkitSequence& aSequence) {
  // Worked out once so that the start and the facing below address the same Tyler figure.
  const std::string lTyler = TylerKey(tylerCostume);
  const std::pair<std::string, const ReelkitOverworldNavNode*> lStarts[] = {
      {"Sam", &samStart},       {"Maggie", &maggieStart},       {"LandfillLarry", &larryStart}, {"Edward", &edwardStart},
      {lTyler, &tylerStart},    {"Jaqueline", &jaquelineStart}, {"Squirrel", &squirrelStart}};
  const std::pair<std::string, const ReelkitSceneObject*> lFacings[] = {
      {"Sam", &samFacing},    {"Maggie", &maggieFacing},       {"LandfillLarry", &larryFacing}, {"Edward", &edwardFacing},
      {lTyler, &tylerFacing}, {"Jaqueline", &jaquelineFacing}, {"Squirrel", &squirrelFacing}};
  // All the starts are handled before the first facing, because a character may have to look at
  // another one that is also being placed. SetFacing then works with the places they are being
  // warped to.
  for (const auto& [lKey, lNode] : lStarts)
    if (IsSet(*lNode)) TryInitCharacter(lKey, *lNode, aSequence);
  for (const auto& [lKey, lFacing] : lFacings)
    if (IsSet(*lFacing)) TryOrientCharacter(lKey, *lFacing);
  GameObject* lCamera = MainCameraObject();
  if (const auto& lMap = aSequence.RuntimeObjects()) lMap->insert_or_assign(kCameraKey, ReelkitEntry(lCamera));
  OverworldNavNode* lCameraNode = IsSet(cameraStart) ? StoryReferences::ResolveNode(cameraStart, this) : nullptr;
  // The move needs a camera, a resolved start node and a camera that can be moved. If one of them
  // is lacking, control drops to the immediate zoom below.
  if (lCamera && lCameraNode && CutsceneNeighbours::IsMovable(*lCamera)) {
    // The callback can come after the camera has been destroyed. The handle then yields null,
    // which ApplyZoom ignores, and the answer is still sent.
    Handle<GameObject> lCameraHandle(lCamera);
    CutsceneNeighbours::Done lSend = Answer(aSequence, triggerName);
    CutsceneNeighbours::MoveToCoord(*lCamera, StoryReferences::CellOf(*lCameraNode), [lCameraHandle, lSend] {
      TovCameraZoom::ApplyZoom(lCameraHandle.Get(), static_cast<int>(TovCameraZoom::ZoomLevel::CLOSEST));
      lSend();
    });
    return;
  }
  TovCameraZoom::ApplyZoom(lCamera, static_cast<int>(TovCameraZoom::ZoomLevel::CLOSEST));
  ReelkitSequenceExt::DelayedTrigger(aSequence, triggerName);
}

// Stores the figure in the runtime map under its reference name and warps it to the node's cell.
// The map entry is what lets TovCommonCleanup find the figure later. An unresolved node leaves
// both the map and the figure untouched.
void TovCommonSetup::TryInitCharacter(const std::string& aRefName, const ReelkitOverworldNavNode& aNode, ReelkitSequence& aSequence) {
  OverworldNavNode* lNode = StoryReferences::ResolveNode(aNode, this);
  if (!lNode) return;
  CharacterManager* lCast = CharacterManager::Instance();
  OverworldCharacter* lFigure = nullptr;
  if (!lCast || !lCast->GetCharacterInstance(aRefName, lFigure) || !lFigure) {
    Log::ErrorF("Failed to get character instance for {}", aRefName);
    return;
  }
  if (const auto& lMap = aSequence.RuntimeObjects()) lMap->insert_or_assign(aRefName, ReelkitEntry(&StoryPark::AsComponent(*lFigure).GetGameObject()));
  CutsceneNeighbours::WarpToCoord(StoryPark::AsComponent(*lFigure).GetGameObject(), StoryReferences::CellOf(*lNode), true, nullptr);
}

// Turns the figure towards the facing object. It asks the CharacterManager for the figure and not
// the runtime map, so a character with a facing but no start can be turned too.
void TovCommonSetup::TryOrientCharacter(const std::string& aRefName, const ReelkitSceneObject& aFacing) {
  GameObject* lFacing = StoryReferences::ResolveObject(aFacing, this);
  if (!lFacing) return;
  CharacterManager* lCast = CharacterManager::Instance();
  OverworldCharacter* lFigure = nullptr;
  if (!lCast || !lCast->GetCharacterInstance(aRefName, lFigure) || !lFigure) {
    Log::ErrorF("Failed to get character instance for {}", aRefName);
    return;
  }
  TovSetFacing::SetFacing(&StoryPark::AsComponent(*lFigure).GetTransform(), &lFacing->GetTransform());
}

// --- TovCommonCleanup ---

void TovCommonCleanup::DoEnable(ReelkitSequence& aSequence) {
  if (const auto& lMap = aSequence.RuntimeObjects())
    for (const auto& [lKey, lEntry] : *lMap) {
      // The map also holds things that are not characters, such as the camera and the idle
      // manager. The cast and the FigureOn test filter those out, along with entries whose object
      // has gone.
      auto* lObject = dynamic_cast<GameObject*>(lEntry.GetObject());
      OverworldCharacter* lFigure = lObject ? StoryPark::FigureOn(*lObject) : nullptr;
      // A figure still on its way is left alone, so the idle trigger does not cut into its
      // movement animation.
      if (!lFigure || CutsceneNeighbours::IsMoving(*lObject)) continue;
      if (Animator* lAnimator = StoryPark::AnimatorOf(*lFigure)) lAnimator->SetTrigger(kIdleTrigger);
    }
  TovCameraZoom::ApplyZoom(MainCameraObject(), static_cast<int>(TovCameraZoom::ZoomLevel::MIDDLE));
}

// --- Camera ---

void TovCameraConfig::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("camera", camera);
  aReader.State("followTarget", followTarget);
}

void TovCameraConfig::DoEnable(ReelkitSequence&) {
  GameObject* lCamera = StoryReferences::ResolveObject(camera, this);
  if (!lCamera) return;
  GameObject* lTarget = StoryReferences::ResolveObject(followTarget, this);
  // A follow target that does not resolve is passed on as null instead of ending the action, so
  // the camera's target is set in either case.
  CutsceneNeighbours::SetFollowTarget(*lCamera, lTarget ? &lTarget->GetTransform() : nullptr);
}

void TovCameraZoom::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("camera", camera);
  aReader.State("zoomLevel", zoomLevel);
}

void TovCameraZoom::DoEnable(ReelkitSequence&) { ApplyZoom(StoryReferences::ResolveObject(camera, this), zoomLevel); }

// Spreads the five levels evenly over the camera's own pinch limits, so the result stays within
// what the player could reach by hand. With min 4 and max 12, CLOSEST is 4, CLOSE 6, MIDDLE 8, FAR
// 10 and FARTHEST 12.
float TovCameraZoom::SizeFor(const PinchZoomLimits& aLimits, ZoomLevel aLevel) {
  switch (aLevel) {
    case ZoomLevel::CLOSEST:
      return aLimits.min;
    case ZoomLevel::CLOSE:
      return aLimits.min + (aLimits.max - aLimits.min) * 0.25f;
    case ZoomLevel::MIDDLE:
      return aLimits.min + (aLimits.max - aLimits.min) * 0.5f;
    case ZoomLevel::FAR:
      return aLimits.min + (aLimits.max - aLimits.min) * 0.75f;
    case ZoomLevel::FARTHEST:
      return aLimits.max;
  }
  return aLimits.min;
}

// Does nothing for a null camera, a level outside the enum or a camera without pinch limits.
// Callers rely on this and pass the result of a lookup straight in. The range test comes before
// the cast, so SizeFor is only given real levels from here.
void TovCameraZoom::ApplyZoom(GameObject* aCamera, int aLevel) {
  if (!aCamera || aLevel < 0 || aLevel > static_cast<int>(ZoomLevel::FARTHEST)) return;
  std::optional<PinchZoomLimits> lLimits = CutsceneNeighbours::PinchToZoom(*aCamera);
  if (!lLimits) return;
  CutsceneNeighbours::SetZoom(*aCamera, SizeFor(*lLimits, static_cast<ZoomLevel>(aLevel)));
}

// --- Moves ---

void TovMoveAction::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("targetMovable", targetMovable);
  aReader.State("completionTrigger", completionTrigger);
}

// Resolves the target and checks that it supports the kind of move asked for: animatable when
// aAnimatable is true, movable otherwise. On failure it logs and returns null, but it does not
// answer the sequence; each caller has to send completionTrigger itself.
GameObject* TovMoveAction::Movable(bool aAnimatable) {
  GameObject* lObject = StoryReferences::ResolveObject(targetMovable, this);
  const bool lOk = lObject && (aAnimatable ? CutsceneNeighbours::IsAnimatable(*lObject) : CutsceneNeighbours::IsMovable(*lObject));
  if (!lOk) {
    MissingMovement(targetMovable);
    return nullptr;
  }
  return lObject;
}

void TovAnimateToNode::ReadFields(ReelkitFieldReader& aReader) {
  TovMoveAction::ReadFields(aReader);
  aReader.Field("destinationNode", destinationNode);
  aReader.State("duration", duration);
  // The curve is optional and is taken from the raw entry. When it is absent, or an earlier field
  // has already failed, the default curve stays. A malformed curve is only logged and does not
  // fail the event.
  auto lCurve = aReader.Entry().find("animationCurve");
  if (!aReader.Ok() || lCurve == aReader.Entry().end()) return;
  std::string lError;
  if (std::optional<AnimationCurve> lRead = AnimationCurve::FromJson(*lCurve, lError))
    animationCurve = std::move(*lRead);
  else
    Log::ErrorF("TovAnimateToNode {}: field \"animationCurve\" is not a curve ({}); the ease in and out is used", eventGuid, lError);
}

void TovAnimateToNode::DoEnable(ReelkitSequence& aSequence) {
  // The object and the node are both looked up before either is tested, so a script with two
  // broken references gets both logged in one run.
  GameObject* lObject = Movable(true);
  OverworldNavNode* lNode = StoryReferences::ResolveNode(destinationNode, this);
  if (!lNode) MissingMovement(destinationNode);
  if (!lObject || !lNode) {
    // No move will start, so no callback will come. The text is sent from here instead, or a
    // trigger waiting for it would never fire.
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  CutsceneNeighbours::AnimateToCoord(*lObject, StoryReferences::CellOf(*lNode), animationCurve, duration,
                                     Answer(aSequence, completionTrigger));
}

void TovMoveToNode::ReadFields(ReelkitFieldReader& aReader) {
  TovMoveAction::ReadFields(aReader);
  aReader.Field("destinationNode", destinationNode);
}

void TovMoveToNode::DoEnable(ReelkitSequence& aSequence) {
  GameObject* lObject = Movable(false);
  OverworldNavNode* lNode = StoryReferences::ResolveNode(destinationNode, this);
  if (!lNode) MissingMovement(destinationNode);
  if (!lObject || !lNode) {
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  // The callback may come inside this call, for instance when there is nothing to walk. Answer
  // adds the frame's delay that keeps the text from being lost in that case.
  CutsceneNeighbours::MoveToCoord(*lObject, StoryReferences::CellOf(*lNode), Answer(aSequence, completionTrigger));
}

void TovMoveToCoord::ReadFields(ReelkitFieldReader& aReader) {
  TovMoveAction::ReadFields(aReader);
  aReader.Field("destination", destination);
}

void TovMoveToCoord::DoEnable(ReelkitSequence& aSequence) {
  GameObject* lObject = Movable(false);
  if (!lObject) {
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  // The destination is authored as a pair of floats and rounded to a whole cell, so 3.4 and 2.6
  // both mean cell 3.
  CutsceneNeighbours::MoveToCoord(*lObject, CellFrom(destination), Answer(aSequence, completionTrigger));
}

void TovFollowCurve::ReadFields(ReelkitFieldReader& aReader) {
  TovMoveAction::ReadFields(aReader);
  aReader.Field("targetCurve", targetCurve);
}

void TovFollowCurve::DoEnable(ReelkitSequence& aSequence) {
  GameObject* lObject = Movable(false);
  if (!lObject) {
    ReelkitSequenceExt::DelayedTrigger(aSequence, completionTrigger);
    return;
  }
  // The curve is a component on the referenced object. If the object or the component is not
  // found, null is handed on; only the movable has to exist at this point.
  GameObject* lCurveObject = StoryReferences::ResolveObject(targetCurve, this);
  auto* lCurve = lCurveObject ? lCurveObject->GetComponent<Brassfern::Bezier::BezierCurve>() : nullptr;
  CutsceneNeighbours::MoveAlongCurve(*lObject, lCurve, Answer(aSequence, completionTrigger));
}

void TovWarpToNode::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("targetMovable", targetMovable);
  aReader.Field("destinationNode", destinationNode);
}

// A warp has no completion text, so a missing reference just logs and returns, and the sequence is
// not waiting on an answer. The object is tested first, and a missing node is reported only when
// the object is usable.
void TovWarpToNode::DoEnable(ReelkitSequence&) {
  GameObject* lObject = StoryReferences::ResolveObject(targetMovable, this);
  if (!lObject || !CutsceneNeighbours::IsMovable(*lObject)) {
    MissingMovement(targetMovable);
    return;
  }
  OverworldNavNode* lNode = StoryReferences::ResolveNode(destinationNode, this);
  if (!lNode) {
    MissingMovement(destinationNode);
    return;
  }
  CutsceneNeighbours::WarpToCoord(*lObject, StoryReferences::CellOf(*lNode), false, nullptr);
}

void TovWarpToCoord::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("targetMovable", targetMovable);
  aReader.Field("destination", destination);
}

void TovWarpToCoord::DoEnable(ReelkitSequence&) {
  GameObject* lObject = StoryReferences::ResolveObject(targetMovable, this);
  if (!lObject || !CutsceneNeighbours::IsMovable(*lObject)) {
    MissingMovement(targetMovable);
    return;
  }
  CutsceneNeighbours::WarpToCoord(*lObject, CellFrom(destination), false, nullptr);
}

void TovWaitForArrival::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitTrigger::ReadFields(aReader);
  aReader.Field("targetMovable", targetMovable);
}

// The test is whether the object is moving now, not whether it has reached a given place. An
// object that never set off therefore passes at once, and the move has to be started before this
// trigger is checked.
bool TovWaitForArrival::CheckConditions() {
  GameObject* lObject = StoryReferences::ResolveObject(targetMovable, this);
  if (!lObject || !CutsceneNeighbours::IsMovable(*lObject)) {
    // Nothing will ever arrive: the script goes on rather than wait for good.
    Log::ErrorF("Reference {} is missing. Nothing to wait for; the cutscene goes on.", StoryReferences::Describe(targetMovable));
    return true;
  }
  return !CutsceneNeighbours::IsMoving(*lObject);
}

// --- Turning ---

void TovSetFacing::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("target", target);
  aReader.Field("facingTarget", facingTarget);
}

void TovSetFacing::DoEnable(ReelkitSequence&) {
  GameObject* lTarget = StoryReferences::ResolveObject(target, this);
  GameObject* lFacing = StoryReferences::ResolveObject(facingTarget, this);
  // Both references are reported separately before the turn is skipped, so one run shows
  // everything that is missing.
  if (!lTarget) MissingRotation(target);
  if (!lFacing) MissingRotation(facingTarget);
  if (lTarget && lFacing) SetFacing(&lTarget->GetTransform(), &lFacing->GetTransform());
}

// Returns where the object should be counted as standing. A character with a warp pending is
// measured at its destination, as its transform may still show the old place; anything else uses
// its current position. Without this, characters placed by TovCommonSetup could be turned from
// where they stood before.
Vector3 TovSetFacing::DetermineCorrectPosition(Transform& aTransform) {
  GameObject& lObject = aTransform.GetGameObject();
  if (StoryPark::FigureOn(lObject))
    if (std::optional<Vector3> lDestination = CutsceneNeighbours::WarpDestination(lObject)) return *lDestination;
  return aTransform.Position();
}

// Turns aTarget about the ground's normal to look at aFacing, keeping it upright whatever the
// height difference. With normal (0, 1, 0) and direction (3, 2, 4), the flat part is (3, 0, 4),
// which normalizes to (0.6, 0, 0.8).
void TovSetFacing::SetFacing(Transform* aTarget, Transform* aFacing) {
  if (!aTarget || !aFacing) return;
  const Vector3 lDirection = DetermineCorrectPosition(*aFacing) - DetermineCorrectPosition(*aTarget);
  const Vector3 lNormal = StoryPark::GroundNormal();
  // A direction, not a point: only its part along the ground's normal is taken away.
  const Vector3 lFlat = lDirection - lNormal * glm::dot(lNormal, lDirection);
  // The squared length is compared, so this catches distances under about 0.00001: the two stand
  // on the same spot or one directly above the other. Normalizing such a vector would divide by
  // nearly zero, so the old rotation is kept.
  if (glm::dot(lFlat, lFlat) < 1e-10f) return;
  aTarget->SetRotation(glm::quatLookAtLH(glm::normalize(lFlat), lNormal));
}

void TovSetYRotation::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("target", target);
  aReader.Field("rotation", rotation);
}

void TovSetYRotation::DoEnable(ReelkitSequence&) {
  GameObject* lTarget = StoryReferences::ResolveObject(target, this);
  if (!lTarget) {
    MissingRotation(target);
    return;
  }
  // Sets all three local angles, so an existing tilt about x or z is reset to zero. The angle is
  // relative to the parent, unlike SetFacing, which sets the rotation from world positions.
  lTarget->GetTransform().SetLocalEulerAngles({0, rotation, 0});
}

// --- The cast ---

void TovCharacterAction::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("characterTarget", characterTarget);
  aReader.State("triggerName", triggerName);
}

void TovCharacterAction::DoEnable(ReelkitSequence&) {
  GameObject* lObject = StoryReferences::ResolveObject(characterTarget, this);
  OverworldCharacter* lFigure = lObject ? StoryPark::FigureOn(*lObject) : nullptr;
  Animator* lAnimator = lFigure ? StoryPark::AnimatorOf(*lFigure) : nullptr;
  if (!lFigure) {
    Log::ErrorF("Reference {} is missing. No character action will play.", StoryReferences::Describe(characterTarget));
    return;
  }
  // A figure without an animator ends the action quietly, and no sound is played for an animation
  // that cannot run.
  if (!lAnimator) return;
  lAnimator->SetTrigger(triggerName);
  playCharacterActionSFX(*lFigure);
}

// Only the sweep trigger has a sound, and the character decides which: Sam gets Task_Sweep and
// Maggie Task_HammerSwings. For others the key stays empty and the method stops before touching
// the audio manager's database.
void TovCharacterAction::playCharacterActionSFX(OverworldCharacter& aFigure) {
  if (triggerName != kSweepTrigger) return;
  const std::string lRefName = StoryPark::CharacterOf(aFigure) ? StoryPark::CharacterOf(aFigure)->refName : std::string();
  Log::Info("Sweep action with character: " + lRefName);
  std::string lKey;
  if (lRefName == "Sam") lKey = "Task_Sweep";
  if (lRefName == "Maggie") lKey = "Task_HammerSwings";
  using Brassfern::Utilities::AudioManager;
  AudioManager* lAudio = AudioManager::Instance();
  if (lKey.empty() || !lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetFirstClip(lKey, lVolume);
  if (!lClip) return;
  // The sound's key is the hash of the clip's name, cut to 32 bits and written as a number, so
  // within a run the same clip gives the same key. std::hash values may differ between platforms
  // and should not be stored.
  const std::string lSoundKey = std::to_string(static_cast<int32_t>(std::hash<std::string>{}(lClip->Name())));
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, lSoundKey, lVolume, 0, 0, true);
}

void TovFindCharacter::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("characterRefName", characterRefName);
  aReader.Field("key", key);
}

void TovFindCharacter::DoEnable(ReelkitSequence& aSequence) {
  CharacterManager* lCast = CharacterManager::Instance();
  OverworldCharacter* lFigure = nullptr;
  if (!lCast || !lCast->GetCharacterInstance(characterRefName, lFigure) || !lFigure) {
    Log::ErrorF("Failed to locate character instance for {}. Please verify the refName and CharacterManager configuration.",
                characterRefName);
    return;
  }
  // The script chooses the key, and an entry already stored under it is replaced. Without a
  // runtime map the figure is found but not kept.
  if (const auto& lMap = aSequence.RuntimeObjects()) lMap->insert_or_assign(key, ReelkitEntry(&StoryPark::AsComponent(*lFigure).GetGameObject()));
}

void TovHideCharacter::ReadFields(ReelkitFieldReader& aReader) {
  ReelkitAction::ReadFields(aReader);
  aReader.Field("characterName", characterName);
  aReader.State("immediate", immediate);
}

void TovHideCharacter::DoEnable(ReelkitSequence& aSequence) {
  // Warping to idle depends on an idle manager, so without one the action ends before looking for
  // the character.
  if (!IdleManagerFor(aSequence)) return;
  CharacterManager* lCast = CharacterManager::Instance();
  OverworldCharacter* lFigure = nullptr;
  if (lCast && lCast->GetCharacterInstance(characterName, lFigure) && lFigure)
    CutsceneNeighbours::WarpToIdle(*lFigure, immediate);
  else
    Log::Info("No character named " + characterName);
}

void TovHideOffScreenCharacters::DoEnable(ReelkitSequence& aSequence) {
  if (!IdleManagerFor(aSequence)) return;
  CharacterManager* lCast = CharacterManager::Instance();
  if (!lCast) return;
  for (const std::shared_ptr<Character>& lCharacter : lCast->characters) {
    OverworldCharacter* lFigure = nullptr;
    if (!lCast->GetCharacterInstance(lCharacter, lFigure) || !lFigure) continue;
    // The answer has three states. Only a definite "not visible" hides the figure; when visibility
    // is unknown it stays, so nobody disappears in view of the player.
    std::optional<bool> lVisible = CutsceneNeighbours::IsVisible(*lFigure);
    // Warped with the immediate flag set, since the figure is out of sight and needs no visible
    // exit.
    if (lVisible && !*lVisible) CutsceneNeighbours::WarpToIdle(*lFigure, true);
  }
}

// An event class added to this file also needs a line here, or the registry will not know it by
// this route. The static flag makes later calls return at once.
void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  REELKIT_REGISTER_EVENT(TovCommonSetup);
  REELKIT_REGISTER_EVENT(TovCommonCleanup);
  REELKIT_REGISTER_EVENT(TovCameraConfig);
  REELKIT_REGISTER_EVENT(TovCameraZoom);
  REELKIT_REGISTER_EVENT(TovAnimateToNode);
  REELKIT_REGISTER_EVENT(TovMoveToNode);
  REELKIT_REGISTER_EVENT(TovMoveToCoord);
  REELKIT_REGISTER_EVENT(TovFollowCurve);
  REELKIT_REGISTER_EVENT(TovWarpToNode);
  REELKIT_REGISTER_EVENT(TovWarpToCoord);
  REELKIT_REGISTER_EVENT(TovWaitForArrival);
  REELKIT_REGISTER_EVENT(TovSetFacing);
  REELKIT_REGISTER_EVENT(TovSetYRotation);
  REELKIT_REGISTER_EVENT(TovCharacterAction);
  REELKIT_REGISTER_EVENT(TovFindCharacter);
  REELKIT_REGISTER_EVENT(TovHideCharacter);
  REELKIT_REGISTER_EVENT(TovHideOffScreenCharacters);
}
}  // namespace StagingActions
