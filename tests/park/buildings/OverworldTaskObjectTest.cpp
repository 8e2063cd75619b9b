// A park building: the registry and its identity check, instant and timed builds on the server clock
// with their reminders, a build that resumes after a restart, and daily coins once per server day.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "online/PlayFabManager.h"
#include "story/ResearchDataPayload.h"
#include "story/TaskObjectData.h"
#include "support/CaseName.h"
#include "tests/framework/AudioTestSupport.h"

namespace park_test {
namespace {

// Takes park buildings through their life: registration under their asset, the build, the daily
// coins and the research on their looks. Building() creates and registers one, BeginTask starts
// it, and the tests then move the server clock, either by stepping frames of one second or by
// advancing it in one jump. Start times, collections and research live in the save, which is what
// carries a build across Restart(). Listeners are attached before the call under test, because
// several events fire inside it.
class OverworldTaskObjectTest : public ParkTest {};

TEST_F(OverworldTaskObjectTest, BuildingsRegisterUnderTheirAssetAndADuplicateIsRefused) {
  auto lAsset = Asset("gate", 0);
  std::vector<OverworldTaskObject*> lAnnounced;
  // The listener comes before the first building because registration happens while Building()
  // runs.
  Registry().OnRegister.AddListener([&](OverworldTaskObject* aBuilding) { lAnnounced.push_back(aBuilding); });
  OverworldTaskObject& lFirst = Building(lAsset, "First");
  OverworldTaskObject* lFound = nullptr;
  ASSERT_TRUE(Registry().TryGetOverworldTaskObject(*lAsset, lFound));
  EXPECT_EQ(lFound, &lFirst);
  // Same asset, other object: the registry logs the clash, keeps the first building and does not
  // announce the second.
  OverworldTaskObject& lSecond = Building(lAsset, "Second");
  EXPECT_TRUE(Log().ContainsPart("An item with the same key has already been added. Key: gate (Second)"));
  ASSERT_TRUE(Registry().TryGetOverworldTaskObject(*lAsset, lFound));
  EXPECT_EQ(lFound, &lFirst);
  EXPECT_EQ(lAnnounced, std::vector<OverworldTaskObject*>{&lFirst});
  // lFound still points at the first building here, so the null check below proves that a failed
  // lookup overwrites the result.
  EXPECT_FALSE(Registry().TryGetOverworldTaskObject(*Asset("other", 0), lFound));
  EXPECT_EQ(lFound, nullptr);
  (void)lSecond;
}

TEST_F(OverworldTaskObjectTest, DeregisteringARefusedDuplicateKeepsTheRegisteredBuilding) {
  auto lAsset = Asset("gate", 0);
  OverworldTaskObject& lFirst = Building(lAsset, "First");
  OverworldTaskObject& lSecond = Building(lAsset, "Second");
  // Both buildings share one key, so deregistering has to compare the building itself. Removing by
  // key alone would drop the first building when the duplicate goes.
  GameObject::DestroyImmediate(&lSecond.GetGameObject());
  OverworldTaskObject* lFound = nullptr;
  ASSERT_TRUE(Registry().TryGetOverworldTaskObject(*lAsset, lFound));
  EXPECT_EQ(lFound, &lFirst);
  GameObject::DestroyImmediate(&lFirst.GetGameObject());
  EXPECT_FALSE(Registry().TryGetOverworldTaskObject(*lAsset, lFound));
}

TEST_F(OverworldTaskObjectTest, RegisteringAgainAnnouncesAgainAndKeepsOneEntry) {
  auto lAsset = Asset("gate", 0);
  int lAnnounced = 0;
  Registry().OnRegister.AddListener([&](OverworldTaskObject*) { ++lAnnounced; });
  OverworldTaskObject& lBuilding = Building(lAsset);
  Registry().Deregister(lBuilding);
  Registry().Register(lBuilding);
  // One announcement comes from Building() and one from the explicit Register call; the Deregister
  // between them leaves room for the same key.
  EXPECT_EQ(lAnnounced, 2);
  EXPECT_EQ(Registry().Managed().size(), 1u);
}

TEST_F(OverworldTaskObjectTest, AnInstantBuildingIsCompleteAtOnceAndSavesNothing) {
  OverworldTaskObject& lBuilding = Building(Asset("gate", 0));
  int lCompleted = 0, lCallbacks = 0;
  lBuilding.OnCompleted.AddListener([&](OverworldTaskObject*) { ++lCompleted; });
  // With a build time of 0 the event and the callback both run before BeginTask returns; no frame
  // is stepped before the checks.
  lBuilding.BeginTask([&] { ++lCallbacks; });
  EXPECT_EQ(lCompleted, 1);
  EXPECT_EQ(lCallbacks, 1);
  EXPECT_TRUE(lBuilding.IsComplete());
  // An instant building needs no start time to resume from and no reminder, so neither is written.
  EXPECT_TRUE(Save().entries.empty());
  EXPECT_TRUE(scheduled.empty());
  Step();
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "gate_Look0");  // its saved look is worn once active
}

TEST_F(OverworldTaskObjectTest, ATimedBuildSavesCountsDownNotifiesAndCompletesAnHourLater) {
  auto lAsset = Asset("carousel", 3600);
  OverworldTaskObject& lBuilding = Building(lAsset);
  int lCompleted = 0;
  lBuilding.OnCompleted.AddListener([&](OverworldTaskObject*) { ++lCompleted; });
  lBuilding.BeginTask(nullptr);
  // The saved start is the server time at BeginTask; the time left is counted from it, also after
  // a restart.
  EXPECT_EQ(Save().entries.at(0).BuildTime(), PlayFabManager::ServerTime());
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].taskObjectId, "carousel");
  EXPECT_EQ(scheduled[0].message, "Building complete! Return to your park and check it out!");
  EXPECT_EQ(scheduled[0].seconds, 3600);
  EXPECT_TRUE(lBuilding.IsInProgress());
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "Site");

  World().Step(1800, 1.0f);
  EXPECT_NEAR(lBuilding.SecondsLeft(), 1800, 1.01);
  EXPECT_EQ(lCompleted, 0);
  // 1800 + 1799 = 3599 seconds have passed, one short of the hour. The two further steps reach
  // 3601 and complete the build.
  World().Step(1799, 1.0f);
  EXPECT_EQ(lCompleted, 0);
  World().Step(2, 1.0f);
  EXPECT_EQ(lCompleted, 1);
  EXPECT_TRUE(lBuilding.IsComplete());
  // Completion withdraws the reminder under the id it was scheduled with.
  EXPECT_EQ(removed, std::vector<std::string>{"carousel"});
  EXPECT_TRUE(Log().Contains("OverworldTaskObject with BuildTime has completed!"));
  Step();
  EXPECT_EQ(SpriteOf(lBuilding.GetGameObject()), "carousel_Look0");
}

TEST_F(OverworldTaskObjectTest, ABuildResumesAfterARestartAndFinishesOnTime) {
  auto lAsset = Asset("carousel", 3600);
  // This building is not kept in a variable because it does not outlive the restart; the save
  // alone carries the build over.
  Building(lAsset).BeginTask(nullptr);
  World().Step(1200, 1.0f);
  Restart();

  OverworldTaskObject& lAgain = Building(lAsset);
  int lCompleted = 0;
  lAgain.OnCompleted.AddListener([&](OverworldTaskObject*) { ++lCompleted; });
  EXPECT_TRUE(lAgain.IsInProgress());
  // 3600 - 1200 = 2400 seconds remain. The tolerance allows for the one-second frames around the
  // restart.
  EXPECT_NEAR(lAgain.SecondsLeft(), 2400, 2.01);
  // 1200 + 2390 = 3590 seconds is still too early; 12 more make 3602, past the end.
  World().Step(2390, 1.0f);
  EXPECT_EQ(lCompleted, 0);
  World().Step(12, 1.0f);
  EXPECT_EQ(lCompleted, 1);
  EXPECT_TRUE(lAgain.IsComplete());
}

// A timed building whose saved start is gone (its entry was left out at load) starts its build again,
// for its full time, with one line; one with a saved start, or an instant one, is left as it is.
TEST_F(OverworldTaskObjectTest, ATimedBuildWithoutASavedStartStartsAgainRatherThanFinished) {
  auto lAsset = Asset("carousel", 3600);
  OverworldTaskObject& lBuilding = Building(lAsset);
  // Clearing the log leaves the warning of the next call as the one line to count.
  Log().Clear();
  EXPECT_TRUE(lBuilding.StartBuildWithoutSavedStart());
  EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(lBuilding.IsInProgress());
  EXPECT_NEAR(lBuilding.SecondsLeft(), 3600, 0.01);
  EXPECT_FALSE(lBuilding.StartBuildWithoutSavedStart());  // now it has one
  // A build time of 0 has no start to lose, so the call declines and returns false.
  EXPECT_FALSE(Building(Asset("gate", 0)).StartBuildWithoutSavedStart());
  World().Step(3601, 1.0f);
  EXPECT_TRUE(lBuilding.IsComplete());
}

TEST_F(OverworldTaskObjectTest, ABuildThatEndedWhileThePackWasClosedIsCompleteWithoutAnAnnouncement) {
  auto lAsset = Asset("carousel", 3600);
  Building(lAsset).BeginTask(nullptr);
  Restart();
  // The clock jumps before the building exists again, so its 3600 seconds are already over when it
  // loads. It is then complete from the beginning, and OnCompleted stays silent because no build
  // ended while it was running.
  World().Clock().Advance(TimeSpan::FromHours(2));
  OverworldTaskObject& lAgain = Building(lAsset);
  int lCompleted = 0;
  lAgain.OnCompleted.AddListener([&](OverworldTaskObject*) { ++lCompleted; });
  World().Step(5, 1.0f);
  EXPECT_TRUE(lAgain.IsComplete());
  EXPECT_EQ(lCompleted, 0);
}

TEST_F(OverworldTaskObjectTest, CoinsArePaidOncePerServerDayCountedFromMidnight) {
  // The arguments are the id, the build time in seconds, the number of looks and the coins per
  // day.
  OverworldTaskObject& lBuilding = Building(Asset("stand", 60, 1, 40));
  EXPECT_FALSE(lBuilding.HasCoinsAvailable());  // not built yet
  lBuilding.BeginTask(nullptr);
  World().Step(61, 1.0f);
  ASSERT_TRUE(lBuilding.IsComplete());
  const int lCoins = Data().Coins().Value();
  int lCollections = 0;
  lBuilding.OnCoinCollection.AddListener([&] { ++lCollections; });
  EXPECT_EQ(lBuilding.CoinsAvailable(), 40);
  lBuilding.CollectCoins();
  // The second collection on the same day pays nothing and raises no event, hence one collection
  // and 40 coins below.
  lBuilding.CollectCoins();
  EXPECT_EQ(Data().Coins().Value(), lCoins + 40);
  EXPECT_EQ(lCollections, 1);
  // The test clock starts at noon: one second before midnight nothing, at midnight the next day's coins.
  const DateTime lNow = PlayFabManager::ServerTime();
  // Date() is the midnight that began today, so adding 86399 seconds gives the last second of the
  // day. Less than 24 hours have passed since the collection, and one second later coins are due:
  // the day counts, not the time elapsed.
  World().Clock().Advance(lNow.Date().AddSeconds(86400 - 1) - lNow);
  EXPECT_FALSE(lBuilding.HasCoinsAvailable());
  World().Clock().Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(lBuilding.HasCoinsAvailable());
  lBuilding.CollectCoins();
  EXPECT_EQ(Data().Coins().Value(), lCoins + 80);
}

// A collection early in a server day, down to its first second (the saved text keeps whole seconds,
// so such a one reads back as midnight), pays once that day and again from the next midnight.
struct EarlyCase {
  const char* name;
  double seconds;  // past midnight
};
JR_CASE_PRINTS_NAME(EarlyCase)

class EarlyCollection : public OverworldTaskObjectTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyCollection, PaysOnceThatServerDay) {
  OverworldTaskObject& lBuilding = Building(Asset("stand", 0, 1, 40));
  lBuilding.BeginTask(nullptr);
  World().Step(2, 1.0f);
  ASSERT_TRUE(lBuilding.IsComplete());
  const DateTime lNow = PlayFabManager::ServerTime();
  // The offsets of a case are measured from the coming midnight, which puts the first collection
  // in a fresh server day.
  const DateTime lMidnight = lNow.Date().AddSeconds(86400);
  World().Clock().Advance(lMidnight - lNow + TimeSpan::FromSeconds(GetParam().seconds));
  const int lCoins = Data().Coins().Value();
  lBuilding.CollectCoins();
  EXPECT_EQ(Data().Coins().Value(), lCoins + 40);
  // Offsets count from the first collection and do not add up, since the clock is advanced to an
  // absolute time on each pass. The last one always lands 86398 seconds past midnight: for 59 it
  // is 86339, and 59 + 86339 = 86398, still the same day.
  for (const double lLater : {0.2, 1.0, 3600.0, 86399.0 - GetParam().seconds - 1.0}) {
    const DateTime lAt = lMidnight.AddSeconds(GetParam().seconds + lLater);
    World().Clock().Advance(lAt - PlayFabManager::ServerTime());
    EXPECT_FALSE(lBuilding.HasCoinsAvailable()) << lAt.ToString();
    // Collecting is tried as well as asked about, so a refused attempt must neither pay nor
    // disturb the next day's coins.
    lBuilding.CollectCoins();
    EXPECT_EQ(Data().Coins().Value(), lCoins + 40) << lAt.ToString();
  }
  World().Clock().Advance(lMidnight.AddSeconds(86400) - PlayFabManager::ServerTime());
  EXPECT_TRUE(lBuilding.HasCoinsAvailable());
}
INSTANTIATE_TEST_SUITE_P(OverworldTaskObject, EarlyCollection,
                         ::testing::Values(EarlyCase{"AtMidnight", 0.0}, EarlyCase{"AQuarterSecondIn", 0.25},
                                           EarlyCase{"JustBeforeTheFirstSecondEnds", 0.999}, EarlyCase{"OneSecondIn", 1.0},
                                           EarlyCase{"AMinuteIn", 59.0}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(OverworldTaskObjectTest, ABuildingWithoutDailyCoinsNeverOffersAny) {
  OverworldTaskObject& lBuilding = Building(Asset("sign", 0, 1, 0));
  // The build time is 0, so the building is complete here and the missing coins come from its
  // daily amount of 0.
  lBuilding.BeginTask(nullptr);
  EXPECT_FALSE(lBuilding.HasCoinsAvailable());
  EXPECT_EQ(lBuilding.CoinsAvailable(), 0);
}

TEST_F(OverworldTaskObjectTest, TappingABuildingOpensTheSpeedUpOnlyWhileItBuilds) {
  OverworldTaskObject& lBuilding = Building(Asset("carousel", 3600));
  // Before BeginTask there is no build to speed up, so a tap opens nothing even though the asset
  // has a build time.
  lBuilding.HandleInteraction();
  EXPECT_FALSE(Menus().IsMenuCurrent("SpeedUpBuild"));
  lBuilding.BeginTask(nullptr);
  lBuilding.HandleInteraction();
  EXPECT_TRUE(Menus().IsMenuCurrent("SpeedUpBuild"));
}

TEST_F(OverworldTaskObjectTest, TheSpeedUpOpensWithThePopupSoundAtFullVolume) {
  // The audio manager has to exist before the tap, or there would be no SFX channel to inspect.
  auto& lAudio = audiotest::MakeManager();
  OverworldTaskObject& lBuilding = Building(Asset("carousel", 3600));
  lBuilding.BeginTask(nullptr);
  lBuilding.HandleInteraction();
  const auto* lChannel = lAudio.FindChannel("SFX");
  ASSERT_NE(lChannel, nullptr);
  int lPlaying = 0;
  // Counting the sources that play this clip also catches the sound being started twice by one
  // tap.
  for (const auto& lSource : lChannel->sources)
    if (lSource.source->IsPlaying() && lSource.source->GetClip() == AudioClip::Find("Popup_Generic_01")) {
      ++lPlaying;
      EXPECT_FLOAT_EQ(lSource.targetVolume, 1.0f);  // the table's 0.8 is not used here
    }
  EXPECT_EQ(lPlaying, 1);
}

TEST_F(OverworldTaskObjectTest, AFinishedResearchIsConcludedOnceWhenTheSkinSelectionOpens) {
  OverworldTaskObject& lBuilding = Building(Asset("balloon", 0, 4));
  lBuilding.BeginTask(nullptr);
  // Rate 2 from value 0 reaches 2 x 43200 = 86400 after the clock moves on, exactly the value that
  // completes a research.
  Save().RecordResearchChange(*lBuilding.taskObject, 2, 0);
  World().Clock().Advance(TimeSpan::FromSeconds(43200));
  int lFinished = 0;
  lBuilding.OnResearchFinished.AddListener([&](OverworldTaskObject*) { ++lFinished; });
  lBuilding.HandleShowSkinSelection();
  // The first opening stores the research as concluded; the second finds that and must not raise
  // the event again.
  lBuilding.HandleShowSkinSelection();
  EXPECT_EQ(lFinished, 1);
  EXPECT_TRUE(Save().IsResearchConcluded(*lBuilding.taskObject));
}

// A research stamped ahead of the clock (a clock set back, a save from another device) counts as no
// time passed, for the building as for the research panel: a finished one stays finished and one under
// way loses no points.
struct AheadCase {
  const char* name;
  int rate;
  int value;
  bool complete;
};
JR_CASE_PRINTS_NAME(AheadCase)

class ResearchStampedAhead : public OverworldTaskObjectTest, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(ResearchStampedAhead, TheBuildingAndThePanelAgree) {
  OverworldTaskObject& lBuilding = Building(Asset("balloon", 0, 4));
  lBuilding.BeginTask(nullptr);
  TaskObjectDataEntry& lEntry = Save().GetOrCreateData(*lBuilding.taskObject);
  // The stamp lies two hours ahead, so the elapsed time would be -7200 seconds. Counted at rate 4
  // it would take away 28800 points and turn a finished 86400 into 57600; held at zero, the value
  // stays as saved.
  lEntry.lastResearchChangeUtc = PlayFabManager::ServerTime().AddSeconds(7200).ToString();
  lEntry.lastResearchRate = GetParam().rate;
  lEntry.lastResearchValue = GetParam().value;
  int lFinished = 0;
  lBuilding.OnResearchFinished.AddListener([&](OverworldTaskObject*) { ++lFinished; });
  lBuilding.HandleShowSkinSelection();
  EXPECT_EQ(lFinished, GetParam().complete ? 1 : 0);
  EXPECT_EQ(Save().GetResearchValues(*lBuilding.taskObject).IsResearchComplete(), GetParam().complete);
  EXPECT_EQ(Save().GetResearchValues(*lBuilding.taskObject).CurrentValue(), GetParam().value);
}
// 86400 points are complete and 86000 are 400 short, so the two cases sit on either side of the
// limit. The third has neither rate nor points.
INSTANTIATE_TEST_SUITE_P(OverworldTaskObject, ResearchStampedAhead,
                         ::testing::Values(AheadCase{"Finished", 4, 86400, true}, AheadCase{"UnderWay", 4, 86000, false},
                                           AheadCase{"NotStarted", 0, 0, false}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

}  // namespace
}  // namespace park_test
