// The analytics manager's backend sink against the embedded backend: the player's events, in order,
// none from before the login.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "online/AnalyticsManager.h"
#include "services/AppServices.h"

namespace {

class AnalyticsBackend : public OnlineFixture {};

TEST_F(AnalyticsBackend, ThePlayersEventsAreListedInOrderAndNoneFromBeforeTheLogin) {
  AppServices::Reset();
  Manager();
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  AnalyticsManager::LogEvent("store_opened");  // before the login: the backend never hears it
  EXPECT_TRUE(Sent("WritePlayerEvent").empty());
  ASSERT_TRUE(LogIn());
  AnalyticsManager::LogEvent("complete_level", {AnalyticsParameter("level", "12"), AnalyticsParameter("swaps_remaining", int64_t{3}),
                                                AnalyticsParameter("playtime", 95.5)});
  AnalyticsManager::LogEvent("video_watched");
  AnalyticsManager::LogEvent("coins_earned", AnalyticsParameter("value", int64_t{25}));
  Step(3);
  const auto lEvents = Rows("SELECT event_name, body FROM player_events WHERE player_id = $1 ORDER BY rowid",
                            {Manager().CurrentUser().ID()});
  EXPECT_EQ(lEvents, (std::vector<std::vector<std::string>>{
                         {"complete_level", R"({"level":"12","playtime":95.5,"swaps_remaining":3})"},
                         {"video_watched", "{}"},
                         {"coins_earned", R"({"value":25})"}}));
  // The app-services SDK heard all four, the early one too.
  EXPECT_EQ(AppServices::Outbox().size(), 4u);
}

}  // namespace
