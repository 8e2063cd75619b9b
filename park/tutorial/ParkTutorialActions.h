#pragma once
// The events of the park tutorials' scripts ("TutorialSeq/ParkTutorialST_<suffix>"). Each action does
// one thing when the script reaches it, on the park tutorial controller that Tov_ParkTutorialInit
// registered in the sequence's run-time map under "parkTutorialMngr"; an action of a sequence without
// that entry (or whose entry is no scene object with the controller) does nothing. Waiting (a tap,
// "valuechanged", time) is done by the library's triggers between the actions.
//
// A typical step: Tov_ParkTutorialInit; the prompt's text and place; an arrow or the glow on the
// button; Tov_ParkTutorialSetButtonToAllow and Tov_ParkTutorialDisableOtherButtons; the target menu;
// Tov_ParkTutorialFadeIn; a wait; then the clean-up (highlights, buttons, target menu, camera lock,
// fade-out) and a completion report.
//
// Script references: "menuTranslator" names the park tutorials' text table (bound by the sequence
// template's builder for every event).
#include <string>

#include "app/localization/MenuTranslator.h"
#include "engine/Math.h"
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitFieldReader.h"

class ParkTutorialController;

namespace ParkTutorialActions {
using Brassfern::Reelkit::ReelkitAction;
using Brassfern::Reelkit::ReelkitEvent;
using Brassfern::Reelkit::ReelkitFieldReader;
using Brassfern::Reelkit::ReelkitSequence;

class ReelkitMenuTranslator : public ReelkitEvent::ReelkitObject<MenuTranslator> {};

// Registers every event of this family with the script registry (once).
void RegisterParkTutorialEvents();

// The controller registered in the event's sequence, or null.
ParkTutorialController* RegisteredController(const ReelkitEvent& aEvent);

// A park tutorial action: finds the registered controller and makes its one call.
class ParkTutorialAction : public ReelkitAction {
 public:
  void DoEnable(ReelkitSequence& aSequence) override;

 protected:
  virtual void Run(ParkTutorialController& aController) = 0;
};

#define PARK_TUTORIAL_ACTION(Name)                          \
  class Name : public ParkTutorialAction {                  \
    REELKIT_EVENT(Name)                                     \
   protected:                                               \
    void Run(ParkTutorialController& aController) override; \
  };

PARK_TUTORIAL_ACTION(Tov_ParkTutorialCheckPlayerCoins)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisableCamLock)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisableDarkener)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisableGradientDarkener)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisableHighlights)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisableOtherButtons)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisablePrompt)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialDisableTargetMenuKey)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialEnableCamLock)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialEnableDarkener)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialEnableGradientDarkener)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialFadeIn)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialFadeOut)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialResetCanvasOrder)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialResetPromptWidth)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialRestartOtherButtons)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialSpawnDialogue)
PARK_TUTORIAL_ACTION(Tov_ParkTutorialTriggerTutorialComplete)
#undef PARK_TUTORIAL_ACTION

#define PARK_TUTORIAL_ACTION_1(Name, Type, Member, Key)     \
  class Name : public ParkTutorialAction {                  \
    REELKIT_EVENT(Name)                                     \
   public:                                                  \
    Type Member{};                                          \
    void ReadFields(ReelkitFieldReader& aReader) override { \
      ParkTutorialAction::ReadFields(aReader);              \
      aReader.Field(Key, Member);                           \
    }                                                       \
                                                            \
   protected:                                               \
    void Run(ParkTutorialController& aController) override; \
  };

// Ids and change types are written as their numbers in scripts.
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialForceSpawnTutorial, int, tutorialID, "tutorialID")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialInitCameraMoveToObject, std::string, objectName, "objectName")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetButtonToAllow, std::string, buttonNameToAllow, "buttonNameToAllow")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetCanvasOrder, int, NewSortingOrder, "NewSortingOrder")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetDetectChangeType, int, detectChangeType, "detectChangeType")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetHighlightToObject, std::string, targetName, "targetName")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetPromptHeight, float, promptHeight, "promptHeight")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetPromptPosition, Vector2, promptPosition, "promptPosition")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetPromptWidth, float, promptWidth, "promptWidth")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialSetTargetMenuKey, std::string, menuKey, "menuKey")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialTriggerSpecificTutorialComplete, int, reportTutorialIDComplete, "reportTutorialIDComplete")
PARK_TUTORIAL_ACTION_1(Tov_ParkTutorialTriggerSpecificTutorialCompleteAsync, int, reportTutorialIDComplete,
                       "reportTutorialIDComplete")
#undef PARK_TUTORIAL_ACTION_1

// Finds "ParkTutorialManager", keeps it, registers it under "parkTutorialMngr" and initialises the
// overlay.
class Tov_ParkTutorialInit : public ReelkitAction {
  REELKIT_EVENT(Tov_ParkTutorialInit)
 public:
  Handle<GameObject> parkTutorialMngr;
  void DoEnable(ReelkitSequence& aSequence) override;
};

// Finds the controller by type, without the run-time map.
class Tov_ParkTutorialJumpToMatch3 : public ReelkitAction {
  REELKIT_EVENT(Tov_ParkTutorialJumpToMatch3)
 public:
  void DoEnable(ReelkitSequence& aSequence) override;
};

class Tov_ParkTutorialSetPromptText : public ParkTutorialAction {
  REELKIT_EVENT(Tov_ParkTutorialSetPromptText)
 public:
  ReelkitMenuTranslator menuTranslator;
  std::string promptContent;
  void ReadFields(ReelkitFieldReader& aReader) override;

 protected:
  void Run(ParkTutorialController& aController) override;
};

class Tov_ParkTutorialSetPromptToObject : public ParkTutorialAction {
  REELKIT_EVENT(Tov_ParkTutorialSetPromptToObject)
 public:
  std::string targetObjectName;
  Vector2 promptOffsetPosition;
  void ReadFields(ReelkitFieldReader& aReader) override;

 protected:
  void Run(ParkTutorialController& aController) override;
};

class Tov_ParkTutorialSpawnCurvedArrow : public ParkTutorialAction {
  REELKIT_EVENT(Tov_ParkTutorialSpawnCurvedArrow)
 public:
  Vector2 promptPosition;
  bool isFacingRight = false;
  bool isFacingUp = false;
  float offsetAngle = 0;  // degrees
  void ReadFields(ReelkitFieldReader& aReader) override;

 protected:
  void Run(ParkTutorialController& aController) override;
};

class Tov_ParkTutorialSpawnCurvedArrowToObject : public ParkTutorialAction {
  REELKIT_EVENT(Tov_ParkTutorialSpawnCurvedArrowToObject)
 public:
  std::string targetObjectName;
  Vector2 offsetScreenPosition;
  bool isFacingRight = false;
  bool isForcingWorldSpace = false;
  float offsetAngle = 0;  // degrees
  void ReadFields(ReelkitFieldReader& aReader) override;

 protected:
  void Run(ParkTutorialController& aController) override;
};

}  // namespace ParkTutorialActions
