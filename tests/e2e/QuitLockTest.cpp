// A level left without finishing it costs the life a give-up would: quitting the program in the
// middle of a level, or the program being killed there, shows one life fewer at the next start.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "support/ParkRoad.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/StoredSettings.h"
#include "match3/play/Match3Base.h"
#include "player/UiButtons.h"
#include "support/TestWorld.h"

namespace {
constexpr const char* kIntoTheLevel = "press PlayLevel\nwait 3\nframes 10\npress IntroPlay\nframes 30\n";

class QuitLockScript : public ScriptRun {
 protected:
  // The next start comes a minute later (a frozen clock would make the lives' timer read as due).
  void Later() {
    mMinutes += 1;
    UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime{2026, 12, 26, 12, mMinutes, 0, DateTimeKind::Utc}));
  }
  int mMinutes = 0;
};

TEST_F(QuitLockScript, QuittingInTheMiddleOfALevelCostsALifeSeenAtTheNextStart) {
  const std::string lPlaying = Run(ParkRoad::FirstVisit() + kIntoTheLevel + "show\n");
  EXPECT_NE(lPlaying.find("[LevelPlay]\n  Level\n  1\n"), std::string::npos) << lPlaying;
  EXPECT_NE(lPlaying.find("  Lives 5\n"), std::string::npos) << lPlaying;
  // The script ends in the level: the program quits from there.
  Later();
  const std::string lNext = Run(ParkRoad::BackToThePark() + "show\n");
  EXPECT_NE(lNext.find("[ParkUI]\n  Your park\n"), std::string::npos) << lNext;
  EXPECT_NE(lNext.find("  Lives 4\n"), std::string::npos) << lNext;
  // Only once: the start after that finds no lock.
  Later();
  const std::string lAfter = Run(ParkRoad::BackToThePark() + "show\n");
  EXPECT_NE(lAfter.find("  Lives 4\n"), std::string::npos) << lAfter;
}

TEST_F(QuitLockScript, AProgramKilledInALevelCostsTheLifeAtTheNextStart) {
  {
    // The same game in one engine on this test's data folder, ended without its quit: a kill.
    TestWorld::Options lOptions;
    lOptions.dataDir = mDir / "data";
    TestWorld lWorld(lOptions);
    StoredSettings::SetInt("Consent", 1);
    ASSERT_TRUE(WalkToThePark(lWorld));
    std::string lError;
    ASSERT_TRUE(UiButtons::Press("PlayLevel", lError)) << lError;
    ASSERT_TRUE(lWorld.StepUntil(900, [] {
      const Match3Base* lLevel = GameObject::FindObjectOfType<Match3Base>();
      return lLevel && lLevel->LevelLoaded();
    }));
    EXPECT_EQ(PersistentGameData::Instance()->lives.Value(), 5);
    EXPECT_EQ(StoredSettings::GetInt("QuitLock", 0), 1);
  }
  Later();
  const std::string lNext = Run(ParkRoad::BackToThePark() + "show\n");
  EXPECT_NE(lNext.find("[ParkUI]\n  Your park\n"), std::string::npos) << lNext;
  EXPECT_NE(lNext.find("  Lives 4\n"), std::string::npos) << lNext;
}

}  // namespace
