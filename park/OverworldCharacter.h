#pragma once
// A walking figure of the story's cast in the park: it walks between map cells at a fixed speed,
// follows curves, warps with a fade, turns to face where it goes on the ground plane, drives the
// talking and walking parameters of its animator, hides while the task list is open, and says short
// chatter lines when tapped or picked by the idle manager. Cutscene actions move it through
// IOverworldMovable.
//
// Decisions of ours:
// - Overlapping warps: a new warp stops the one still running (its relocation callback is not called),
//   so the figure ends at the latest destination with one fade, never two fades fighting.
// - The map is OverworldMap::Current(); without one, the story's map seam (StoryNeighbours) serves, so
//   a figure made by the cast stands wherever the story's map puts it. Without either a move or warp
//   logs one line and ends at once with its callback.
// - Figures fade out under the park's task list, the menu "TaskList" of this game.
// - Facing removes the step's component along the ground plane's normal as a direction (d - n(n.d)),
//   so a figure never tilts on a map that is not at height 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "park/OverworldMovable.h"
#include "story/StoryPanels.h"

class Animator;
class BaseShowable;
namespace Brassfern::Bezier {
class BezierCurve;
}
using Brassfern::Bezier::BezierCurve;
class Character;
class DialogueSequence;
class MaterialOpacity;

class OverworldCharacter : public Component, public IOverworldMovable {
  JR_COMPONENT(OverworldCharacter)
 public:
  static constexpr float kArriveDistance = 0.01f;  // world units: a raw move is done within it
  static constexpr float kCurveError = 0.01f;
  static constexpr float kChatterYaw = -135;       // degrees about the vertical, when tapped or chatting
  // The park's task list (the story's "TaskList" menu), under which figures fade out.
  static constexpr std::string_view kTaskListMenu = StoryPanels::kTaskListMenu;

  OverworldCharacter() = default;

  // Scene data.
  float speed = 5;                              // world units per second (a map cell is 1 x 1)
  Handle<Animator> animator;                    // may be empty: every animator call is skipped
  std::string idleTrigger = "Idle";             // fired when a warp places the figure
  std::string talkBlend = "TalkBlend";          // float: which talk animation
  std::string talkBool = "IsTalking";           // bool: this figure speaks
  std::string walkBool = "IsWalking";           // bool: a walk or curve move runs
  std::string idleInteractionTrigger = "Wave";  // fired on a tap; empty: no wave
  std::vector<std::shared_ptr<DialogueSequence>> idleChatter;  // chatter lines, played in turn
  int chatterIdx = 0;                           // the next chatter line; random when enabled

  // The character asset this figure shows (set once by the cast when it makes the figure).
  const std::shared_ptr<Character>& GetCharacter() const { return character; }
  void SetCharacter(std::shared_ptr<Character> aCharacter) { character = std::move(aCharacter); }

  bool IsMoving() const override { return moveRoutine.IsRunning(); }
  bool IsWarping() const { return warpRoutine.IsRunning(); }
  // World position of the latest warp's destination cell.
  const Vector3& WarpDest() const { return warpDest; }
  void SetWarpDest(const Vector3& aWorld) { warpDest = aWorld; }
  // The figure's opacity component (looked up once), or null.
  MaterialOpacity* Opacity() const;
  bool IsTalking() const;
  void SetIsTalking(bool aTalking);
  int TalkAnimNumber() const;
  void SetTalkAnimNumber(int aNumber);

  // Teleports to a map cell: not immediate and at least one cell away, it fades out first (0.4 s from
  // fully visible); then the idle trigger, the new position, aOnRelocated, and a fade back in (at once
  // when immediate).
  void WarpToCoord(const Vector3Int& aCell, bool aImmediate, Relocated aOnRelocated) override;
  // Fades to 0, then back to 1 (at once when immediate).
  void ForceFadeIn(bool aImmediate);
  // Walks in a straight line to the cell's world point (after a running warp); the callback gets the
  // figure. A newer walk or a warp stops it, and a stopped walk never calls back.
  void MoveToCoord(const Vector3Int& aCell, MoveCallback aOnComplete) override;
  // Walks to the curve's start, then along it to its end.
  void MoveAlongCurve(const BezierCurve& aCurve, MoveCallback aOnComplete) override;

  // The tap on the figure: waves (when a wave trigger is set), then idle chatter.
  void HandleTouchInteraction();
  // The next chatter line, when the figure is fully visible and has any.
  void DoIdleChatter();
  void HandleDialogueChanged();
  void HandleActiveMenuChanged(BaseShowable* aShowable);

  // Turns aTransform to look along aDirection on the ground (its part along the plane's normal
  // removed); nothing for a direction along the normal.
  static void FaceAlongGround(Transform& aTransform, const Vector3& aDirection, const Vector3& aGroundNormal);
  // The ground's normal: the current map's plane normal, else world up.
  static Vector3 GroundNormal();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine DoRawMove(Vector3 aDestination);
  Routine DoMove(Vector3Int aCell, MoveCallback aOnComplete);
  Routine DoCurveMove(Handle<BezierCurve> aCurve, MoveCallback aOnComplete);
  Routine DoWarpToCoord(Vector3Int aCell, bool aImmediate, Relocated aOnRelocated);
  Routine DoForceFadeIn(bool aImmediate);
  Routine WaitForWarp();
  void StopMove();
  void SetWalking(bool aWalking);
  void FaceStep(const Vector3& aFrom, const Vector3& aTo);

  std::shared_ptr<Character> character;
  RoutineHandle moveRoutine;
  RoutineHandle warpRoutine;
  Vector3 warpDest{0, 0, 0};
  mutable Handle<MaterialOpacity> opacity;
  mutable bool opacityLooked = false;
  ScopedConnection dialogueListener;
  ScopedConnection menuListener;
};
