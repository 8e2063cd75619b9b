#pragma once
// What the app's screens use of neighbours that are not here yet: the backend login with its Facebook
// link, push registration, the ad network's consent, the story manager's
// completed parts and the task-toast manager. Each call is absent ("no manager") until its subsystem,
// a stand-in or a test installs it.
#include <functional>
#include <string>

struct ScreenServices {
  // A backend error as the popups show it.
  struct Error {
    int number = 0;
    std::string name;
  };
  using ErrorCallback = std::function<void(const Error&)>;

  // Login of the online services.
  std::function<bool()> isLoggedIn;
  std::function<bool()> isLinkedToFacebook;
  // The Facebook login and link, with six callbacks: link success, link failure, login success, login
  // failure, force-link success, force-link failure. A cancelled login calls none.
  std::function<void(std::function<void()>, ErrorCallback, std::function<void()>, ErrorCallback,
                     std::function<void()>, ErrorCallback)>
      facebookLogin;
  std::function<void(std::function<void()>, ErrorCallback)> unlinkFacebookAccount;
  // NotificationManager.RegisterForPush and UnregisterForPush. Empty: the settings screen calls the
  // notification manager itself when one exists.
  std::function<void()> registerForPush;
  std::function<void()> unregisterForPush;
  // The ad network: the user's consent flag, then an empty consent-data map.
  std::function<void(bool)> setAdConsent;
  std::function<void()> clearAdConsentData;
  // StoryManager.IsStoryPartComplete (a story part id).
  std::function<bool(const std::string&)> isStoryPartComplete;
  // The task-toast manager's IsPrimedForFacebookToast := true.
  std::function<void()> primeFacebookToast;

  static ScreenServices& Current() {
    static ScreenServices sServices;
    return sServices;
  }
  static void Reset() { Current() = ScreenServices{}; }
};
