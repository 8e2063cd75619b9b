/*
 * Checks the clock shown over a building under construction: its text, its place, its refresh and
 * its removal. BeginTask on a building brings up the clock from the registry's template, and the
 * tests then move the world's clock and step a little over a second so that the text is refreshed.
 * Where only Initialize or RefreshTime matters, a test instantiates the template itself and starts
 * no build.
 */
#include "park/controller/TimeIndicator.h"

#include "../ParkFixture.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UIControls.h"
#include "park/controller/ParkControllerScene.h"
#include "park/controller/PromptOffset.h"

namespace park_test {
namespace {

// The clock over a timed build: the registry's timed-task template is the park's build timer.
class BuildClock : public ParkTest {
 protected:
  // The base set-up runs first. The template has to be in the registry before a test calls
  // BeginTask, which is when the clock appears.
  void SetUp() override {
    ParkTest::SetUp();
    ParkControllerScene::Register();
    Registry().timedTaskCanvasPrefab = TimeIndicator::kTemplate;
  }
  // Searches the building anew each time and gives null when it has no clock, so a test can ask
  // again after the clock may have been destroyed.
  static TimeIndicator* ClockOf(OverworldTaskObject& aBuilding) { return aBuilding.GetGameObject().GetComponentInChildren<TimeIndicator>(); }
  static std::string Text(TimeIndicator& aClock) { return aClock.timerTextBox.Get()->GetText(); }
};

TEST_F(BuildClock, ShowsWholeDaysSoADayAndAnHourDoesNotReadAsAnHour) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 90061), "Carousel");  // 1 d 1 h 1 m 1 s
  lBuilding.BeginTask({});
  Step();
  TimeIndicator* lClock = ClockOf(lBuilding);
  ASSERT_NE(lClock, nullptr);
  EXPECT_EQ(Text(*lClock), "1d 01:01:01");
  EXPECT_EQ(lClock->GetGameObject().GetComponentInChildren<Button>()->GetGameObject().GetName(), "Timer-Carousel") << "pressable by name";
  World().Clock().Advance(TimeSpan::FromSeconds(86400));
  // 90061 - 86400 leaves 3661 seconds, 01:01:01. After about one more second the text may read
  // 01:01:00 or 01:00:59, so only the start "01:0" is compared.
  StepSeconds(1.05);
  EXPECT_EQ(Text(*lClock).rfind("01:0", 0), 0u) << Text(*lClock) << ": the day is gone, the hour stays";
  // A tap on the clock is a tap on the building: the speed-up menu.
  lClock->OnTap();
  Step();
  EXPECT_TRUE(Menus().IsMenuCurrent("SpeedUpBuild"));
}

// The clock floats over the building's 3D button with the building's research offset; a building
// without a 3D button has it at its own position.
TEST_F(BuildClock, FloatsOverTheThreeDButtonWithTheResearchOffset) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 600), "Carousel");
  lBuilding.GetTransform().SetPosition({10, 0, 4});
  // The button's local offset adds to the building's position: (10, 0, 4) + (2, 0, 3) + the
  // research offset (0, 2, 0) gives (12, 2, 7).
  ButtonOf(lBuilding).GetTransform().SetLocalPosition({2, 0, 3});
  lBuilding.GetGameObject().AddComponent<PromptOffset>().researchIndicatorPositionOffset = {0, 2, 0};
  GameObject& lCopy = GameObject::Instantiate(*Resources::LoadTemplate(TimeIndicator::kTemplate));
  TimeIndicator& lClock = *lCopy.GetComponent<TimeIndicator>();
  lClock.Initialize(lBuilding);
  EXPECT_EQ(lClock.GetTransform().Position(), Vector3(12, 2, 7));

  OverworldTaskObject& lBare = Building(Asset("Kiosk", 600), "Kiosk");
  lBare.GetTransform().SetPosition({5, 0, 5});
  // Removed at once and not at the end of the frame, since Initialize runs below without a step in
  // between and must no longer find the button.
  GameObject::DestroyImmediate(&ButtonOf(lBare));
  GameObject& lOther = GameObject::Instantiate(*Resources::LoadTemplate(TimeIndicator::kTemplate));
  lOther.GetComponent<TimeIndicator>()->Initialize(lBare);
  EXPECT_EQ(lOther.GetTransform().Position(), Vector3(5, 0, 5));
}

TEST_F(BuildClock, GoesWhenTheBuildIsOver) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 60), "Carousel");
  lBuilding.BeginTask({});
  Step();
  ASSERT_NE(ClockOf(lBuilding), nullptr);
  // One second past the 60 of the build; the step after it gives the clock its next refresh, in
  // which it notices the end.
  World().Clock().Advance(TimeSpan::FromSeconds(61));
  StepSeconds(1.1);
  EXPECT_EQ(ClockOf(lBuilding), nullptr);
  EXPECT_TRUE(lBuilding.IsComplete());
}

TEST_F(BuildClock, APassedOrUnknownBuildShowsZero) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 60), "Carousel");
  GameObject& lCopy = GameObject::Instantiate(*Resources::LoadTemplate(TimeIndicator::kTemplate));
  TimeIndicator& lClock = *lCopy.GetComponent<TimeIndicator>();
  lClock.Initialize(lBuilding);
  EXPECT_EQ(Text(lClock), "00:00:00") << "no build saved";
  // The remaining time itself goes below zero; only the text is held at 00:00:00.
  EXPECT_LT(lClock.TimeRemaining().TotalSeconds(), 0);
  Save().MarkBuildTimeNow(*lBuilding.TaskData());
  // 120 seconds into a build of 60 the time is 60 seconds overdue, and the text must still not
  // turn negative.
  World().Clock().Advance(TimeSpan::FromSeconds(120));
  lClock.RefreshTime();
  EXPECT_EQ(Text(lClock), "00:00:00");
}

TEST_F(BuildClock, SitsAboveItsBuildingByTheResearchOffset) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 3600), "Carousel");
  lBuilding.GetTransform().SetPosition({4, 0, 2});
  lBuilding.GetGameObject().AddComponent<PromptOffset>().researchIndicatorPositionOffset = {0, 2, 0};
  lBuilding.BeginTask({});
  Step();
  ASSERT_NE(ClockOf(lBuilding), nullptr);
  // The building's (4, 0, 2) plus the offset (0, 2, 0), this time for a clock that came up through
  // BeginTask.
  EXPECT_EQ(ClockOf(lBuilding)->GetTransform().Position(), Vector3(4, 2, 2));
}

TEST_F(BuildClock, KeepsTickingWhileTheGameTimeIsPaused) {
  OverworldTaskObject& lBuilding = Building(Asset("Carousel", 3600), "Carousel");
  lBuilding.BeginTask({});
  Step();
  TimeIndicator* lClock = ClockOf(lBuilding);
  ASSERT_EQ(Text(*lClock), "01:00:00");
  Time::SetTimeScale(0);
  World().Clock().Advance(TimeSpan::FromSeconds(5));
  // 3600 - 5 leaves 3595 seconds, and the step takes about one more: 00:59:53 or 00:59:54, both
  // within the compared start "00:59:5".
  StepSeconds(1.1);
  // The time scale is shared by the whole engine, so it is put back before the checks.
  Time::SetTimeScale(1);
  EXPECT_EQ(Text(*lClock).rfind("00:59:5", 0), 0u) << Text(*lClock) << ": refreshed on real time";
  EXPECT_NE(Text(*lClock), "01:00:00");
}

}  // namespace
}  // namespace park_test
