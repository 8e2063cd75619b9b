#include "story/TaskObject.h"

#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Resources.h"

const std::string& TaskObjectSkin::Icon() {
  // Sprites are names in this engine: the icon is the sprite named by the resource path.
  if (!mIcon) mIcon = iconResource;
  return *mIcon;
}

void TaskObjectSkin::Cleanup() {
  if (!iconResource.empty()) mIcon.reset();
}

TaskObject TaskObject::Create() {
  TaskObject lObject;
  lObject.id = Guid::NewGuid().ToString();
  return lObject;
}

void TaskObject::Cleanup() {
  for (TaskObjectSkin& lSkin : skins) lSkin.Cleanup();
}

std::optional<TaskObject> TaskObject::Load(std::string_view aResourcePath) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aResourcePath, &lError);
  if (!lJson || !lJson->is_object()) {
    Log::ErrorF("TaskObject {}: {}", aResourcePath, lJson ? "not a JSON object" : lError);
    return std::nullopt;
  }
  TaskObject lObject;
  try {
    lObject.id = lJson->at("id").get<std::string>();
    if (auto lIt = lJson->find("buildDurationSeconds"); lIt != lJson->end()) lObject.buildDurationSeconds = lIt->get<int>();
    if (auto lIt = lJson->find("coinsPerDay"); lIt != lJson->end()) lObject.coinsPerDay = lIt->get<int>();
    if (auto lIt = lJson->find("skins"); lIt != lJson->end())
      for (const OrderedJson& lSkin : lIt->get<std::vector<OrderedJson>>())
      {
        TaskObjectSkin lLook;
        lLook.iconResource = lSkin.at("iconResource").get<std::string>();
        lObject.skins.push_back(std::move(lLook));
      }
  } catch (const nlohmann::json::exception& lEx) {
    Log::ErrorF("TaskObject {}: {}", aResourcePath, lEx.what());
    return std::nullopt;
  }
  return lObject;
}
