#pragma once
// The catalogue of portraits (content "Portraits/Portraits": "defaultId", "facebookId", "portraitsList"
// of {"id", "sprite"}), one entry of which ("facebookId") shows the player's social-network picture
// once it has arrived. GetPortrait of an empty or unknown id is the default portrait.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"

struct Portrait {
  std::string id;
  std::string sprite;
};

// What the content file holds; the profile's menu is built from it too.
struct PortraitCatalogue {
  std::vector<Portrait> portraitsList;
  std::string defaultId;
  std::string facebookId;
  // Empty (one error line naming the file) when the file does not load.
  static std::optional<PortraitCatalogue> Read();
  // The same from the file's text; nullopt with aError "<place>: <what>" when it breaks the form.
  static std::optional<PortraitCatalogue> FromText(std::string_view aText, std::string& aError);
};

class PlayerPortraitManager : public Brassfern::Utilities::Singleton<PlayerPortraitManager> {
  JR_COMPONENT(PlayerPortraitManager)
 public:
  static constexpr const char* kCatalogue = "Portraits/Portraits";
  PlayerPortraitManager() = default;
  std::vector<Portrait> portraitsList;
  std::string defaultId;
  std::string facebookId;

  // The catalogue from content; false (one error line naming the file) when it does not load.
  bool LoadCatalogue();
  const std::string& DefaultId() const { return defaultId; }
  const std::string& FacebookId() const { return facebookId; }
  std::string GetPortrait(const std::string& aId) const;
  bool HasPortrait(const std::string& aId) const { return portraitsDict.contains(aId); }
  void SetFacebookImage(const std::string& aSprite);

 protected:
  void Awake() override;

 private:
  void BuildDictionary();
  std::map<std::string, Portrait> portraitsDict;
};
