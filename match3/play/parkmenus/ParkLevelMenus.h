#pragma once
// Level play's part of the park: the random-level button with its one-time new-levels prompt, and
// the free-boosters gift popup with its opening at the park's start.
namespace ParkLevelMenus {
// Registers the menus' templates, their entries in the park's menus and the park HUD's button. Safe
// to repeat.
void Register();
}  // namespace ParkLevelMenus
