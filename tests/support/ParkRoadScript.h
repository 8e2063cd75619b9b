#pragma once
// The road to the park as command-script lines, in named pieces, for every test and harness that plays
// the whole program on a script. A first run: kToStart, kConsent, kLogin, kThroughLoading; a later run
// on the same data folder leaves out the consent (it is asked once).
//
//   Run(ParkRoad::FirstVisit() + "press PlayLevel\n...");
//   Run(ParkRoad::BackToThePark(6) + "show\n");   // six frames in the park before the next line
#include <string>
#include <vector>

namespace ParkRoad {

// The splash and the expansion-file gate, to the start screen.
inline constexpr const char* kToStart = "wait 2.2\nframes 3\n";
// The start screen's one-time consent of a first run.
inline constexpr const char* kConsent = "press ConsentAgree\n";
// The login screen: its progress (offline or online), then its Continue button.
inline constexpr const char* kLogin = "frames 8\npress Continue\n";
// Frames in the scene the loading screen brings before the next line, unless a road says otherwise:
// the park's HUD, or the level, has drawn its buttons.
inline constexpr int kFramesOnArrival = 4;
// Through the loading screen (the scene arrives at the end of the wait), and aFrames frames there.
inline std::string ThroughLoading(int aFrames = kFramesOnArrival) {
  return "wait 2.1\nframes " + std::to_string(aFrames) + "\n";
}
inline const std::string kThroughLoading = ThroughLoading();

// A first run, from the splash to the park.
inline std::string FirstVisit(int aFrames = kFramesOnArrival) {
  return std::string(kToStart) + kConsent + kLogin + ThroughLoading(aFrames);
}
// A later run on the same data folder (the consent given before).
inline std::string BackToThePark(int aFrames = kFramesOnArrival) {
  return std::string(kToStart) + kLogin + ThroughLoading(aFrames);
}

// A new player's first level at seed 7, won as its lesson asks, from the press that opens it (the play
// button, or the park sending the player in) to its win panel: the loading screen, the intro, the
// lesson's pages around its two drags, the swaps paid out and the bonus-coins pages, the first tap
// (which skips the panel's show).
inline constexpr const char* kWinTheFirstLevel =
    "wait 3\nframes 10\npress IntroPlay\nframes 120\n"
    "press TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
    "drag cell:0,4 cell:0,3\nframes 150\npress TutorialContinue\nframes 30\n"
    "drag cell:4,3 cell:4,4\nframes 200\nwait 15\n"
    "press TutorialContinue\nframes 30\npress TutorialContinue\nwait 3\n"
    "tap 540 960\nframes 5\nwait 8\n";
// The win panel tapped away, through the loading screen back to the park.
inline constexpr const char* kBackFromTheWin = "tap 540 960\nwait 3\nframes 10\n";

// A tap in the screen's corner, clear of every button: it moves a conversation on, or a lesson's page
// that waits for a tap anywhere.
inline constexpr const char* kTapOn = "tap 1050 30\n";
// The lines before each tap of TapThroughTalk unless told otherwise: a line types out and waits.
inline constexpr const char* kBeforeEachTap = "wait 0.4\n";
// Taps through a cutscene's conversation until it is over: aTaps taps, each after aBefore and followed
// by aAfter (a "show\n", a wait, a pinch).
//   TapThroughTalk()                               40 taps, 0.4 s before each
//   TapThroughTalk(14, "", "wait 1\n")             the talk already showing: a tap, then a second
inline std::string TapThroughTalk(int aTaps = 40, const std::string& aBefore = kBeforeEachTap,
                                  const std::string& aAfter = "") {
  std::string lTaps;
  for (int i = 0; i < aTaps; ++i) lTaps += aBefore + kTapOn + aAfter;
  return lTaps;
}

// A script's commands, one a line, for a session typed at the prompt.
inline std::vector<std::string> Commands(const std::string& aScript) {
  std::vector<std::string> lCommands;
  for (size_t lAt = 0; lAt < aScript.size();) {
    const size_t lEnd = aScript.find('\n', lAt);
    const size_t lStop = lEnd == std::string::npos ? aScript.size() : lEnd;
    if (lStop > lAt) lCommands.push_back(aScript.substr(lAt, lStop - lAt));
    lAt = lStop + 1;
  }
  return lCommands;
}

}  // namespace ParkRoad
