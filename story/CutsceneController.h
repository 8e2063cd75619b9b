#pragma once
// The park's cutscene queue. A cutscene is a template, loaded by resource path, that carries a
// ReelkitController with the scene's scripted sequences. The controller loads cutscenes ahead of time
// and keeps them mounted but inactive, plays them one at a time in the order queued with the
// "LetterBox" menu as the base UI and the back key off, unloads each when its sequences have run, and
// raises OnCutsceneCompleted after each and OnAllCutscenesCompleted when none is left waiting.
//
// A cutscene that cannot play (its template does not load, or it has no ReelkitController, or its
// object is gone) logs one line and ends at once with its completion events, so the cutscenes queued
// after it still play and the letterbox and the disabled back key do not stay.
//
// The story manager owns one on its own object and is its only producer. Destroying it (with its
// scene) empties the queue and unloads every mounted cutscene, raising no events.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <deque>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class GameObject;

class CutsceneController : public Component {
  JR_COMPONENT(CutsceneController)
 public:
  using Callback = std::function<void(const std::string&)>;
  static constexpr std::string_view kLetterBoxMenu = "LetterBox";
  static constexpr std::string_view kParkMenu = "ParkUI";

  CutsceneController() = default;
  CutsceneController(const CutsceneController& aOther);

  bool IsCutsceneActive() const { return activeCutsceneKey.has_value() && !activeCutsceneKey->empty(); }
  const std::optional<std::string>& ActiveCutsceneKey() const { return activeCutsceneKey; }
  Event<>& OnCutsceneCompleted() { return onCutsceneCompleted; }
  Event<>& OnAllCutscenesCompleted() { return onAllCutscenesCompleted; }
  const std::deque<std::string>& QueuedCutscenes() const { return queuedCutscenes; }
  bool IsMounted(const std::string& aPath) const { return mountedCutscenes.contains(aPath); }
  // The mounted instance of a path, or null.
  GameObject* MountedCutscene(const std::string& aPath) const;

  // Already mounted: the callback at once and an empty handle; otherwise the handle of the load.
  RoutineHandle PreLoad(const std::string& aCutscenePrefabPath, Callback aCallback = nullptr);
  // Queues the path and plays it when nothing plays; an empty path does nothing.
  void PlayEnqueued(const std::string& aCutscenePrefabPath);
  bool TryPlayNext();
  // Direct play: empties the queue and plays the path at once, cutting off a playing cutscene without
  // its completion events.
  void Play(const std::string& aCutscenePrefabPath);
  // The playing cutscene's ReelkitController has run all its sequences.
  void HandleCutsceneCompleted();
  void ShowLetterBox(bool aShowing);
  void Unload(const std::string& aCutscenePrefabPath);

 protected:
  void OnDestroy() override;

 private:
  struct Mounted {
    Handle<GameObject> instance;
    ScopedConnection listener;  // on its ReelkitController's onAllSequencesCompleted
  };
  Routine DoPreLoad(std::string aCutscenePrefabPath, Callback aCallback);
  Routine DoPlay(std::string aCutscenePrefabPath);
  // Ends the active cutscene: unloaded, letterbox off, completion events, then the next one.
  void FinishActive();
  static void SetBackButton(bool aEnabled);

  std::map<std::string, Mounted> mountedCutscenes;  // path exactly as passed -> inactive instance
  std::optional<std::string> activeCutsceneKey;     // the path playing now
  std::deque<std::string> queuedCutscenes;          // first in, first out
  Event<> onCutsceneCompleted;
  Event<> onAllCutscenesCompleted;
};

// The start-of-chapter card's view: fills the labels that exist.
class StartOfChapterController : public Component {
  JR_COMPONENT(StartOfChapterController)
 public:
  Handle<Text> chapterText;   // may be empty
  Handle<Text> subtitleText;  // may be empty

  void OnActivate(const std::string& aChapterText, const std::string& aSubtitleText);
  // Closes the card's menu after aSeconds (scaled), whatever has ended meanwhile; a later call
  // replaces an earlier wait.
  void CloseAfter(float aSeconds);

 private:
  Routine DisableCanvas(float aSeconds);
  RoutineHandle closing;
};
