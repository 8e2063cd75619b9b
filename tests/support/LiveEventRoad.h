#pragma once
// The road of the live events' end-to-end tests, on the embedded backend: every scene of the program,
// the backend client's development option (its scripted failures), the consent given; a player past the
// park's lessons and the feed of events on the backend, for a new start whose login reads it.
//
//   Admin().SetClock("2026-12-26T12:00:00Z");   // the backend's clock is the test's
//   ... walk to the park once (the account and the save exist) ...
//   PastTheParkLessons();
//   PutTheFeed({"lantern_trail"});
//   ... a new start: World().Restart(), RegisterPlayerScenes(), the road to the park again ...
#include <memory>
#include <string>
#include <vector>

#include "backend/Admin.h"
#include "backend/store/Database.h"
#include "engine/DateTime.h"
#include "player/TerminalView.h"
#include "support/TestWorld.h"

class PersistentGameData;

class LiveEventRoadFixture : public EngineFixture {
 protected:
  // The feed's end: two days after the test clock's start (the events end 5 hours later).
  static const DateTime kFeedEnd;

  void SetUp() override;
  void TearDown() override;

  // The embedded backend's database in the test world's data folder.
  std::string DatabaseUrl();
  backend::Admin& Admin();
  // Runs a statement on the backend's database; the first value of its answer ("" for none).
  std::string Sql(const std::string& aSql, const std::vector<backend::SqlValue>& aParams = {});
  PersistentGameData& Data();
  bool InThePark() const;

  // The loaded player at level 10 (every event unlocked, no daily calendar yet), the park's lessons
  // seen, named "Robin"; saved.
  void PastTheParkLessons();
  // The feed "activeEvents" of these ids, each from a week before kFeedEnd to kFeedEnd.
  void PutTheFeed(const std::vector<std::string>& aIds);

  // What `show` lists of the menus, freshly drawn.
  std::string Ui();
  // Presses what the view lists by that name (the test stops when nothing does), then steps 2 frames.
  void Press(const std::string& aName);
  // The day's calendar rewards claimed, while a calendar stands in front of the park.
  void ClaimTheDailyReward();

  TerminalView mView;
  std::unique_ptr<backend::Admin> mAdmin;
};
