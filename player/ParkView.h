#pragma once
// The park seen from above, for the terminal: one character a map cell, north up, with the column
// numbers above (tens, then units) and the row numbers beside it. Cells are counted as the board's
// are: x from the left, y from the top row (the map's northern edge, its highest y) down, and every
// cell the terminal names or takes ("cell:X,Y", a figure's or a plot's place, the camera's view) is
// counted so; the map's own cells count y up, and the two are turned into each other here.
//   .  grass   #  path   ~  water   *  flowers
//   a building covers its cells: its capital letter in its first cell, the rest filled by its state:
//   ?  locked (no task of it done yet)   %  under construction   1-9  built, wearing that look
//   =  built, a building without looks
// Under the map a legend line, then one line per building: its letter, name and state, with the time
// left of a build ("00:59:58", whole days in front past one: "1d 01:01:01") and the look worn.
//
// The map follows the park's camera: only the cells whose centres the main camera sees are drawn (all
// of them at the farthest zoom), and a line under the buildings says which cells are in view and the
// zoom. Without the park's camera rig on the main camera the whole map is drawn.
//
// "tap cell:X,Y" on the map is a tap at the screen point of that cell's centre, while the park's menu
// is the current one: the building's 3D button takes it (during a build it opens the speed-up menu,
// on a built building with looks the build menu). "drag", "hold" take map cells the same way.
//
// The living park over it, with glyphs from content/glyphs.json (sprites "Fog", "Guest_*" and
// "Figure_*"; ':', 'o' and '@' without a table):
//   :  a cell under fog (a fogged building keeps its letter; its other cells are fog)
//   o  a guest that can be seen (one not faded out)
//   @  a figure of the story's cast standing on the map
// and, when any of it is there, a second legend line, "Guests N" and the cast: one line per figure on
// the map, by the name the dialogue gives it ("@ Squirrel at 9,10"); figures hidden or kept off the
// map are not listed.
//
// "tap cell:X,Y" on a figure taps the figure (it waves and may say a line).
//
// Then one line per totem plot: its id, cell, building and the totem it holds ("empty" when none).

// On a totem plot a tap opens the totem menu "TotemBuildMenu"; on a locked building it counts as a tap
// on the park for the ticket lesson (quick taps there before the gates are done bring it up).
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

class GlyphTable;

namespace ParkView {
// A park map is loaded.
bool Shown();
std::vector<std::string> MapRows(const GlyphTable* aGlyphs = nullptr);
std::string LegendLine();
std::vector<std::string> BuildingLines();
std::vector<std::string> TotemPlotLines();
// The framed map, the legend and the building lines, each line ending in a newline; empty when no
// map is shown.
std::string Render(const GlyphTable* aGlyphs = nullptr);
// The lines that change only when the park does (buildings and their clocks, totem plots), not with
// its bustle: what a redraw looks at.
std::vector<std::string> SteadyLines();
// The lines about the living park (empty when it has none of it).
std::vector<std::string> LifeLines(const GlyphTable* aGlyphs = nullptr);
// The colour a map character is painted with in snapshots.
Vector3 ColourOf(char aCell);
// The map cells in view, inclusive (x along the map, y up the map: the map's own cells); false when the
// main camera is not the park's rig or sees no cell.
struct CellRange {
  int minX = 0, maxX = -1, minY = 0, maxY = -1;
};
bool CellsInView(CellRange& aRange);
// "Camera: cells 3-20 x 0-11 of 24 x 12 in view, zoom 12.0 (5 to 24)"; empty without the rig.
std::string CameraLine();
// The screen point of a cell's centre (counted as the terminal counts them) through the main camera. False with aError saying why (no
// map, not a cell of it, no park camera, not in view; for aTap also taps off while another menu is open).
// aTaken, for a tap, is set when a figure or a totem plot on the cell took the tap itself: the screen
// is then not to be tapped as well (what the tap opened would take it).
bool CellToScreen(Vector2Int aCell, bool aTap, Vector2& aPoint, std::string& aError, bool* aTaken = nullptr);
}  // namespace ParkView
