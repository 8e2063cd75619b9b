#pragma once
// The menus each of the game's scenes offers, beyond those its builder adds itself: other modules
// register theirs here before the scenes are built, and every scene builder of the app adds the
// entries of its scene to its MenuManager.
#include <string>
#include <string_view>
#include <vector>

struct SceneMenuEntry {
  std::string scene;         // "Park", "Match3", "Start"
  std::string key;           // the menu key
  std::string resourcePath;  // the registered template
  float unloadAfterSeconds = -1;
};

class SceneMenuTable {
 public:
  // A later entry for the same scene and key replaces the earlier one.
  static void Add(std::string aScene, std::string aKey, std::string aResourcePath, float aUnloadAfterSeconds = -1);
  static std::vector<SceneMenuEntry> For(std::string_view aScene);
};
