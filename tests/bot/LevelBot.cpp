/*
 * Plays match-3 levels through simulated pointer input and sums the results up per level.
 * PlayCurve calls LevelBot::Play for both policies over a range of seeds. Each play builds a
 * LevelRun, which owns the test engine and the scene, and a Player, which waits for the board to
 * rest, lists the moves, picks one, performs it and counts the pops. Inputs must be given before
 * the Step that processes them; when recording, Step stores them with the frame time and a state
 * hash. PlayBack feeds a recording to a new LevelRun and hands back the hashes it gets.
 */
#include "bot/LevelBot.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <set>

#include <fmt/format.h>

#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Xml.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/VomitController.h"
#include "match3/board/tracks/Match3Track.h"
#include "match3/play/LevelScenes.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/boosters/Match3RainbowTile.h"
#include "match3/play/tutorial/TutorialController.h"
#include "park/controller/LevelDifficultyTable.h"
#include "support/TestWorld.h"

namespace {
using PossibleMove = NoMatchDetection::PossibleMove;

// Frames a drag spends before it commits: the press, the step past the slide buffer, one step per
// cell, the release.
constexpr float kPastBuffer = 0.45f;  // cells the pointer moves before the slide begins
// Frames after a release in which the move must show (a pop or a spent swap) before it counts as failed.
constexpr int kMoveShowsWithin = 90;
// Frames the board may stay stuck (a rest with no listed move that works) before the play ends.
constexpr int kStuckFrames = 1800;

// Scores of the greedy player.
constexpr double kPerPop = 1.0;
constexpr double kGoalInGroup = 10.0;     // a goal tile, modifier or obstacle popped by the group
constexpr double kGoalBeside = 8.0;       // one hit by the group's pop beside it
constexpr double kGoalBooster = 40.0;     // a group that makes a booster a goal asks for
constexpr double kLongGroup = 3.0;        // per tile past three: the booster it makes
constexpr double kFiredGoalBooster = 60.0;  // a tap on a booster a goal asks for
constexpr double kBlastReach = 8.0;       // per goal item a booster's blast reaches
constexpr double kGoalBelow = 3.0;        // per tile popped under a goal tile that must fall through
constexpr int kCascadeDepth = 3;          // falls of the tiles on the board the greedy player looks ahead
constexpr double kCascadeWeight = 0.7;    // each fall counts this much of the one before

// CPU time of the calling thread, not time on the clock, so waiting for other processes does not
// count. Only the difference of two readings means anything.
double ThreadSeconds() {
  timespec lNow{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &lNow);
  return static_cast<double>(lNow.tv_sec) + static_cast<double>(lNow.tv_nsec) * 1e-9;
}

// The running hash goes in and comes out, so calls chain, and their order is part of the result.
// The bytes are taken lowest first by shifting, which gives the same hash on machines of either
// byte order.
uint64_t Mix(uint64_t aHash, uint64_t aValue) {
  // FNV-1a over the eight bytes of the value.
  for (int i = 0; i < 8; ++i) {
    aHash ^= (aValue >> (8 * i)) & 0xFF;
    aHash *= 1099511628211ull;
  }
  return aHash;
}

// The exact bits, not a rounded value: a track position that differs in its last bit already
// changes the state hash. The upper 32 bits of the result are zero.
uint64_t FloatBits(float aValue) {
  uint32_t lBits = 0;
  std::memcpy(&lBits, &aValue, sizeof lBits);
  return lBits;
}

// The level's state: the controller's state, swaps, goals, and every board cell's tile (kind, state,
// place on its track, modifier) and obstacle.
uint64_t StateHash(const Match3Base& aBase) {
  // Every value mixed in below, and the order of mixing, decides the hash. Changing either makes
  // the hashes in recorded replays differ from those of a playback, even when the game behaves the
  // same.
  uint64_t h = 14695981039346656037ull;
  h = Mix(h, static_cast<uint64_t>(aBase.CurrentState()));
  h = Mix(h, static_cast<uint64_t>(aBase.Swaps()));
  for (const auto& [lId, lObjective] : aBase.Objectives()) {
    h = Mix(h, static_cast<uint64_t>(lId));
    h = Mix(h, static_cast<uint64_t>(lObjective.currentCount));
  }
  const Match3GameBoard* lBoard = aBase.gameBoard.Get();
  // Without a board or grid the hash covers only the controller's state, the swaps and the goals.
  if (!lBoard || !lBoard->GetGrid()) return h;
  h = Mix(h, static_cast<uint64_t>(lBoard->PoppingTiles()));
  const Match3Grid& lGrid = *lBoard->GetGrid();
  for (const Vector2Int& lCell : lBoard->BoardCells()) {
    const Match3Tile* lTile = lGrid.GetTileOnGrid(lCell);
    // One is added so that a tile of kind 0 differs from a cell without a tile.
    h = Mix(h, lTile ? static_cast<uint64_t>(lTile->Id()) + 1 : 0);
    if (lTile) {
      h = Mix(h, static_cast<uint64_t>(lTile->state));
      h = Mix(h, FloatBits(lTile->TrackLerpValue()));
      const Match3TileModifier* lModifier = lTile->Modifier();
      h = Mix(h, lModifier && lModifier->Active() ? static_cast<uint64_t>(lModifier->Id()) : 0);
    }
    const Match3TrackModifier* lObstacle = lGrid.GetTrackModifierOnGrid(lCell);
    h = Mix(h, lObstacle ? static_cast<uint64_t>(lObstacle->Id()) : 0);
  }
  return h;
}

// The level scene on a fresh test engine, with every input and frame optionally recorded.
class LevelRun {
 public:
  // The order matters: the camera and the level info have to exist before the scene's first frame,
  // which loads the level, and the recording has to be emptied before that frame is stored as its
  // frame 0. When the constructor returns, one frame has run and Frames() is 1.
  LevelRun(const std::string& aSequence, int32_t aIndex, uint32_t aSeed, Replay* aRecord)
      : world(TestWorld::Options{aSeed, {}, {}}), record(aRecord) {
    EnsureGameManagers();
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    lCamera.GetTransform().SetPosition({0, 0, -10});
    lCamera.AddComponent<Camera>();
    PersistentGameData::Instance()->SetCurrentLevelInfo(
        std::make_shared<LevelInfo>(aSequence, aIndex, LevelInfo::LevelType::LEVEL_STANDARD, ""));
    base = &BuildLevel();
    // A player who has seen the level's tutorial: the level plays without it.
    base->tutorialController = Handle<TutorialController>();
    if (record) {
      record->sequence = aSequence;
      record->levelIndex = aIndex;
      record->seed = aSeed;
      record->frames.clear();
    }
    Step();  // the scene loads the current level at the end of its first frame
  }

  Match3Base& Base() { return *base; }
  Match3GameBoard* Board() { return base->gameBoard.Get(); }
  TestWorld& World() { return world; }
  int64_t Frames() const { return frames; }

  void Down(Vector2 aPoint) { Give({ReplayInput::Kind::Down, aPoint}); }
  void Move(Vector2 aPoint) { Give({ReplayInput::Kind::Move, aPoint}); }
  void Up(Vector2 aPoint) { Give({ReplayInput::Kind::Up, aPoint}); }
  void FinishIntro() { Give({ReplayInput::Kind::FinishIntro, {0, 0}}); }

  // Passes an input to the game at once and also notes it for the frame that the next Step runs.
  // Player and PlayBack both come through here, so a played-back input takes the same way as a
  // live one.
  void Give(const ReplayInput& aInput) {
    switch (aInput.kind) {
      case ReplayInput::Kind::Down: world.Input().PointerDown(aInput.point); break;
      case ReplayInput::Kind::Move: world.Input().PointerMove(aInput.point); break;
      case ReplayInput::Kind::Up: world.Input().PointerUp(aInput.point); break;
      case ReplayInput::Kind::FinishIntro: base->FinishIntro(); break;
    }
    pending.push_back(aInput);
  }

  void Step(float aFrameTime = TestWorld::kFrameTime) {
    world.Step(1, aFrameTime);
    ++frames;
    // The hash is taken after the frame ran, so an entry reads: these inputs, then this frame
    // time, then this state.
    if (record) record->frames.push_back({aFrameTime, std::move(pending), StateHash(*base)});
    // A vector that was moved from has no promised content; clearing it makes sure the next frame
    // starts without inputs. Without a recording this is what drops them.
    pending.clear();
  }

  Vector2 ScreenOf(Vector2 aWorld) const {
    const Vector3 lScreen = Camera::Main()->WorldToScreenPoint(Vector3(aWorld.x, aWorld.y, 0));
    return {lScreen.x, lScreen.y};
  }
  // The grid position is the upper left corner of the cell, so the centre is half a cell to the
  // right and half a cell down, which is negative y in the world.
  Vector2 CentreOf(Vector2Int aCell) {
    const Match3Grid& lGrid = *Board()->GetGrid();
    const Vector2 lSize = lGrid.GetCellSize();
    const Vector3 lWorld = lGrid.GetWorldPosition(aCell) + Vector3(lSize.x * 0.5f, -lSize.y * 0.5f, 0);
    return {lWorld.x, lWorld.y};
  }

 private:
  // Declared first, so it is built before the other members and destroyed after them. The scene
  // that base points to lives in this world.
  TestWorld world;
  Replay* record = nullptr;
  Match3Base* base = nullptr;
  std::vector<ReplayInput> pending;
  int64_t frames = 0;
};

// Tells whether the level is over and, if so, how. aWon is written only when the result is true;
// in an undecided state it keeps its value. The states of the closing sequence count as decided,
// so a play ends without waiting for that sequence to finish.
bool Decided(GameState aState, bool& aWon) {
  switch (aState) {
    case GameState::OnWinSpawningBoosters:
    case GameState::Explosions:
    case GameState::Won:
      aWon = true;
      return true;
    case GameState::Lost:
    case GameState::GivingUp:
    case GameState::Store:
    case GameState::Exiting:
      aWon = false;
      return true;
    default: return false;
  }
}

// A running total over all tile kinds. Player takes it before a move and again when the board is
// at rest; the difference is what the move popped, cascades included.
int32_t PopsSoFar() {
  int32_t lSum = 0;
  if (PersistentGameData* lData = PersistentGameData::Instance())
    for (const auto& [lId, lCount] : lData->gameStats.TileStats()) lSum += lCount;
  return lSum;
}

// What the greedy player reads of one cell.
struct CellCopy {
  bool onBoard = false;
  int32_t id = -1;  // the tile's kind; -1 without a tile
  bool matchable = false;
  bool booster = false;
  int32_t modifier = -1;  // an active tile modifier's kind
  int32_t obstacle = -1;  // a track modifier's kind
  int32_t track = -1;     // the track of the cell's tile
  // The place along that track. Tiles fall toward higher indices, so those with a lower index lie
  // behind this one and come down when it pops.
  int32_t pathIndex = -1;
};

// The board as the greedy player scores it: a copy of the cells, with one track's tiles laid as a
// shift would leave them.
class BoardCopy {
 public:
  explicit BoardCopy(Match3GameBoard& aBoard) : grid(*aBoard.GetGrid()) {
    const Vector2Int lCorner = aBoard.BottomRightCoords();
    // BottomRightCoords is the last cell, not the size: a corner at (8, 8) makes a copy of 9 x 9.
    width = lCorner.x + 1;
    height = lCorner.y + 1;
    cells.assign(static_cast<size_t>(width * height), CellCopy());
    for (const Vector2Int& lCell : aBoard.BoardCells()) {
      if (!Inside(lCell)) continue;
      CellCopy& c = At(lCell);
      c.onBoard = true;
      Lay(c, grid.GetTileOnGrid(lCell));
      if (const Match3TrackModifier* lObstacle = grid.GetTrackModifierOnGrid(lCell)) c.obstacle = lObstacle->Id();
    }
    const auto& lTracks = aBoard.Tracks();
    for (size_t t = 0; t < lTracks.size(); ++t)
      for (int i = 0; i < lTracks[t]->GetTrackLength(); ++i) {
        const Vector2Int lCell = lTracks[t]->GetPosition(i);
        if (!Inside(lCell)) continue;
        // A cell that lies on more than one track keeps the entry of the last one in Tracks(),
        // since each pass overwrites the one before.
        At(lCell).track = static_cast<int32_t>(t);
        At(lCell).pathIndex = i;
      }
  }

  bool Inside(Vector2Int aCell) const { return aCell.x >= 0 && aCell.y >= 0 && aCell.x < width && aCell.y < height; }
  CellCopy& At(Vector2Int aCell) { return cells[static_cast<size_t>(aCell.y * width + aCell.x)]; }
  const CellCopy& At(Vector2Int aCell) const { return cells[static_cast<size_t>(aCell.y * width + aCell.x)]; }
  int32_t Cells() const {
    return static_cast<int32_t>(std::count_if(cells.begin(), cells.end(), [](const CellCopy& c) { return c.onBoard; }));
  }

  // Writes only what belongs to the tile. The obstacle, the track entries and onBoard belong to
  // the cell and stay as they are when another tile is laid there. A null tile leaves the cell
  // empty, and a booster never counts as matchable.
  static void Lay(CellCopy& c, const Match3Tile* aTile) {
    c.id = aTile ? aTile->Id() : -1;
    c.matchable = aTile && aTile->IsMatchable() && aTile->MyTileType() != TileType::Booster;
    c.booster = aTile && aTile->MyTileType() == TileType::Booster;
    const Match3TileModifier* lModifier = aTile ? aTile->Modifier() : nullptr;
    c.modifier = lModifier && lModifier->Active() ? lModifier->Id() : -1;
  }

  // Lays a track's arrangement; Undo puts the cells back.
  void Apply(const Match3Track& aTrack, const std::vector<Match3Tile*>& aArrangement) {
    // Only one arrangement can be taken back: a second Apply without an Undo between them forgets
    // the cells saved by the first.
    saved.clear();
    for (int i = 0; i < aTrack.GetTrackLength() && i < static_cast<int>(aArrangement.size()); ++i) {
      const Vector2Int lCell = aTrack.GetPosition(i);
      if (!Inside(lCell)) continue;
      saved.emplace_back(lCell, At(lCell));
      Lay(At(lCell), aArrangement[static_cast<size_t>(i)]);
    }
  }
  void Undo() {
    for (const auto& [lCell, lCopy] : saved) At(lCell) = lCopy;
    saved.clear();
  }

  // The whole group of equal matchable tiles at aCell (4-neighbour, no wall between).
  void Group(Vector2Int aCell, std::vector<Vector2Int>& aGroup, std::vector<char>& aSeen) const {
    // Emptied before any early return, so a caller reusing the vector sees no group when the cell
    // is empty, not matchable or already visited. aSeen must have Size() entries and is shared
    // between calls on the same board, so each group is reported once, from the first of its cells
    // that is asked.
    aGroup.clear();
    const CellCopy& lFirst = At(aCell);
    if (!lFirst.onBoard || !lFirst.matchable || aSeen[Index(aCell)]) return;
    std::vector<Vector2Int> lOpen{aCell};
    aSeen[Index(aCell)] = 1;
    while (!lOpen.empty()) {
      const Vector2Int c = lOpen.back();
      lOpen.pop_back();
      aGroup.push_back(c);
      const Vector2Int lNext[] = {{c.x, c.y - 1}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x + 1, c.y}};
      for (const Vector2Int& n : lNext) {
        if (!Inside(n) || aSeen[Index(n)]) continue;
        const CellCopy& lCopy = At(n);
        if (!lCopy.onBoard || !lCopy.matchable || lCopy.id != lFirst.id || !Open(c, n)) continue;
        // Marked when it is put on the list, not when it is taken off; otherwise a cell with two
        // neighbours in the group could be listed and counted twice.
        aSeen[Index(n)] = 1;
        lOpen.push_back(n);
      }
    }
  }
  size_t Index(Vector2Int aCell) const { return static_cast<size_t>(aCell.y * width + aCell.x); }
  size_t Size() const { return cells.size(); }

  // No wall between two neighbouring cells (both sides are asked, as matching does).
  bool Open(Vector2Int aFrom, Vector2Int aTo) const {
    // y grows downward, so a smaller y is the cell above: its bottom side and the top side of the
    // starting cell must both allow a match.
    if (aTo.y < aFrom.y) return grid.CanMatchBottom(aTo) && grid.CanMatchTop(aFrom);
    if (aTo.y > aFrom.y) return grid.CanMatchTop(aTo) && grid.CanMatchBottom(aFrom);
    if (aTo.x < aFrom.x) return grid.CanMatchRight(aTo) && grid.CanMatchLeft(aFrom);
    return grid.CanMatchLeft(aTo) && grid.CanMatchRight(aFrom);
  }

 private:
  // The live grid, which Open asks for walls. The tiles are copied but the walls are not, so a
  // copy must not outlive the board it was made from. The reference also means a BoardCopy can be
  // copied but not assigned.
  const Match3Grid& grid;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<CellCopy> cells;
  std::vector<std::pair<Vector2Int, CellCopy>> saved;
};

// The boosters a long group makes, as the board awards them: four counted tiles make the first, each
// tile more the next, up to the one before the rainbow; a booster the level does not allow gives way
// to the one below it.
int32_t BoosterFor(int32_t aTiles, const TileDataList& aTiles_, const std::vector<bool>& aAllowed, int32_t aThreshold) {
  const auto& B = aTiles_.boosterTileData;
  if (aTiles < aThreshold || B.size() < 2) return -1;
  // The last entry of the table is never reached, whatever the size of the group. With a threshold
  // of 4 and five entries, 4 tiles give entry 0, 6 give entry 2, and 7 or more give entry 3.
  int32_t i = std::min(aTiles - aThreshold, static_cast<int32_t>(B.size()) - 2);
  // Entry 0 is returned without asking the allowed list, and so is an entry beyond the end of that
  // list. An empty list therefore forbids nothing.
  if (i == 0 || i >= static_cast<int32_t>(aAllowed.size())) return B[static_cast<size_t>(i)]->id;
  while (i >= 0 && !aAllowed[static_cast<size_t>(i)]) --i;
  // With entry 2 not allowed and entry 1 allowed, a group good for entry 2 gives entry 1. With
  // nothing allowed at or below it the answer is -1, no booster.
  return i < 0 ? -1 : B[static_cast<size_t>(i)]->id;
}

// The cells a booster's blast reaches (an estimate: the diamond of the exploding boosters, the row
// and column of the firework, every cell of its colour for the rainbow).
std::vector<Vector2Int> BlastOf(int32_t aBooster, Vector2Int aCell, const BoardCopy& aCopy, int32_t aWidth, int32_t aHeight) {
  std::vector<Vector2Int> lCells;
  int32_t lRadius = 0;
  switch (aBooster) {
    // The radius counts steps sideways plus steps up or down: 1 covers 5 cells, 2 covers 13 and 4
    // covers 41.
    case 100: lRadius = 1; break;
    case 101: lRadius = 2; break;
    case 103: lRadius = 4; break;
    case 102:
      for (int x = 0; x < aWidth; ++x) lCells.push_back({x, aCell.y});
      for (int y = 0; y < aHeight; ++y) lCells.push_back({aCell.x, y});
      return lCells;
    default: lRadius = 0; break;
  }
  // A radius of 0 stands for the kinds without a diamond. aWidth and aHeight must not exceed the
  // size of the copy, since At does no range check.
  if (lRadius == 0) {
    // The rainbow and the others: every plain tile of the board is in reach, one colour of them.
    for (int y = 0; y < aHeight; ++y)
      for (int x = 0; x < aWidth; ++x)
        if (aCopy.At({x, y}).onBoard) lCells.push_back({x, y});
    return lCells;
  }
  // The cells may lie outside the board; the caller has to check them with Inside before it reads
  // them.
  for (int dy = -lRadius; dy <= lRadius; ++dy)
    for (int dx = -lRadius; dx <= lRadius; ++dx)
      if (std::abs(dx) + std::abs(dy) <= lRadius) lCells.push_back({aCell.x + dx, aCell.y + dy});
  return lCells;
}

class Player {
 public:
  // The player's own generator, apart from the seed given to the world, so its choices draw
  // nothing from the game's random numbers. Seed 1 gives 7936 here.
  Player(LevelRun& aRun, const BotOptions& aOptions) : run(aRun), options(aOptions), random(aOptions.seed * 7919u + 17u) {}

  BotPlay Play() {
    Match3Base& lBase = run.Base();
    BotPlay lPlay;
    lPlay.policy = options.policy;
    lPlay.seed = options.seed;
    lPlay.level = lBase.LevelName();
    lPlay.swaps = lBase.Swaps();
    if (!lBase.LevelLoaded()) {
      lPlay.stopped = "the level did not load";
      return lPlay;
    }
    if (auto lLevel = LevelData::Load("LevelData/" + lBase.LevelName())) allowedBoosters = lLevel->allowedBoostersInGame;
    if (options.extraSwaps > 0) lBase.AppendSwapCount(options.extraSwaps);
    // Goes through Give like a pointer input, so a recording holds it and a playback ends the
    // intro at the same frame.
    run.FinishIntro();
    Frame(lPlay);
    // The pop total from before the last move that spent a swap, or -1 when no move waits to be
    // counted.
    int32_t lPopsAtMove = -1;
    // The number of cells on the board, at least 1 because the shares below divide by it.
    const int32_t lCells = std::max(1, BoardCopy(*run.Board()).Cells());
    while (true) {
      const GameState lState = lBase.CurrentState();
      // Read only while the level is still being played or waits to finish. A change of the swap
      // count in a later state does not reach swapsLeft.
      if (lState == GameState::Standard || lState == GameState::WaitingForGameToFinish) lPlay.swapsLeft = lBase.Swaps();
      if (Decided(lState, lPlay.won)) {
        // The last move's cascade counts too.
        if (lPopsAtMove >= 0) {
          const int32_t lPops = PopsSoFar() - lPopsAtMove;
          lPlay.popsPerMove.push_back(lPops);
          // A share in whole percent, rounded down: 27 pops on 81 cells are 33. Tiles that fall in
          // and pop count as well, so a long cascade can pass 100.
          lPlay.biggestMoveShare = std::max(lPlay.biggestMoveShare, lPops * 100 / lCells);
          lPlay.halfBoardMoves += lPops * 2 >= lCells ? 1 : 0;
        }
        break;
      }
      // Counts all frames of the run, the loading frame included, and so bounds a level that never
      // comes to rest. The state goes into the message because the loop may have been waiting on
      // any of several conditions.
      if (run.Frames() >= options.maxFrames) {
        lPlay.stopped = fmt::format("no decision in {} frames ({})", options.maxFrames, WhyNotReady());
        break;
      }
      if (!ReadyForMove()) {
        Frame(lPlay);
        continue;
      }
      // The board is at rest again, so the last move and its cascades are complete and can be
      // booked before the next one is chosen.
      if (lPopsAtMove >= 0) {
        const int32_t lPops = PopsSoFar() - lPopsAtMove;
        lPlay.popsPerMove.push_back(lPops);
        lPlay.biggestMoveShare = std::max(lPlay.biggestMoveShare, lPops * 100 / lCells);
          lPlay.halfBoardMoves += lPops * 2 >= lCells ? 1 : 0;
        lPopsAtMove = -1;
      }
      // While recording, the thread clock is not read and both time totals stay untouched.
      const double lStart = options.record ? 0 : ThreadSeconds();
      std::vector<PossibleMove> lMoves = run.Board()->NoMatchDetector()->ListMoves();
      // The list is made anew on each pass and can offer a move again that just had no effect.
      // Without this filter a greedy player could try the same move for ever.
      lMoves.erase(std::remove_if(lMoves.begin(), lMoves.end(), [this](const PossibleMove& m) { return Failed(m); }),
                   lMoves.end());
      const PossibleMove* lChosen = lMoves.empty() ? nullptr : Choose(lMoves);
      if (!options.record) lPlay.secondsChoosing += ThreadSeconds() - lStart;
      if (!lChosen) {
        // A board without a move: the scene's own search finds that too and shuffles it (the listing
        // is not asked again meanwhile, since asking stops the scene's search). A board whose listed
        // moves all failed stays stuck.
        NoMatchDetection& lDetector = *run.Board()->NoMatchDetector();
        bool lMoved = false;
        for (int i = 0; i < kStuckFrames && !lMoved; ++i) {
          Frame(lPlay);
          // Two ways out: the board leaves its rest, or the scene's search reports that there is
          // no match. Either ends the wait, and the moves are listed again once the board is
          // ready.
          lMoved = !ReadyForMove() || lDetector.CurrentResult() == NoMatchDetection::Result::NoMatchFound;
        }
        if (!lMoved) {
          lPlay.stopped = fmt::format("no listed move spends a swap ({} struck off)", failed.size());
          break;
        }
        failed.clear();
        continue;
      }
      const PossibleMove lMove = *lChosen;
      const int32_t lSwaps = lBase.Swaps();
      const int32_t lPops = PopsSoFar();
      MakeMove(lMove, lPlay);
      bool lShown = false;
      for (int i = 0; i < kMoveShowsWithin && !lShown; ++i) {
        // Checked before each frame, because the frames MakeMove itself ran may already have shown
        // the effect. A change of swaps, of pops or of the state is enough.
        lShown = lBase.Swaps() != lSwaps || PopsSoFar() != lPops || lBase.CurrentState() != GameState::Standard;
        if (!lShown) Frame(lPlay);
      }
      // A spent swap is what makes a move count. The pops are not booked here, since the cascade
      // is still running; lPopsAtMove leaves that to a later pass, when the board is at rest or
      // the level is decided.
      if (lBase.Swaps() < lSwaps) {
        ++lPlay.moves;
        failed.clear();
        lPopsAtMove = lPops;
      } else if (!lShown) {
        ++lPlay.failedMoves;
        // Struck off until something on the board changes. Then the list is emptied, because the
        // same drag may work on the new board.
        failed.push_back(Key(lMove));
      } else {
        failed.clear();  // the board changed without a spent swap (a tap the level took for free)
      }
    }
    lPlay.frames = run.Frames();
    // Reads like "3 5/12, 7 0/4": goal id, collected count and required count for each goal.
    for (const auto& [lId, lObjective] : lBase.Objectives())
      lPlay.goals += fmt::format("{}{} {}/{}", lPlay.goals.empty() ? "" : ", ", lId, lObjective.currentCount, lObjective.requiredCount);
    return lPlay;
  }

 private:
  // Every frame the player spends goes through here, so secondsFrames covers the game's work and
  // secondsChoosing the player's own.
  void Frame(BotPlay& aPlay) {
    const double lStart = options.record ? 0 : ThreadSeconds();
    run.Step();
    if (!options.record) aPlay.secondsFrames += ThreadSeconds() - lStart;
  }

  // Names the conditions that ReadyForMove tests, so a new condition there belongs here too. It is
  // also called when there is no board, which is then reported as moving.
  std::string WhyNotReady() {
    Match3Base& lBase = run.Base();
    Match3GameBoard* lBoard = run.Board();
    const BoosterController* lBoosters = lBase.boosterController.Get();
    const VomitController* lVomit = lBase.vomitController.Get();
    return fmt::format("state {}, input {}, board {}, sliding {}, boosters {}, vomit {}",
                       static_cast<int>(lBase.CurrentState()), lBase.allowInput.IsLocked() ? "locked" : "open",
                       lBoard && lBoard->BoardIsStagnant() ? "at rest" : "moving", lBoard && lBoard->IsSliding(),
                       lBoosters && !lBoosters->IsStagnant() ? "busy" : "still", lVomit && !lVomit->IsStagnant() ? "busy" : "still");
  }

  // All conditions must hold in the same frame. A board at rest is not enough: a booster or the
  // vomit controller may still be at work and set tiles moving again. A level without one of these
  // controllers is not held up by it.
  bool ReadyForMove() {
    Match3Base& lBase = run.Base();
    Match3GameBoard* lBoard = run.Board();
    if (lBase.CurrentState() != GameState::Standard || !lBoard || lBase.allowInput.IsLocked()) return false;
    if (!lBoard->BoardIsStagnant() || lBoard->IsSliding()) return false;
    if (const BoosterController* lBoosters = lBase.boosterController.Get(); lBoosters && !lBoosters->IsStagnant()) return false;
    if (const VomitController* lVomit = lBase.vomitController.Get(); lVomit && !lVomit->IsStagnant()) return false;
    return true;
  }

  // Identifies a move by how it is made, not by its address or its group, so it can be recognised
  // in a list built later.
  static std::tuple<int32_t, int32_t, int32_t, bool> Key(const PossibleMove& m) { return {m.track, m.pathIndex, m.shift, m.tap}; }
  bool Failed(const PossibleMove& m) const { return std::find(failed.begin(), failed.end(), Key(m)) != failed.end(); }

  const PossibleMove* Choose(const std::vector<PossibleMove>& aMoves) {
    if (options.policy == BotPolicy::Random) {
      // Both ends of the range are included, hence the minus one. The list must not be empty; Play
      // calls Choose only with at least one move.
      std::uniform_int_distribution<size_t> lPick(0, aMoves.size() - 1);
      return &aMoves[lPick(random)];
    }
    Match3GameBoard& lBoard = *run.Board();
    BoardCopy lCopy(lBoard);
    std::map<int32_t, int32_t> lNeeded;  // goal id -> count still to collect
    // Goals already met are left out, so a finished goal no longer draws the player.
    for (const auto& [lId, lObjective] : run.Base().Objectives())
      if (!lObjective.IsMet()) lNeeded[lId] = lObjective.requiredCount - lObjective.currentCount;
    // Decides between equal moves by chance rather than by list order. It stays below the worth of
    // one popped tile (1.0), so a move better by a whole pop still wins, while 6.0 against 5.7 can
    // go either way.
    std::uniform_real_distribution<double> lJitter(0.0, 0.5);
    const PossibleMove* lBest = nullptr;
    // Below a score of 0, so a move that scores nothing can still be chosen.
    double lBestScore = -1;
    for (const PossibleMove& m : aMoves) {
      const double lScore = Score(m, lBoard, lCopy, lNeeded) + lJitter(random);
      if (lScore > lBestScore) {
        lBestScore = lScore;
        lBest = &m;
      }
    }
    return lBest;
  }

  // How much of what the goals still need one item gives: its goal kind's weight.
  static double GoalWeight(const std::map<int32_t, int32_t>& aNeeded, int32_t aId) {
    // The id -1 (no tile, modifier or obstacle) weighs nothing. Only whether a goal is still open
    // counts, not how many items it lacks.
    return aId >= 0 && aNeeded.count(aId) ? 1.0 : 0.0;
  }

  double Score(const PossibleMove& m, Match3GameBoard& aBoard, BoardCopy& aCopy, const std::map<int32_t, int32_t>& aNeeded) {
    const Vector2Int lCorner = aBoard.BottomRightCoords();
    if (m.tap) {
      // A tap must carry its booster's cell first in the group. A booster a goal wants, with a
      // reach of 1 and two goal tiles beside it, scores 60 for itself, 8 for its own cell in the
      // blast and 16 for the two tiles: 84.
      const CellCopy& lBooster = aCopy.At(m.group.front());
      double lScore = GoalWeight(aNeeded, lBooster.id) * kFiredGoalBooster;
      for (const Vector2Int& c : BlastOf(lBooster.id, m.group.front(), aCopy, lCorner.x + 1, lCorner.y + 1)) {
        if (!aCopy.Inside(c) || !aCopy.At(c).onBoard) continue;
        const CellCopy& lCell = aCopy.At(c);
        lScore += kBlastReach * (GoalWeight(aNeeded, lCell.id) + GoalWeight(aNeeded, lCell.modifier) +
                                 GoalWeight(aNeeded, lCell.obstacle));
      }
      // The rainbow reaches one colour, not the whole board.
      if (lBooster.id == 104) lScore /= 4;
      return lScore;
    }
    const auto& lTracks = aBoard.Tracks();
    if (m.track < 0 || m.track >= static_cast<int32_t>(lTracks.size())) return 0;
    // From here to Undo the copy shows the board after the shift. The copy is shared by all moves
    // of one choice, so a return added between the two would spoil the scores of the moves that
    // follow.
    aCopy.Apply(*lTracks[static_cast<size_t>(m.track)], m.arrangement);
    std::vector<char> lSeen(aCopy.Size(), 0);
    std::vector<Vector2Int> lGroup;
    std::vector<std::vector<Vector2Int>> lGroups;
    const Match3Track& lTrack = *lTracks[static_cast<size_t>(m.track)];
    for (int i = 0; i < lTrack.GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack.GetPosition(i);
      if (!aCopy.Inside(lCell)) continue;
      // Only groups touching the shifted track are looked for, since no other tiles have moved.
      // lSeen keeps a group with several cells on the track from being listed more than once.
      aCopy.Group(lCell, lGroup, lSeen);
      if (lGroup.size() >= 3) lGroups.push_back(lGroup);
    }
    // A group the copy cannot see (a float on water) is the search's own.
    if (lGroups.empty()) lGroups.push_back(m.group);
    double lScore = 0;
    // All popped cells are gathered before any neighbour is looked at, so a cell of one group is
    // not also scored as lying beside another.
    std::set<std::pair<int, int>> lPopped;
    for (const auto& g : lGroups)
      for (const Vector2Int& c : g) lPopped.insert({c.x, c.y});
    std::set<std::pair<int, int>> lBeside;
    for (const auto& g : lGroups) {
      const int32_t n = static_cast<int32_t>(g.size());
      lScore += kPerPop * n;
      const int32_t lBoosterId = BoosterFor(n, *run.Base().Tiles(), allowedBoosters, aBoard.boosterTileThreshold);
      // With a threshold of 4, a group of four without goals scores 4 for its pops and 3 for the
      // booster, 7 in all; if a goal asks for that booster, 40 more.
      if (lBoosterId >= 0) lScore += GoalWeight(aNeeded, lBoosterId) * kGoalBooster + kLongGroup * (n - 3);
      for (const Vector2Int& c : g) {
        const CellCopy& lCell = aCopy.At(c);
        lScore += kGoalInGroup * (GoalWeight(aNeeded, lCell.id) + GoalWeight(aNeeded, lCell.modifier) +
                                  GoalWeight(aNeeded, lCell.obstacle));
        const Vector2Int lNext[] = {{c.x, c.y - 1}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x + 1, c.y}};
        // A set, so a cell touching several popped tiles scores once.
        for (const Vector2Int& b : lNext)
          if (aCopy.Inside(b) && !lPopped.count({b.x, b.y})) lBeside.insert({b.x, b.y});
      }
    }
    for (const auto& [x, y] : lBeside) {
      const CellCopy& lCell = aCopy.At({x, y});
      if (!lCell.onBoard) continue;
      lScore += kGoalBeside * (GoalWeight(aNeeded, lCell.id) + GoalWeight(aNeeded, lCell.modifier) +
                               GoalWeight(aNeeded, lCell.obstacle));
    }
    // Goal tiles that leave by falling (a guest, a cone) come down when the tiles under them pop.
    for (const auto& [x, y] : lPopped) {
      const CellCopy& lCell = aCopy.At({x, y});
      if (lCell.track < 0) continue;
      const Match3Track& lIts = *lTracks[static_cast<size_t>(lCell.track)];
      // Walks from the start of the track up to the popped cell. A goal tile at index 2 with pops
      // at 4, 5 and 6 is met three times and adds 9.
      for (int i = 0; i < lCell.pathIndex; ++i) {
        const Vector2Int lAbove = lIts.GetPosition(i);
        if (!aCopy.Inside(lAbove)) continue;
        const CellCopy& lUp = aCopy.At(lAbove);
        if (!lUp.matchable && !lUp.booster && GoalWeight(aNeeded, lUp.id) > 0) lScore += kGoalBelow;
      }
    }
    // Has to come before Undo: the look-ahead starts from the shifted board.
    lScore += CascadeScore(aBoard, aCopy, lPopped, aNeeded);
    aCopy.Undo();
    return lScore;
  }

  // What the tiles already on the board make as they fall into the popped cells: the groups of up to
  // kCascadeDepth falls, each worth less than the last (the tiles that come in are not known).
  double CascadeScore(Match3GameBoard& aBoard, const BoardCopy& aCopy, std::set<std::pair<int, int>> aPopped,
                      const std::map<int32_t, int32_t>& aNeeded) {
    // A copy of its own, because the falls rearrange many tracks, while Undo knows only the cells
    // of the one shifted track.
    BoardCopy lFall = aCopy;
    double lScore = 0;
    double lWeight = kCascadeWeight;
    const auto& lTracks = aBoard.Tracks();
    // The three falls weigh 0.7, 0.49 and 0.343. The loop ends early once a fall makes no new
    // group.
    for (int d = 0; d < kCascadeDepth && !aPopped.empty(); ++d, lWeight *= kCascadeWeight) {
      // Each standard track's tiles fall toward its far end; the cells left at the entrance are unknown.
      std::vector<Vector2Int> lMoved;
      for (const auto& lTrack : lTracks) {
        if (lTrack->TrackClass() != TrackClassification::Standard) continue;
        const int L = lTrack->GetTrackLength();
        bool lFixed = false;
        std::vector<CellCopy> lKept;
        bool lHole = false;
        // Collected from the far end back, so the first tile kept is the one that comes to lie at
        // the far end.
        for (int i = L - 1; i >= 0; --i) {
          const Vector2Int c = lTrack->GetPosition(i);
          if (!lFall.Inside(c)) continue;
          const CellCopy& lCell = lFall.At(c);
          if (aPopped.count({c.x, c.y})) {
            lHole = true;
            continue;
          }
          // A tile that is neither matchable nor a booster may not fall like the others, so its
          // whole track is left as it is instead of guessing.
          if (lCell.id >= 0 && !lCell.matchable && !lCell.booster) lFixed = true;
          if (lCell.id >= 0) lKept.push_back(lCell);
        }
        if (!lHole || lFixed) continue;
        // On a track of five with index 2 popped, the kept tiles come from 4, 3, 1 and 0 and are
        // laid at 4, 3, 2 and 1. Index 0 runs out of tiles and becomes empty.
        for (int i = L - 1, k = 0; i >= 0; --i, ++k) {
          const Vector2Int c = lTrack->GetPosition(i);
          if (!lFall.Inside(c)) continue;
          CellCopy& lCell = lFall.At(c);
          const int32_t lWas = lCell.id;
          const CellCopy lEmpty = [&] {
            // Starts from the cell as it is, so that only the tile's own fields are emptied.
            CellCopy e = lCell;
            e.id = -1;
            e.matchable = false;
            e.booster = false;
            e.modifier = -1;
            return e;
          }();
          const CellCopy lNew = k < static_cast<int>(lKept.size()) ? lKept[static_cast<size_t>(k)] : lEmpty;
          lCell.id = lNew.id;
          lCell.matchable = lNew.matchable;
          lCell.booster = lNew.booster;
          lCell.modifier = lNew.modifier;
          // Only cells that now hold another kind are noted; the groups of the next fall are
          // looked for from these cells.
          if (lCell.id != lWas && lCell.id >= 0) lMoved.push_back(c);
        }
      }
      for (const auto& [x, y] : aPopped)
        if (lFall.Inside({x, y}) && !lFall.At({x, y}).matchable) lFall.At({x, y}).id = -1;
      aPopped.clear();
      std::vector<char> lSeen(lFall.Size(), 0);
      std::vector<Vector2Int> lGroup;
      for (const Vector2Int& c : lMoved) {
        lFall.Group(c, lGroup, lSeen);
        if (lGroup.size() < 3) continue;
        for (const Vector2Int& g : lGroup) {
          aPopped.insert({g.x, g.y});
          // A goal tile in the first fall adds 0.7 * (1 + 10) = 7.7. Neighbours, modifiers and
          // boosters made by a cascade are not scored.
          lScore += lWeight * (kPerPop + kGoalInGroup * GoalWeight(aNeeded, lFall.At(g).id));
        }
      }
    }
    return lScore;
  }


  void PickForRainbow(Match3RainbowTile& aRainbow, Vector2Int aCell, BotPlay& aPlay) {
    // Held by handle because the frames below can destroy the tile; Get() is asked again after
    // each one.
    Handle<Match3RainbowTile> lRainbow(&aRainbow);
    for (int i = 0; i < kMoveShowsWithin && lRainbow.Get() && lRainbow.Get()->CurrentState() != Match3RainbowTile::State::Input; ++i)
      Frame(aPlay);
    // The rainbow is gone or did not start to wait for a pick in time. No tap is sent, and Play
    // judges the move by what it has changed.
    if (!lRainbow.Get() || lRainbow.Get()->CurrentState() != Match3RainbowTile::State::Input) return;
    // The neighbour whose colour the goals need most, else the commonest colour on the board.
    BoardCopy lCopy(*run.Board());
    std::map<int32_t, int32_t> lOnBoard;
    const Vector2Int lCorner = run.Board()->BottomRightCoords();
    for (int y = 0; y <= lCorner.y; ++y)
      for (int x = 0; x <= lCorner.x; ++x)
        if (lCopy.At({x, y}).matchable) ++lOnBoard[lCopy.At({x, y}).id];
    std::set<int32_t> lNeeded;
    for (const auto& [lId, lObjective] : run.Base().Objectives())
      if (!lObjective.IsMet()) lNeeded.insert(lId);
    // Stays the rainbow's own cell when no neighbour is matchable; the tap then lands there.
    Vector2Int lBest = aCell;
    int32_t lBestScore = -1;
    const Vector2Int lSides[] = {{aCell.x, aCell.y - 1}, {aCell.x - 1, aCell.y}, {aCell.x, aCell.y + 1}, {aCell.x + 1, aCell.y}};
    for (const Vector2Int& n : lSides) {
      if (!lCopy.Inside(n) || !lCopy.At(n).matchable) continue;
      const int32_t lId = lCopy.At(n).id;
      // The 1000 lifts a colour the goals need above one they do not: 1006 for a needed colour
      // with 6 tiles beats 20 for an unneeded one with 20. Only the colours of the four neighbours
      // compete, by their count over the whole board.
      const int32_t lScore = (lNeeded.count(lId) ? 1000 : 0) + lOnBoard[lId];
      if (lScore > lBestScore) {
        lBestScore = lScore;
        lBest = n;
      }
    }
    const Vector2 lPoint = run.ScreenOf(run.CentreOf(lBest));
    run.Down(lPoint);
    Frame(aPlay);
    run.Up(lPoint);
    Frame(aPlay);
  }

  void MakeMove(const PossibleMove& m, BotPlay& aPlay) {
    Match3GameBoard& lBoard = *run.Board();
    const Match3Track& lTrack = *lBoard.Tracks()[static_cast<size_t>(m.track)];
    const Vector2Int lCell = lTrack.GetPosition(m.pathIndex);
    const Vector2 lCentre = run.CentreOf(lCell);
    if (m.tap) {
      // Press and release each get their own frame, so the game sees the pointer down before it
      // sees it come up.
      run.Down(run.ScreenOf(lCentre));
      Frame(aPlay);
      run.Up(run.ScreenOf(lCentre));
      Frame(aPlay);
      // A rainbow waits for the player to pick a neighbour: its colour goes.
      if (auto* lRainbow = dynamic_cast<Match3RainbowTile*>(lBoard.GetGrid()->GetTileOnGrid(lCell))) PickForRainbow(*lRainbow, lCell, aPlay);
      return;
    }
    int32_t lShift = m.shift;
    const int L = lTrack.GetTrackLength();
    // A ring turns either way: the shorter way round.
    if (lTrack.TrackClass() == TrackClassification::Carousel && lShift > L / 2) lShift -= L;
    // The drag follows the track's direction at the pressed cell; the slide follows the track.
    Vector3 n = Utilities::GetDirectionVector(lTrack.GetNextDirection(m.pathIndex));
    // At the end of a track there is no next cell and the vector is zero. The direction back to
    // the previous cell, reversed, then gives the way onward.
    if (glm::length(n) == 0) n = -Utilities::GetDirectionVector(lTrack.GetPreviousDirection(m.pathIndex));
    // The vertical part changes its sign between the track's direction vector and the world, where
    // y grows upward.
    Vector2 lDirection(n.x, -n.y);
    if (lShift < 0) lDirection = -lDirection;
    const int32_t lCellsToGo = std::abs(lShift);
    run.Down(run.ScreenOf(lCentre));
    Frame(aPlay);
    // A first short step that starts the slide without counting as a cell of the shift.
    run.Move(run.ScreenOf(lCentre + lDirection * kPastBuffer));
    Frame(aPlay);
    // One cell a frame. For a shift of 2 the pointer stands at 0.45, 1.45 and 2.45 cells from
    // where it was pressed.
    for (int32_t k = 1; k <= lCellsToGo; ++k) {
      run.Move(run.ScreenOf(lCentre + lDirection * (kPastBuffer + static_cast<float>(k))));
      Frame(aPlay);
    }
    // Released where the last step ended, so that letting go adds no movement.
    run.Up(run.ScreenOf(lCentre + lDirection * (kPastBuffer + static_cast<float>(lCellsToGo))));
    Frame(aPlay);
  }

  LevelRun& run;
  BotOptions options;
  std::mt19937 random;
  // Keys of moves that had no effect since the board last changed.
  std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> failed;
  // Stays empty when the level data cannot be loaded; BoosterFor then holds no booster back.
  std::vector<bool> allowedBoosters;
};

// Takes its own copy because it sorts. An even count gives the mean of the middle two: 1, 2, 4 and
// 9 give 3. Without values the result is 0, which looks the same as a true median of 0.
double Median(std::vector<double> aValues) {
  if (aValues.empty()) return 0;
  std::sort(aValues.begin(), aValues.end());
  const size_t n = aValues.size();
  return n % 2 ? aValues[n / 2] : (aValues[n / 2 - 1] + aValues[n / 2]) / 2;
}
}  // namespace

const char* PolicyName(BotPolicy aPolicy) { return aPolicy == BotPolicy::Greedy ? "greedy" : "random"; }

BotPlay LevelBot::Play(const std::string& aSequence, int32_t aIndex, const BotOptions& aOptions) {
  // Declared before the player, which keeps a reference to it, and so destroyed after it.
  LevelRun lRun(aSequence, aIndex, aOptions.seed, aOptions.record);
  Player lPlayer(lRun, aOptions);
  return lPlayer.Play();
}

// True means that the frames were run, not that the states agree. The caller compares aHashes[f]
// with the hash stored in frame f.
bool LevelBot::PlayBack(const Replay& aReplay, std::vector<uint64_t>& aHashes, std::string& aError) {
  aHashes.clear();
  LevelRun lRun(aReplay.sequence, aReplay.levelIndex, aReplay.seed, nullptr);
  if (!lRun.Base().LevelLoaded()) {
    aError = fmt::format("level {} of {} did not load", aReplay.levelIndex, aReplay.sequence);
    return false;
  }
  // The first frame (the level's load) ran in the set-up, as it did in the recording.
  if (!aReplay.frames.empty()) aHashes.push_back(StateHash(lRun.Base()));
  // Starts at 1 because the constructor of LevelRun has already run frame 0. Starting at 0 would
  // load the level and then run one frame too many, shifting all later inputs.
  for (size_t f = 1; f < aReplay.frames.size(); ++f) {
    for (const ReplayInput& lInput : aReplay.frames[f].inputs) lRun.Give(lInput);
    // The recorded frame time is used, since a frame of another length would move the tiles by
    // another amount.
    lRun.Step(aReplay.frames[f].frameTime);
    aHashes.push_back(StateHash(lRun.Base()));
  }
  return true;
}

std::vector<std::string> LevelBot::Sequence(const std::string& aSequence) {
  std::vector<std::string> lNames;
  auto lDocument = Resources::LoadXml(aSequence);
  if (!lDocument) return lNames;
  // The levels are read as Level_0, Level_1 and so on, and the first missing number ends the list.
  // A gap in the numbering hides everything after it. A file that cannot be loaded gives an empty
  // list too.
  for (int i = 0;; ++i) {
    const Xml::Node lNode = lDocument->document_element().child(fmt::format("Level_{}", i).c_str());
    if (!lNode) break;
    lNames.emplace_back(lNode.text().get());
  }
  return lNames;
}

std::string Replay::ToJson() const {
  OrderedJson lFrames = OrderedJson::array();
  for (const ReplayFrame& f : frames) {
    OrderedJson lInputs = OrderedJson::array();
    for (const ReplayInput& i : f.inputs)
      lInputs.push_back(OrderedJson::array({static_cast<int>(i.kind), i.point.x, i.point.y}));
    // A frame is an array of time, inputs and hash, and FromJson reads it by these positions. The
    // hash is written as 16 hex digits of text, because many JSON readers keep numbers as doubles
    // and would lose the low bits of a 64-bit value.
    lFrames.push_back(OrderedJson::array({f.frameTime, lInputs, fmt::format("{:016x}", f.hash)}));
  }
  OrderedJson lJson;
  lJson["sequence"] = sequence;
  lJson["levelIndex"] = levelIndex;
  lJson["seed"] = seed;
  lJson["frames"] = lFrames;
  return lJson.dump();
}

std::optional<Replay> Replay::FromJson(const std::string& aText, const std::string& aWhere, std::string& aError) {
  // With exceptions switched off, text that is not JSON comes back as a discarded value. Missing
  // keys and wrong types further down do throw, and the catch turns them into aError.
  const OrderedJson lJson = OrderedJson::parse(aText, nullptr, false);
  if (lJson.is_discarded() || !lJson.is_object()) {
    aError = aWhere + ": not a JSON object";
    return std::nullopt;
  }
  Replay lReplay;
  try {
    lReplay.sequence = lJson.at("sequence").get<std::string>();
    lReplay.levelIndex = lJson.at("levelIndex").get<int32_t>();
    lReplay.seed = lJson.at("seed").get<uint32_t>();
    const OrderedJson& lFrames = lJson.at("frames");
    for (size_t f = 0; f < lFrames.size(); ++f) {
      const OrderedJson& lFrame = lFrames.at(f);
      ReplayFrame lOne;
      lOne.frameTime = lFrame.at(0).get<float>();
      for (const OrderedJson& i : lFrame.at(1)) {
        const int lKind = i.at(0).get<int>();
        // Checked before the cast, so no value outside the enum reaches Give. FinishIntro has to
        // stay the last kind for this bound to hold, and the kinds keep their numbers as long as
        // saved replays are to be read.
        if (lKind < 0 || lKind > static_cast<int>(ReplayInput::Kind::FinishIntro)) {
          aError = fmt::format("{}: frame {}: input kind {} is not known", aWhere, f, lKind);
          return std::nullopt;
        }
        lOne.inputs.push_back({static_cast<ReplayInput::Kind>(lKind), {i.at(1).get<float>(), i.at(2).get<float>()}});
      }
      // Base 16, matching ToJson. Text that does not start with a hex number throws and ends in
      // the catch below.
      lOne.hash = std::stoull(lFrame.at(2).get<std::string>(), nullptr, 16);
      lReplay.frames.push_back(std::move(lOne));
    }
  } catch (const std::exception& aFailure) {
    aError = aWhere + ": " + aFailure.what();
    return std::nullopt;
  }
  return lReplay;
}

std::vector<CurveRow> PlayCurve(const std::string& aSequence, int32_t aSeeds, const std::vector<int32_t>& aIndices,
                                std::vector<BotPlay>* aPlays, int32_t aExtraSwaps) {
  std::vector<std::string> lNames;
  std::vector<int32_t> lDifficulty;
  {
    // Lives only inside this block, so it is gone before the plays build worlds of their own.
    TestWorld lReader;  // the sequence and the difficulty table are content
    lNames = LevelBot::Sequence(aSequence);
    for (const std::string& lName : lNames) lDifficulty.push_back(LevelDifficultyTable::Shipped().Lookup(lName));
  }
  std::vector<int32_t> lIndices = aIndices;
  // An empty list of indices means the whole sequence.
  if (lIndices.empty())
    for (size_t i = 0; i < lNames.size(); ++i) lIndices.push_back(static_cast<int32_t>(i));
  std::vector<CurveRow> lRows;
  for (int32_t lIndex : lIndices) {
    // An index outside the sequence is skipped without a row, so the result can be shorter than
    // the list asked for.
    if (lIndex < 0 || lIndex >= static_cast<int32_t>(lNames.size())) continue;
    CurveRow lRow;
    lRow.index = lIndex;
    lRow.level = lNames[static_cast<size_t>(lIndex)];
    lRow.difficulty = lDifficulty[static_cast<size_t>(lIndex)];
    lRow.seeds = aSeeds;
    int32_t lGreedyWins = 0;
    int32_t lRandomWins = 0;
    std::vector<double> lLeft;
    std::vector<double> lLeftShare;
    std::vector<double> lPops;
    int32_t lHalf = 0;
    int32_t lMoves = 0;
    for (BotPolicy lPolicy : {BotPolicy::Greedy, BotPolicy::Random}) {
      // Both policies play the same seeds, 1 to aSeeds, so the two win rates come from equally
      // seeded worlds.
      for (int32_t s = 1; s <= aSeeds; ++s) {
        BotOptions lOptions;
        lOptions.policy = lPolicy;
        lOptions.seed = static_cast<uint32_t>(s);
        lOptions.extraSwaps = aExtraSwaps;
        const BotPlay lPlay = LevelBot::Play(aSequence, lIndex, lOptions);
        lRow.swaps = lPlay.swaps;
        if (lPlay.won) (lPolicy == BotPolicy::Greedy ? lGreedyWins : lRandomWins) += 1;
        if (lPlay.won && lPolicy == BotPolicy::Greedy) {
          // Lost games are left out, so the median tells how much room a win leaves, not how often
          // the level is won. Without a greedy win both medians are 0.
          lLeft.push_back(lPlay.swapsLeft);
          lLeftShare.push_back(lPlay.swaps > 0 ? static_cast<double>(lPlay.swapsLeft) / lPlay.swaps : 0);
        }
        // The pops, the biggest move and the half-board share mix the moves of both policies; only
        // the win rates and the swaps left are kept apart.
        for (int32_t p : lPlay.popsPerMove) lPops.push_back(p);
        lRow.biggestMoveShare = std::max(lRow.biggestMoveShare, lPlay.biggestMoveShare);
        lHalf += lPlay.halfBoardMoves;
        lMoves += static_cast<int32_t>(lPlay.popsPerMove.size());
        if (aPlays) aPlays->push_back(lPlay);
      }
    }
    lRow.greedyWinRate = aSeeds > 0 ? static_cast<double>(lGreedyWins) / aSeeds : 0;
    lRow.randomWinRate = aSeeds > 0 ? static_cast<double>(lRandomWins) / aSeeds : 0;
    lRow.greedyMedianSwapsLeft = Median(lLeft);
    lRow.greedyMedianSwapsLeftShare = Median(lLeftShare);
    lRow.medianPopsPerMove = Median(lPops);
    // Weighted by move, not by game: 3 such moves out of 60 over all plays give 0.05, however they
    // are spread.
    lRow.halfBoardShare = lMoves > 0 ? static_cast<double>(lHalf) / lMoves : 0;
    lRows.push_back(lRow);
  }
  return lRows;
}

std::string CurveTable(const std::vector<CurveRow>& aRows) {
  // Indexed by the difficulty. The clamp below keeps a value outside 0..2 inside the array, so 3
  // would read as super hard.
  static const char* const kDifficulty[] = {"", "hard", "super hard"};
  std::string lTable =
      "| # | level | difficulty | swaps | seeds | greedy wins | random wins | greedy median swaps left | "
      "median pops per move | moves popping half the board | biggest move (% of board) |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const CurveRow& r : aRows)
    lTable += fmt::format("| {} | {} | {} | {} | {} | {:.0f}% | {:.0f}% | {:.1f} ({:.0f}%) | {:.1f} | {:.1f}% | {} |\n",
                          r.index + 1, r.level, kDifficulty[std::clamp(r.difficulty, 0, 2)], r.swaps, r.seeds,
                          r.greedyWinRate * 100, r.randomWinRate * 100, r.greedyMedianSwapsLeft,
                          r.greedyMedianSwapsLeftShare * 100, r.medianPopsPerMove, r.halfBoardShare * 100,
                          r.biggestMoveShare);
  return lTable;
}
