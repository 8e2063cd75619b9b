#pragma once
// What level play asks of the park and the live events, which are not part of this game yet. The
// default answers as an offline game with no events: every level is of normal difficulty, no event is
// running and the level hooks do nothing; the difficulty is the park's table. The park and the live events replace it when they come;
// tests put a recording double in its place.
#include <memory>
#include <string>

class LevelPlayNeighbours {
 public:
  virtual ~LevelPlayNeighbours() = default;

  // ParkController.GetDifficulty: 2 super hard, 1 hard, 0 otherwise (the park's table by default).
  virtual int GetDifficulty(const std::string& aLevelName);
  // LiveEventManager: whether a side-level event is active (styling of side levels).
  virtual bool HasActiveSideLevelEvent() { return false; }
  // LiveEventManager.OnLevelBegin: a level was loaded.
  virtual void OnLevelBegin(const std::string& aLevelName) { (void)aLevelName; }
  // LiveEventManager's special events hold "special_coin_event".
  virtual bool IsSpecialCoinEventActive() { return false; }

  // The neighbours in use (the offline default unless replaced); never null.
  static LevelPlayNeighbours& Current();
  // Replaces them; none restores the default.
  static void Set(std::shared_ptr<LevelPlayNeighbours> aNeighbours);
};
