#pragma once
// The pages of the settings screen.
enum class SuperSettingsTab : int { SETTINGS = 0, SOCIAL = 1, MORE_GAMES = 2 };
