/*
 * Reads one typed line, runs the command it names and returns an Outcome that says whether it
 * finished, failed or ended the program. Run strips the comment, splits the words and picks the
 * command by its first word in lower case. The pointer commands turn their points into pixels with
 * ReadPoint, lift a finger that hold left down, and step frames between inputs so that a press and
 * its release fall in different frames. mHolding and mHeldAt carry the held finger from one
 * command to the next. A quit requested while frames run stops a command early and comes back
 * through Finished.
 */
#include "player/CommandRunner.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/UIControls.h"
#include "match3/board/Match3GameBoard.h"
#include "player/BackendCommand.h"
#include "player/BoardCells.h"
#include "player/ParkView.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "player/TerminalText.h"

namespace {
constexpr std::string_view kCellPrefix = "cell:";
// The names offered as the closest match for a mistyped command. Run dispatches by its own
// comparisons, so a new command needs an entry here as well as a branch there.
constexpr std::array<std::string_view, 16> kCommands{"tap",    "drag", "hold",     "release", "pinch",
                                                     "press",  "type", "back",     "key",     "wait",
                                                     "frames", "show", "snapshot", "help",    "quit", "backend"};

// The keyboard keys the key command presses, by name.
constexpr std::array<std::pair<std::string_view, KeyCode>, 6> kKeyNames{
    {{"f3", KeyCode::F3}, {"down", KeyCode::DownArrow}, {"up", KeyCode::UpArrow}, {"space", KeyCode::Space},
     {"return", KeyCode::Return}, {"leftcontrol", KeyCode::LeftControl}}};

// The result points into aText and must not outlive it. The carriage return is in the set so that
// a line with a Windows line ending loses it; text of blanks alone gives an empty view.
std::string_view Trim(std::string_view aText) {
  const auto lFirst = aText.find_first_not_of(" \t\r\n");
  if (lFirst == std::string_view::npos) return {};
  const auto lLast = aText.find_last_not_of(" \t\r\n");
  return aText.substr(lFirst, lLast - lFirst + 1);
}

// The line without its comment: a '#' at the start of a word starts one.
std::string_view StripComment(std::string_view aLine) {
  // "tap 5 5 # here" is cut before the '#', while "a#b" stays whole. The cut applies to every
  // command, so "type a #b" types just "a".
  for (size_t i = 0; i < aLine.size(); ++i)
    if (aLine[i] == '#' && (i == 0 || aLine[i - 1] == ' ' || aLine[i - 1] == '\t')) return aLine.substr(0, i);
  return aLine;
}

// Runs of blanks give no empty words, and there is no quoting: a name with a space comes out as
// several words, which is why some commands also take the rest of the line.
std::vector<std::string> SplitWords(std::string_view aLine) {
  std::vector<std::string> lWords;
  size_t i = 0;
  while (i < aLine.size()) {
    while (i < aLine.size() && (aLine[i] == ' ' || aLine[i] == '\t')) ++i;
    const size_t lStart = i;
    while (i < aLine.size() && aLine[i] != ' ' && aLine[i] != '\t') ++i;
    // Blanks at the end of the line leave i at lStart, and no word is added for them.
    if (i > lStart) lWords.emplace_back(aLine.substr(lStart, i - lStart));
  }
  return lWords;
}

// What follows the first word, trimmed (names and file names may hold spaces).
std::string_view AfterFirstWord(std::string_view aLine) {
  // "press  Play level" gives "Play level"; a line of one word gives an empty view.
  aLine = Trim(aLine);
  const auto lSpace = aLine.find_first_of(" \t");
  return lSpace == std::string_view::npos ? std::string_view{} : Trim(aLine.substr(lSpace));
}

// from_chars also accepts "inf" and "nan", so isfinite is needed: a NaN would pass the callers'
// range checks, since both of their comparisons with it are false.
bool ParseFloat(std::string_view aText, float& aValue) {
  const char* lEnd = aText.data() + aText.size();
  const auto [lPtr, lErr] = std::from_chars(aText.data(), lEnd, aValue);
  return lErr == std::errc() && lPtr == lEnd && std::isfinite(aValue);
}

// The whole word must be the number: "3.5" stops at the point and is refused. A value too large
// for an int is an error, not a wrapped number.
bool ParseInt(std::string_view aText, int& aValue) {
  const char* lEnd = aText.data() + aText.size();
  const auto [lPtr, lErr] = std::from_chars(aText.data(), lEnd, aValue);
  return lErr == std::errc() && lPtr == lEnd;
}

CommandRunner::Outcome Fail(std::string aError) {
  return {CommandRunner::Outcome::Kind::Failed, std::move(aError)};
}
}  // namespace

// aStepFrame must hold a function: StepFrames calls it without a test, and calling an empty
// std::function throws.
CommandRunner::CommandRunner(Engine& aEngine, const TerminalView& aView, std::ostream& aOut,
                             std::function<void()> aStepFrame)
    : mEngine(aEngine), mView(aView), mOut(aOut), mStepFrame(std::move(aStepFrame)) {}

// Written by hand: the key names here also stand in kKeyNames and in Key's error texts, so a new
// key has to be added in each of those places.
std::string CommandRunner::HelpText() {
  return "Commands (P is a screen point \"X Y\" in pixels from the bottom left, or a board cell \"cell:COLUMN,ROW\";\n"
         "the board's columns are numbered above it from 0 at the left, its rows beside it from 0 at the top;\n"
         "with no board shown, cell:X,Y is a cell of the park map, as the camera shows it):\n"
         "  tap P                   press and release at P\n"
         "  drag P1 P2 [SECONDS]    press at P1, move to P2 over SECONDS (default 0.25), release; from a board\n"
         "                          cell to another it takes the tile there along its track (or says why it\n"
         "                          could not), waits until the board rests and says what popped, or that it\n"
         "                          was sent back; on the park it pans the camera\n"
         "  hold P [SECONDS]        press at P and keep holding (a long press), letting SECONDS pass\n"
         "  release                 lift what hold holds\n"
         "  pinch FACTOR [SECONDS]  two fingers spread to FACTOR times their distance (below 1: together);\n"
         "                          on the park, 2 zooms in to half the size, 0.5 out to twice\n"
         "  press NAME [VALUE]      press what show lists: in \"<Play level> PlayLevel\" the word after <Label> is\n"
         "                          the NAME; a toggle \"[x] English  English\" switches; a slider takes a VALUE\n"
         "  type TEXT               type TEXT into the input field that has the focus (a name prompt's field)\n"
         "  back                    the back key\n"
         "  key NAME                press a keyboard key: F3, Down, Up, Space, Return, LeftControl\n"

         "  wait SECONDS            let that much time pass\n"
         "  frames N                step N frames\n"
         "  show                    print the view\n"
         "  snapshot FILE.png       write a picture of the camera's view\n"
         "  help                    this list\n"
         "  quit                    end the program\n"
         "  backend [fail OPERATION|any CODE [TIMES] | silence OPERATION|any [TIMES] | network off|on | clear]\n"
         "                          the backend client's transport; with --dev, scripted backend failures\n"
         "Commands and names may be typed in any case; a mistyped one is answered with the closest match.\n";
}

CommandRunner::Outcome CommandRunner::Run(std::string_view aLine) {
  const std::string_view lLine = Trim(StripComment(aLine));
  const Words lWords = SplitWords(lLine);
  // A blank line or one that holds just a comment returns the default Outcome, the same as a
  // finished command.
  if (lWords.empty()) return {};
  const std::string lName = Files::Lower(lWords[0]);
  if (lName == "tap") return Tap(lWords);
  if (lName == "drag") return Drag(lWords);
  if (lName == "hold") return Hold(lWords);
  if (lName == "release") return Release(lWords);
  if (lName == "pinch") return Pinch(lWords);
  // The raw rest of the line goes along with the words, because a name may hold spaces that
  // joining the words again could not restore exactly.
  if (lName == "press") return Press(lWords, AfterFirstWord(lLine));
  if (lName == "type") return Type(AfterFirstWord(lLine));
  if (lName == "back") return Back(lWords);
  if (lName == "key") return Key(lWords);
  if (lName == "wait") return Wait(lWords);
  if (lName == "frames") return Frames(lWords);
  if (lName == "show") return Show(lWords);
  if (lName == "snapshot") return Snapshot(lWords, AfterFirstWord(lLine));
  if (lName == "quit") return Quit(lWords);
  if (lName == "backend") {
    const BackendCommand::Result lResult = BackendCommand::Run(mEngine, lWords);
    // The error travels in the Outcome for the caller to show, while the text of a success is
    // written to mOut here.
    if (!lResult.ok) return Fail(lResult.text);
    mOut << lResult.text;
    return {};
  }
  if (lName == "help") {
    mOut << HelpText();
    return {Outcome::Kind::Done, {}, true};
  }
  std::vector<std::string> lCommands(kCommands.begin(), kCommands.end());
  const std::string lClosest = UiButtons::Closest(lWords[0], lCommands);
  if (!lClosest.empty())
    return Fail(fmt::format("unknown command \"{}\"; did you mean \"{}\"? (help lists the commands)", lWords[0], lClosest));
  return Fail(fmt::format("unknown command \"{}\" (help lists the commands)", lWords[0]));
}

// Reads one point and moves aIndex past it: one word for a cell, two for pixels. On failure aIndex
// stays put and aError says why, but aPoint may be half written. aCell is set just for a cell of a
// shown board, never for pixels or a park cell, which is how Drag recognises a trip between board
// cells. aTap and aTaken are passed to the park map, which may take the tap itself.
bool CommandRunner::ReadPoint(const Words& aWords, size_t& aIndex, Vector2& aPoint, std::string& aError, bool aTap,
                              std::optional<Vector2Int>* aCell, bool* aTaken) const {
  if (aIndex >= aWords.size()) {
    aError = "a point is missing";
    return false;
  }
  const std::string& lWord = aWords[aIndex];
  if (Files::Lower(lWord).starts_with(kCellPrefix)) {
    const std::string_view lCell = std::string_view(lWord).substr(kCellPrefix.size());
    const auto lComma = lCell.find(',');
    Vector2Int lIndex{0, 0};
    if (lComma == std::string_view::npos || !ParseInt(lCell.substr(0, lComma), lIndex.x) ||
        !ParseInt(lCell.substr(lComma + 1), lIndex.y)) {
      aError = fmt::format("\"{}\" is not a cell (cell:COLUMN,ROW)", lWord);
      return false;
    }
    // A failure here has already filled aError, so giving up below because a board is shown or the
    // park is not needs no text of its own.
    const auto lScreen = BoardCells::ToScreen(lIndex, aError);
    if (lScreen) {
      aPoint = *lScreen;
      if (aCell) *aCell = lIndex;
    } else {
      // With no board up, a cell is a cell of the park map.
      if (BoardCells::ShownBoard().board || !ParkView::Shown()) return false;
      if (!ParkView::CellToScreen(lIndex, aTap, aPoint, aError, aTaken)) return false;
    }
    ++aIndex;
    return true;
  }
  // The test for a second word comes first: "tap 5" has none, and the error then names "5".
  if (aIndex + 1 >= aWords.size() || !ParseFloat(aWords[aIndex], aPoint.x) ||
      !ParseFloat(aWords[aIndex + 1], aPoint.y)) {
    aError = fmt::format("expected a point \"X Y\" or \"cell:COLUMN,ROW\" at \"{}\"", lWord);
    return false;
  }
  // A finger lands on the screen or nowhere: a point off it would reach nothing.
  if (aPoint.x < 0 || aPoint.y < 0 || aPoint.x > static_cast<float>(Screen::Width()) ||
      aPoint.y > static_cast<float>(Screen::Height())) {
    aError = fmt::format("{} {} is outside the screen, which runs from 0 0 to {} {} (pixels from the bottom left)",
                         aWords[aIndex], aWords[aIndex + 1], Screen::Width(), Screen::Height());
    return false;
  }
  aIndex += 2;
  return true;
}

// Returns false once a quit is requested, and the caller must then send no more input. The test
// before each frame keeps frames from running after the request; the one at the end catches a quit
// made in the last frame. With 0 frames it just reports whether a quit is pending.
bool CommandRunner::StepFrames(int aFrames) {
  for (int i = 0; i < aFrames; ++i) {
    if (mEngine.QuitRequested()) return false;
    mStepFrame();
  }
  return !mEngine.QuitRequested();
}

// Lets a command ignore the result of its last StepFrames: a quit that came up meanwhile still
// turns into the Quit outcome.
CommandRunner::Outcome CommandRunner::Finished() const {
  return mEngine.QuitRequested() ? Outcome{Outcome::Kind::Quit, {}} : Outcome{};
}

CommandRunner::Outcome CommandRunner::Tap(const Words& aWords) {
  size_t lIndex = 1;
  Vector2 lPoint{0, 0};
  std::string lError;
  bool lTaken = false;
  // Passing true for aTap lets a park cell act on the tap during this call. lTaken then says that
  // no finger needs to be sent.
  if (!ReadPoint(aWords, lIndex, lPoint, lError, true, nullptr, &lTaken)) return Fail("tap: " + lError);
  if (lIndex != aWords.size()) return Fail("tap: expected one point: tap X Y, or tap cell:COLUMN,ROW");
  if (!LiftHold()) return Finished();
  if (lTaken) {
    // A figure or a totem plot took the tap: the same two frames pass, with no finger on the screen.
    StepFrames(2);
    return Finished();
  }
  InputInjector& lInput = mEngine.GetInput();
  lInput.PointerDown(lPoint);
  if (StepFrames(1)) {
    lInput.PointerUp(lPoint);
    StepFrames(1);
  }
  return Finished();
}

// Returns true when nothing is held, and otherwise what StepFrames returns, so false means a quit
// is pending. The frame stepped here separates the old finger's lift from the next command's
// press.
bool CommandRunner::LiftHold() {
  if (!mHolding) return true;
  // Cleared before the frame is stepped, so the flag is right even if a quit comes in that frame.
  mHolding = false;
  mEngine.GetInput().PointerUp(mHeldAt);
  return StepFrames(1);
}

// The finger is still down when this returns. Release lifts it, and so does the next tap, hold,
// pinch or drag; the other commands leave it where it is.
CommandRunner::Outcome CommandRunner::Hold(const Words& aWords) {
  size_t lIndex = 1;
  Vector2 lPoint{0, 0};
  std::string lError;
  if (!ReadPoint(aWords, lIndex, lPoint, lError)) return Fail("hold: " + lError);
  float lSeconds = 0;
  if (lIndex < aWords.size()) {
    if (!ParseFloat(aWords[lIndex], lSeconds) || lSeconds < 0 || lSeconds > kMaxWaitSeconds)
      return Fail(fmt::format("hold: \"{}\" is not a time in seconds (0 to {})", aWords[lIndex], kMaxWaitSeconds));
    ++lIndex;
  }
  if (lIndex != aWords.size()) return Fail("hold: expected hold P [SECONDS]");
  if (!LiftHold()) return Finished();
  mEngine.GetInput().PointerDown(lPoint);
  // Recorded before any frame runs, so that the early return below leaves these fields in step
  // with the finger.
  mHolding = true;
  mHeldAt = lPoint;
  if (!StepFrames(1)) return Finished();
  // Rounds up to whole frames; the 1e-3 keeps float noise from adding one. A quotient of 15.0001
  // gives 15 frames and 15.4 gives 16, while 0 seconds gives none beyond the frame already
  // stepped.
  StepFrames(static_cast<int>(std::ceil(lSeconds / kFrameSeconds - 1e-3f)));
  return Finished();
}

CommandRunner::Outcome CommandRunner::Release(const Words& aWords) {
  if (aWords.size() != 1) return Fail("release: takes nothing after it");
  if (!mHolding) return Fail("release: nothing is held (hold P first)");
  // The result is not needed, as Finished asks about a quit itself.
  LiftHold();
  return Finished();
}

CommandRunner::Outcome CommandRunner::Pinch(const Words& aWords) {
  float lFactor = 0;
  // The word count is tested first, so aWords[1] is read only when it exists.
  if (aWords.size() < 2 || aWords.size() > 3 || !ParseFloat(aWords[1], lFactor) || lFactor < kMinPinchFactor ||
      lFactor > kMaxPinchFactor)
    return Fail(fmt::format("pinch: expected pinch FACTOR [SECONDS], FACTOR from {:g} to {:g} (2 spreads the fingers "
                            "to twice their distance, 0.5 pinches them to half)",
                            kMinPinchFactor, kMaxPinchFactor));
  float lSeconds = kDefaultDragSeconds;
  if (aWords.size() == 3 && (!ParseFloat(aWords[2], lSeconds) || lSeconds < 0 || lSeconds > kMaxWaitSeconds))
    return Fail(fmt::format("pinch: \"{}\" is not a time in seconds (0 to {})", aWords[2], kMaxWaitSeconds));
  if (!LiftHold()) return Finished();
  // One finger rests on the screen's centre, the other moves along the line through it, so the view
  // zooms about its centre and does not pan.
  constexpr int kAnchor = 1, kMover = 2;
  const Vector2 lCentre{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
  const Vector2 lFrom = lCentre + Vector2{kPinchStartPixels, 0};
  // Since the anchor is at the centre, the distance between the fingers grows from
  // kPinchStartPixels to lFactor times that: 2 doubles it, 0.5 halves it.
  const Vector2 lTo = lCentre + Vector2{kPinchStartPixels * lFactor, 0};
  // At least one move: a pinch of 0 seconds still brings the finger to lTo, and the division for
  // lT never has a zero divisor.
  const int lMoves = std::max(1, static_cast<int>(std::ceil(lSeconds / kFrameSeconds - 1e-3f)));
  InputInjector& lInput = mEngine.GetInput();
  lInput.TouchDown(kAnchor, lCentre);
  lInput.TouchDown(kMover, lFrom);
  // Gives the two fingers one frame at their starting distance before the first move changes it.
  if (!StepFrames(1)) return Finished();
  for (int i = 1; i <= lMoves; ++i) {
    // With four moves lT runs 0.25, 0.5, 0.75, 1, so the last move ends at lTo, where the finger
    // is then lifted.
    const float lT = static_cast<float>(i) / static_cast<float>(lMoves);
    lInput.TouchMove(kMover, lFrom + (lTo - lFrom) * lT);
    if (!StepFrames(1)) return Finished();
  }
  lInput.TouchUp(kMover, lTo);
  lInput.TouchUp(kAnchor, lCentre);
  StepFrames(2);  // the lift, then the touches are gone
  return Finished();
}

// A drag between two cells of a shown board goes to DragOnBoard, which follows the tile's track.
// Any other pair of points, such as pixels over a board or cells of the park, is a straight
// pointer move.
CommandRunner::Outcome CommandRunner::Drag(const Words& aWords) {
  size_t lIndex = 1;
  Vector2 lFrom{0, 0};
  Vector2 lTo{0, 0};
  std::optional<Vector2Int> lFromCell, lToCell;
  std::string lError;
  if (!ReadPoint(aWords, lIndex, lFrom, lError, false, &lFromCell) ||
      !ReadPoint(aWords, lIndex, lTo, lError, false, &lToCell))
    return Fail("drag: " + lError);
  float lSeconds = kDefaultDragSeconds;
  if (lIndex < aWords.size()) {
    if (!ParseFloat(aWords[lIndex], lSeconds) || lSeconds < 0 || lSeconds > kMaxWaitSeconds)
      return Fail(fmt::format("drag: \"{}\" is not a time in seconds (0 to {})", aWords[lIndex], kMaxWaitSeconds));
    ++lIndex;
  }
  if (lIndex != aWords.size()) return Fail("drag: expected drag P1 P2 [SECONDS]");
  if (!LiftHold()) return Finished();

  const BoardCells::Shown lBoard = BoardCells::ShownBoard();
  // Both ends must be cells: with one end in pixels there is no target cell for the tile, and the
  // straight move below is used.
  if (lBoard.board && lFromCell && lToCell) return DragOnBoard(lBoard, *lFromCell, *lToCell, lSeconds);
  const int lMoves = std::max(1, static_cast<int>(std::ceil(lSeconds / kFrameSeconds - 1e-3f)));
  // A handle, not the bare pointer, because the board may be gone after the frames that the drag
  // steps.
  const Handle<Match3GameBoard> lBoardHandle(lBoard.board);
  // Taken before the finger goes down, so that ReportDrag can subtract it from the later counts.
  const std::map<std::string, int32_t> lPoppedBefore = lBoard.popped ? lBoard.popped() : std::map<std::string, int32_t>{};
  if (!DragStraight(lFrom, lTo, lMoves)) return Finished();
  // With no lines of its own to say, this call lets ReportDrag tell the player that the drag was
  // sent back when nothing popped.
  if (lBoardHandle && lBoard.popped) ReportDrag(lBoardHandle, lBoard.popped, lPoppedBefore, {}, false);
  return Finished();
}

// Waits for the board to rest, prints the caller's lines in aSaid, then what popped since aBefore.
// If nothing popped, the drag is said to be sent back when aSlid is true or aSaid is empty; with
// aSlid false and lines given, those lines already explain the result.
void CommandRunner::ReportDrag(const Handle<Match3GameBoard>& aBoard,
                               const std::function<std::map<std::string, int32_t>()>& aPopped,
                               const std::map<std::string, int32_t>& aBefore, const std::vector<std::string>& aSaid,
                               bool aSlid) {
  // The board answers the release over a few frames (the track slides back or the group pops and the
  // tracks refill): wait until it rests, an upper bound keeping a board that never rests from hanging.
  for (int i = 0; i < kMaxSettleFrames; ++i) {
    const Match3GameBoard* lBoard = aBoard.Get();
    // A resting board is not believed before kMinSettleFrames have passed, as it may not have
    // begun to answer the release. A board that has gone ends the wait at once.
    if (!lBoard || (i >= kMinSettleFrames && lBoard->BoardIsStagnant())) break;
    // On a quit nothing is printed, not even the lines in aSaid.
    if (!StepFrames(1)) return;
  }
  for (const std::string& lLine : aSaid) mOut << TerminalText::Escaped(lLine) << '\n';
  std::string lPopped;
  int32_t lTotal = 0;
  for (const auto& [lSprite, lCount] : aPopped()) {
    const auto lBefore = aBefore.find(lSprite);
    // The counts are running totals: 7 now against 4 before means 3 new pops, and a sprite missing
    // from aBefore counts from 0.
    const int32_t lNew = lCount - (lBefore == aBefore.end() ? 0 : lBefore->second);
    if (lNew <= 0) continue;
    const Glyph& lGlyph = mView.Glyphs().For(lSprite);
    // A sprite without a glyph name is reported under its own sprite name.
    const std::string lName = lGlyph.name.empty() ? lSprite : fmt::format("{} ({})", lGlyph.name, lGlyph.glyph);
    lPopped += fmt::format("{}{} {}", lPopped.empty() ? "" : ", ", lNew, lName);
    lTotal += lNew;
  }
  if (lTotal > 0)
    mOut << TerminalText::Escaped(fmt::format("Popped {}: {}.", lTotal, lPopped)) << '\n';
  else if (aSlid || aSaid.empty())
    mOut << "The drag was sent back: it lined up no group of three.\n";
}

CommandRunner::Outcome CommandRunner::Press(const Words& aWords, std::string_view aRest) {
  if (aWords.size() < 2) return Fail("press: expected press NAME (the word after <Label> in show)");
  // Taken once, so that the searches and the press below all work on the same list.
  const std::vector<TerminalView::UiItem> lShown = mView.UiItems();
  std::string lError;
  // A slider's value follows its name: "press Volume 0.5" (a name may hold spaces, so the whole rest
  // is tried as a name first).
  std::string lIgnored;
  if (aWords.size() > 2 && !UiButtons::Find(lShown, aRest, lIgnored)) {
    // More than two words in the line means the rest has at least two, so a blank is always found.
    // "Volume 0.5" splits into "Volume" and "0.5"; Trim drops further blanks between them.
    const auto lLastSpace = aRest.find_last_of(" \t");
    const std::string lName(Trim(aRest.substr(0, lLastSpace)));
    const std::string lValue(aRest.substr(lLastSpace + 1));
    // If the shorter name is unknown too, the code falls through to the press below, whose error
    // then concerns the whole text as typed.
    if (UiButtons::Find(lShown, lName, lIgnored)) {
      if (!UiButtons::Press(lShown, lName, &lValue, lError)) return Fail("press: " + lError);
      StepFrames(1);
      return Finished();
    }
  }
  if (!UiButtons::Press(lShown, aRest, nullptr, lError)) return Fail("press: " + lError);
  StepFrames(1);
  return Finished();
}

CommandRunner::Outcome CommandRunner::Type(std::string_view aText) {
  if (aText.empty()) return Fail("type: expected type TEXT (typed into the input field that has the focus)");
  for (InputField* lField : GameObject::FindObjectsOfType<InputField>()) {
    // Unfocused or unusable fields are passed over; the first field that is both focused and
    // usable gets the text, and the search ends there.
    if (!lField->IsFocused() || !lField->IsUsable()) continue;
    lField->Type(aText);
    StepFrames(1);
    return Finished();
  }
  return Fail("type: no input field has the focus");
}

CommandRunner::Outcome CommandRunner::Back(const Words& aWords) {
  if (aWords.size() != 1) return Fail("back: takes nothing after it");
  // What the key will do, read before it is pressed (pressing it may change all of that).
  std::string lNothing;
  const BackButtonManager* lBack = BackButtonManager::Instance();
  if (!lBack) {
    lNothing = "The back key does nothing here: this screen has no use for it.";
  } else if (!lBack->isEnabled) {
    lNothing = "The back key is off now (a cutscene, a lesson or the end of a level holds it).";
  } else if (lBack->overrideCount <= 0 && lBack->noMenusEvent.ListenerCount() == 0) {
    // Reached when no override is counted and noMenusEvent has no listener, so what is left for
    // the key is an open panel. A missing menu manager counts as none open.
    const MenuManager* lMenus = lBack->localMenuManager.Get();
    if (!lMenus || lMenus->IsShowingBaseUI()) lNothing = "The back key does nothing here: no panel is open to close.";
  }
  // Sent whatever lNothing says: the text explains the result to the player and does not hold the
  // key back.
  mEngine.GetInput().KeyPress(Input::kBackKey);
  StepFrames(2);  // down in one frame, up in the next
  if (!lNothing.empty() && !mEngine.QuitRequested()) mOut << lNothing << '\n';
  return Finished();
}

CommandRunner::Outcome CommandRunner::Key(const Words& aWords) {
  if (aWords.size() != 2) return Fail("key: expected key NAME (F3, Down, Up, Space, Return, LeftControl)");
  const std::string lName = Files::Lower(aWords[1]);
  for (const auto& [lKeyName, lKey] : kKeyNames) {
    // lName is in lower case, so the names in kKeyNames must be too, or they would never match.
    if (lKeyName != lName) continue;
    mEngine.GetInput().KeyPress(lKey);
    StepFrames(2);  // down in one frame, up in the next
    return Finished();
  }
  return Fail(fmt::format("key: no key is named \"{}\" (F3, Down, Up, Space, Return, LeftControl)", aWords[1]));
}

CommandRunner::Outcome CommandRunner::Wait(const Words& aWords) {
  float lSeconds = 0;
  // The upper limit also keeps the frame count computed below bounded.
  if (aWords.size() != 2 || !ParseFloat(aWords[1], lSeconds) || lSeconds < 0 || lSeconds > kMaxWaitSeconds)
    return Fail(fmt::format("wait: expected wait SECONDS (0 to {})", kMaxWaitSeconds));
  // Whole frames until at least that much time has passed.
  StepFrames(static_cast<int>(std::ceil(lSeconds / kFrameSeconds - 1e-3f)));
  return Finished();
}

CommandRunner::Outcome CommandRunner::Frames(const Words& aWords) {
  int lFrames = 0;
  if (aWords.size() != 2 || !ParseInt(aWords[1], lFrames) || lFrames < 0 || lFrames > kMaxFrames)
    return Fail(fmt::format("frames: expected frames N (0 to {})", kMaxFrames));
  // N may be 0, which steps nothing.
  StepFrames(lFrames);
  return Finished();
}

CommandRunner::Outcome CommandRunner::Show(const Words& aWords) {
  if (aWords.size() != 1) return Fail("show: takes nothing after it");
  // No frame is stepped first, so this shows the state that the last command left.
  mOut << mView.Render();
  return {Outcome::Kind::Done, {}, true};
}

CommandRunner::Outcome CommandRunner::Snapshot(const Words& aWords, std::string_view aRest) {
  if (aWords.size() < 2) return Fail("snapshot: expected snapshot FILE.png");
  std::string lError;
  // The whole rest of the line is the file name, so "my picture.png" names one file. Like show,
  // this steps no frame.
  if (!mView.WriteSnapshot(std::string(aRest), lError)) return Fail("snapshot: " + lError);
  return {};
}

CommandRunner::Outcome CommandRunner::Quit(const Words& aWords) {
  if (aWords.size() != 1) return Fail("quit: takes nothing after it");
  Application::Quit();
  // Returned directly and not through Finished, so the outcome does not depend on when the engine
  // takes up the request.
  return {Outcome::Kind::Quit, {}};
}
