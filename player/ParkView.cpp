/*
 * Draws the loaded park as text and turns a cell named in the terminal into a screen point,
 * handing a tap to a figure or plot that stands there. Nothing is kept between calls: the helpers
 * look up the current map, its layout, the camera, the fog and the figures afresh each time.
 * Render joins the pieces, with MapRows painting the layers and cropping them to the camera, and
 * the line builders adding the text below. The helpers work in the map's own cells, y counted up;
 * ShownCell flips y only where text is made or a named cell comes in.
 */
#include "player/ParkView.h"

#include <cctype>

#include <fmt/format.h>

#include "app/menus/MaterialOpacity.h"
#include "app/menus/MenuManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Tilemap.h"
#include "park/OverworldCharacter.h"
#include "park/ParkStoryBuildings.h"
#include "park/buildings/BuildTimeText.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/camera/CameraAim.h"
#include "park/camera/PinchToZoom.h"
#include "park/map/OverworldLayout.h"
#include "park/fog/FogManager.h"
#include "park/guests/OverworldGuest.h"
#include "park/map/OverworldMap.h"
#include "player/GlyphTable.h"
#include "player/TerminalText.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "park/OverworldCharacter.h"
#include "story/Character.h"
#include "park/totems/TotemData.h"
#include "park/totems/TotemObject.h"
#include "park/tutorial/UIRedirectionScript.h"
#include "story/TaskObject.h"

namespace {
// CellToScreen accepts a tap only while this menu is the current one; other requests for a point
// do not look at it.
constexpr const char* kParkMenu = "ParkUI";

// Both pointers belong to the same game object and neither is owned here. The list is gathered
// again for each use, so an entry is good only for the call that asked for it.
struct Building {
  OverworldTaskObject* building;
  BuildingFootprint* footprint;
};

// Null both when no map is loaded and when the map has no ground component, so one test of the
// result covers both cases. Shown() is that test.
OverworldGround* Ground() {
  OverworldMap* lMap = OverworldMap::Current();
  return lMap ? lMap->GetComponent<OverworldGround>() : nullptr;
}

// The terminal counts the map's rows from the top, as it does the board's: row 0 is the map's
// northern edge (its highest y). These turn a map cell into the cell the terminal names and back.
Vector2Int ShownCell(Vector2Int aMapCell) {
  const OverworldGround* lGround = Ground();
  // On a map 12 rows high, map y 11 becomes row 0 and y 0 becomes row 11. Without a ground there
  // is no height to flip by, and the cell comes back unchanged.
  return lGround ? Vector2Int{aMapCell.x, lGround->layout.Height() - 1 - aMapCell.y} : aMapCell;
}
Vector2Int MapCellOf(Vector2Int aShownCell) { return ShownCell(aShownCell); }  // the flip is its own inverse

// Takes a map cell and gives the text in the terminal's count, so callers must not flip the cell
// first.
std::string CellText(Vector2Int aMapCell) {
  const Vector2Int lCell = ShownCell(aMapCell);
  return fmt::format("{},{}", lCell.x, lCell.y);
}

// In the layout's order.
std::vector<Building> Buildings() {
  std::vector<Building> lOut;
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) return lOut;
  for (OverworldTaskObject* lBuilding : lMap->GetGameObject().GetComponentsInChildren<OverworldTaskObject>(true))
    if (auto* lFootprint = lBuilding->GetComponent<BuildingFootprint>()) lOut.push_back({lBuilding, lFootprint});
  if (OverworldGround* lGround = lMap->GetComponent<OverworldGround>()) {
    const auto& lOrder = lGround->layout.buildings;
    // A building's rank is the place of its name in the layout's list. A name the layout does not
    // hold ranks as the list's size, which puts it after all listed buildings.
    auto lIndex = [&lOrder](const Building& aEntry) {
      for (size_t i = 0; i < lOrder.size(); ++i)
        if (lOrder[i].name == aEntry.building->GetGameObject().GetName()) return i;
      return lOrder.size();
    };
    // The sort is stable so that buildings of equal rank, such as several the layout does not
    // list, keep the order in which they were found.
    std::stable_sort(lOut.begin(), lOut.end(), [&](const Building& a, const Building& b) { return lIndex(a) < lIndex(b); });
  }
  return lOut;
}

std::vector<TotemObject*> Plots() {
  std::vector<TotemObject*> lOut;
  if (OverworldMap* lMap = OverworldMap::Current())
    for (TotemObject* lPlot : lMap->GetGameObject().GetComponentsInChildren<TotemObject>()) lOut.push_back(lPlot);
  return lOut;
}


// The main camera when it is the park's rig.
Camera* RigCamera() {
  // The CameraAim component is what marks the park's rig. A null result makes MapRows draw the
  // whole map and makes CellToScreen refuse.
  Camera* lCamera = Camera::Main();
  return lCamera && lCamera->GetComponent<CameraAim>() ? lCamera : nullptr;
}

// Takes a map cell. The half-unit steps go on world x and z, because the map lies flat and its y
// runs along world z; a cell is taken to be one unit wide.
Vector3 CellCentre(OverworldMap& aMap, Vector2Int aCell) {
  return aMap.CellToWorld(Vector3Int{aCell.x, aCell.y, 0}) + Vector3{0.5f, 0.0f, 0.5f};
}

bool Sees(const Camera& aCamera, const Vector3& aWorld) {
  // A point behind the camera can still project into the 0 to 1 square, so the depth is tested as
  // well. Points exactly on the edge of the view count as seen.
  const Vector3 lViewport = aCamera.WorldToViewportPoint(aWorld);
  return lViewport.z > 0 && lViewport.x >= 0 && lViewport.x <= 1 && lViewport.y >= 0 && lViewport.y <= 1;
}

char GlyphOf(const GlyphTable* aGlyphs, const std::string& aSprite, char aDefault) {
  if (!aGlyphs) return aDefault;
  const std::string& lGlyph = aGlyphs->For(aSprite).glyph;
  // Each map cell is one char in a row, so a table glyph of several UTF-8 bytes, or an empty one,
  // would shift or break the columns. The default is used instead.
  return lGlyph.size() == 1 ? lGlyph[0] : aDefault;
}

// An object without a renderer gives an empty name, which GlyphOf still looks up in the table like
// any other.
std::string SpriteOf(const Component& aComponent) {
  const SpriteRenderer* lRenderer = aComponent.GetComponent<SpriteRenderer>();
  return lRenderer ? lRenderer->GetSprite() : std::string();
}

// An object without a MaterialOpacity counts as fully visible; with one, any opacity above 0 is
// enough.
bool Seen(const Component& aComponent) {
  const MaterialOpacity* lOpacity = aComponent.GetComponent<MaterialOpacity>();
  return aComponent.GetGameObject().ActiveInHierarchy() && (!lOpacity || lOpacity->Value() > 0);
}

// The cell is in the map's own count, so it can go straight to MapRows' lPut or be compared with a
// flipped tap cell.
struct Figure {
  OverworldCharacter* figure;
  Vector2Int cell;
};

// The cast's figures standing on the map, in the cast's order of creation.
std::vector<Figure> Figures() {
  std::vector<Figure> lOut;
  OverworldMap* lMap = OverworldMap::Current();
  OverworldGround* lGround = lMap ? lMap->GetComponent<OverworldGround>() : nullptr;
  if (!lGround) return lOut;
  for (OverworldCharacter* lFigure : lMap->GetGameObject().GetComponentsInChildren<OverworldCharacter>(false)) {
    const Vector2Int lCell = lMap->WorldToCell(lFigure->GetTransform().Position());
    // The layout's blank ground stands for "off the map", which is how figures parked outside it
    // drop out of the map, the list and the taps.
    if (Seen(*lFigure) && lGround->layout.GroundAt(lCell) != ' ') lOut.push_back({lFigure, lCell});
  }
  return lOut;
}

// No cell is checked here: a guest outside the rows is dropped by lPut in MapRows, yet still
// counts in the "Guests N" line.
std::vector<OverworldGuest*> SeenGuests() {
  std::vector<OverworldGuest*> lOut;
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) return lOut;
  for (OverworldGuest* lGuest : lMap->GetGameObject().GetComponentsInChildren<OverworldGuest>(false))
    if (Seen(*lGuest) && lGuest->IsEnabled()) lOut.push_back(lGuest);
  return lOut;
}

// Takes a map cell. Any opacity above 0 counts, so a cell whose fog is partly faded is still drawn
// as fog; without a manager there is none.
bool Fogged(Vector2Int aCell) {
  FogManager* lFog = FogManager::Instance();
  return lFog && lFog->FogOpacityAt({aCell.x, aCell.y, 0}) > 0;
}

enum class State { Locked, Building, Built };

State StateOf(const OverworldTaskObject& aBuilding) {
  // Work in progress is asked first, so a building being built shows as such whatever IsLocked
  // says of it. Built is what remains when neither holds.
  if (aBuilding.IsInProgress()) return State::Building;
  if (ParkStoryBuildings::IsLocked(aBuilding)) return State::Locked;
  return State::Built;
}

// The look worn: the one applied to the parts, else the saved one once the skins are active.
int LookOf(const OverworldTaskObject& aBuilding) {
  return aBuilding.AppliedSkin() >= 0 ? aBuilding.AppliedSkin() : aBuilding.SelectedSkin();
}

char FillOf(const OverworldTaskObject& aBuilding) {
  switch (StateOf(aBuilding)) {
    case State::Locked: return '?';
    case State::Building: return '%';
    case State::Built:
      if (!aBuilding.HasSkins()) return '=';
      // Looks count from 0, so look 0 gives '1' and look 2 gives '3'. Look 8 and all above it give
      // '9', which keeps the fill to one character.
      return static_cast<char>('1' + std::min(LookOf(aBuilding), 8));
  }
  return '?';
}
}  // namespace

namespace ParkView {

bool Shown() { return Ground() != nullptr; }

// Paints in layers, each over the one before: ground, buildings, fog, guests, figures. Changing
// the order changes what hides what. The result is empty when there is no map or when the rig's
// camera sees no cell.
std::vector<std::string> MapRows(const GlyphTable* aGlyphs) {
  OverworldGround* lGround = Ground();
  if (!lGround) return {};
  // A copy, so painting leaves the layout as it was. Its first row is the northern edge, hence the
  // lHeight - 1 - y in each access below.
  std::vector<std::string> lRows = lGround->layout.ground;
  const int lHeight = static_cast<int>(lRows.size());
  for (const Building& lEntry : Buildings()) {
    const BuildingFootprint& lFoot = *lEntry.footprint;
    const char lFill = FillOf(*lEntry.building);
    // The footprint's cell is its lowest x and y. With 12 rows, a footprint at 3,4 of size 2 x 3
    // spans y 4 to 6, which are rows 7 up to 5.
    for (int y = lFoot.cell.y; y < lFoot.cell.y + lFoot.size.y; ++y)
      for (int x = lFoot.cell.x; x < lFoot.cell.x + lFoot.size.x; ++x) {
        const int lRow = lHeight - 1 - y;
        // A footprint may reach past the layout's edge; the part outside is skipped and the rest
        // is still drawn.
        if (lRow < 0 || lRow >= lHeight || x < 0 || x >= static_cast<int>(lRows[static_cast<size_t>(lRow)].size())) continue;
        // The letter sits in the first cell as drawn: the top-left one.
        const bool lFirst = x == lFoot.cell.x && y == lFoot.cell.y + lFoot.size.y - 1;
        lRows[static_cast<size_t>(lRow)][static_cast<size_t>(x)] = lFirst ? lFoot.glyph : lFill;
      }
  }
  const int lWidth = lGround->layout.Width();
  // Takes a map cell and ignores one off the map, so callers can pass any position. The bound is
  // Width(), so the rows must be that long, here as in the fog loop below.
  auto lPut = [&](Vector2Int aCell, char aGlyph) {
    const int lRow = lHeight - 1 - aCell.y;
    if (lRow >= 0 && lRow < lHeight && aCell.x >= 0 && aCell.x < lWidth) lRows[static_cast<size_t>(lRow)][static_cast<size_t>(aCell.x)] = aGlyph;
  };
  const char lFogGlyph = GlyphOf(aGlyphs, "Fog", ':');
  for (int y = 0; y < lHeight; ++y)
    for (int x = 0; x < lWidth; ++x) {
      const char lHere = lRows[static_cast<size_t>(lHeight - 1 - y)][static_cast<size_t>(x)];
      // Runs after the buildings and before guests and figures: a capital already in the row stays
      // readable through the fog, the fill around it is covered, and whoever walks there is drawn
      // on top. The cast is needed because isupper is undefined for a negative char.
      if (Fogged({x, y}) && !std::isupper(static_cast<unsigned char>(lHere))) lPut({x, y}, lFogGlyph);
    }
  if (OverworldMap* lMap = OverworldMap::Current()) {
    for (OverworldGuest* lGuest : SeenGuests()) lPut(lMap->WorldToCell(lGuest->GetTransform().Position()), GlyphOf(aGlyphs, SpriteOf(*lGuest), 'o'));
  }
  // Figures go last, so one sharing a cell with a guest is the one shown.
  for (const Figure& lFigure : Figures()) lPut(lFigure.cell, GlyphOf(aGlyphs, SpriteOf(*lFigure.figure), '@'));
  if (!RigCamera()) return lRows;
  CellRange lView;
  if (!CellsInView(lView)) return {};
  std::vector<std::string> lSeen;
  // Goes from the highest y down so the northern row comes first. With 12 rows and y 2 to 8 in
  // view, this copies rows 3 to 9.
  for (int y = lView.maxY; y >= lView.minY; --y) {
    const std::string& lRow = lRows[static_cast<size_t>(lHeight - 1 - y)];
    lSeen.push_back(lRow.substr(static_cast<size_t>(lView.minX), static_cast<size_t>(lView.maxX - lView.minX + 1)));
  }
  return lSeen;
}

// Tests the centre of every cell and returns the box around those seen. The box is a rectangle, so
// in a slanted view its corners can hold cells that are not seen themselves; CellToScreen
// therefore asks Sees about the cell and not this range.
bool CellsInView(CellRange& aRange) {
  OverworldGround* lGround = Ground();
  OverworldMap* lMap = OverworldMap::Current();
  const Camera* lCamera = RigCamera();
  if (!lGround || !lMap || !lCamera) return false;
  aRange = CellRange{};
  bool lAny = false;
  for (int y = 0; y < lGround->layout.Height(); ++y)
    for (int x = 0; x < lGround->layout.Width(); ++x) {
      if (!Sees(*lCamera, CellCentre(*lMap, {x, y}))) continue;
      // The first cell seen starts the range. Widening the default instead would leave both
      // minimums at 0 however far the camera had moved.
      if (!lAny) aRange = CellRange{x, x, y, y};
      aRange.minX = std::min(aRange.minX, x);
      aRange.maxX = std::max(aRange.maxX, x);
      aRange.minY = std::min(aRange.minY, y);
      aRange.maxY = std::max(aRange.maxY, y);
      lAny = true;
    }
  return lAny;
}

std::string CameraLine() {
  const Camera* lCamera = RigCamera();
  OverworldGround* lGround = Ground();
  if (!lCamera || !lGround) return {};
  std::string lRange = "no cell of the map";
  if (CellRange lView; CellsInView(lView))
    lRange = fmt::format("cells {}-{} x {}-{} of {} x {}", lView.minX, lView.maxX, ShownCell({0, lView.maxY}).y,
                         ShownCell({0, lView.minY}).y, lGround->layout.Width(), lGround->layout.Height());
  std::string lZoom = fmt::format("zoom {:.1f}", lCamera->orthographicSize);
  if (const auto* lPinch = lCamera->GetComponent<PinchToZoom>())
    lZoom += fmt::format(" ({:g} to {:g})", lPinch->min, lPinch->max);
  return fmt::format("Camera: {} in view, {}", lRange, lZoom);
}

std::vector<std::string> LifeLines(const GlyphTable* aGlyphs) {
  std::vector<std::string> lLines;
  const std::vector<OverworldGuest*> lGuests = SeenGuests();
  const std::vector<Figure> lFigures = Figures();
  bool lFog = false;
  // Looks at the whole map's fog tiles, not just those in view, so the fog entry can appear while
  // no fog is on screen.
  if (FogManager* lManager = FogManager::Instance(); lManager && lManager->fogMap.Get()) lFog = lManager->fogMap.Get()->TileCount() > 0;
  if (!lFog && lGuests.empty() && lFigures.empty()) return lLines;
  // The legend asks by the bare beginnings "Guest_" and "Figure_", which suit prefix entries of
  // the table. A glyph given to one exact sprite shows on the map and in the cast's lines but not
  // here.
  lLines.push_back(fmt::format("{} fog  {} guest  {} someone of the story", GlyphOf(aGlyphs, "Fog", ':'), GlyphOf(aGlyphs, "Guest_", 'o'),
                               GlyphOf(aGlyphs, "Figure_", '@')));
  lLines.push_back(fmt::format("Guests {}", lGuests.size()));
  // The cast on the map, each once, by the name the dialogue gives them; a figure the story keeps off
  // the map (hidden, or parked far outside it) is not listed.
  LocalizationManager* lLocalization = LocalizationManager::Instance();
  const TranslationContainer lNames("CharacterNames.xml", lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string("en"));
  for (const Figure& lFigure : lFigures) {
    const std::shared_ptr<Character>& lCharacter = lFigure.figure->GetCharacter();
    // A figure with no character yet goes by its object's name. The lookup below also falls back
    // to this text when the names file lacks it, so the line is never left without a name.
    const std::string lRef = lCharacter ? lCharacter->refName : lFigure.figure->GetGameObject().GetName();
    lLines.push_back(fmt::format("{} {} at {}", GlyphOf(aGlyphs, SpriteOf(*lFigure.figure), '@'),
                                 lNames.Contains(lRef) ? lNames.Item(lRef) : lRef, CellText(lFigure.cell)));
  }
  return lLines;
}

// Fixed text: the marks must be kept in step with FillOf and ColourOf by hand.
std::string LegendLine() {
  return ". grass  # path  ~ water  * flowers  ? locked  % under construction  1-9 built, its look  = built";
}

// Covers every building in layout order, also those outside the camera's view.
std::vector<std::string> BuildingLines() {
  std::vector<std::string> lLines;
  for (const Building& lEntry : Buildings()) {
    const OverworldTaskObject& lBuilding = *lEntry.building;
    std::string lState;
    switch (StateOf(lBuilding)) {
      case State::Locked: lState = "locked"; break;
      case State::Building:
        lState = fmt::format("under construction, {} left", BuildTimeText(TimeSpan::FromSeconds(lBuilding.SecondsLeft())));
        break;
      case State::Built:
        // The number counts from 1 like the map's digit but is not capped: look index 11 reads as
        // look 12 here and as '9' on the map. The task data is read only when the building has
        // looks.
        lState = lBuilding.HasSkins() ? fmt::format("built, look {} of {}", LookOf(lBuilding) + 1, lBuilding.TaskData()->skins.size())
                                      : std::string("built");
        break;
    }
    lLines.push_back(fmt::format("{} {}: {}", lEntry.footprint->glyph, lBuilding.GetGameObject().GetName(), lState));
  }
  return lLines;
}

std::vector<std::string> TotemPlotLines() {
  std::vector<std::string> lLines;
  for (TotemObject* lPlot : Plots()) {
    const TotemData* lTotem = lPlot->Totem();
    std::string lBy = "?";
    // The plot knows its parent task, not the building, so the building is found by an equal task
    // id. The "?" stays when the plot has no parent or no building matches.
    for (const Building& lEntry : Buildings())
      if (lPlot->parent && lEntry.building->taskObject && lEntry.building->taskObject->id == lPlot->parent->id)
        lBy = lEntry.building->GetGameObject().GetName();
    lLines.push_back(fmt::format("totem plot {} at {} by {}: {}", lPlot->ID(), CellText(lPlot->cell), lBy,
                                 lTotem ? "holds " + lTotem->id : std::string("empty")));
  }
  return lLines;
}

std::string Render(const GlyphTable* aGlyphs) {
  if (!Shown()) return {};
  const std::vector<std::string> lRows = MapRows(aGlyphs);
  const size_t lWidth = lRows.empty() ? 0 : lRows.front().size();
  // Column numbers above (tens, then units) and row numbers beside, counted as "cell:X,Y" counts them.
  CellRange lView;
  // Must choose the same range as MapRows, or the numbers would not fit the rows. When the rig
  // sees no cell the rows are empty and lWidth is 0, so the whole-map range used here prints no
  // column numbers.
  if (!RigCamera() || !CellsInView(lView)) {
    const OverworldGround* lGround = Ground();
    lView = CellRange{0, lGround->layout.Width() - 1, 0, lGround->layout.Height() - 1};
  }
  const int lTopRow = ShownCell({0, lView.maxY}).y;
  // Four spaces match the width of the row prefix: two digits, a space and the bar.
  std::string lTens = "    ", lUnits = "    ";
  for (int x = lView.minX; x < lView.minX + static_cast<int>(lWidth); ++x) {
    // The tens digit stands only over multiples of ten. Columns 8 to 12 give a 1 above the third
    // column, over the units 89012; a view of columns 0 to 9 leaves the line blank, and it is then
    // dropped.
    lTens += x >= 10 && x % 10 == 0 ? static_cast<char>('0' + (x / 10) % 10) : ' ';
    lUnits += static_cast<char>('0' + x % 10);
  }
  while (!lTens.empty() && lTens.back() == ' ') lTens.pop_back();
  std::string lOut = "[Park map]\n";
  if (!lTens.empty()) lOut += lTens + "\n";
  lOut += lUnits + "\n";
  const std::string lEdge = "   +" + std::string(lWidth, '-') + "+\n";
  lOut += lEdge;
  for (size_t r = 0; r < lRows.size(); ++r) lOut += fmt::format("{:>2} |{}|\n", lTopRow + static_cast<int>(r), lRows[r]);
  lOut += lEdge;
  lOut += "  " + LegendLine() + "\n";
  for (const std::string& lLine : BuildingLines()) lOut += "  " + lLine + "\n";
  for (const std::string& lLine : LifeLines(aGlyphs)) lOut += "  " + lLine + "\n";
  if (const std::string lCamera = CameraLine(); !lCamera.empty()) lOut += "  " + lCamera + "\n";
  for (const std::string& lLine : TotemPlotLines()) lOut += "  " + lLine + "\n";
  // Names and texts of the park come from content and the save.
  return TerminalText::EscapedLines(lOut);
}

std::vector<std::string> SteadyLines() {
  std::vector<std::string> lLines;
  if (!Shown()) return lLines;
  lLines = BuildingLines();
  const std::vector<std::string> lPlots = TotemPlotLines();
  lLines.insert(lLines.end(), lPlots.begin(), lPlots.end());
  return lLines;
}

// Judges by the character alone, so a glyph the table puts in place of ':', 'o' or '@' gets the
// colour of whatever its own character means here, or white.
Vector3 ColourOf(char aCell) {
  switch (aCell) {
    case '.': return {0.35f, 0.65f, 0.30f};
    case '#': return {0.80f, 0.70f, 0.50f};
    case '~': return {0.25f, 0.45f, 0.85f};
    case '*': return {0.95f, 0.55f, 0.75f};
    case '?': return {0.45f, 0.45f, 0.45f};
    case '%': return {0.95f, 0.75f, 0.20f};  // under construction
    case '=': return {0.85f, 0.30f, 0.25f};
    case ':': return {0.20f, 0.20f, 0.22f};  // fog
    case 'o': return {0.95f, 0.95f, 0.90f};  // a guest
    case '@': return {0.30f, 0.95f, 0.40f};  // a story character
    default: break;
  }
  if (std::isdigit(static_cast<unsigned char>(aCell))) {
    const float lShade = 0.15f * static_cast<float>(aCell - '1');
    return {0.85f - lShade, 0.30f + lShade, 0.25f + lShade};
  }
  return {1.0f, 1.0f, 1.0f};  // a building's letter
}

// With aTap this does more than compute: it may run the figure's or plot's own interaction. All
// refusals come before that, so a false result has changed nothing in the park and leaves aPoint
// and aTaken unwritten.
bool CellToScreen(Vector2Int aShownCell, bool aTap, Vector2& aPoint, std::string& aError, bool* aTaken) {
  OverworldGround* lGround = Ground();
  OverworldMap* lMap = OverworldMap::Current();
  if (!lGround || !lMap) {
    aError = "no park map is shown";
    return false;
  }
  const Vector2Int aCell = MapCellOf(aShownCell);
  if (lGround->layout.GroundAt(aCell) == ' ') {
    aError = fmt::format("cell {},{} is not on the park map ({} x {})", aShownCell.x, aShownCell.y, lGround->layout.Width(),
                         lGround->layout.Height());
    return false;
  }
  MenuManager* lMenus = MenuManager::Instance();
  // Only taps are held to the open menu, so a drag or hold can still get its point. When there is
  // no menu manager the check is passed over.
  if (aTap && lMenus && !lMenus->IsMenuCurrent(kParkMenu)) {
    aError = "the park map takes taps only while the park's menu is open";
    return false;
  }
  const Camera* lCamera = RigCamera();
  if (!lCamera) {
    aError = "the park has no camera to point through";
    return false;
  }
  const Vector3 lCentre = CellCentre(*lMap, aCell);
  if (!Sees(*lCamera, lCentre)) {
    CellRange lView;
    aError = CellsInView(lView) ? fmt::format("cell {},{} is outside the camera's view (cells {}-{} x {}-{}); drag to pan there",
                                              aShownCell.x, aShownCell.y, lView.minX, lView.maxX, ShownCell({0, lView.maxY}).y,
                                              ShownCell({0, lView.minY}).y)
                                : fmt::format("cell {},{} is outside the camera's view; drag to pan there", aShownCell.x, aShownCell.y);
    return false;
  }
  // A figure or a totem plot standing there takes the tap before the dispatcher sees it, and a locked
  // building counts as a tap on the park's tap area early in the story (the ticket lesson).
  if (aTap) {
    // At most one object takes the tap. Figures are asked before plots, so a figure standing on a
    // plot's cell wins.
    bool lTaken = false;
    for (const Figure& lFigure : Figures())
      if (!lTaken && lFigure.cell == aCell) {
        lFigure.figure->HandleTouchInteraction();
        lTaken = true;
      }
    for (TotemObject* lPlot : Plots())
      if (!lTaken && lPlot->cell == aCell && lPlot->IsRegistered()) {
        lPlot->HandleInteraction();
        lTaken = true;
      }
    // Written only for a tap that passed the checks above; for anything else the caller's value
    // stays as it was.
    if (aTaken) *aTaken = lTaken;
    for (const Building& lEntry : Buildings()) {
      if (lTaken || !lEntry.footprint->Covers(aCell)) continue;
      // This does not mark the tap as taken, so the caller still taps the screen. The first
      // building covering the cell ends the search, locked or not.
      if (StateOf(*lEntry.building) == State::Locked)
        if (auto* lRedirect = GameObject::FindObjectOfType<UIRedirectionScript>()) lRedirect->AreaTapped();
      break;
    }
  }
  // The point is set even when the tap was taken, so a caller must look at aTaken before tapping
  // there.
  const Vector3 lScreen = lCamera->WorldToScreenPoint(lCentre);
  aPoint = {lScreen.x, lScreen.y};
  return true;
}

}  // namespace ParkView
