#pragma once
// What level play asks of the park and the live events, which are not part of this game yet. The
// default answers as an offline game with no events: every level is of normal difficulty, no event is
// running and the level hooks do nothing; the difficulty is the park's table. The park and the live events replace it when they come;
// tests put a recording double in its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

  // The end of a level. LiveEventManager's level-win event (first frame of the pay-out), its
  // level-finished event (the pay-out is over) and its level-lose event (a give-up or a quit).
  virtual void OnLevelWin() {}
  virtual void OnLevelFinished() {}
  virtual void OnLevelLose() {}
  // LiveEventManager.GetEventMultiplier: 1 without the event.
  virtual float GetEventMultiplier(const std::string& aEventId) {
    (void)aEventId;
    return 1;
  }
  // One of the active special events pays a reward tier above 0 (a win streak): a give-up is first
  // answered with the keep-trying prompt.
  virtual bool HasSpecialEventRewardTier() { return false; }
  // LiveEventManager's keep-trying event: the event shows its message in the panel in front.
  virtual void OnKeepTrying() {}
  // IAPController: a failed level counts towards offers; a won level may bring one.
  virtual void IncrementLevelFail() {}
  virtual void CheckForOffers() {}
  // The player's first special offer is activated and not yet shown: opens "SpecialOffer" and
  // answers true; the give-up then leads on through that menu.
  virtual bool ShowPendingSpecialOffer() { return false; }

  // LiveEventManager's level-finished event as a listener list: RaiseLevelFinished runs
  // OnLevelFinished (the events' own grants), then every listener in the order added. A listener
  // removed while the event runs is not called; one added then waits for the next raise.
  uint64_t AddLevelFinishedListener(std::function<void()> aListener);
  void RemoveLevelFinishedListener(uint64_t aId);
  void RaiseLevelFinished();
  size_t LevelFinishedListenerCount() const { return levelFinishedListeners.size(); }

  // The neighbours in use (the offline default unless replaced); never null.
  static LevelPlayNeighbours& Current();
  // The same, shared, for a caller that must reach the same neighbours again later (to remove a
  // listener from the object it was added to, even after Set replaced it).
  static std::shared_ptr<LevelPlayNeighbours> CurrentShared();
  // Replaces them; none restores the default.
  static void Set(std::shared_ptr<LevelPlayNeighbours> aNeighbours);
 private:
  std::vector<std::pair<uint64_t, std::function<void()>>> levelFinishedListeners;
  uint64_t nextListenerId = 1;
};
