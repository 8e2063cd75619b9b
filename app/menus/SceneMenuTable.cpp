/*
 * Keeps one process-wide list of scene menus in order of registration and hands out copies of the
 * entries matching a scene.
 */
#include "app/menus/SceneMenuTable.h"

#include <algorithm>

namespace {
std::vector<SceneMenuEntry>& Entries() {
  // Built on first use, so Add also works from another file's static initialisers.
  static std::vector<SceneMenuEntry> sEntries;
  return sEntries;
}
}  // namespace

void SceneMenuTable::Add(std::string aScene, std::string aKey, std::string aResourcePath, float aUnloadAfterSeconds) {
  auto& lEntries = Entries();
  // Must come before the push, which moves both strings away; a replaced entry goes to the end.
  std::erase_if(lEntries, [&](const SceneMenuEntry& e) { return e.scene == aScene && e.key == aKey; });
  lEntries.push_back({std::move(aScene), std::move(aKey), std::move(aResourcePath), aUnloadAfterSeconds});
}

std::vector<SceneMenuEntry> SceneMenuTable::For(std::string_view aScene) {
  std::vector<SceneMenuEntry> lOut;
  for (const SceneMenuEntry& lEntry : Entries())
    if (lEntry.scene == aScene) lOut.push_back(lEntry);
  return lOut;
}
