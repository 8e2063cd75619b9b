#pragma once
// The tutorial's sequence actions and waits: the events of a "TutorialSeq/TutorialST_<name>" script.
// "Tov" is the game's own code name: the sequence actions written for this game (rather than the
// sequence engine's general ones) carry it as a prefix, Tov_<Action>.
// Each action does one thing when the script reaches it, almost always through the scene's
// TutorialController (looked up anew each time; none: nothing). Actions marked (D) below do nothing
// until Tov_TutorialInitializeDialogue has put "tutorialDataObj" in the sequence's run-time map.
//
// A typical step: Tov_TutorialSetAdvanceType; text, portrait, emotion and box position;
// Tov_TutorialFadeInDialogue; highlights, arrows, unlocked tiles, a watched tile or the cursor;
// Tov_TutorialWaitForAdvance; Tov_TutorialFadeOutDialogue; Tov_TutorialWaitForFade. The last step
// ends with Tov_TutorialAssumeDirectControl. Cells are written [x, y] in scripts.
//
// Script references: "menuTranslator" names the tutorial's text table (bound by the sequence
// template's builder for every event), "gameBoard" the level's board (bound when the tutorial is
// copied into the level).
#include <any>
#include <string>

#include "app/localization/MenuTranslator.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitFieldReader.h"
#include "framework/reelkit/ReelkitTrigger.h"
#include "match3/board/Match3GameBoard.h"
#include "framework/tutorial/TutorialTypes.h"

class TutorialController;

namespace TutorialActions {
using Brassfern::Reelkit::ReelkitAction;
using Brassfern::Reelkit::ReelkitEvent;
using Brassfern::Reelkit::ReelkitFieldReader;
using Brassfern::Reelkit::ReelkitSequence;
using Brassfern::Reelkit::ReelkitTrigger;

class ReelkitMenuTranslator : public ReelkitEvent::ReelkitObject<MenuTranslator> {};
class ReelkitMatch3GameBoard : public ReelkitEvent::ReelkitObject<Match3GameBoard> {};

// Registers every event of this family with the script registry (once).
void RegisterTutorialEvents();

// Run-time map keys.
inline constexpr const char* kDialogueBoxRootKey = "dialogueBoxRootObj";
inline constexpr const char* kDialogueBodyTextKey = "dialogueBodyTextObj";
inline constexpr const char* kTutorialDataKey = "tutorialDataObj";

// A plain action with no fields of its own.
#define TUTORIAL_ACTION(Name)                               \
  class Name : public ReelkitAction {                       \
    REELKIT_EVENT(Name)                                     \
   public:                                                  \
    void DoEnable(ReelkitSequence& aSequence) override;     \
  };

TUTORIAL_ACTION(Tov_TutorialInitializeDialogue)
TUTORIAL_ACTION(Tov_TutorialFadeInDialogue)
TUTORIAL_ACTION(Tov_TutorialHighlightBooster)
TUTORIAL_ACTION(Tov_TutorialEnableHighlights)
TUTORIAL_ACTION(Tov_TutorialDisableHighlights)
TUTORIAL_ACTION(Tov_TutorialDisableVirtualInput)
TUTORIAL_ACTION(Tov_TutorialResetEliteBoosterButtons)
TUTORIAL_ACTION(Tov_TutorialEnableForcedClover)
TUTORIAL_ACTION(Tov_TutorialDisableForcedClover)
TUTORIAL_ACTION(Tov_TutorialNormalizeTileWeights)
TUTORIAL_ACTION(Tov_TutorialResetTileWeights)
TUTORIAL_ACTION(Tov_TutorialSetOverrideExplosions)
TUTORIAL_ACTION(Tov_TutorialReportFinishedCoinTutorial)
TUTORIAL_ACTION(Tov_TutorialAssumeDirectControl)
#undef TUTORIAL_ACTION

// An action with one authored field.
#define TUTORIAL_ACTION_1(Name, Type, Member, Key)          \
  class Name : public ReelkitAction {                      \
    REELKIT_EVENT(Name)                                    \
   public:                                                 \
    Type Member{};                                         \
    void ReadFields(ReelkitFieldReader& aReader) override { \
      ReelkitAction::ReadFields(aReader);                  \
      aReader.Field(Key, Member);                          \
    }                                                      \
    void DoEnable(ReelkitSequence& aSequence) override;    \
  };

TUTORIAL_ACTION_1(Tov_TutorialSetPortrait, int, newCharacter, "newCharacter")
TUTORIAL_ACTION_1(Tov_TutorialSetEmotion, int, newEmotion, "newEmotion")
TUTORIAL_ACTION_1(Tov_TutorialSetDialogueBoxPosition, Vector2, screenPosition, "screenPosition")
TUTORIAL_ACTION_1(Tov_TutorialFadeOutDialogue, bool, goodToGo, "goodToGo")
TUTORIAL_ACTION_1(Tov_TutorialSetAdvanceType, int, advanceType, "advanceType")
TUTORIAL_ACTION_1(Tov_TutorialUnlockTile, Vector2, tileCoordinates, "tileCoordinates")
TUTORIAL_ACTION_1(Tov_TutorialSetTileToWatch, Vector2, tileCoordinates, "tileCoordinates")
TUTORIAL_ACTION_1(Tov_TutorialHighlightTile, Vector2, tileCoordinates, "tileCoordinates")
TUTORIAL_ACTION_1(Tov_TutorialHighlightObject, std::string, objectiveName, "objectiveName")
TUTORIAL_ACTION_1(Tov_TutorialAddArrowGridPosition, Vector2, tileCoordinates, "tileCoordinates")
TUTORIAL_ACTION_1(Tov_TutorialAddArrowWorldPosition, Vector3, worldCoordinates, "worldCoordinates")
TUTORIAL_ACTION_1(Tov_TutorialAddArrowToObjName, std::string, objectName, "objectName")
TUTORIAL_ACTION_1(Tov_TutorialEnableVirtualInput, int, VirtualInputAnimationNumber, "VirtualInputAnimationNumber")
TUTORIAL_ACTION_1(Tov_TutorialSoloEliteBoosterButton, int, ButtonSlotNumber, "ButtonSlotNumber")
TUTORIAL_ACTION_1(Tov_TutorialFreeBooster, int, boosterIndex, "boosterIndex")
TUTORIAL_ACTION_1(Tov_TutorialSetCloverValue, bool, isClover, "isClover")
TUTORIAL_ACTION_1(Tov_TutorialTest, std::string, output, "output")
#undef TUTORIAL_ACTION_1

class Tov_TutorialSetDialogueText : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialSetDialogueText)
 public:
  ReelkitMenuTranslator menuTranslator;
  std::string contentText;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_TutorialSetButtonText : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialSetButtonText)
 public:
  ReelkitMenuTranslator menuTranslator;
  std::string buttonText;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_TutorialUnlockTileRange : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialUnlockTileRange)
 public:
  Vector2 startTileCoordinates;
  Vector2 endTileCoordinates;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_TutorialHighlightRect : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialHighlightRect)
 public:
  Vector2 rectCenter;
  float rectWidth = 0;
  float rectHeight = 0;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_TutorialForceSpawnBooster : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialForceSpawnBooster)
 public:
  int boosterID = 0;
  Vector2 spawnBoardCoordinates;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_TutorialSetTileAllowInputOnSpawn : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialSetTileAllowInputOnSpawn)
 public:
  ReelkitMatch3GameBoard gameBoard;
  int trackIndex = 0;
  bool value = false;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_TutorialToggleDragGuide : public ReelkitAction {
  REELKIT_EVENT(Tov_TutorialToggleDragGuide)
 public:
  ReelkitMatch3GameBoard gameBoard;
  bool value = false;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void DoEnable(ReelkitSequence& aSequence) override;
};

// Passes when the current step's advance condition holds; never while the controller's advanceLock
// is held. Only the last trigger text since the previous check counts, and it is not cleared when
// the wait passes.
class Tov_TutorialWaitForAdvance : public ReelkitTrigger {
  REELKIT_EVENT(Tov_TutorialWaitForAdvance)
 public:
  std::string triggerString;
  bool outputValue = false;
  void ReadFields(ReelkitFieldReader& aReader) override;
  void ActivateTrigger(const std::any& aValue) override;
  bool CheckConditions() override;

 private:
  Handle<TutorialController> tutorialCtrl;
};

// Passes once fadeDuration seconds of scaled frame time have passed since it became current.
class Tov_TutorialWaitForFade : public ReelkitTrigger {
  REELKIT_EVENT(Tov_TutorialWaitForFade)
 public:
  static constexpr float kFadeDuration = 0.175f;
  float fadeDuration = kFadeDuration;
  float elapsedTime = 0;
  void ReadFields(ReelkitFieldReader& aReader) override;
  bool CheckConditions() override;
  void ResetConditions() override { elapsedTime = 0; }
};

}  // namespace TutorialActions
