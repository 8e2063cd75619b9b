#pragma once
// The front end's commands, typed at the prompt or read from a script. Each runs at once, stepping as
// many frames as it needs (at the fixed frame time) through the input stand-in:
//   tap P                      press and release at P (one frame each)
//   drag P1 P2 [SECONDS]       press at P1, move to P2 over SECONDS (default 0.25), release
//   hold P [SECONDS]           press at P and keep holding (SECONDS of it pass first; 0 unless given)
//   release                    lift what hold holds
//   pinch FACTOR [SECONDS]     two fingers on the screen's centre spread to FACTOR times their distance
//                              (below 1: pinched together) over SECONDS (default 0.25), then lift
//   press NAME [VALUE]         press a shown control by object name or path: click a button, switch a
//                              toggle, set a slider to VALUE (see UiButtons.h)
//   back                       the back key (Escape)
//   key NAME                   press a keyboard key (F3, Down, Up, Space, Return, LeftControl): down one
//                              frame, up the next
//   wait SECONDS               step frames for that much unscaled time
//   frames N                   step N frames
//   show                       print the view
//   snapshot FILE.png          write a picture of the camera's view
//   help                       list the commands
//   quit                       end the program
// Command words and names are matched without regard to case; a miss names the closest match. A drag
// from one board cell to another takes the tile there along its track, however many frames that takes
// (see CommandRunner.Drag.cpp), waits for the board to rest and prints where the tile went (or why it
// could not get there), then what popped, or that the drag was sent back.
// A point P is a screen point "X Y" in pixels, (0, 0) at the bottom left, or a board cell
// "cell:COLUMN,ROW" (mapped through BoardCells), or with no board shown a park map cell "cell:X,Y"
// (its centre, through the park's camera; see ParkView.h). A tap, drag or pinch first lifts a hold. Blank lines and lines starting with '#' do nothing;
// a '#' that starts a word starts a comment.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "player/BoardCells.h"

class Engine;
class Match3GameBoard;
class Match3Grid;
class Match3Tile;
class TerminalView;

class CommandRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr float kDefaultDragSeconds = 0.25f;
  static constexpr float kMaxWaitSeconds = 3600.0f;  // a longer wait is taken for a typing slip
  static constexpr int kMaxFrames = 216000;          // an hour of frames
  static constexpr int kMinSettleFrames = 2;         // frames after a release before the board may rest
  static constexpr int kMaxSettleFrames = 600;       // ten seconds: a board that never rests is left
  static constexpr float kPinchStartPixels = 200.0f;  // the pinch's fingers start this far apart
  static constexpr float kMinPinchFactor = 0.05f;
  static constexpr float kMaxPinchFactor = 20.0f;

  struct Outcome {
    enum class Kind { Done, Failed, Quit };
    Kind kind = Kind::Done;
    std::string error;  // Failed: one line naming the command and the problem
    bool printedView = false;  // the command printed the view (or help) itself
  };

  // aStepFrame steps the engine one frame of kFrameSeconds; output (show, help) goes to aOut.
  CommandRunner(Engine& aEngine, const TerminalView& aView, std::ostream& aOut, std::function<void()> aStepFrame);

  Outcome Run(std::string_view aLine);
  static std::string HelpText();

 private:
  using Words = std::vector<std::string>;
  Outcome Tap(const Words& aWords);
  Outcome Drag(const Words& aWords);
  Outcome Hold(const Words& aWords);
  Outcome Release(const Words& aWords);
  Outcome Pinch(const Words& aWords);
  Outcome Press(const Words& aWords, std::string_view aRest);
  Outcome Type(std::string_view aText);
  Outcome Back(const Words& aWords);
  Outcome Key(const Words& aWords);
  Outcome Wait(const Words& aWords);
  Outcome Frames(const Words& aWords);
  Outcome Show(const Words& aWords);
  Outcome Snapshot(const Words& aWords, std::string_view aRest);
  Outcome Quit(const Words& aWords);

  // Reads a point from aWords at aIndex (two words for "X Y", one for "cell:C,R"), moving aIndex on.
  // aTap: a park cell takes taps only while the park's menu is current.
  // aCell, when given, is set to the board cell a "cell:" point names while a board is shown.
  // aTaken, for a tap on the park, is set when a figure or totem plot there took the tap itself.
  bool ReadPoint(const Words& aWords, size_t& aIndex, Vector2& aPoint, std::string& aError, bool aTap = false,
                 std::optional<Vector2Int>* aCell = nullptr, bool* aTaken = nullptr) const;
  // Lifts a hold, if one is held; false when the program was asked to quit meanwhile.
  bool LiftHold();
  // Steps aFrames frames; false as soon as the program was asked to quit.
  bool StepFrames(int aFrames);
  Outcome Finished() const;
  // Waits for aBoard to rest after a drag, prints aSaid, then what popped since aBefore, or that the
  // drag was sent back (aSlid: the tile was slid, so a drag with no pop went back).
  void ReportDrag(const Handle<Match3GameBoard>& aBoard, const std::function<std::map<std::string, int32_t>()>& aPopped,
                  const std::map<std::string, int32_t>& aBefore, const std::vector<std::string>& aSaid, bool aSlid);
  // The drag from one cell of the board shown to another (CommandRunner.Drag.cpp).
  Outcome DragOnBoard(const BoardCells::Shown& aBoard, Vector2Int aFrom, Vector2Int aTo, float aSeconds);
  // Press at aFrom, aMoves frames of even movement to aTo, release; false when the program quit.
  bool DragStraight(Vector2 aFrom, Vector2 aTo, int aMoves);
  // Why aTile, dragged aStep (+1 or -1) along its track, went no further.
  std::string WhyItStopped(const Match3Grid& aGrid, const Match3Tile& aTile, int aStep) const;

  Engine& mEngine;
  const TerminalView& mView;
  std::ostream& mOut;
  std::function<void()> mStepFrame;
  bool mHolding = false;
  Vector2 mHeldAt{0, 0};
};
