#pragma once
// The web addresses, store link, support address and version the screens open or show. Each is a
// stored setting under its key, with the default below when it was never set.
#include <string>
#include <string_view>

class AppLinks {
 public:
  struct Link {
    std::string_view key;           // stored-setting key
    std::string_view defaultValue;  // used while the key is absent
  };

  static constexpr Link kPackageIdentifier{"PackageIdentifier", "com.brassfern.joyridge"};
  static constexpr Link kSupportEmail{"SupportEmail", "support@example.com"};
  static constexpr Link kAppVersion{"AppVersion", "1.0.0"};
  // The publisher's pages, opened from the consent panel and from the info and privacy screens.
  static constexpr Link kTermsOfUse{"TermsOfUseUrl", "https://www.joyridge-game.com/terms"};
  static constexpr Link kPrivacyPolicy{"PrivacyPolicyUrl", "https://www.joyridge-game.com/privacy"};
  // The customer-support client. Its API key (32 lower-case hex digits) comes with the build's
  // settings; none is built in.
  static constexpr Link kSupportApiKey{"SupportApiKey", ""};
  static constexpr Link kSupportDomain{"SupportDomain", "support.joyridge-game.com"};
  static constexpr Link kSupportAppId{"SupportAppId", "joyridge"};
  static constexpr Link kGameOne{"GameOneUrl", "https://www.example.com/games/one"};
  static constexpr Link kGameTwo{"GameTwoUrl", "https://www.example.com/games/two"};
  static constexpr Link kGameThree{"GameThreeUrl", "https://www.example.com/games/three"};
  static constexpr Link kGameFour{"GameFourUrl", "https://www.example.com/games/four"};
  static constexpr Link kFacebook{"FacebookUrl", "https://www.example.com/joyridge/facebook"};
  static constexpr Link kTwitter{"TwitterUrl", "https://www.example.com/joyridge/twitter"};
  static constexpr Link kInstagram{"InstagramUrl", "https://www.example.com/joyridge/instagram"};

  static std::string Get(const Link& aLink);
  // The application's page in the device's store app: "market://details?id=" + the package identifier.
  static std::string StoreLink();
  // Opens a web address, store link or mail link in the system browser.
  static void Open(const std::string& aAddress);
};
