#include "story/TaskObject.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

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

namespace {
// A whole number field that fits an int; anything else is refused by name (a number too large for an
// int must not wrap or reach the build timers as garbage).
bool ReadInt(const OrderedJson& aValue, int& aOut) {
  if (aValue.is_number_integer()) {
    if (aValue.is_number_unsigned() ? aValue.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                    : (aValue.get<int64_t>() < std::numeric_limits<int>::min() ||
                                       aValue.get<int64_t>() > std::numeric_limits<int>::max()))
      return false;
    aOut = static_cast<int>(aValue.get<int64_t>());
    return true;
  }
  if (!aValue.is_number_float()) return false;
  const double lValue = aValue.get<double>();
  if (!(lValue >= std::numeric_limits<int>::min() && lValue <= std::numeric_limits<int>::max())) return false;
  aOut = static_cast<int>(lValue);
  return true;
}
}  // namespace

std::optional<TaskObject> TaskObject::Load(std::string_view aResourcePath) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aResourcePath, &lError);
  if (!lJson) {
    Log::ErrorF("TaskObject {}: {}", aResourcePath, lError);
    return std::nullopt;
  }
  return FromJson(*lJson, aResourcePath);
}

std::optional<TaskObject> TaskObject::FromJson(const OrderedJson& aJson, std::string_view aWhere) {
  if (!aJson.is_object()) {
    Log::ErrorF("TaskObject {}: not a JSON object", aWhere);
    return std::nullopt;
  }
  const auto lRefuse = [&](std::string_view aField, std::string_view aWhy) -> std::optional<TaskObject> {
    Log::ErrorF("TaskObject {}: field '{}' {}", aWhere, aField, aWhy);
    return std::nullopt;
  };
  TaskObject lObject;
  const auto lId = aJson.find("id");
  if (lId == aJson.end() || !lId->is_string()) return lRefuse("id", "is missing or not a text");
  lObject.id = lId->get<std::string>();
  if (auto lIt = aJson.find("buildDurationSeconds"); lIt != aJson.end() && !ReadInt(*lIt, lObject.buildDurationSeconds))
    return lRefuse("buildDurationSeconds", "is not a whole number of seconds");
  if (auto lIt = aJson.find("coinsPerDay"); lIt != aJson.end() && !ReadInt(*lIt, lObject.coinsPerDay))
    return lRefuse("coinsPerDay", "is not a whole number");
  if (auto lIt = aJson.find("skins"); lIt != aJson.end()) {
    if (!lIt->is_array()) return lRefuse("skins", "is not a list");
    for (size_t i = 0; i < lIt->size(); ++i) {
      const OrderedJson& lSkin = (*lIt)[i];
      const auto lIcon = lSkin.is_object() ? lSkin.find("iconResource") : lSkin.end();
      if (!lSkin.is_object() || lIcon == lSkin.end() || !lIcon->is_string())
        return lRefuse(fmt::format("skins[{}].iconResource", i), "is missing or not a text");
      TaskObjectSkin lLook;
      lLook.iconResource = lIcon->get<std::string>();
      lObject.skins.push_back(std::move(lLook));
    }
  }
  return lObject;
}
