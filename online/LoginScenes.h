#pragma once
// The login road's scene parts: the login screen in the "Start" scene, the menus "SaveSync",
// "SocialLogin", "EnterName" and "ProfileChange" (templates "Menus/<key>", offered in "Start", "Park"
// and "Match3"), the portrait catalogue's manager, and the seams the road fills: the settings screen's
// login and social link (ScreenServices), and the name prompt of the cutscenes and the park
// tutorials.
class GameObject;

namespace LoginScenes {
inline constexpr const char* kTextFile = "Online.xml";
// Registers the templates and menus (once) and installs the seams (every call).
void Register();
void InstallSeams();
// Builds the login screen under aRoot (the start screen enables it after the consent step).
void BuildLoginScreen(GameObject& aRoot);
// The portrait catalogue's manager, made once.
void EnsurePortraitManager();
}  // namespace LoginScenes

void RegisterLoginScenes();
