#pragma once
// The park seen from above, for the terminal: one character a map cell, top row (highest y) first.
//   .  grass   #  path   ~  water   *  flowers
//   a building covers its cells: its capital letter in its first cell, the rest filled by its state:
//   ?  locked (no task of it done yet)   +  under construction   1-9  built, wearing that look
//   =  built, a building without looks
// Under the map a legend line, then one line per building: its letter, name and state, with the time
// left of a build ("00:59:58", whole days in front past one: "1d 01:01:01") and the look worn.
//
// The living park over it, with glyphs from content/glyphs.json (sprites "Fog", "Guest_*" and
// "Figure_*"; ':', 'o' and '@' without a table):
//   :  a cell under fog (a fogged building keeps its letter; its other cells are fog)
//   o  a guest that can be seen (one not faded out)
//   @  a figure of the story's cast standing on the map
// and, when any of it is there, a second legend line, "Guests N" and one line per figure on the map:
// "@ Squirrel at 9,1".
//
// "tap cell:X,Y" on a figure taps the figure (it waves and may say a line).
//
// "tap cell:X,Y" on the map reaches the building there while the park's menu is the current one, as
// the park's tap dispatcher would: during a build it opens the speed-up menu (the countdown's tap),
// on a built building with looks the build menu (its skin button); elsewhere it does nothing.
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
// The framed map, the legend and the building lines, each line ending in a newline; empty when no
// map is shown.
std::string Render(const GlyphTable* aGlyphs = nullptr);
// The lines about the living park (empty when it has none of it).
std::vector<std::string> LifeLines(const GlyphTable* aGlyphs = nullptr);
// The colour a map character is painted with in snapshots.
Vector3 ColourOf(char aCell);
// False with aError saying why (no map, not a cell of it, taps off while another menu is open).
bool TapCell(Vector2Int aCell, std::string& aError);
}  // namespace ParkView
