// The life video through the program's scripts: a player with no lives is offered a video at the
// park's start, watches it to the end and gets one life with its popup.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

constexpr const char* kBackToThePark = "wait 2.2\nframes 3\nwait 2.1\nframes 6\n";

class WatchAdForLife : public ScriptRun {};

TEST_F(WatchAdForLife, AWatchedVideoGivesTheLifeAndItsPopupAndClosesTheVideoFrame) {
  ReturningPlayer();
  SetSaveNumber("lives", 0);
  const std::string lOut = Run(std::string(kBackToThePark) + "show\npress WatchVideo\nframes 3\nshow\nframes 6\nshow\n");
  const size_t lOffer = lOut.find("[WatchAdForLife]");
  ASSERT_NE(lOffer, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("Watch a video for a free life.", lOffer), std::string::npos);
  const size_t lPopup = lOut.find("[RewardPopup]", lOffer);
  ASSERT_NE(lPopup, std::string::npos) << lOut.substr(lOffer);
  EXPECT_NE(lOut.find("You earned 1 life!", lPopup), std::string::npos) << lOut.substr(lPopup);
  EXPECT_EQ(lOut.find("[AdBorder]", lPopup), std::string::npos) << "the video frame is closed";
  EXPECT_NE(lOut.find("  Lives 1\n", lOffer), std::string::npos) << lOut.substr(lOffer);
}

}  // namespace
