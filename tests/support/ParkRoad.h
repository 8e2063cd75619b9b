#pragma once
// The start road to the park for tests that step one engine themselves: the splash, the gate, the start
// screen (the consent given before), the login screen's Continue, the loading screen, the park. Its
// script form is support/ParkRoadScript.h.
//
//   class MyRoad : public ParkRoadFixture {
//     void SetUp() override { ParkRoadFixture::SetUp(); EnterThePark(); }
//   };
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "player/TerminalView.h"
#include "support/LoginScreen.h"
#include "support/TestWorld.h"

// Frames the park runs once it is the active scene before a road hands it to the test.
inline constexpr int kFramesInThePark = 3;

// Loads the splash and steps to the park, then aFrames frames in it; false when a step of the road
// never came. aBeforeLogin runs once the player data has loaded, before the login screen's Continue
// (a save's values for the park to start from).
bool WalkToThePark(TestWorld& aWorld, int aFrames = kFramesInThePark, const std::function<void()>& aBeforeLogin = {});

// A fixture on the road: every scene of the program registered and the consent given; EnterThePark()
// walks to the park. Ui() and Press() read and press what the terminal view lists.
class ParkRoadFixture : public EngineFixture {
 protected:
  void SetUp() override;

  void EnterThePark(int aFrames = kFramesInThePark, const std::function<void()>& aBeforeLogin = {}) {
    ASSERT_TRUE(WalkToThePark(World(), aFrames, aBeforeLogin));
  }
  // The view's UI lines, one a line (headings, then their indented lines).
  std::string Ui() const;
  // Presses what the view lists by that name, then steps aFrames frames.
  void Press(const std::string& aName, int aFrames = 1);

  TerminalView mView;
};
