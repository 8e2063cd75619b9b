#pragma once
// Between cutscenes the cast stands about the park at idle spots that move as the story goes on: each
// character has key frames (story part -> idle point) and the latest completed one decides its spot.
// The manager places every tracked figure at its spot when the park opens, brings the cast back 10 s
// after the cutscene queue runs empty (each first turns to the camera and waves), hides a figure with
// no spot far off the map, and every 20 s lets one figure on screen say a chatter line.
//
// Decisions of ours:
// - A second end of the cutscene queue while a countdown runs restarts the countdown (the old one is
//   stopped), and a second return of one figure stops its earlier wave-and-return: the cast goes
//   back once, 10 s after the last queue ended, never twice.
// - Facing the camera and an idle point's facing drop the direction's part along the ground plane's
//   normal as a direction (d - n(n.d)), so figures stand upright on a map at any height.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Character;
class IStoryPart;
class OverworldCharacter;

// A place in the park where a character idles: its position gives the map cell, its forward the
// facing, and animationTrigger is fired on arrival (empty: the figure is placed and left as it is).
class OverworldCharacterIdlePoint : public Component {
  JR_COMPONENT(OverworldCharacterIdlePoint)
 public:
  OverworldCharacterIdlePoint() = default;
  std::string animationTrigger;  // scene data

  // Turns the figure to the point's facing and fires the trigger; nothing without a trigger.
  void TriggerIdle(OverworldCharacter& aCharacter) const;
};

class OverworldCharacterIdleManager : public Component {
  JR_COMPONENT(OverworldCharacterIdleManager)
 public:
  struct IdlePointKeyFrame {
    std::string storyPartId;                      // story-part GUID
    Handle<OverworldCharacterIdlePoint> idlePoint;  // may be empty: the character leaves the park
  };
  struct IdlePointKeyFrameListWrapper {
    std::vector<IdlePointKeyFrame> list;  // in story order
  };
  // refName -> key frames, in the designer's order.
  using CharacterToIdlePointKeyFramesDictionary = std::vector<std::pair<std::string, IdlePointKeyFrameListWrapper>>;

  static constexpr std::string_view kWaveTrigger = "Wave";
  static constexpr float kWaveSeconds = 1.5f;
  static inline const Vector2Int kHiddenCoords{-10000, -10000};

  OverworldCharacterIdleManager() = default;

  // Scene data.
  float secondsBeforeIdle = 10;                   // scaled seconds after the last cutscene
  std::vector<std::string> characterExclusions;   // never moved (they still chatter)
  CharacterToIdlePointKeyFramesDictionary characterIdlePoints;
  float idleChatterLoopTime = 20;                 // seconds between chatters
  Vector2Int hiddenCoords = kHiddenCoords;        // where a figure without a spot goes

  void WarpToIdle(OverworldCharacter& aCharacter, bool aImmediate) { TriggerWarpToIdle(aCharacter, aImmediate); }
  void TriggerWarpToIdle(OverworldCharacter& aCharacter, bool aImmediate);
  OverworldCharacterIdlePoint* GetCurrentIdlePoint(const Character& aCharacter);
  OverworldCharacterIdlePoint* CalculateLatestIdlePoint(const Character& aCharacter);
  void HandleStoryPartCompleted(IStoryPart* aPart);
  void HandleAllCutscenesCompleted();
  bool IsCutsceneActive() const;
  bool IsCountdownRunning() const { return countdownRoutine.IsRunning(); }
  // The cached spot of a refName: false when nothing is cached.
  bool CachedIdlePoint(const std::string& aRefName, OverworldCharacterIdlePoint*& aPoint) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine DoSetup();
  Routine DoWarpCountdown();
  Routine DoReturnToIdle(Handle<OverworldCharacter> aCharacter, bool aImmediate);
  Routine DoCharacterOnScreenLoop();
  bool IsExcluded(const std::string& aRefName) const;
  const IdlePointKeyFrameListWrapper* KeyFramesOf(const std::string& aRefName) const;

  std::map<std::string, Handle<OverworldCharacterIdlePoint>> idlePointCache;
  RoutineHandle countdownRoutine;
  std::map<std::string, RoutineHandle> returnRoutines;  // refName -> its running wave-and-return
  ScopedConnection cutscenesListener;
  ScopedConnection storyPartListener;
};
