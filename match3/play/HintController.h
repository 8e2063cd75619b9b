#pragma once
// Shows the player a possible move after a quiet spell: once the board has rested for 4 s after the
// last swap (or shuffle, or search), the tiles of the move the possible-move search found pulse, and
// again every 2 s while the board stays at rest. Hints follow the player's saved setting and are
// silent while a tutorial runs and once the level is finished. The level controller initializes it
// and calls Upkeep once a frame before the state step.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Match3Grid;
class Match3PublicInterface;
class Match3Tile;
class NoMatchDetection;

class HintController : public Component {
  JR_COMPONENT(HintController)
 public:
  static constexpr float pulseThreshold = 2.0f;     // seconds between pulses
  static constexpr float initiateThreshold = 4.0f;  // quiet seconds before the first pulse

  // Whether a tutorial runs now (the tutorial controller's isActive); none: never.
  using TutorialActive = bool (*)(const Component* aTutorial);

  HintController() = default;

  void Initialize(Match3PublicInterface* aMatch3, NoMatchDetection* aNoMatchDetector, Component* aTutorial = nullptr,
                  TutorialActive aTutorialActive = nullptr);
  void Upkeep();
  void ReportLevelFinished() { isLevelFinished = true; }
  void ReportLevelActive() { isLevelFinished = false; }

  bool isHintSystemActive = false;  // hints are allowed this frame
  bool IsLevelFinished() const { return isLevelFinished; }
  bool IsSearching() const { return isSearchingForNewHintTiles; }
  const std::vector<Handle<Match3Tile>>& CurrentTiles() const { return currentTileList; }
  int32_t PulseCount() const { return pulses; }  // pulses shown since the level was set up
  // The move is being hinted: it has pulsed since the board last came to rest after a swap, and the
  // board has not moved since (what the terminal marks on the board).
  bool IsHinting() const { return hinting; }

 private:
  void Pulse();

  Match3Grid* gameGrid = nullptr;
  Handle<Match3PublicInterface> match3;
  Handle<NoMatchDetection> noMatchDtct;
  Handle<Component> tutorialCtrl;
  TutorialActive tutorialActive = nullptr;
  float pulseTimer = 0;
  float initiateTimer = 0;
  bool isLevelFinished = false;
  bool isSearchingForNewHintTiles = false;
  std::vector<Handle<Match3Tile>> currentTileList;  // an empty handle stands for an empty cell
  int32_t pulses = 0;
  bool hinting = false;
};
