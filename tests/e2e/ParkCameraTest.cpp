// The park's camera through the program's scripts: the map shows what the camera sees; a pinch zooms
// in and out within the zoom range (an overscroll relaxes back onto the bound), a drag pans, a tap on
// the built gate presses its 3D button and opens its build menu, and a long press on the sign fills
// the ring first.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "joyridge/SourcePaths.h"

namespace {

class ParkCamera : public ScriptRun {
 protected:
  // The text of the n-th shown view (0 first), from its map to the end of its menus.
  static std::string View(const std::string& aOut, int aIndex) {
    size_t lAt = 0;
    for (int i = 0; i <= aIndex; ++i) {
      lAt = aOut.find("[Park map]", i == 0 ? 0 : lAt + 1);
      if (lAt == std::string::npos) return {};
    }
    const size_t lNext = aOut.find("[Park map]", lAt + 1);
    return aOut.substr(lAt, lNext == std::string::npos ? std::string::npos : lNext - lAt);
  }
};

TEST_F(ParkCamera, PansZoomsTapsAndLongPressesThroughTheCamera) {
  ReturningPlayer();
  GiveTickets(1);
  // The weeds' cutscene moves the camera; the park entered again starts it over the whole park.
  Run(ParkRoad::BackToThePark() + "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + ParkRoad::TapThroughTalk(30));
  const std::string lOut = Run(ParkRoad::BackToThePark() +
                               "show\n"                     // 0: the whole park at the farthest zoom
                               "pinch 2\nframes 30\nshow\n"  // 1: zoomed in to half the size
                               "drag cell:12,5 cell:8,5\nframes 120\nshow\n"  // 2: panned east
                               "pinch 0.25\nshow\n"         // 3: pinched past the farthest zoom
                               "wait 2\nshow\n"             // 4: relaxed onto it
                               "tap cell:11,11\nshow\n"      // 5: the gate's build menu
                               "back\nframes 2\n"
                               "hold cell:14,9 0.6\nshow\n"  // 6: the ring fills on the sign
                               "wait 0.6\nshow\n"            // 7: the long press went off, the ring is gone
                               "release\n");
  const std::string lWhole = View(lOut, 0);
  EXPECT_NE(lWhole.find("|..........G111..........|"), std::string::npos) << lWhole;
  EXPECT_NE(lWhole.find("Camera: cells 0-23 x 0-11 of 24 x 12 in view, zoom 24.0 (5 to 24)"), std::string::npos) << lWhole;

  const std::string lClose = View(lOut, 1);
  EXPECT_NE(lClose.find("zoom 12.0 (5 to 24)"), std::string::npos) << lClose;
  EXPECT_NE(lClose.find("Camera: cells 5-18 x 0-11"), std::string::npos) << lClose;
  EXPECT_NE(lClose.find("|.....G111.....|"), std::string::npos) << lClose;  // 14 cells wide

  // The drag pulled the map west under the finger: the camera looks further east, inside the map.
  const std::string lPanned = View(lOut, 2);
  EXPECT_NE(lPanned.find("Camera: cells 12-23 x 0-11"), std::string::npos) << lPanned;
  EXPECT_NE(lPanned.find("zoom 12.0"), std::string::npos) << lPanned;

  const std::string lStretched = View(lOut, 3);
  const size_t lZoomAt = lStretched.find("zoom ");
  ASSERT_NE(lZoomAt, std::string::npos) << lStretched;
  EXPECT_GT(std::stof(lStretched.substr(lZoomAt + 5)), 24.0f) << lStretched;
  EXPECT_NE(View(lOut, 4).find("zoom 24.0 (5 to 24)"), std::string::npos) << View(lOut, 4);

  const std::string lMenu = View(lOut, 5);
  EXPECT_NE(lMenu.find("[BuildMenu]"), std::string::npos) << lMenu;

  const std::string lHolding = View(lOut, 6);
  EXPECT_EQ(lHolding.find("[BuildMenu]"), std::string::npos) << lHolding;
  EXPECT_NE(lHolding.find("Hold [####"), std::string::npos) << lHolding;  // filling: about half of the long press
  EXPECT_EQ(View(lOut, 7).find("Hold ["), std::string::npos) << View(lOut, 7);
}

TEST_F(ParkCamera, ACellOutsideTheViewIsNamedAndNotTapped) {
  Run(ParkRoad::FirstVisit());
  const auto lScript = mDir / "play.txt";
  std::ofstream(lScript) << ParkRoad::BackToThePark() << "pinch 4\nframes 30\ntap cell:0,11\n";
  std::ostringstream lOut, lErr;
  Program lProgram(lOut, lErr);
  const int lStatus = lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(),
                                    "--seed", "7", "--script", lScript.string()});
  EXPECT_EQ(lStatus, 2);
  EXPECT_NE(lErr.str().find("tap: cell 0,11 is outside the camera's view (cells 9-14 x 0-11); drag to pan there"),
            std::string::npos)
      << lErr.str();
}

}  // namespace
