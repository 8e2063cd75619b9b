/*
 * Logs events through the static AnalyticsManager::LogEvent and checks what each receiver gets. An
 * event goes out through OnEventLogged even without a manager, which is how the fixture's recorder
 * hears it; a manager component connects four sinks of its own to the same event and takes them
 * away when it is destroyed. The two analytics services keep static records, so the fixture resets
 * them before a test. Tests that depend on the title or on a stored setting put it in place before
 * they create the manager.
 */
#include "online/AnalyticsManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "online/AnalyticsLogEvent.h"
#include "online/PlayFabManager.h"
#include "services/AppServices.h"
#include "services/EngineAnalytics.h"
#include "support/TestWorld.h"

namespace {

class Analytics : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Both services keep what they were sent in static storage; without the resets the exact
    // counts below would include events of earlier tests.
    AppServices::Reset();
    EngineAnalytics::Reset();
    mRecorder = AnalyticsManager::OnEventLogged().Connect([this](const AnalyticsEvent& aEvent) { mEvents.push_back(aEvent); });
  }
  std::vector<AnalyticsEvent> mEvents;
  // Declared after mEvents and so destroyed before it; the connected callback writes to mEvents
  // through this.
  EventConnection mRecorder;
};

TEST_F(Analytics, ParametersKeepTheirKinds) {
  // The type of the second argument picks the kind, so the whole number is given as int64_t{3} to
  // make a long.
  const AnalyticsParameter lText("level", "12");
  const AnalyticsParameter lLong("swaps_remaining", int64_t{3});
  const AnalyticsParameter lDouble("playtime", 95.5);
  EXPECT_EQ(lText.paramType, AnalyticsParameter::ParamType::paramString);
  EXPECT_EQ(lLong.paramType, AnalyticsParameter::ParamType::paramLong);
  EXPECT_EQ(lLong.paramLong, 3);
  EXPECT_EQ(lLong.paramString, "");
  EXPECT_EQ(lDouble.paramType, AnalyticsParameter::ParamType::paramDouble);
  // Pins the numeric value as well, so reordering the kinds fails here.
  EXPECT_EQ(static_cast<int>(AnalyticsParameter::ParamType::paramDouble), 2);
}

TEST_F(Analytics, EveryFormBuildsTheEventForTheListeners) {
  AnalyticsManager::LogEvent("store_opened");
  AnalyticsManager::LogEvent("item_purchased", AnalyticsParameter("item", "hat"));
  AnalyticsManager::LogEvent("coins_earned", std::vector<AnalyticsParameter>{{"value", int64_t{25}}});
  ASSERT_EQ(mEvents.size(), 3u);
  EXPECT_EQ(mEvents[0].eventName, "store_opened");
  EXPECT_TRUE(mEvents[0].eventParams.empty());
  ASSERT_EQ(mEvents[1].eventParams.size(), 1u);
  EXPECT_EQ(mEvents[1].eventParams[0].paramString, "hat");
  EXPECT_EQ(mEvents[2].eventParams[0].paramLong, 25);
  // No manager, so no debug line.
  EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(Analytics, TheManagersDebugSinkWritesOneEntryPerEvent) {
  EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  ASSERT_NE(AnalyticsManager::Instance(), nullptr);
  AnalyticsManager::LogEvent("complete_level", {AnalyticsParameter("level", "12"),
                                                AnalyticsParameter("swaps_remaining", int64_t{3}),
                                                AnalyticsParameter("playtime", 95.5)});
  AnalyticsManager::LogEvent("store_opened");
  const auto lInfo = Log().Texts(LogLevel::Info);
  // An entry holds several lines of text but is one log call, so two events give two entries.
  ASSERT_EQ(lInfo.size(), 2u);
  EXPECT_EQ(lInfo[0],
            "[Analytics] - EVENT: complete_level | PARAMS: {\n"
            " NAME: level - VALUE: 12 \n"
            " NAME: swaps_remaining - VALUE: 3 \n"
            " NAME: playtime - VALUE: 95.5 \n"
            "}");
  EXPECT_EQ(lInfo[1], "[Analytics] - EVENT: store_opened | PARAMS: {\n}");
  // The sinks come on top of the other listeners: the recorder still hears both events.
  EXPECT_EQ(mEvents.size(), 2u);
}

TEST_F(Analytics, ADestroyedManagerNoLongerWrites) {
  AnalyticsManager& lManager = GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  // Destroyed at once, without a frame, so the very next event already has to find the sinks gone.
  GameObject::DestroyImmediate(&lManager.GetGameObject());
  AnalyticsManager::LogEvent("store_opened");
  EXPECT_TRUE(Log().Lines().empty());
  EXPECT_EQ(mEvents.size(), 1u);
  // The one left is the fixture's recorder.
  EXPECT_EQ(AnalyticsManager::OnEventLogged().ListenerCount(), 1u);
}

}  // namespace

namespace {

TEST_F(Analytics, OneManagerSurvivesEverySceneThatHoldsOne) {
  // The builder runs on each load, so the second load creates a second manager beside the
  // surviving one.
  SceneManager::RegisterScene("AnalyticsTest/Park", [](Scene&) { GameObject::Create("Analytics").AddComponent<AnalyticsManager>(); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("AnalyticsTest/Park"));
  Handle<AnalyticsManager> lFirst = AnalyticsManager::Instance();
  ASSERT_TRUE(lFirst);

  ASSERT_TRUE(SceneManager::LoadScene("AnalyticsTest/Park"));
  Step(2);  // the switch, then the copy's destruction
  EXPECT_EQ(AnalyticsManager::Instance(), lFirst.Get());
  EXPECT_EQ(GameObject::FindObjectsOfType<AnalyticsManager>().size(), 1u);

  // The copy's sink went with it: one debug line per event again.
  Log().Clear();
  AnalyticsManager::LogEvent("store_opened");
  EXPECT_EQ(Log().Texts(LogLevel::Info).size(), 1u);
  EXPECT_EQ(AnalyticsManager::OnEventLogged().ListenerCount(), 5u);  // the test's recorder and four sinks
}

}  // namespace

namespace {

// What each sink had received when the debug line was written, and afterwards.
TEST_F(Analytics, OnTheLiveTitleAnEventReachesTheSinksInOrder) {
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  std::vector<std::string> lAtDebugLine;
  // SetSink hands back the sink it replaces; that one is put in place again below, before the
  // locals captured here go out of scope.
  Log::Sink lCapture = Log::SetSink([&](LogLevel, std::string_view aText) {
    if (aText.starts_with("[Analytics]"))
      lAtDebugLine.push_back(std::to_string(AppServices::Outbox().size()) + " app, " +
                             std::to_string(EngineAnalytics::Events().size()) + " engine");
  });
  AnalyticsManager::LogEvent("complete_level", {AnalyticsParameter("level", "12"), AnalyticsParameter("swaps_remaining", int64_t{3}),
                                                AnalyticsParameter("playtime", 95.5)});
  Log::SetSink(std::move(lCapture));
  // At the debug line the app-services outbox already holds the event and the engine's list is
  // still empty, so the order is app services, debug log, engine analytics.
  EXPECT_EQ(lAtDebugLine, std::vector<std::string>{"1 app, 0 engine"});
  ASSERT_EQ(AppServices::Outbox().size(), 1u);
  const AppServices::LoggedEvent& lApp = AppServices::Outbox()[0];
  EXPECT_EQ(lApp.name, "complete_level");
  ASSERT_EQ(lApp.parameters.size(), 3u);
  EXPECT_EQ(lApp.parameters[0].name, "level");
  // std::get throws when the variant holds another type, so these lines check the kind as well as
  // the value.
  EXPECT_EQ(std::get<std::string>(lApp.parameters[0].value), "12");
  EXPECT_EQ(std::get<int64_t>(lApp.parameters[1].value), 3);
  EXPECT_EQ(std::get<double>(lApp.parameters[2].value), 95.5);
  ASSERT_EQ(EngineAnalytics::Events().size(), 1u);
  EXPECT_EQ(EngineAnalytics::Events()[0].name, "complete_level");
  // The engine event keeps its parameters by name, where the app-services one keeps them in the
  // order given.
  EXPECT_EQ(std::get<int64_t>(EngineAnalytics::Events()[0].data.at("swaps_remaining")), 3);
}

TEST_F(Analytics, OnTheDevelopmentTitleOnlyTheDebugLogAndTheBackendHearIt) {
  // The title is static state: it is saved here and put back before the checks, so later tests run
  // on the same title as before.
  const std::string lLive = PlayFabManager::TitleId();
  PlayFabManager::SetTitleId(PlayFabManager::DEV_TITLE_ID());
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  AnalyticsManager::LogEvent("store_opened");
  PlayFabManager::SetTitleId(lLive);
  EXPECT_TRUE(AppServices::Outbox().empty());
  EXPECT_TRUE(EngineAnalytics::Events().empty());
  EXPECT_TRUE(Log().Contains("[Analytics] - EVENT: store_opened | PARAMS: {\n}"));
}

TEST_F(Analytics, TheDependencyCheckAnswersOnALaterFrameAndAFailureOnlyLogs) {
  AnalyticsManager& lManager = GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  EXPECT_TRUE(AppServices::AnalyticsCollectionEnabled()) << "switched on without waiting for the check";
  // The app is there only once the check has answered, one frame later.
  EXPECT_FALSE(lManager.App());
  Step();
  EXPECT_TRUE(lManager.App());

  AppServices::Reset();
  GameObject::DestroyImmediate(&lManager.GetGameObject());
  // Stored before the second manager is made, so that its check reads the failing status.
  StoredSettings::SetInt(AppServices::kDependencySetting,
                         static_cast<int>(AppServices::DependencyStatus::UnavailableMissing));
  AnalyticsManager& lSecond = GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  Step();
  EXPECT_FALSE(lSecond.App());
  EXPECT_TRUE(Log().Contains("Could not resolve all app-services dependencies: UnavailableMissing"));
  AnalyticsManager::LogEvent("store_opened");
  EXPECT_EQ(AppServices::Outbox().size(), 1u) << "collection stays on and the sink keeps sending";
}

TEST_F(Analytics, ASequenceStepLogsItsEventAndADefaultNameIsKept) {
  // Lets the parser build the type that the script names in "type".
  REELKIT_REGISTER_EVENT(AnalyticsLogEvent);
  auto lScript = Brassfern::Reelkit::ReelkitScriptData::Parse(
      R"({"scriptEvents": [{"type": "AnalyticsLogEvent", "eventGuid": "a"},
                           {"type": "AnalyticsLogEvent", "eventGuid": "b", "eventName": "tutorial_done"}]})",
      "Inline");
  ASSERT_TRUE(lScript);
  auto& lSequence = GameObject::Create("Sequence").AddComponent<Brassfern::Reelkit::ReelkitSequence>();
  auto* lDefault = dynamic_cast<Brassfern::Reelkit::ReelkitAction*>(lScript->scriptEvents[0].get());
  auto* lNamed = dynamic_cast<Brassfern::Reelkit::ReelkitAction*>(lScript->scriptEvents[1].get());
  ASSERT_TRUE(lDefault && lNamed);
  lDefault->DoEnable(lSequence);  // no manager: nothing
  // The step itself needs a manager: a direct LogEvent without one would have reached the
  // recorder.
  EXPECT_TRUE(mEvents.empty());
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  lDefault->DoEnable(lSequence);
  lNamed->DoEnable(lSequence);
  ASSERT_EQ(mEvents.size(), 2u);
  // The first entry gives no eventName, so the default goes out as the event's name.
  EXPECT_EQ(mEvents[0].eventName, "event_name_here");
  EXPECT_EQ(mEvents[1].eventName, "tutorial_done");
  EXPECT_TRUE(mEvents[1].eventParams.empty());
}

}  // namespace
