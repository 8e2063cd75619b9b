/*
 * Turns the running scene into lines of text and into an RGB picture, asking the engine afresh on
 * each call for what is visible. Board draws the match-3 board from its sprites, tracks and walls;
 * when there is no board, Render falls back to Grid, a coarse view through the main camera.
 * UiItems reads the menus, and UiLines formats its items for both ScreenLines and Render. Picture
 * paints the sprites as flat rectangles, and WriteSnapshot encodes that to a file. The object
 * itself keeps the glyph table, the colour choice, the width and a cache of state words.
 */
#include "player/TerminalView.h"

#include "player/TerminalText.h"
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "framework/reelkit/triggers/WaitForStringOrClick.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tracks/Match3Track.h"
#include "match3/play/Match3Base.h"
#include "player/BoardCells.h"
#include "player/ParkView.h"
#include "story/DialogueController.h"

namespace {
// The constructor raises a smaller width to this, which also keeps Grid from dividing by zero
// columns.
constexpr int kMinColumns = 4;
constexpr float kCharacterAspect = 2.0f;  // a terminal character is about twice as high as wide

// The visible sprites of aCamera's view, back to front.
std::vector<SpriteRenderer*> VisibleSprites(const Camera& aCamera) {
  std::vector<SpriteRenderer*> lSprites;
  for (SpriteRenderer* lSprite : GameObject::FindObjectsOfType<SpriteRenderer>()) {
    // A sprite without a name or with an alpha of 0 would paint nothing, yet in the text views it
    // would replace the glyph of what lies behind it.
    if (!lSprite->IsVisible() || lSprite->GetSprite().empty() || lSprite->GetColor().w <= 0) continue;
    const int lLayer = lSprite->GetGameObject().GetLayer();
    // The range test comes first because the layer is used as a shift count into a 32-bit mask.
    if (lLayer < 0 || lLayer >= 32 || (aCamera.cullingMask & (1 << lLayer)) == 0) continue;
    lSprites.push_back(lSprite);
  }
  // A stable sort keeps sprites that neither draws before the other in the order they were found.
  // Callers rely on back to front: they let a later sprite overwrite or cover an earlier one.
  std::stable_sort(lSprites.begin(), lSprites.end(),
                   [](const SpriteRenderer* aA, const SpriteRenderer* aB) { return Renderer::DrawsBefore(*aA, *aB); });
  return lSprites;
}

bool InFrontOf(const Camera& aCamera, const Vector3& aScreen) {
  // Both planes count as visible. A depth that is NaN fails both comparisons and is treated as out
  // of view.
  return aScreen.z >= aCamera.nearClipPlane && aScreen.z <= aCamera.farClipPlane;
}

// Root canvases that draw, in the order they draw.
std::vector<Canvas*> DrawnRootCanvases() {
  std::vector<Canvas*> lCanvases;
  for (Canvas* lCanvas : GameObject::FindObjectsOfType<Canvas>())
    if (lCanvas->IsVisible() && lCanvas->IsRootCanvas()) lCanvases.push_back(lCanvas);
  std::stable_sort(lCanvases.begin(), lCanvases.end(), [](const Canvas* aA, const Canvas* aB) {
    return aA->EffectiveSortingOrder() < aB->EffectiveSortingOrder();
  });
  return lCanvases;
}

bool UnderEnabledCanvases(const GameObject& aObject) {
  // Starts at the object itself and climbs to the root, so a disabled canvas anywhere above hides
  // everything below it. An object with no canvas above it passes.
  for (Transform* lT = &aObject.GetTransform(); lT; lT = lT->GetParent())
    for (Canvas* lCanvas : lT->GetGameObject().GetComponents<Canvas>())
      if (!lCanvas->IsEnabled()) return false;
  return true;
}

bool Shows(const Text& aText) { return aText.IsDrawn() && aText.EffectiveAlpha() > 0; }

// Visible texts of a button's own hierarchy, joined: its label.
std::string ButtonLabel(GameObject& aButtonObject) {
  // Hidden and empty texts are skipped before the space is added, so the label has no stray gaps.
  // The result is empty for a control that shows only an image, and UiItems then uses the object's
  // name.
  std::string lLabel;
  for (Text* lText : aButtonObject.GetComponentsInChildren<Text>()) {
    if (!Shows(*lText)) continue;
    const std::string lVisible = lText->VisibleText();
    if (lVisible.empty()) continue;
    if (!lLabel.empty()) lLabel += ' ';
    lLabel += lVisible;
  }
  return lLabel;
}

// One line per character row of a possibly multi-line text.
void AddTextLines(const std::string& aText, const std::string& aIndent, std::vector<std::string>& aLines) {
  size_t lStart = 0;
  // The test is <= so that an empty text still gives one line and "a\n" gives "a" and an empty
  // line. When no break is left, lEnd is the size, and lEnd + 1 ends the loop.
  while (lStart <= aText.size()) {
    const size_t lEnd = std::min(aText.find('\n', lStart), aText.size());
    aLines.push_back(aIndent + aText.substr(lStart, lEnd - lStart));
    lStart = lEnd + 1;
  }
}

// The first and last pixel whose centres lie in [aMin, aMax), within 0 .. aSize - 1.
std::pair<int, int> PixelSpan(float aMin, float aMax, int aSize) {
  // With aMin 1.2, aMax 3.5 and size 10, the first is ceil(0.7) = 1 and the end ceil(3.0) = 3,
  // giving pixels 1 and 2: the centre at 3.5 is left out, so two sprites sharing that edge do not
  // both paint it. The clamp comes before the cast because a far-off coordinate may not fit an
  // int. A span wholly outside comes back with its first above its last, and the caller's loop
  // does not run.
  const float lSize = static_cast<float>(aSize);
  const float lFirst = std::ceil(Mathf::Clamp(aMin - 0.5f, -1.0f, lSize));
  const float lEnd = std::ceil(Mathf::Clamp(aMax - 0.5f, -1.0f, lSize));
  return {std::max(0, static_cast<int>(lFirst)), std::min(aSize, static_cast<int>(lEnd)) - 1};
}

uint8_t ToByte(float aValue) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(aValue) * 255.0f)); }

// The write callback for stb_image_write: aContext is the std::string that WriteSnapshot hands
// over, and each block is added at its end.
void AppendBytes(void* aContext, void* aData, int aSize) {
  static_cast<std::string*>(aContext)->append(static_cast<const char*>(aData), static_cast<size_t>(aSize));
}

constexpr std::string_view kCloneSuffix = "(Clone)";
// Joins two texts by name: an object "CoinsCaption" is the caption of its sibling "Coins".
constexpr std::string_view kCaptionSuffix = "Caption";

// The path of aObject from its root object, the form GameObject::Find takes.
std::string PathOf(const GameObject& aObject) {
  // Names go in unchanged, "(Clone)" included, unlike the shortened ones PanelName gives for
  // headings.
  std::string lPath = aObject.GetName();
  for (Transform* lT = aObject.GetTransform().GetParent(); lT; lT = lT->GetParent())
    lPath = lT->GetGameObject().GetName() + "/" + lPath;
  return lPath;
}

// The state a control's image shows by its sprite ("_on", "_off", "_selected"), or none.
enum class ImageShows { Nothing, On, Off, Selected };
ImageShows ImageState(GameObject& aObject, const Selectable& aSelectable) {
  // The control's target graphic comes first; when that is unset or not an Image, the Image on the
  // object itself is used.
  const Image* lImage = dynamic_cast<const Image*>(aSelectable.targetGraphic.Get());
  if (!lImage) lImage = aObject.GetComponent<Image>();
  if (!lImage) return ImageShows::Nothing;
  // Lower case makes the suffix test ignore case: "Sound_ON" counts as on.
  const std::string lSprite = Files::Lower(lImage->GetSprite());
  if (lSprite.ends_with("_on")) return ImageShows::On;
  if (lSprite.ends_with("_off")) return ImageShows::Off;
  if (lSprite.ends_with("_selected")) return ImageShows::Selected;
  return ImageShows::Nothing;
}

std::string FormatNumber(float aValue) { return fmt::format("{:g}", aValue); }

// The sibling of aObject named aName, or null.
GameObject* Sibling(const GameObject& aObject, const std::string& aName) {
  Transform* lParent = aObject.GetTransform().GetParent();
  // An object at the root has no parent to search, so it has no siblings here.
  if (!lParent) return nullptr;
  for (int i = 0; i < lParent->ChildCount(); ++i) {
    GameObject& lChild = lParent->GetChild(i)->GetGameObject();
    if (&lChild != &aObject && lChild.GetName() == aName) return &lChild;
  }
  return nullptr;
}

// The drawn text of an object's own Text components, joined; empty when none shows.
std::string OwnText(GameObject& aObject) {
  // Tested on the object because UiItems also calls this for captions and values it has not
  // reached in its own walk.
  if (!aObject.ActiveInHierarchy() || !UnderEnabledCanvases(aObject)) return {};
  std::string lText;
  for (Text* lLabel : aObject.GetComponents<Text>()) {
    if (!Shows(*lLabel) || lLabel->VisibleText().empty()) continue;
    if (!lText.empty()) lText += ' ';
    lText += lLabel->VisibleText();
  }
  return lText;
}
}  // namespace


// The table is taken by value and moved in, so the view owns its glyphs and may hand out pointers
// to them while it works.
TerminalView::TerminalView(GlyphTable aGlyphs, bool aColour, int aColumns)
    : mGlyphs(std::move(aGlyphs)), mColour(aColour), mColumns(std::max(aColumns, kMinColumns)) {}

std::string TerminalView::PanelName(const std::string& aObjectName) {
  // A loop rather than a single cut: a copy of a copy, "Shop(Clone)(Clone)", also becomes "Shop".
  std::string lName = aObjectName;
  while (lName.ends_with(kCloneSuffix)) lName.erase(lName.size() - kCloneSuffix.size());
  return lName;
}

int TerminalView::Rows() const {
  // Keeps the screen's proportions: 80 columns on a 1000 by 500 screen give 80 * 500 / 1000 / 2 =
  // 20 rows. Sizes below 1 are raised to 1 to avoid a division by zero, and a very flat screen
  // still gets one row.
  const int lWidth = std::max(Screen::Width(), 1);
  const int lHeight = std::max(Screen::Height(), 1);
  const float lRows = static_cast<float>(mColumns) * static_cast<float>(lHeight) / static_cast<float>(lWidth) / kCharacterAspect;
  return std::max(1, static_cast<int>(std::lround(lRows)));
}

std::vector<std::vector<TerminalView::Cell>> TerminalView::Grid() const {
  const int lRows = Rows();
  std::vector<std::vector<Cell>> lGrid(static_cast<size_t>(lRows), std::vector<Cell>(static_cast<size_t>(mColumns)));
  const Camera* lCamera = Camera::Main();
  // Without a main camera the grid keeps its full size with every cell empty, so callers need no
  // special case.
  if (!lCamera) return lGrid;
  const float lCellWidth = static_cast<float>(Screen::Width()) / static_cast<float>(mColumns);
  const float lCellHeight = static_cast<float>(Screen::Height()) / static_cast<float>(lRows);
  for (SpriteRenderer* lSprite : VisibleSprites(*lCamera)) {
    const Vector3 lScreen = lCamera->WorldToScreenPoint(lSprite->GetTransform().Position());
    // Infinite and NaN positions are dropped here, because a NaN would pass the range test below
    // and then be cast to an integer.
    if (!InFrontOf(*lCamera, lScreen) || !std::isfinite(lScreen.x) || !std::isfinite(lScreen.y)) continue;
    // The range is tested while the values are still floats: a position far off the screen might
    // not fit an int.
    const float lColumn = std::floor(lScreen.x / lCellWidth);
    const float lRowFromBottom = std::floor(lScreen.y / lCellHeight);
    if (lColumn < 0 || lColumn >= static_cast<float>(mColumns) || lRowFromBottom < 0 ||
        lRowFromBottom >= static_cast<float>(lRows))
      continue;
    // Screen y grows upward while rows are listed from the top, so with 20 rows the bottom one, 0,
    // becomes index 19.
    const auto lRow = static_cast<size_t>(lRows - 1 - static_cast<int>(lRowFromBottom));
    // Each sprite marks the one cell that holds its position, whatever its size. A later sprite
    // replaces an earlier one, so the front one shows. The cell keeps a pointer, so the reference
    // from For must stay valid while the grid is in use.
    lGrid[lRow][static_cast<size_t>(lColumn)].glyph = &mGlyphs.For(lSprite->GetSprite());
  }
  return lGrid;
}

std::vector<std::string> TerminalView::GridRows() const {
  std::vector<std::string> lRows;
  for (const auto& lRow : Grid()) {
    std::string lText;
    for (const Cell& lCell : lRow) lText += lCell.glyph ? lCell.glyph->glyph : " ";
    lRows.push_back(std::move(lText));
  }
  return lRows;
}

std::string TerminalView::Paint(const Glyph& aGlyph, bool aColour) const {
  // A blank gets no codes even in colour: Board trims a row by looking for spaces at its end, and
  // a reset code there would stop it.
  if (!aColour || aGlyph.glyph == " ") return aGlyph.glyph;
  return fmt::format("\x1b[{}m{}\x1b[0m", aGlyph.ansiCode, aGlyph.glyph);
}

std::vector<std::string> TerminalView::BoardLines() const { return Board(false); }

namespace {
// The glyph-table names of the track marks (see GlyphTable.h, layer "track").
const char* ArrowName(Direction aDirection, bool aEntrance) {
  switch (aDirection) {
    case Direction::XPos: return aEntrance ? "TrackMark_EntranceRight" : "TrackMark_Right";
    case Direction::XNeg: return aEntrance ? "TrackMark_EntranceLeft" : "TrackMark_Left";
    case Direction::YPos: return aEntrance ? "TrackMark_EntranceDown" : "TrackMark_Down";
    case Direction::YNeg: return aEntrance ? "TrackMark_EntranceUp" : "TrackMark_Up";
    default: return "TrackMark_Unknown";
  }
}

const char* KindMarkName(TrackClassification aKind) {
  switch (aKind) {
    case TrackClassification::Queue: return "TrackMark_Queue";
    case TrackClassification::Carousel: return "TrackMark_Carousel";
    case TrackClassification::Water: return "TrackMark_Water";
    case TrackClassification::SwingingShip: return "TrackMark_Ship";
    case TrackClassification::IceCream: return "TrackMark_IceCream";
    // A standard track has no mark of its own; the null tells Board to draw arrows along it
    // instead.
    case TrackClassification::Standard: break;
  }
  return nullptr;
}

const char* KindWord(TrackClassification aKind) {
  switch (aKind) {
    case TrackClassification::Queue: return "queue";
    case TrackClassification::Carousel: return "carousel";
    case TrackClassification::Water: return "water";
    case TrackClassification::SwingingShip: return "swinging ship";
    case TrackClassification::IceCream: return "ice cream";
    case TrackClassification::Standard: break;
  }
  return "";
}

const char* Way(Direction aDirection) {
  switch (aDirection) {
    case Direction::XPos: return "right";
    case Direction::XNeg: return "left";
    case Direction::YPos: return "down";
    case Direction::YNeg: return "up";
    // Reached when two path cells in a row are the same, for which Step gives None.
    default: return "on";
  }
}

// The direction from one path cell to the next (rows grow downward).
Direction Step(Vector2Int aFrom, Vector2Int aTo) {
  // Columns are compared before rows, so a diagonal step counts as right or left. Only the sign
  // matters, not the distance.
  if (aTo.x > aFrom.x) return Direction::XPos;
  if (aTo.x < aFrom.x) return Direction::XNeg;
  if (aTo.y > aFrom.y) return Direction::YPos;
  if (aTo.y < aFrom.y) return Direction::YNeg;
  return Direction::None;
}

std::string CellText(Vector2Int aCell) { return fmt::format("{},{}", aCell.x, aCell.y); }

// One track as the line under the board tells it.
struct TrackStory {
  TrackClassification kind = TrackClassification::Standard;
  std::vector<Vector2Int> path;
  bool loops = false;
  // A straight track: the direction, else None.
  Direction straight = Direction::None;
};

// "down from 0,0 to 0,5" for a straight track; turns listed for a bent one.
std::string PathWords(const TrackStory& aTrack) {
  // The path must not be empty; Board skips tracks of length 0. For 0,0 0,1 0,2 1,2 2,2 the first
  // step adds ", down", the turn at the third step adds " to 0,2, right", and the last cell adds "
  // to 2,2". The whole reads "in at 0,0, down to 0,2, right to 2,2, where it ends".
  std::string lText = "in at " + CellText(aTrack.path.front());
  Direction lGoing = Direction::None;
  for (size_t i = 1; i < aTrack.path.size(); ++i) {
    const Direction lStep = Step(aTrack.path[i - 1], aTrack.path[i]);
    const bool lTurn = lStep != lGoing;
    const bool lLast = i + 1 == aTrack.path.size();
    // A turn closes the stretch before it at the corner cell. At i = 1 there is no stretch to
    // close yet.
    if (lTurn && i > 1) lText += " to " + CellText(aTrack.path[i - 1]);
    if (lTurn) lText += fmt::format(", {}", Way(lStep));
    if (lLast) lText += " to " + CellText(aTrack.path[i]);
    lGoing = lStep;
  }
  lText += aTrack.loops ? fmt::format(", then round to {} again", CellText(aTrack.path.front())) : ", where it ends";
  return lText;
}

// The lines under the board: parallel straight tracks alike (same way, same span, same kind and loop)
// that lie side by side share a line.
std::vector<std::string> TrackLines(const std::vector<TrackStory>& aTracks) {
  std::vector<std::string> lLines;
  // Marks the tracks already covered by an earlier line, so each track is told once.
  std::vector<bool> lTold(aTracks.size(), false);
  for (size_t i = 0; i < aTracks.size(); ++i) {
    if (lTold[i]) continue;
    lTold[i] = true;
    const TrackStory& lFirst = aTracks[i];
    const std::string lKind = lFirst.kind == TrackClassification::Standard ? std::string()
                                                                            : fmt::format(" ({})", KindWord(lFirst.kind));
    // Bent tracks and tracks of a single cell come here; they are not grouped.
    if (lFirst.straight == Direction::None) {
      lLines.push_back(fmt::format("  track{}: {}", lKind, PathWords(lFirst)));
      continue;
    }
    const bool lVertical = lFirst.straight == Direction::YPos || lFirst.straight == Direction::YNeg;
    // Side by side: the next track over, alike in every other way.
    int lLastLine = lVertical ? lFirst.path.front().x : lFirst.path.front().y;
    // The group grows by one neighbour at a time and in list order. Three alike tracks in columns
    // 0, 1 and 2 become "columns 0 to 2: in at row 0, down to row 5, where it ends". Listed as
    // column 1 and then column 0, they would stay on two lines, because only the next higher line
    // is joined.
    for (size_t j = i + 1; j < aTracks.size(); ++j) {
      const TrackStory& lOther = aTracks[j];
      if (lTold[j] || lOther.straight != lFirst.straight || lOther.kind != lFirst.kind || lOther.loops != lFirst.loops ||
          lOther.path.size() != lFirst.path.size())
        continue;
      const Vector2Int lStart = lOther.path.front();
      // The length was compared above, so with the same way and the same start, tracks that go
      // cell by cell also end on the same row or column.
      const bool lSameSpan = lVertical ? lStart.y == lFirst.path.front().y : lStart.x == lFirst.path.front().x;
      const int lLine = lVertical ? lStart.x : lStart.y;
      if (!lSameSpan || lLine != lLastLine + 1) continue;
      lTold[j] = true;
      lLastLine = lLine;
    }
    const int lFirstLine = lVertical ? lFirst.path.front().x : lFirst.path.front().y;
    const Vector2Int lIn = lFirst.path.front();
    const Vector2Int lEnd = lFirst.path.back();
    const std::string lWhich =
        lFirstLine == lLastLine ? fmt::format("{} {}", lVertical ? "column" : "row", lFirstLine)
                                : fmt::format("{} {} to {}", lVertical ? "columns" : "rows", lFirstLine, lLastLine);
    const std::string lSpan = lVertical ? fmt::format("in at row {}, {} to row {}", lIn.y, Way(lFirst.straight), lEnd.y)
                                        : fmt::format("in at column {}, {} to column {}", lIn.x, Way(lFirst.straight), lEnd.x);
    lLines.push_back(fmt::format("  {}{}: {}{}", lWhich, lKind, lSpan,
                                 lFirst.loops ? fmt::format(", then round to {} {} again", lVertical ? "row" : "column",
                                                            lVertical ? lIn.y : lIn.x)
                                              : ", where it ends"));
  }
  return lLines;
}
}  // namespace

std::vector<std::string> TerminalView::Board(bool aColour) const {
  const BoardCells::Shown lShown = BoardCells::ShownBoard();
  // An empty result means there is no board to show; Render takes it as the sign to draw the
  // sprite grid instead.
  if (!lShown.board || !lShown.board->GetGrid()) return {};
  const Match3Grid& lGrid = *lShown.board->GetGrid();
  const std::vector<Vector2Int>& lCells = lShown.board->BoardCells();
  if (lCells.empty()) return {};
  // The size is the highest coordinate plus one, so a board may have holes or start away from 0,0
  // and its printed numbers still match the cells' own coordinates.
  int lColumns = 0;
  int lRows = 0;
  for (const Vector2Int& lCell : lCells) {
    lColumns = std::max(lColumns, lCell.x + 1);
    lRows = std::max(lRows, lCell.y + 1);
  }
  // What each cell shows, layer by layer; sprites come back to front, so the last one of a layer wins.
  struct Layers {
    bool onBoard = false;
    const Glyph* piece = nullptr;
    const Glyph* cover = nullptr;
    const Glyph* mark = nullptr;
    const Glyph* track = nullptr;
    const Glyph* ground = nullptr;
  };
  std::vector<Layers> lLayers(static_cast<size_t>(lColumns * lRows));
  // The one way into lLayers: null for anything outside the rectangle, which lets the wall tests
  // ask about neighbours beyond the edge.
  const auto At = [&](int aX, int aY) -> Layers* {
    if (aX < 0 || aY < 0 || aX >= lColumns || aY >= lRows) return nullptr;
    return &lLayers[static_cast<size_t>(aY * lColumns + aX)];
  };
  // Relies on board coordinates being 0 or more; the rectangle was sized from these same cells, so
  // At then finds each of them.
  for (const Vector2Int& lCell : lCells) At(lCell.x, lCell.y)->onBoard = true;
  std::vector<SpriteRenderer*> lSprites;
  // Without a camera no sprites are read, but hints, tracks and walls come from the board's data
  // and are still drawn.
  if (const Camera* lCamera = Camera::Main()) {
    lSprites = VisibleSprites(*lCamera);
  }
  for (SpriteRenderer* lSprite : lSprites) {
    const Vector2Int lCell = lGrid.GetCoordinatesOnGrid(lSprite->GetTransform().Position());
    Layers* lAt = At(lCell.x, lCell.y);
    // Sprites standing beside the board or over a hole in it are left out.
    if (!lAt || !lAt->onBoard) continue;
    const Glyph& lGlyph = mGlyphs.For(lSprite->GetSprite());
    switch (lGlyph.layer) {
      case GlyphLayer::Piece: lAt->piece = &lGlyph; break;
      case GlyphLayer::Cover: lAt->cover = &lGlyph; break;
      case GlyphLayer::Mark: lAt->mark = &lGlyph; break;
      case GlyphLayer::Ground: lAt->ground = &lGlyph; break;
      // Track marks do not come from sprites; they are filled in from the board's tracks further
      // down. Special and hidden glyphs have no place in a cell.
      case GlyphLayer::Track:
      case GlyphLayer::Special:
      case GlyphLayer::Hidden: break;
    }
  }
  // The hinted move: marked on its cells, and named in a line (a covered tile shows its cover).
  std::string lHint;
  if (lShown.hinted)
    for (const Vector2Int& lCell : lShown.hinted())
      if (Layers* lAt = At(lCell.x, lCell.y); lAt && lAt->onBoard) {
        // Replaces a mark taken from a sprite, so this has to come after the sprite loop.
        lAt->mark = &mGlyphs.For(kHintMarkName);
        lHint += fmt::format(" {},{}", lCell.x, lCell.y);
      }
  // The tracks: each cell's way on, the entrance, the loop, the kinds.
  std::vector<TrackStory> lStories;
  for (const auto& lTrackPointer : lShown.board->Tracks()) {
    const Match3Track* lTrack = lTrackPointer.get();
    if (!lTrack || lTrack->GetTrackLength() == 0) continue;
    TrackStory lStory;
    lStory.kind = lTrack->TrackClass();
    lStory.loops = lTrack->Looping();
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) lStory.path.push_back(lTrack->GetPosition(i));
    const int lLength = static_cast<int>(lStory.path.size());
    // Compares every step with the first one; a single differing step makes the track bent. A
    // track of one cell has no step and stays None.
    if (lLength >= 2) {
      lStory.straight = Step(lStory.path[0], lStory.path[1]);
      for (int i = 2; i < lLength; ++i)
        if (Step(lStory.path[static_cast<size_t>(i - 1)], lStory.path[static_cast<size_t>(i)]) != lStory.straight)
          lStory.straight = Direction::None;
    }
    const char* lKindMark = KindMarkName(lStory.kind);
    for (int i = 0; i < lLength; ++i) {
      const Vector2Int lCell = lStory.path[static_cast<size_t>(i)];
      // A path cell outside the rectangle gets no mark, but it stays in the story and so in the
      // line under the board.
      Layers* lAt = At(lCell.x, lCell.y);
      if (!lAt) continue;
      // A special kind marks all of its cells alike, with no arrows and no loop mark. On a
      // standard track 0,0 0,1 0,2 the cells get the entrance down, down and down; if it loops,
      // the last gets the loop mark instead.
      const char* lName = lKindMark;
      if (!lName) {
        if (i + 1 == lLength && lStory.loops) {
          lName = kLoopMarkName;
        } else {
          // The way on from this cell; the last cell goes on the way it came in.
          const Direction lWay = i + 1 < lLength ? Step(lCell, lStory.path[static_cast<size_t>(i + 1)])
                                                 : Step(lStory.path[static_cast<size_t>(i - 1 >= 0 ? i - 1 : 0)], lCell);
          lName = ArrowName(lWay, i == 0);
        }
      }
      // Where two tracks cross a cell, the later one in the board's list is shown.
      lAt->track = &mGlyphs.For(lName);
    }
    lStories.push_back(std::move(lStory));
  }
  // Walls are read only from cells on the board, so a hole never adds one.
  const auto Wall = [&](int aX, int aY, uint8_t aBit) {
    const Layers* lAt = At(aX, aY);
    return lAt && lAt->onBoard && (lGrid.GetWallMask({aX, aY}) & aBit) != 0;
  };
  // A wall between two cells may be stored on either of them, so both sides are asked. For x equal
  // to the column count only the left neighbour exists, which gives the board's right edge.
  const auto WallLeftOf = [&](int aX, int aY) {
    return Wall(aX - 1, aY, Match3Grid::kRightBit) || Wall(aX, aY, Match3Grid::kLeftBit);
  };
  const auto WallAbove = [&](int aX, int aY) {
    return Wall(aX, aY - 1, Match3Grid::kBottomBit) || Wall(aX, aY, Match3Grid::kTopBit);
  };

  std::vector<std::string> lLines;
  std::vector<const Glyph*> lUsed;
  const auto Use = [&](const Glyph* aGlyph) {
    // Compares pointers, and keeps the order in which glyphs first appear, row by row; the legend
    // follows that order.
    if (aGlyph && std::find(lUsed.begin(), lUsed.end(), aGlyph) == lUsed.end()) lUsed.push_back(aGlyph);
  };
  bool lAnyWall = false;
  // Three characters for the row number, then four for each column: the wall and the cell's three
  // glyphs. The header, wall lines and rows share this layout, and they line up as long as each
  // glyph is one character wide.
  std::string lHeader = "   ";
  for (int x = 0; x < lColumns; ++x) lHeader += fmt::format(" {:<3}", x);
  while (!lHeader.empty() && lHeader.back() == ' ') lHeader.pop_back();
  lLines.push_back(lHeader);
  // One turn more than there are rows: the last one draws only the walls below the bottom row.
  for (int y = 0; y <= lRows; ++y) {
    std::string lWallLine = "   ";
    bool lWallRow = false;
    for (int x = 0; x < lColumns; ++x) {
      const bool lWall = WallAbove(x, y);
      lWallRow = lWallRow || lWall;
      lWallLine += lWall ? " ---" : "    ";
    }
    // A wall line is added only where there is a wall, so a board without any stays compact. The
    // line then holds dashes, so the trimming below stops before it is empty.
    if (lWallRow) {
      while (lWallLine.back() == ' ') lWallLine.pop_back();
      lLines.push_back(lWallLine);
      lAnyWall = true;
    }
    if (y == lRows) break;
    std::string lRow = fmt::format("{:>2} ", y);
    for (int x = 0; x <= lColumns; ++x) {
      const bool lWall = WallLeftOf(x, y);
      lAnyWall = lAnyWall || lWall;
      lRow += lWall ? '|' : ' ';
      if (x == lColumns) break;
      const Layers& lAt = *At(x, y);
      if (!lAt.onBoard) {
        lRow += "   ";
        continue;
      }
      // Each cell has three places: the piece or else the ground, the cover or else the mark, and
      // the track. A glyph that loses its place is not passed to Use either, so the legend names
      // only what can be seen.
      const Glyph* lFirst = lAt.piece ? lAt.piece : lAt.ground;
      const Glyph* lSecond = lAt.cover ? lAt.cover : lAt.mark;
      lRow += lFirst ? Paint(*lFirst, aColour) : " ";
      lRow += lSecond ? Paint(*lSecond, aColour) : " ";
      lRow += lAt.track ? Paint(*lAt.track, aColour) : " ";
      Use(lFirst);
      Use(lSecond);
      Use(lAt.track);
    }
    while (!lRow.empty() && lRow.back() == ' ') lRow.pop_back();
    lLines.push_back(lRow);
  }
  // The tracks' marks first, each kind of mark once (the arrows of one kind share their words), then
  // one line per track; then the legend of what stands on the cells.
  std::string lTrackMarks;
  // A list of pairs rather than a map, so the marks are told in the order they were met.
  std::vector<std::pair<std::string, std::string>> lMarkWords;  // words, glyphs
  for (const Glyph* lGlyph : lUsed) {
    if (lGlyph->layer != GlyphLayer::Track || lGlyph->name.empty()) continue;
    // The glyph names carry a direction that would make four entries of one mark. After the loop a
    // down arrow and a right arrow have the same words, and their glyphs are gathered in one
    // entry.
    std::string lWords = lGlyph->name;
    // "track going down" and "track going right" share "the way a track's tiles ride".
    for (const char* lPrefix : {"track going ", "where a track takes tiles in, going "})
      if (lWords.starts_with(lPrefix))
        lWords = std::string(lPrefix).starts_with("track") ? "the way a track's tiles ride" : "where a track takes tiles in";
    auto lIt = std::find_if(lMarkWords.begin(), lMarkWords.end(), [&](const auto& aPair) { return aPair.first == lWords; });
    if (lIt == lMarkWords.end())
      lMarkWords.emplace_back(lWords, lGlyph->glyph);
    else if (lIt->second.find(lGlyph->glyph) == std::string::npos)
      lIt->second += " " + lGlyph->glyph;
  }
  for (const auto& [lWords, lGlyphs] : lMarkWords)
    lTrackMarks += fmt::format("{}{} {}", lTrackMarks.empty() ? "" : "  ", lGlyphs, lWords);
  const std::vector<std::string> lTrackLines = TrackLines(lStories);
  // The heading and the marks appear only together with at least one track line.
  if (!lTrackLines.empty()) {
    lLines.push_back("Tracks" + (lTrackMarks.empty() ? std::string(":") : ": " + lTrackMarks));
    lLines.insert(lLines.end(), lTrackLines.begin(), lTrackLines.end());
  }
  if (!lHint.empty()) lLines.push_back("Hint: a move with the tiles at" + lHint);
  // The legend: each named glyph of the cells once, pieces first, then covers and marks.
  std::string lLegend;
  // Keyed by glyph and name together, so two sprites that share both are named once, while one
  // glyph with two meanings is listed twice.
  std::set<std::string> lNamed;
  // Two passes over the same list: pieces and ground first, covers and marks in the second.
  for (const bool lPieces : {true, false})
    for (const Glyph* lGlyph : lUsed) {
      if (lGlyph->layer == GlyphLayer::Track) continue;
      const bool lPiece = lGlyph->layer == GlyphLayer::Piece || lGlyph->layer == GlyphLayer::Ground;
      if (lPiece != lPieces) continue;
      if (lGlyph->name.empty() || !lNamed.insert(lGlyph->glyph + lGlyph->name).second) continue;
      lLegend += fmt::format("{}{} {}", lLegend.empty() ? "" : "  ", lGlyph->glyph, lGlyph->name);
    }
  if (lAnyWall) lLegend += fmt::format("{}| --- wall", lLegend.empty() ? "" : "  ");
  lLines.push_back("Legend: " + (lLegend.empty() ? std::string("(nothing on the board yet)") : lLegend));
  return lLines;
}

std::string TerminalView::StateWord(int aState) const {
  // 0 is the state of a control whose image shows none; the empty word then leaves its label as it
  // is.
  if (aState <= 0 || aState > 3) return {};
  // The words in the player's language, read again when the language changes.
  const LocalizationManager* lLocalization = LocalizationManager::Instance();
  const std::string lLanguage = lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string("en");
  // The words are cached in members although the method is const. An empty first word means
  // nothing has been loaded yet.
  if (mStateWords[0].empty() || mStateLanguage != lLanguage) {
    // In the order of ImageShows, which UiItems casts to an int: On is 1 and takes element 0, Off
    // is 2, Selected is 3. Changing either order means changing the other.
    static constexpr std::array<const char*, 3> kIds{"TERMINAL_ON", "TERMINAL_OFF", "TERMINAL_SELECTED"};
    static constexpr std::array<const char*, 3> kEnglish{"on", "off", "selected"};
    const TranslationContainer lTexts(kTextTable, lLanguage);
    // Each word falls back to English by itself, so a table with only some of them is still used.
    for (size_t i = 0; i < kIds.size(); ++i) mStateWords[i] = lTexts.Contains(kIds[i]) ? lTexts.Item(kIds[i]) : kEnglish[i];
    mStateLanguage = lLanguage;
  }
  return ": " + mStateWords[static_cast<size_t>(aState - 1)];
}

std::vector<TerminalView::UiItem> TerminalView::UiItems() const {
  using Kind = UiItem::Kind;
  // Items come canvas by canvas, in drawing order, each canvas led by its heading. All lines are
  // escaped in one pass at the end; names and paths are left as they are, so they still match the
  // objects.
  std::vector<UiItem> lItems;
  for (Canvas* lCanvas : DrawnRootCanvases()) {
    lItems.push_back({Kind::Heading, fmt::format("[{}]", PanelName(lCanvas->GetName())), {}, {}, {}});
    std::vector<GameObject*> lControlObjects;
    std::set<const GameObject*> lJoined;  // value texts already shown beside their caption
    lCanvas->GetGameObject().Walk(
        [&](GameObject& aObject) {
          if (!aObject.ActiveInHierarchy() || !UnderEnabledCanvases(aObject)) return;
          // The texts inside a control are already in its label, so its whole subtree is skipped.
          // This needs Walk to hand over a control before its children.
          const bool lInControl = std::any_of(lControlObjects.begin(), lControlObjects.end(), [&](GameObject* aControl) {
            return aObject.GetTransform().IsChildOf(aControl->GetTransform());
          });
          if (lInControl) return;
          // Records the object as a control for the test above and adds its item. A disabled
          // control stays in the list, with a note, rather than vanishing.
          const auto Control = [&](Kind aKind, const Selectable& aSelectable, const std::string& aLine) {
            lControlObjects.push_back(&aObject);
            lItems.push_back({aKind, aLine + (aSelectable.IsUsable() ? "" : " (not usable)"), aObject.GetName(),
                              PathOf(aObject), Handle<GameObject>(&aObject)});
          };
          // Button, toggle and slider are tried in that order and the first active one decides.
          // When none is active, the object falls through and its own text is shown as plain text.
          if (Button* lButton = aObject.GetComponent<Button>(); lButton && lButton->IsActiveAndEnabled()) {
            const std::string lLabel = ButtonLabel(aObject);
            // Gives "<Sound: on> SoundButton". The object's name closes the line, and stands in
            // for the label too when no text shows.
            Control(Kind::Button, *lButton,
                    fmt::format("<{}{}> {}", lLabel.empty() ? aObject.GetName() : lLabel,
                                StateWord(static_cast<int>(ImageState(aObject, *lButton))), aObject.GetName()));
            return;
          }
          if (Toggle* lToggle = aObject.GetComponent<Toggle>(); lToggle && lToggle->IsActiveAndEnabled()) {
            const std::string lLabel = ButtonLabel(aObject);
            Control(Kind::Toggle, *lToggle,
                    fmt::format("[{}] {}  {}", lToggle->IsOn() ? 'x' : ' ', lLabel.empty() ? aObject.GetName() : lLabel,
                                aObject.GetName()));
            return;
          }
          if (Slider* lSlider = aObject.GetComponent<Slider>(); lSlider && lSlider->IsActiveAndEnabled()) {
            const std::string lLabel = ButtonLabel(aObject);
            // A slider from 0 to 1 at a half reads "[0.5 of 0..1] Volume  VolumeSlider".
            Control(Kind::Slider, *lSlider,
                    fmt::format("[{} of {}..{}] {}  {}", FormatNumber(lSlider->Value()), FormatNumber(lSlider->minValue),
                                FormatNumber(lSlider->maxValue), lLabel.empty() ? aObject.GetName() : lLabel,
                                aObject.GetName()));
            return;
          }
          if (lJoined.count(&aObject)) return;
          const std::string& lName = aObject.GetName();
          // A value whose caption is shown beside it waits for the caption.
          if (GameObject* lCaption = Sibling(aObject, lName + std::string(kCaptionSuffix));
              lCaption && !OwnText(*lCaption).empty())
            return;
          std::string lText = OwnText(aObject);
          if (lText.empty()) return;
          // With "CoinsCaption" showing "Coins" and its sibling "Coins" showing "120", one line
          // "Coins 120" comes out. The size test leaves out an object named just "Caption", whose
          // value would have an empty name.
          if (lName.ends_with(kCaptionSuffix) && lName.size() > kCaptionSuffix.size()) {
            if (GameObject* lValue = Sibling(aObject, lName.substr(0, lName.size() - kCaptionSuffix.size()))) {
              const std::string lValueText = OwnText(*lValue);
              if (!lValueText.empty()) lText += ' ' + lValueText;
              lJoined.insert(lValue);
            }
          }
          std::vector<std::string> lLines;
          // Split before the escaping at the end, which would turn each line break into \x0A. A
          // break inside a control's label is not split, so that control stays on one line.
          AddTextLines(lText, "", lLines);
          for (std::string& lLine : lLines) lItems.push_back({Kind::Text, std::move(lLine), {}, {}, {}});
        },
        false);
  }
  // What the menus show came from content, the save or another player.
  for (UiItem& lItem : lItems) lItem.line = TerminalText::Escaped(lItem.line);
  return lItems;
}

std::vector<std::string> TerminalView::UiLines() const {
  std::vector<std::string> lLines;
  for (const UiItem& lItem : UiItems())
    lLines.push_back(lItem.kind == UiItem::Kind::Heading ? lItem.line : "  " + lItem.line);
  return lLines;
}

// Lists nested canvases as well as the root ones, which is how WaitsForTap can find a dialogue
// panel that lies inside another canvas.
std::vector<std::string> TerminalView::PanelNames() const {
  std::vector<std::string> lNames;
  for (Canvas* lRoot : DrawnRootCanvases())
    lRoot->GetGameObject().Walk(
        [&](GameObject& aObject) {
          if (!aObject.ActiveInHierarchy() || !UnderEnabledCanvases(aObject)) return;
          if (aObject.GetComponent<Canvas>()) lNames.push_back(PanelName(aObject.GetName()));
        },
        false);
  return lNames;
}

// Asks three separate sources and stops at the first that waits. A null or hidden prompt text of a
// level does not count: it has to be active, under enabled canvases, drawn and not empty.
bool TerminalView::WaitsForTap() const {
  // A script step that waits for a tap anywhere (a lesson's page, a cutscene's pause).
  for (const Brassfern::Reelkit::ReelkitSequence* lSequence : GameObject::FindObjectsOfType<Brassfern::Reelkit::ReelkitSequence>())
    if (lSequence->IsActiveAndEnabled() &&
        dynamic_cast<const Brassfern::Reelkit::WaitForStringOrClick*>(lSequence->CurrentEvent()))
      return true;
  // A conversation in its panel: every line waits for a tap.
  if (const DialogueController* lDialogue = GameObject::FindObjectOfType<DialogueController>();
      lDialogue && lDialogue->IsDialogueInProgress()) {
    // A conversation in progress is not enough; its panel must be on the screen too.
    const std::vector<std::string> lPanels = PanelNames();
    if (std::find(lPanels.begin(), lPanels.end(), kDialoguePanel) != lPanels.end()) return true;
  }
  // The end of a won level: its panel waits for a tap to go back to the park.
  if (const Match3Base* lLevel = GameObject::FindObjectOfType<Match3Base>())
    if (const Text* lPrompt = lLevel->tapToContinueText.Get();
        lPrompt && lPrompt->GetGameObject().ActiveInHierarchy() && UnderEnabledCanvases(lPrompt->GetGameObject()) &&
        Shows(*lPrompt) && !lPrompt->VisibleText().empty())
      return true;
  return false;
}

// The plain counterpart of Render: no colour, no sprite grid, and the steady lines of the park in
// place of its full drawing.
std::vector<std::string> TerminalView::ScreenLines() const {
  std::vector<std::string> lLines = BoardLines();
  const std::vector<std::string> lPark = ParkView::SteadyLines();
  lLines.insert(lLines.end(), lPark.begin(), lPark.end());
  const std::vector<std::string> lUi = UiLines();
  lLines.insert(lLines.end(), lUi.begin(), lUi.end());
  if (WaitsForTap()) lLines.emplace_back(kWaitsForTapLine);
  return lLines;
}

std::string TerminalView::Render() const {
  std::string lOut;
  if (const std::vector<std::string> lBoard = Board(mColour); !lBoard.empty()) {
    for (const std::string& lLine : lBoard) lOut += lLine + '\n';
  } else {
    const auto lGrid = Grid();
    // A frame around nothing is left out, so a scene with menus only prints just the menus.
    const bool lAnyDrawn = std::any_of(lGrid.begin(), lGrid.end(), [](const std::vector<Cell>& aRow) {
      return std::any_of(aRow.begin(), aRow.end(), [](const Cell& aCell) { return aCell.glyph != nullptr; });
    });
    if (lAnyDrawn) {
      const std::string lEdge = "+" + std::string(static_cast<size_t>(mColumns), '-') + "+\n";
      lOut += lEdge;
      for (const auto& lRow : lGrid) {
        lOut += '|';
        for (const Cell& lCell : lRow) lOut += lCell.glyph ? Paint(*lCell.glyph, mColour) : " ";
        lOut += "|\n";
      }
      lOut += lEdge;
    }
  }
  if (!Camera::Main()) lOut += "(no main camera)\n";
  lOut += ParkView::Render(&mGlyphs);
  for (const std::string& lLine : UiLines()) lOut += lLine + '\n';
  if (WaitsForTap()) lOut += std::string(kWaitsForTapLine) + '\n';
  return lOut;
}

namespace {
// The park map over the picture, as the text view draws it: square cells as large as fit, centred.
void PaintParkMap(std::vector<Color>& aPixels, int aWidth, int aHeight, const GlyphTable* aGlyphs) {
  const std::vector<std::string> lRows = ParkView::MapRows(aGlyphs);
  if (lRows.empty() || lRows.front().empty()) return;
  // The first row sets the width of the map. Shorter rows are allowed: the column loop also stops
  // at each row's own end.
  const int lCols = static_cast<int>(lRows.front().size());
  const int lLines = static_cast<int>(lRows.size());
  // On an 800 by 600 picture a map of 40 by 20 gets cells of min(20, 30) = 20 pixels, with 0 to
  // the left and (600 - 400) / 2 = 100 above. A map larger than the picture would give 0, raised
  // to 1; the offsets then turn negative and the bounds tests below crop it evenly on both sides.
  const int lCell = std::max(1, std::min(aWidth / lCols, aHeight / lLines));
  const int lLeft = (aWidth - lCell * lCols) / 2;
  const int lTop = (aHeight - lCell * lLines) / 2;
  for (int r = 0; r < lLines; ++r)
    for (int c = 0; c < lCols && c < static_cast<int>(lRows[static_cast<size_t>(r)].size()); ++c) {
      const Vector3 lColour = ParkView::ColourOf(lRows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      for (int y = lTop + r * lCell; y < lTop + (r + 1) * lCell && y < aHeight; ++y)
        for (int x = lLeft + c * lCell; x < lLeft + (c + 1) * lCell && x < aWidth; ++x)
          if (x >= 0 && y >= 0) aPixels[static_cast<size_t>(y) * static_cast<size_t>(aWidth) + static_cast<size_t>(x)] = Color{lColour.x, lColour.y, lColour.z, 1};
    }
}
}  // namespace

// Gives three bytes a pixel, red, green and blue, with the top row first and no padding between
// rows. The size is returned through the two parameters, which WriteSnapshot passes on to the
// encoder.
std::vector<uint8_t> TerminalView::Picture(int& aWidth, int& aHeight) const {
  aWidth = std::max(Screen::Width(), 1);
  aHeight = std::max(Screen::Height(), 1);
  std::vector<Color> lPixels(static_cast<size_t>(aWidth) * static_cast<size_t>(aHeight), Colors::Black);
  if (const Camera* lCamera = Camera::Main()) {
    std::fill(lPixels.begin(), lPixels.end(), lCamera->backgroundColor);
    for (SpriteRenderer* lSprite : VisibleSprites(*lCamera)) {
      // A sprite is painted as the rectangle between its projected bounds, in one colour. Its
      // depth is judged by the centre alone.
      const Bounds lBounds = lSprite->GetBounds();
      const Vector3 lA = lCamera->WorldToScreenPoint(lBounds.Min());
      const Vector3 lB = lCamera->WorldToScreenPoint(lBounds.Max());
      const Vector3 lCentre = lCamera->WorldToScreenPoint(lBounds.center);
      if (!InFrontOf(*lCamera, lCentre)) continue;
      // The camera may project the lower corner to the larger coordinate, so the two are put in
      // order before PixelSpan.
      const float lMinX = std::min(lA.x, lB.x), lMaxX = std::max(lA.x, lB.x);
      const float lMinY = std::min(lA.y, lB.y), lMaxY = std::max(lA.y, lB.y);
      // PixelSpan casts to int, which needs finite numbers.
      if (!std::isfinite(lMinX) || !std::isfinite(lMaxX) || !std::isfinite(lMinY) || !std::isfinite(lMaxY)) continue;
      const auto [lX0, lX1] = PixelSpan(lMinX, lMaxX, aWidth);
      const auto [lY0, lY1] = PixelSpan(lMinY, lMaxY, aHeight);
      const Color lTint = lSprite->GetColor();
      const Color lBase = mGlyphs.For(lSprite->GetSprite()).rgb;
      // The sprite's tint multiplies the glyph's colour: a white tint leaves it unchanged and a
      // black one makes it black.
      const Color lFill{lBase.x * lTint.x, lBase.y * lTint.y, lBase.z * lTint.z, 1};
      const float lAlpha = Mathf::Clamp01(lTint.w);
      for (int y = lY0; y <= lY1; ++y) {
        // Screen y counts from the bottom and the buffer from the top: with a height of 100, y = 0
        // is row 99.
        Color* lRow = &lPixels[static_cast<size_t>(aHeight - 1 - y) * static_cast<size_t>(aWidth)];
        // Mixes toward the fill by the tint's alpha: white at 0.25 over black gives 0.25. The
        // result depends on the order, which is why the sprites must come back to front.
        for (int x = lX0; x <= lX1; ++x) lRow[x] = lRow[x] + (lFill - lRow[x]) * lAlpha;
      }
    }
  }
  // Painted last, so the map covers the sprites under it.
  PaintParkMap(lPixels, aWidth, aHeight, &mGlyphs);
  std::vector<uint8_t> lBytes;
  lBytes.reserve(lPixels.size() * 3);
  for (const Color& lPixel : lPixels) {
    lBytes.push_back(ToByte(lPixel.x));
    lBytes.push_back(ToByte(lPixel.y));
    lBytes.push_back(ToByte(lPixel.z));
  }
  return lBytes;
}

bool TerminalView::WriteSnapshot(const std::filesystem::path& aFile, std::string& aError) const {
  // Tested before anything is drawn, and without regard to case, so "shot.PNG" passes. aError is
  // written only on failure.
  if (Files::Lower(aFile.extension().string()) != ".png") {
    aError = fmt::format("\"{}\" is not a .png file name", aFile.string());
    return false;
  }
  // A snapshot goes into a folder that is there: a mistyped folder is refused, not made.
  const std::filesystem::path lFolder = aFile.has_parent_path() ? aFile.parent_path() : std::filesystem::path(".");
  // With the error code is_directory does not throw; a folder that cannot be queried is reported
  // as not there.
  std::error_code lEc;
  if (!std::filesystem::is_directory(lFolder, lEc)) {
    aError = fmt::format("the folder \"{}\" is not there", lFolder.string());
    return false;
  }
  int lWidth = 0;
  int lHeight = 0;
  const std::vector<uint8_t> lPixels = Picture(lWidth, lHeight);
  // The image is encoded in memory first, so a failed encoding leaves an existing file untouched.
  std::string lPng;
  if (!stbi_write_png_to_func(AppendBytes, &lPng, lWidth, lHeight, 3, lPixels.data(), lWidth * 3)) {
    aError = fmt::format("could not encode \"{}\"", aFile.string());
    return false;
  }
  std::string lWriteError;
  if (!Files::WriteAtomic(aFile, lPng, &lWriteError)) {
    aError = fmt::format("could not write \"{}\": {}", aFile.string(), lWriteError);
    return false;
  }
  return true;
}
