/*
 * Checks the clock that PlayFabManager offers as server time, and how it picks its title ID.
 * ServerTime() is static: it gives the device clock until StoreServerTime() has handed a value to
 * the current instance, and from then on that instance moves the value forward frame by frame. The
 * value lives and dies with the instance, so destroying the manager brings the device clock back.
 * The title ID and development mode outlive a manager, so the title tests set them before creating
 * one and restore them afterwards.
 */
#include "online/PlayFabManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "app/scenes/DevelopmentMode.h"
#include "support/TestWorld.h"

namespace {

class ServerClock : public EngineFixture {
 protected:
  PlayFabManager& AddManager() { return GameObject::Create("PlayFab").AddComponent<PlayFabManager>(); }
  const DateTime kNoon{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc};
};

TEST_F(ServerClock, WithoutAManagerItIsTheDeviceClockAtEveryRead) {
  EXPECT_EQ(PlayFabManager::Instance(), nullptr);
  EXPECT_EQ(PlayFabManager::ServerTime(), World().Clock().UtcNow());
  World().Clock().Advance(TimeSpan::FromSeconds(42));
  EXPECT_EQ(PlayFabManager::ServerTime(), World().Clock().UtcNow());
  EXPECT_EQ(PlayFabManager::ServerTime().Kind(), DateTimeKind::Utc);
}

TEST_F(ServerClock, BeforeTheFirstAnswerItIsTheDeviceClock) {
  PlayFabManager& lManager = AddManager();
  Step(3);
  World().Clock().Advance(TimeSpan::FromHours(5));
  // GetServerTimeSuccess() below leaves the clock alone too. Only StoreServerTime() switches it
  // over.
  EXPECT_FALSE(lManager.ServerTimeFetched());
  EXPECT_EQ(PlayFabManager::ServerTime(), World().Clock().UtcNow());
  // A bare time result does not switch the clock over.
  lManager.GetServerTimeSuccess(kNoon);
  EXPECT_EQ(PlayFabManager::ServerTime(), World().Clock().UtcNow());
}

TEST_F(ServerClock, AfterAnAnswerItAdvancesByClampedUnscaledFrames) {
  PlayFabManager& lManager = AddManager();
  World().Step(1, 0.5f);  // the manager's first Update runs in the next frame
  lManager.StoreServerTime(kNoon);
  Time::SetTimeScale(0);  // scaled time stands still; the clock does not
  World().Step(1, 0.5f);
  World().Step(1, 0.5f);
  // Two frames of half a second make one second, although the time scale is zero.
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon.AddSeconds(1));
  World().Step(1, 90.0f);
  // The 90 second frame counts as 60 only, so the clock stands at 1 + 60 = 61 seconds past noon.
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon.AddSeconds(61));
  EXPECT_NE(PlayFabManager::ServerTime(), World().Clock().UtcNow());
  // A second answer replaces the value.
  lManager.StoreServerTime(kNoon.AddDays(1));
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon.AddDays(1));
}

TEST_F(ServerClock, ADestroyedManagerLeavesTheDeviceClock) {
  PlayFabManager& lManager = AddManager();
  lManager.StoreServerTime(kNoon);
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon);
  // The object goes at once, not at the end of a frame, so the next line already reads the clock
  // without a manager.
  GameObject::DestroyImmediate(&lManager.GetGameObject());
  EXPECT_EQ(PlayFabManager::ServerTime(), World().Clock().UtcNow());
}

}  // namespace

namespace {

TEST_F(ServerClock, ACopyInALaterSceneGoesAndTheFirstKeepsItsClock) {
  // The scene creates a manager each time it is loaded, so the second load produces the copy this
  // test is about.
  SceneManager::RegisterScene("PlayFabTest/Park", [](Scene&) { GameObject::Create("PlayFab").AddComponent<PlayFabManager>(); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("PlayFabTest/Park"));
  Handle<PlayFabManager> lFirst = PlayFabManager::Instance();
  ASSERT_TRUE(lFirst);
  lFirst->StoreServerTime(kNoon);

  // Unlike LoadSceneNow() above, this only asks for the change, which happens in the next step.
  ASSERT_TRUE(SceneManager::LoadScene("PlayFabTest/Park"));
  World().Step(1, 0.5f);  // the switch: the new scene's copy claims nothing
  EXPECT_EQ(PlayFabManager::Instance(), lFirst.Get());
  World().Step(1, 0.5f);  // the copy is gone
  EXPECT_EQ(GameObject::FindObjectsOfType<PlayFabManager>().size(), 1u);
  EXPECT_TRUE(lFirst->ServerTimeFetched());
  // The first manager also counted the frame of the switch: two frames of half a second give one
  // second.
  EXPECT_EQ(PlayFabManager::ServerTime(), kNoon.AddSeconds(1));
}

}  // namespace

namespace {

class BackendTitle : public EngineFixture {
 protected:
  void TearDown() override {
    PlayFabManager::SetTitleId(std::string(PlayFabManager::kDefaultLiveTitleId));
    DevelopmentMode::SetEnabled(false);
    EngineFixture::TearDown();
  }
};

TEST_F(BackendTitle, AnEmptyTitleIsChosenOnceAtStartByTheBuild) {
  struct Case {
    bool development;
    std::string chosen;
  };
  for (const Case& c : {Case{true, "JR002"}, Case{false, "JR001"}}) {
    // The title is emptied in each round, because the choice made in the round before would
    // otherwise be kept.
    PlayFabManager::SetTitleId("");
    DevelopmentMode::SetEnabled(c.development);
    Log().Clear();
    PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
    Step(3);
    EXPECT_EQ(PlayFabManager::TitleId(), c.chosen);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              std::vector<std::string>{"[PlayFab Manager] - Title ID has been set automatically to " + c.chosen +
                                       ". Perhaps set the ID in the PlayFab Editor."});
    EXPECT_EQ(PlayFabManager::IsDevelopmentTitle(), c.development);
    // The manager is removed so that the next round's one becomes the instance and makes its own
    // choice.
    GameObject::DestroyImmediate(&lManager.GetGameObject());
  }
  // A title that is set is left as it is, without a word.
  Log().Clear();
  GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  Step(3);
  // JR001 is still set from the loop's last round, which ran without development mode.
  EXPECT_EQ(PlayFabManager::TitleId(), "JR001");
  EXPECT_TRUE(Log().Texts(LogLevel::Warning).empty());
}

}  // namespace
