#pragma once
// The director of the park's tutorials, on the park object "ParkTutorialManager". Every frame while
// the park shows its base HUD with nothing above it (and no cutscene plays, and no save-sync choice is
// pending) it waits waitThreshold seconds, then sends a new player into the first level, asks a
// nameless player for a name, or picks the first tutorial of its priority table whose condition
// holds and spawns its sequence template "TutorialSeq/ParkTutorialST_<suffix>". The running script
// guides the player through the overlay operations below (prompt, darkeners, glow, arrows, the HUD
// lock but one button, the target menu, the camera lock and follow) and reports its completion.
//
// Decisions of ours:
// - The story gates of the table are our story's parts: the first-tasks and first-match-3 rows have
//   no gate (our story opens its first task at the first visit: an empty id holds), the ride-income
//   row and the taps redirect use the completion of chapter one's gates event ("1.1_TheGates").
// - Without a name prompt (ParkTutorialNeighbours::showNamePrompt empty) a nameless player is not
//   asked: the controller logs "SKIPPED NAME DIALOG" once and goes on to the table.
// - Despawning finds the running tutorial by "parktutorial" in any letter case (the template copies are
//   named "ParkTutorialST_<suffix>(Clone)"), so a forced spawn replaces the running sequence.
// - A completion report of an id with a done-once flag that is already set stores nothing (it would
//   otherwise raise lastTutorialCompletedID past story tutorials that never ran); the asynchronous
//   report of an id without a flag does store it, so VIDEOS_FOR_COINS (10) blocks IAP_SHOWCASE.
//   The report's log line "last tutorial completed: " names the last completed tutorial after it.
// - The task button the frame rule locks (level 1, one ticket) is locked only while the task tutorial
//   is still to come (and automatic tutorials are not switched off), and is made usable again when
//   FIRST_TASKS spawns and whenever a tutorial ends.
// - The follow search stops once the camera follows its object, whether it set the target or found it
//   set; with no camera aim it logs once and stops.
// - Delayed destructions (0.01 s, 0.1 s) run through a routine of this component.
// A tutorial follows what the player already did and never leaves the player with nothing usable:
// - A change watch (tickets, coins) counts from the start of the tutorial, not of the step: a ticket
//   spent before the step that asks for it passes that step at once.
// - A change once seen is not lost while the script is still on its way to the wait: until the next
//   SetChangeType or the tutorial's end, "valuechanged" is sent again each frame to the tutorial's
//   own sequence (the first send goes to every controller, once, with its log line).
// - Pressing the one button the HUD lock leaves usable sends "continue" to the tutorial's sequence
//   (each frame until the page gives the HUD back), so a page that points at that button goes on when
//   the player does what it points at, also when the press came before the page waited for it.
// - The HUD lock takes only the buttons of the park's HUD (the menu "ParkUI"); the buttons of menus,
//   shown or hidden (the task list, the puzzle-setup panel), of prompts over buildings and of
//   dialogue are the player's throughout.
// - Whatever a tutorial holds is given back when it ends, however it ends (its report, its sequence
//   gone, a new tutorial in its place): the locked buttons, the camera lock and a follow it started,
//   the target menu, its arrows and highlights.
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "park/tutorial/ParkTutorialTypes.h"

class Animator;
class CameraAim;
class CameraOperations;
class CollectCoinsManager;
class ParkController;
class TutorialData;

class ParkTutorialController : public Component {
  JR_COMPONENT(ParkTutorialController)
 public:
  static constexpr const char* kObjectName = "ParkTutorialManager";
  static constexpr const char* kControllerKey = "parkTutorialMngr";
  static constexpr const char* kValueChanged = "valuechanged";
  static constexpr const char* kContinue = "continue";  // a page's own "go on", as a tap does
  static constexpr const char* kHudMenu = "ParkUI";      // the park's HUD, the only menu the lock takes from
  static constexpr const char* kOverrideSetting = "TutorialOverride";
  static constexpr const char* kWindowTemplate = "Menus/Tutorial/TutorialNewB";
  static constexpr const char* kTallWindowTemplate = "Menus/Tutorial/TutorialNewBAlt";
  static constexpr const char* kLifeCapCatalogue = "life_cap_items";
  static constexpr const char* kLifeCapItem = "life_cap_upgrade_1";
  static constexpr const char* kTaskButtonName = "TaskListButton";
  // Our story's parts for the table's gates (see above).
  static constexpr const char* kIntroStoryPart = "";
  static constexpr const char* kRideIncomeStoryPart = "0ba793ef-a4aa-4a2e-adff-4787f7aa0d82";
  static constexpr float kDespawnDelay = 0.01f;     // seconds before an old tutorial goes
  static constexpr float kDialogueDestroyDelay = 0.1f;
  static constexpr float kUiHighlightScale = 6.0f / 1536.0f;  // reference-canvas pixels to local units

  ParkTutorialController() = default;

  // Scene data: the director.
  float waitThreshold = 1;                 // seconds on the base HUD before a check
  Handle<Button> tasksButton;              // the HUD's task button; found by name before the first frame
  Handle<CollectCoinsManager> coinPromptManager;  // found before the first frame when empty
  Handle<ParkController> parkCtrl;                 // found before the first frame when empty
  // Scene data: the overlay.
  Handle<GameObject> highlightPrefab;      // pulsing highlight mask template (HighlightMaskController)
  Handle<SpriteRenderer> shadowSprRend;
  Handle<GameObject> curveArrowPrefab;     // curved arrow template (a rect transform)
  Handle<Canvas> refUICanvas;              // reference canvas for UI highlight positions
  Handle<Image> darkenerImage;
  Handle<Image> darkenerGradientImage;
  Handle<Image> tutorialGlowImage;
  Handle<Text> promptTxtMesh;
  Handle<Canvas> thisCanvas;               // the overlay canvas (a canvas group on its object)
  Handle<Transform> overlayContent;        // where the prompt and arrows sit under thisCanvas (faded)
  Handle<Animator> canvasAnimator;         // "FadeIn" / "FadeOut"
  Handle<CameraOperations> camOps;         // found before the first frame, searched again when missing
  Handle<CameraAim> camAimScript;          // found before the first frame, searched again when missing

  // Run-time state of the director.
  Handle<GameObject> spawnedTutorialObject;
  bool isDisplaying = false;
  float waitTimer = 1;
  bool hasCheckedForTutorial = false;
  ParkTutorialDetectChangeType thisChangeType = ParkTutorialDetectChangeType::NONE;
  int storedIntValue = 0;
  int lastCompletedTutorial = 0;
  Handle<TutorialData> data;
  bool isHighResAndLowAspectRatio = false;
  bool hasTriggeredOnce = false;
  bool tasksButtonEnabled = false;
  // Run-time state of the overlay.
  std::vector<Handle<GameObject>> spawnedHighlights;
  std::vector<Handle<Button>> listOfDisabledButtons;
  std::string buttonNameToAllow;
  bool isSearchingForFollowObject = false;
  std::string targetName;
  Handle<GameObject> targetFollowObject;
  Vector2 defaultTextSizeDelta;
  int defaultCanvasSortingOrder = 0;

  // The director.
  bool SpawnTutorialObject(int aId);
  void CheckTutorialSpawnConditions();
  void ReelkitStartTutorial(ParkTutorialID aId);
  void ResetParkTutorialDialogue();
  void DespawnOldTutorials();
  void InitializeDialogueBox();
  void AdvanceButton();
  void JumpToMatch3();
  void SetChangeType(ParkTutorialDetectChangeType aType);
  bool CheckChangeType() const;
  void triggerValueChanged();
  void TriggerTutorialCompleteCount(int aId);
  void AsyncTriggerTutorialComplete(int aId);
  void TriggerTutorialCompleted();
  void CheckForPlayerCoins();
  void resetWaitTimer() { waitTimer = waitThreshold; }
  bool coinPromptHasSpawned() const;

  // The overlay.
  void InitializeTutorial();
  void EnableDarkener() { SetImage(darkenerImage, true); }
  void DisableDarkener() { SetImage(darkenerImage, false); }
  void EnabledGradientDarkener() { SetImage(darkenerGradientImage, true); }
  void DisableGradientDarkener() { SetImage(darkenerGradientImage, false); }
  void DisablePrompt();
  void SetPromptText(const std::string& aText);
  void SetPromptPosition(float aX, float aY);
  void SetPromptWidth(float aWidth);
  void SetPromptHeight(float aHeight);
  void ResetPromptWidthToDefault();
  void SetPromptToObject(const std::string& aName, float aOffsetX, float aOffsetY);
  void SetCanvasSortingOrder(int aOrder);
  void ResetCanvasSortingOrder() { SetCanvasSortingOrder(defaultCanvasSortingOrder); }
  void FadeInCanvas();
  void FadeOutCanvas();
  void SetHighlightToObject(const std::string& aName);
  void SpawnHighlightToObject(const std::string& aName, float aWidth, float aHeight);
  void SpawnCurvedArrow(float aX, float aY, bool aFacingRight, bool aFacingUp, float aAngle);
  void SpawnCurvedArrowToObject(const std::string& aName, float aOffsetX, float aOffsetY, bool aFacingRight,
                                bool aForcingWorldSpace, float aAngle);
  void DisableHighlights();
  void SetAllowButton(const std::string& aName) { buttonNameToAllow = aName; }
  void DisableActiveButtons();
  void RestartDisabledButtons();
  void SetTargetMenuKey(const std::string& aMenuKey);
  void DisableTargetMenuKey();
  void EnableCameraLock();
  void DisableCameraLock();
  void InitiateCameraMoveToObject(const std::string& aName);

  // The active object of that exact name in the loaded scenes, or null.
  static GameObject* FindNamed(const std::string& aName);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool BaseHudShows() const;
  void FrameCheck();
  void FollowSearch();
  void WatchAndCleanUp();
  void EndDisplay();
  void RecordCompletion(int aId);
  bool SetDoneOnceFlag(int aId, bool aAsync, bool& aWasSet);
  void RestoreTaskButton();
  void ReleaseHolds();
  void ResetOverlay();
  void ResendChange();
  void SendToLesson(const char* aValue);
  void WatchAllowedButton();
  void UnwatchAllowedButton();
  CameraOperations* CamOps();
  CameraAim* CamAim();
  void DestroyLater(GameObject* aObject, float aSeconds);
  Routine DestroyAfter(Handle<GameObject> aObject, float aSeconds);
  static void SetImage(const Handle<Image>& aImage, bool aOn);
  void PlaceNextTo(Transform& aMoved, const GameObject& aTarget, Vector2 aOffset);

  bool mNamePromptSkipLogged = false;
  bool mTaskButtonLocked = false;  // the frame rule made the task button unusable
  bool mNoCameraAimLogged = false;
  int mLessonTickets = 0;          // the counts when the running tutorial started
  int mLessonCoins = 0;
  bool mHoldsCamera = false;       // the running tutorial locked the camera
  bool mHoldsMenuKey = false;      // ... set a target menu
  Handle<Transform> mLessonFollow; // ... made the camera follow this
  Handle<Button> mAllowedButton;   // the button left usable, whose press continues the page
  uint64_t mAllowedListener = 0;
  bool mContinuePending = false;   // it was pressed: "continue" goes to the page until the page ends
};
