/*
 * Turns the portrait catalogue's text into a checked list and indexes it by id for sprite lookups.
 * LoadCatalogue takes over the lists and ids only after a complete read, then rebuilds the index;
 * a failed load leaves the earlier state alone. The index holds copies, so a later change to
 * portraitsList shows only after BuildDictionary.
 */
#include "online/PlayerPortraitManager.h"

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void PlayerPortraitManager::Awake() {
  Singleton::Awake();
  BuildDictionary();
}

std::optional<PortraitCatalogue> PortraitCatalogue::Read() {
  const char* kFile = PlayerPortraitManager::kCatalogue;
  const std::optional<TextAsset> lText = Resources::LoadText(kFile);
  // This text stands when the file is missing; a parse or form error replaces it.
  std::string lError = "not found";
  std::optional<PortraitCatalogue> lCatalogue = lText ? FromText(lText->text, lError) : std::nullopt;
  if (!lCatalogue) Log::ErrorF("The portrait catalogue {}", ContentReader::Line(kFile, lError));
  return lCatalogue;
}

std::optional<PortraitCatalogue> PortraitCatalogue::FromText(std::string_view aText, std::string& aError) {
  const std::optional<OrderedJson> lJson = Json::Parse(aText, &aError);
  if (!lJson) return std::nullopt;
  ContentReader lReader;
  PortraitCatalogue lCatalogue;
  lReader.ForEach(*lJson, "portraitsList", "", true, [&](const OrderedJson& e, const std::string& w) {
    if (!lReader.RequireObject(e, w)) return;
    std::string lId, lSprite;
    lReader.Read(e, "id", w, lId, true);
    lReader.Read(e, "sprite", w, lSprite, true);
    if (lReader.Ok()) lCatalogue.portraitsList.push_back({lId, lSprite});
  });
  lReader.Read(*lJson, "defaultId", "", lCatalogue.defaultId);
  lReader.Read(*lJson, "facebookId", "", lCatalogue.facebookId);
  // Tested after all the reads, so a failure discards even the entries already collected.
  if (lReader.Failed()) {
    aError = lReader.Error();
    return std::nullopt;
  }
  return lCatalogue;
}

bool PlayerPortraitManager::LoadCatalogue() {
  std::optional<PortraitCatalogue> lCatalogue = PortraitCatalogue::Read();
  if (!lCatalogue) return false;
  portraitsList = std::move(lCatalogue->portraitsList);
  defaultId = std::move(lCatalogue->defaultId);
  facebookId = std::move(lCatalogue->facebookId);
  BuildDictionary();
  return true;
}

void PlayerPortraitManager::BuildDictionary() {
  portraitsDict.clear();
  if (portraitsList.empty()) {
    Log::Info("Portrait list is empty!");
    return;
  }
  if (defaultId.empty()) defaultId = portraitsList.front().id;
  // The first entry wins for a repeated id, since emplace does not overwrite.
  for (const Portrait& lPortrait : portraitsList) portraitsDict.emplace(lPortrait.id, lPortrait);
}

std::string PlayerPortraitManager::GetPortrait(const std::string& aId) const {
  auto lIt = portraitsDict.find(aId);
  // An unknown id falls back to the default, and a default that is not listed gives "". With "p1"
  // as default, asking for "x" returns the sprite of "p1".
  if (lIt == portraitsDict.end()) lIt = portraitsDict.find(defaultId);
  return lIt == portraitsDict.end() ? std::string() : lIt->second.sprite;
}

void PlayerPortraitManager::SetFacebookImage(const std::string& aSprite) {
  if (facebookId.empty()) return;
  // Only the index's copy changes; portraitsList keeps the catalogue's sprite, which a rebuild
  // brings back.
  if (auto lIt = portraitsDict.find(facebookId); lIt != portraitsDict.end()) lIt->second.sprite = aSprite;
}
