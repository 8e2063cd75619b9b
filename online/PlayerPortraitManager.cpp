#include "online/PlayerPortraitManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"

void PlayerPortraitManager::Awake() {
  Singleton::Awake();
  BuildDictionary();
}

std::optional<PortraitCatalogue> PortraitCatalogue::Read() {
  const char* kFile = PlayerPortraitManager::kCatalogue;
  std::string lError;
  const std::optional<OrderedJson> lJson = Resources::LoadJson(kFile, &lError);
  PortraitCatalogue lCatalogue;
  try {
    if (!lJson) throw std::runtime_error(lError);
    for (const OrderedJson& lEntry : lJson->at("portraitsList"))
      lCatalogue.portraitsList.push_back({lEntry.at("id").get<std::string>(), lEntry.at("sprite").get<std::string>()});
    lCatalogue.defaultId = lJson->value("defaultId", std::string());
    lCatalogue.facebookId = lJson->value("facebookId", std::string());
  } catch (const std::exception& aError) {
    Log::ErrorF("The portrait catalogue {} does not load: {}", kFile, aError.what());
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
  for (const Portrait& lPortrait : portraitsList) portraitsDict.emplace(lPortrait.id, lPortrait);
}

std::string PlayerPortraitManager::GetPortrait(const std::string& aId) const {
  auto lIt = portraitsDict.find(aId);
  if (lIt == portraitsDict.end()) lIt = portraitsDict.find(defaultId);
  return lIt == portraitsDict.end() ? std::string() : lIt->second.sprite;
}

void PlayerPortraitManager::SetFacebookImage(const std::string& aSprite) {
  if (facebookId.empty()) return;
  if (auto lIt = portraitsDict.find(facebookId); lIt != portraitsDict.end()) lIt->second.sprite = aSprite;
}
