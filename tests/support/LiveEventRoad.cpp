/*
 * Sets up the engine, player scenes and a development backend client for tests of live events, and
 * gives them ways to act on both sides. On the server side, Admin() and Sql() open the same SQLite
 * file in the test's data directory; on the player's side, the helpers write the save data, press
 * buttons by name and read the screen as text.
 */
#include "support/LiveEventRoad.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/playerdata/PersistentGameData.h"
#include "backend/store/Store.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "liveops/PlayFabLeaderboard.h"
#include "player/SceneRegistry.h"
#include "player/UiButtons.h"
#include "services/BackendClient.h"

const DateTime LiveEventRoadFixture::kFeedEnd{2026, 12, 28, 12, 0, 0, DateTimeKind::Utc};

void LiveEventRoadFixture::SetUp() {
  EngineFixture::SetUp();
  RegisterPlayerScenes();
  BackendClientOptions lOptions;
  lOptions.development = true;
  BackendClient::Configure(lOptions);
  StoredSettings::SetInt("Consent", 1);
}

void LiveEventRoadFixture::TearDown() {
  // The admin holds the database inside the world's data directory, so it is let go before the
  // engine is taken down.
  mAdmin.reset();
  EngineFixture::TearDown();
  BackendClient::ResetConfiguration();
  // This is static and would otherwise carry over into the next test.
  PlayFabLeaderboard::WORST_PLAYER_ID = PlayFabLeaderboard::NO_ID;
}

std::string LiveEventRoadFixture::DatabaseUrl() { return "sqlite:" + (World().DataDir() / "backend.sqlite").string(); }

backend::Admin& LiveEventRoadFixture::Admin() {
  // Opened on first use and then kept, so a test that never asks for it opens no store here.
  if (!mAdmin) mAdmin = std::make_unique<backend::Admin>(backend::Store::Open(DatabaseUrl()));
  return *mAdmin;
}

// Returns the first column of the first row as text, or an empty string when there are no rows; an
// empty value looks the same.
std::string LiveEventRoadFixture::Sql(const std::string& aSql, const std::vector<backend::SqlValue>& aParams) {
  std::string lValue;
  backend::Store::Open(DatabaseUrl())->Transaction([&](backend::Connection& aDb) {
    const backend::SqlResult lR = aDb.Query(aSql, aParams);
    if (!lR.Empty()) lValue = lR.Text(0, 0);
  });
  return lValue;
}

PersistentGameData& LiveEventRoadFixture::Data() { return *PersistentGameData::Instance(); }

bool LiveEventRoadFixture::InThePark() const { return SceneManager::GetActiveScene().name == "Park"; }

void LiveEventRoadFixture::PastTheParkLessons() {
  PersistentGameData& d = Data();
  d.currentLevelNumber = 9;  // next level 10
  d.lastTutorialCompletedID = 14;
  d.tutorialFinishedLivesExtension = true;
  d.tutorialFinishedParkTestOfStrength = true;
  d.hasReceivedFreeBoosters = true;
  d.SetPlayerName("Robin");
  d.SaveData(nullptr);
}

void LiveEventRoadFixture::PutTheFeed(const std::vector<std::string>& aIds) {
  // Every event in the feed gets the same window: the seven days that end at kFeedEnd. The list
  // replaces the title data as a whole, so an empty aIds means no active events.
  nlohmann::json lFeed = nlohmann::json::array();
  for (const std::string& lId : aIds)
    lFeed.push_back({{"id", lId}, {"startTime", kFeedEnd.AddDays(-7).ToString()}, {"endTime", kFeedEnd.ToString()}});
  Admin().SetTitleData("activeEvents", lFeed.dump());
}

std::string LiveEventRoadFixture::Ui() {
  // Rendered first, so that the lines describe the screen as it is now and not as it was at the
  // last frame.
  mView.Render();
  std::string lOut;
  for (const std::string& lLine : mView.UiLines()) lOut += lLine + "\n";
  return lOut;
}

void LiveEventRoadFixture::Press(const std::string& aName) {
  std::string lError;
  // A failed press prints the whole screen, which shows which buttons were there instead.
  ASSERT_TRUE(UiButtons::Press(aName, lError)) << lError << "\n" << Ui();
  Step(2);
}

void LiveEventRoadFixture::ClaimTheDailyReward() {
  // Does nothing when the rewards panel is not showing. Failed presses are ignored and the screen
  // is asked again, at most three times, so a panel that is slow to answer gets another try.
  for (int i = 0; i < 3 && Ui().find("  Daily rewards\n") != std::string::npos; ++i) {
    std::string lError;
    UiButtons::Press("ClaimDay1", lError);
    Step(5);
    UiButtons::Press("ContinueButton", lError);
    Step(5);
  }
}
