#pragma once
// The app's screens as menu templates (daily login, reward popup, rating prompt, settings, info,
// credits, privacy, get more lives), the pieces the scenes' heads-up displays and the loading screen
// hold (currency strip, gear menu, tip line), and the table entries a scene's menu manager needs.
#include <string>
#include <string_view>

class CurrencyDisplayController;
class MenuManager;
class SettingsMenuController;
class TipTextController;
class Transform;

namespace ScreenMenus {
inline constexpr std::string_view kTextFile = "Screens.xml";
inline constexpr std::string_view kTipFile = "Tips.xml";

// Registers the templates under "Menus/<key>" and lets the daily-login check open its menu. Once.
void Register();
// Adds the keys of these screens to a scene's menu table.
void AddMenus(MenuManager& aMenus);
// The counter strip: coins, tickets, bank, lives and the next-life timer, under aParent (a canvas).
CurrencyDisplayController& BuildCurrencyStrip(Transform& aParent);
// The gear menu under aParent: music, sound, home (to aHomeScene) and the settings entry.
SettingsMenuController& BuildGearMenu(Transform& aParent, const std::string& aHomeScene);
// The loading screen's tip line under aParent, with the tip texts.
TipTextController& BuildTipLine(Transform& aParent);
}  // namespace ScreenMenus
