#pragma once
// The component of the level scene that runs a level's scripted tutorial. A tutorial is a Reelkit
// sequence kept as a template under "TutorialSeq/" (its object's name holds "Tutorial"); the level
// name picks it from the tutorial table. The controller copies that sequence and the dialogue window,
// holds its own lock id on the level's input, match detection and elite-booster buttons while the
// tutorial runs, offers the operations the tutorial's sequence actions call, and sends the Reelkit
// trigger "advance" once a make-a-match step's watched tile has matched and the board is at rest.
//
// Life in one level: Initialize at scene creation; CleanupTutorial then LoadTutorial at each level
// load; EnableTutorial at the board's first rest ("Proceed" to the sequence); the sequence's last
// step calls enableInput, which hands control back, places the carried-in boosters and cleans up.
//
// Decisions of ours (the README's "Tutorials" says the same):
// - The forced shamrock/clover flags are process-wide, but every level load puts them back to their
//   start values (no forcing, clover), so a tutorial that forgets to switch forcing off does not fix
//   the clovers of the levels after it.
// - A table entry whose sequence template, or whose script, is missing from the content logs one line
//   and the level plays without a tutorial (LoadTutorial answers false), rather than wait for ever.
// - A failed EnableTutorial (no window, no sequence) leaves the level controller to place the
//   carried-in boosters itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/MultiLock.h"
#include "framework/tutorial/TutorialData.h"
#include "framework/tutorial/TutorialTypes.h"

class BoosterController;
class GameObject;
class Match3Grid;
class Match3PublicInterface;
class Match3Tile;
class VirtualInputController;

class TutorialController : public Component {
  JR_COMPONENT(TutorialController)
 public:
  static constexpr std::string_view kWindowTemplate = "Menus/Tutorial/TutorialNewB";
  static constexpr std::string_view kTallWindowTemplate = "Menus/Tutorial/TutorialNewBAlt";
  static constexpr std::string_view kSequencePrefix = "TutorialSeq/TutorialST_";
  static constexpr std::string_view kBonusCoinsSequence = "TutorialSeq/TutorialST_BonusCoins";
  static constexpr int32_t kEliteBoosterKinds = 3;  // eagle 0, freefall 1, broom 2

  struct TableEntry {
    const char* levelName;
    const char* sequenceName;
  };
  // The 31 entries: level name -> sequence name, in table order.
  static const std::vector<TableEntry>& TutorialTable();
  // The sequence of a level name (exact, case-sensitive), or none.
  static std::optional<std::string> SequenceForLevel(std::string_view aLevelName);

  struct HighlightRect {
    float x = 0, y = 0;           // centre, world units
    float width = 0, height = 0;  // mask pixels
  };

  TutorialController() = default;

  // Scene data.
  Handle<VirtualInputController> virtualCtrl;
  Handle<BoosterController> boosterCtrl;

  // Called by the level controller.
  void Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid);
  void CleanupTutorial();
  bool LoadTutorial(const std::string& aLevelName);
  bool EnableTutorial();
  void forceAsyncTutorialSpawn();
  bool IsActive() const { return isActive; }
  TutorialAdvanceTypeEnum getAdvanceType() const { return thisAdvanceType; }

  // True and the template when the name is a key of the table (the template may be missing: null).
  bool checkIfTutorialLevel(const std::string& aLevelName, GameObject*& aTemplate) const;

  // Step control.
  void setAdvanceType(TutorialAdvanceTypeEnum aType);
  void ReelkitAdvanceSlide();
  void ReelkitAdvanceSlideButton();
  void enableInput();
  // Tiles.
  void unlockTile(Vector2Int aCell);
  void setTileToWatch(Vector2Int aCell);
  void forceSpawnBooster(int32_t aBoosterId, Vector2Int aCell);
  // Highlights and arrows.
  void addMiscHighlight(const HighlightRect& aRect) { tutorialMiscHighlights.push_back(aRect); }
  void addNameHighlight(const std::string& aName) { pendingNames.push_back(aName); }
  void spawnNewHighlights();
  void despawnHighlights();
  void highlightTile(Vector2Int aCell);
  void AddHighlightToObject(const std::string& aName);
  void findAndHighlightBoosterPiece();
  void spawnNewArrow(Vector3 aWorldPosition);
  void spawnNewArrowGrid(Vector2Int aCell);
  void spawnArrowToObject(const std::string& aName);
  // Dialogue window.
  void setDialogueAnchorPosition(Vector2 aPosition);
  void setCharacterPortrait(WindowCharacterEnum aCharacter);
  void setEmotion(WindowEmotionEnum aEmotion);
  void tutorialFadeOut();
  // Elite-booster buttons.
  void SoloEliteBoosterButton(int32_t aIndex);
  void ResetBoosterButtons();
  // Animated cursor.
  void enableVirtualInput(int aAnimationNumber);
  void disableVirtualInput();
  // Forced clover.
  void tutorialEnableForcingClover();
  void tutorialDisableForcingClover();
  void setCloverForcedValue(bool aIsClover);
  static bool isForceCloverControlEnabled;  // shamrock tiles take isForcingClover instead of rolling
  static bool isForcingClover;              // true: clover, false: shamrock
  static void ResetForcedClover();

  // Reads for tests, the front end and the sequence's waits.
  TutorialData* Data() const { return data.Get(); }
  GameObject* LoadedTutorial() const { return loadedTutorialST.Get(); }
  Match3Tile* TileToWatch() const { return tileToWatch.Get(); }
  bool MatchFound() const { return matchFound; }
  bool IsAdvanceTriggerLocked() const { return isAdvanceTriggerLocked; }
  bool IsFadeOutTriggeredEarly() const { return isFadeOutTriggeredEarly; }
  bool IsHighResAndLowAspectRatio() const { return isHighResAndLowAspectRatio; }
  int32_t MyLock() const { return myLock; }
  size_t HighlightCount() const { return highlights.size(); }
  const std::vector<Handle<GameObject>>& Highlights() const { return highlights; }
  MultiLock advanceLock;           // while held, advance waits do not pass
  bool isOverridingFinish = false;  // the bonus-coins tutorial keeps the window at cleanup
  bool isRainbowTileTriggered = false;

 protected:
  void Update() override;

 private:
  void InitializeResources();
  void EarlyFade(const char* aLogLine);
  void ShowDarkening(bool aShow);
  GameObject* SpawnFrom(GameObject* aTemplate, Vector3 aPosition, Transform* aParent = nullptr);
  template <typename F>
  void ForEveryTile(F aVisit);
  void SetEliteButtons(bool aLock0, bool aLock1, bool aLock2);

  Match3PublicInterface* Facade() const;
  Handle<Match3PublicInterface> match3;
  std::vector<Handle<GameObject>> highlights;
  std::vector<Handle<Match3Tile>> disabledTiles;
  Handle<TutorialData> data;
  Handle<Match3Tile> tileToWatch;
  bool matchFound = false;
  TutorialAdvanceTypeEnum thisAdvanceType = TutorialAdvanceTypeEnum::ClickAnywhere;
  std::vector<HighlightRect> tutorialMiscHighlights;
  std::vector<std::string> pendingNames;
  bool isAdvanceTriggerLocked = false;
  Vector2 gridOffset{0.65f, -0.65f};
  Handle<GameObject> loadedTutorialST;
  int32_t myLock = -1;
  bool isActive = false;
  bool isHighResAndLowAspectRatio = false;
  bool isFadeOutTriggeredEarly = false;
};
