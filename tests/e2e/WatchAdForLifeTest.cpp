// The life video through the program's scripts: a player with no lives is offered a video at the
// park's start, watches it to the end and gets one life with its popup; a video that fails, is
// hidden or ends without its reward pays nothing and closes the video frame.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

class WatchAdForLife : public ScriptRun {};

TEST_F(WatchAdForLife, AWatchedVideoGivesTheLifeAndItsPopupAndClosesTheVideoFrame) {
  ReturningPlayer();
  SetSaveNumber("lives", 0);
  SetSaveNumber("livesResetTime", 1000);  // the next life is a while off
  const std::string lOut = Run(ParkRoad::BackToThePark(6) + "show\npress WatchVideo\nframes 3\nshow\nframes 6\nshow\npress ContinueButton\nframes 2\nshow\n");
  const size_t lOffer = lOut.find("[WatchAdForLife]");
  ASSERT_NE(lOffer, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("Watch a video for a free life.", lOffer), std::string::npos);
  const size_t lPopup = lOut.find("[RewardPopup]", lOffer);
  ASSERT_NE(lPopup, std::string::npos) << lOut.substr(lOffer);
  EXPECT_NE(lOut.find("You earned 1 life!", lPopup), std::string::npos) << lOut.substr(lPopup);
  EXPECT_EQ(lOut.find("[AdBorder]", lPopup), std::string::npos) << "the video frame is closed";
  EXPECT_NE(lOut.find("  Lives 1\n", lOffer), std::string::npos) << lOut.substr(lOffer);
}

TEST_F(WatchAdForLife, AFailedHiddenOrUnrewardedVideoPaysNothingAndClosesTheVideoFrame) {
  for (const char* lEnd : {"fail", "hide", "unrewarded"}) {
    SCOPED_TRACE(lEnd);
    std::filesystem::remove_all(mDir / "data");
    ReturningPlayer();
    SetSaveNumber("lives", 0);
    SetSaveNumber("livesResetTime", 1000);
  SetSaveNumber("livesResetTime", 1000);  // the next life is a while off
    const std::string lOut = RunDev(ParkRoad::BackToThePark(6) + "ads next " + lEnd + "\nshow\npress WatchVideo\nshow\nframes 8\nshow\n");
    const size_t lOffer = lOut.find("[WatchAdForLife]");
    ASSERT_NE(lOffer, std::string::npos) << lOut;
    // A video that fails to show never opens the frame; the others open it while they play.
    const size_t lFrame = lOut.find("[AdBorder]", lOffer);
    if (std::string(lEnd) != "fail") {
      ASSERT_NE(lFrame, std::string::npos) << "the video frame opens: " << lOut.substr(lOffer);
    }
    const size_t lLast = lOut.rfind("[ParkUI]");
    ASSERT_GT(lLast, lOffer);
    EXPECT_EQ(lOut.find("[AdBorder]", lLast), std::string::npos) << "the video frame is closed: " << lOut.substr(lLast);
    EXPECT_EQ(lOut.find("[RewardPopup]", lOffer), std::string::npos) << lOut.substr(lOffer);
    EXPECT_NE(lOut.find("  Lives 0\n", lLast), std::string::npos) << lOut.substr(lLast);
  }
}

}  // namespace
