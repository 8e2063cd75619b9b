#pragma once
// The loading screen's tip line: a tip drawn from a pool that grows with the player's level and story
// progress, never the tip shown last (kept across runs as the stored setting "lastTip").
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/LoadingTip.h"
#include "app/scenes/TipEnum.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Text;
class MenuTranslator;

class TipTextController : public Component, public LoadingTip {
  JR_COMPONENT(TipTextController)
 public:
  static constexpr std::string_view kLastTipKey = "lastTip";

  TipTextController() = default;

  // Scene data.
  Handle<Text> tipText;              // the tip line
  int lastTip = -1;                  // the tip shown last
  TipEnum currentTip = TipEnum::BALLOONS;
  Handle<MenuTranslator> menuTrans;  // holds the tip texts; the one on this object when empty
  bool isNextTipPrimed = false;      // not used
  int nextPrimedTip = 0;             // not used
  std::vector<int> tipPool;          // tips to draw from

  // Story flags, shared by every tip line and kept for the whole run: once on, on for good.
  static inline bool isParkOpen = false;
  static inline bool isMaggieIntroduced = false;
  static inline bool isLarryIntroduced = false;
  static inline bool isTylerIntroduced = false;
  static inline bool isEdwardIntroduced = false;
  static inline bool isJacquelineIntroduced = false;
  static void ResetStoryFlags();

  // Rebuilds the pool, draws a tip other than the stored last one, stores it and shows it.
  void DisplayNewTip();
  // The loading screen's request at every scene change.
  void ShowNewTip() override { DisplayNewTip(); }
  void DisplayTip(int aDisplayTip);
  // The pool from the player's level number and the story parts completed so far.
  void AssembleTipPool();
  void AddTipToPool(int aNewTip) { tipPool.push_back(aNewTip); }
  // "TIP_" + (tip + 1).
  static std::string GetNodeTitle(int aTipNum);

 protected:
  void Start() override;
};
