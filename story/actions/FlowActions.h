#pragma once
// The cutscene events that tie a cutscene to the rest of the game: the finished building plays its
// completion (and so starts its build timer), the start-of-chapter card, the end-of-chapter rewards
// the script waits on until the player closes them, the name prompts and the building's look menu, the
// guests and the fog. (The conversation event, TovDialogue, is in story/TovDialogue.h.)
//
// Our decisions (so no cutscene waits for an answer that cannot come):
// - TovAnimateTaskObjectCompletion with no building asset or no building logs its line and answers a
//   frame later; a building that has not reported the end of its completion after
//   kCompletionTimeout seconds is given up on with one line, and the script goes on.
// - A missing "BuildMenu" or "EnterName" prompt, or a missing building asset for the look menu, logs
//   one line and answers a frame later. The name prompt is reached through CutsceneNeighbours; until
//   the online services have one, it answers at once.
// - TovRefreshFog answers its completionTrigger once the fog has been refreshed (at once while the
//   park has no fog).
// - The start-of-chapter card closes itself after its display time, also when the cutscene that
//   showed it has ended first: the wait is the card's own routine.
// - TovWaitForEndOfChapterRewards with no chapter, no menus or no "RewardPopup" logs one line and lets
//   the script go on. Its listener on the popup's hide removes itself once it has fired, so later hides
//   of the shared popup send nothing.
#include <any>
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitTrigger.h"
#include "story/actions/CutsceneNeighbours.h"
#include "story/actions/StoryReferences.h"

class StoryChapter;

namespace FlowActions {
using Brassfern::Reelkit::ReelkitAction;
using Brassfern::Reelkit::ReelkitFieldReader;
using Brassfern::Reelkit::ReelkitSequence;
using Brassfern::Reelkit::ReelkitTrigger;

inline constexpr const char* kChapterStartMenu = "ChapterStart";
inline constexpr const char* kRewardPopupMenu = "RewardPopup";
inline constexpr const char* kBuildMenu = "BuildMenu";
inline constexpr const char* kFinishedReward = "FinishedReward";
inline constexpr float kCompletionTimeout = 10;  // seconds, scaled

void Register();

class TovAnimateTaskObjectCompletion : public ReelkitAction {
  REELKIT_EVENT(TovAnimateTaskObjectCompletion)
 public:
  ReelkitTaskObject targetTask;
  std::string completionTrigger = "completed";
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovWaitForDialogueEnd : public ReelkitTrigger {
  REELKIT_EVENT(TovWaitForDialogueEnd)
 public:
  bool CheckConditions() override;
};

class TovDisplayStartOfChapter : public ReelkitAction {
  REELKIT_EVENT(TovDisplayStartOfChapter)
 public:
  float displayTime = 3;  // seconds, scaled
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovOpenPark : public ReelkitAction {
  REELKIT_EVENT(TovOpenPark)
 public:
  bool spawnOutsideOfPark = false;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovRefreshFog : public ReelkitAction {
  REELKIT_EVENT(TovRefreshFog)
 public:
  std::string completionTrigger = "completed";
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovShowBuildMenu : public ReelkitAction {
  REELKIT_EVENT(TovShowBuildMenu)
 public:
  ReelkitTaskObject targetTask;
  std::string completionTrigger = "completed";
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class TovShowNameMenu : public ReelkitAction {
  REELKIT_EVENT(TovShowNameMenu)
 public:
  int nameType = static_cast<int>(NameType::Player);
  std::string completionTrigger = "completed";
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;

 protected:
  void Show(ReelkitSequence& aSequence, NameType aType);
};

class TovShowParkNameMenu : public TovShowNameMenu {
  REELKIT_EVENT(TovShowParkNameMenu)
 public:
  void DoEnable(ReelkitSequence& aSequence) override { Show(aSequence, NameType::Park); }
};

class TovShowPlayerNameMenu : public TovShowNameMenu {
  REELKIT_EVENT(TovShowPlayerNameMenu)
 public:
  void DoEnable(ReelkitSequence& aSequence) override { Show(aSequence, NameType::Player); }
};

class TovWaitForEndOfChapterRewards : public ReelkitTrigger {
  REELKIT_EVENT(TovWaitForEndOfChapterRewards)
 public:
  bool displaying = false;
  bool triggered = false;
  bool useCurrentChapter = false;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void ActivateTrigger(const std::any& aValue) override;
  bool CheckConditions() override;
  void ResetConditions() override;
  bool HandleEndOfChapterRewardUI(StoryChapter* aChapter);
};
}  // namespace FlowActions
