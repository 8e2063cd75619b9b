#pragma once
// The league standings in the park: the menu "League" (its template holds the standings panel,
// PlayFabLeaderboard), the park display's "LeagueButton" that opens it (hidden until a league is
// bound; its ribbon is the panel's buttonIcon), and the binding the park asks for at park start.
#include <string>

class PlayFabLeaderboard;

namespace LeagueStandings {
// Registers the menu's template in the park's menus and the button on the park's display.
void Register();
// The park's standings panel (made, not shown, on first use); null outside the park.
PlayFabLeaderboard* Panel();
// Binds the panel to the active league of the id (PlayFabLeaderboard::Initialize); false when there
// is no such league or panel.
bool Bind(const std::string& aEventId);
// The panel's refetch of its rows (0 to aEnd); nothing outside the park.
void Refetch(int aStart, int aEnd);
}  // namespace LeagueStandings
