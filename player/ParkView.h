#pragma once
// The park seen from above, for the terminal: one character a map cell, top row (highest y) first.
//   .  grass   #  path   ~  water   *  flowers
//   a building covers its cells: its capital letter in its first cell, the rest filled by its state:
//   ?  locked (no task of it done yet)   +  under construction   1-9  built, wearing that look
//   =  built, a building without looks
// Under the map a legend line, then one line per building: its letter, name and state, with the time
// left of a build ("00:59:58", whole days in front past one: "1d 01:01:01") and the look worn.
//
// Then one line per totem plot: its id, cell, building and the totem it holds ("empty" when none).
//
// "tap cell:X,Y" on the map reaches the building there while the park's menu is the current one, as
// the park's tap dispatcher would: during a build it opens the speed-up menu (the countdown's tap),
// on a built building with looks the build menu (its skin button), on a totem plot the totem menu
// "TotemBuildMenu"; on a locked building it counts as a tap on the park for the ticket lesson (quick
// taps there before the gates are done bring it up); elsewhere it does nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace ParkView {
// A park map is loaded.
bool Shown();
std::vector<std::string> MapRows();
std::string LegendLine();
std::vector<std::string> BuildingLines();
std::vector<std::string> TotemPlotLines();
// The framed map, the legend and the building lines, each line ending in a newline; empty when no
// map is shown.
std::string Render();
// The colour a map character is painted with in snapshots.
Vector3 ColourOf(char aCell);
// False with aError saying why (no map, not a cell of it, taps off while another menu is open).
bool TapCell(Vector2Int aCell, std::string& aError);
}  // namespace ParkView
