#include "online/AnalyticsManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/TestWorld.h"

namespace {

class Analytics : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mRecorder = AnalyticsManager::OnEventLogged().Connect([this](const AnalyticsEvent& aEvent) { mEvents.push_back(aEvent); });
  }
  std::vector<AnalyticsEvent> mEvents;
  EventConnection mRecorder;
};

TEST_F(Analytics, ParametersKeepTheirKinds) {
  const AnalyticsParameter lText("level", "12");
  const AnalyticsParameter lLong("swaps_remaining", int64_t{3});
  const AnalyticsParameter lDouble("playtime", 95.5);
  EXPECT_EQ(lText.paramType, AnalyticsParameter::ParamType::paramString);
  EXPECT_EQ(lLong.paramType, AnalyticsParameter::ParamType::paramLong);
  EXPECT_EQ(lLong.paramLong, 3);
  EXPECT_EQ(lLong.paramString, "");
  EXPECT_EQ(lDouble.paramType, AnalyticsParameter::ParamType::paramDouble);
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
  ASSERT_EQ(lInfo.size(), 2u);
  EXPECT_EQ(lInfo[0],
            "[Analytics] - EVENT: complete_level | PARAMS: {\n"
            " NAME: level - VALUE: 12 \n"
            " NAME: swaps_remaining - VALUE: 3 \n"
            " NAME: playtime - VALUE: 95.5 \n"
            "}");
  EXPECT_EQ(lInfo[1], "[Analytics] - EVENT: store_opened | PARAMS: {\n}");
  EXPECT_EQ(mEvents.size(), 2u);
}

TEST_F(Analytics, ADestroyedManagerNoLongerWrites) {
  AnalyticsManager& lManager = GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  GameObject::DestroyImmediate(&lManager.GetGameObject());
  AnalyticsManager::LogEvent("store_opened");
  EXPECT_TRUE(Log().Lines().empty());
  EXPECT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(AnalyticsManager::OnEventLogged().ListenerCount(), 1u);
}

}  // namespace

namespace {

TEST_F(Analytics, OneManagerSurvivesEverySceneThatHoldsOne) {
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
  EXPECT_EQ(AnalyticsManager::OnEventLogged().ListenerCount(), 2u);  // the test's recorder and one sink
}

}  // namespace
