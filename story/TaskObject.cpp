#include "story/TaskObject.h"

#include <fmt/format.h>

#include "engine/ContentReader.h"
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
  if (!lJson) {
    Log::ErrorF("TaskObject {}", ContentReader::Line(aResourcePath, lError));
    return std::nullopt;
  }
  return FromJson(*lJson, aResourcePath);
}

std::optional<TaskObject> TaskObject::FromJson(const OrderedJson& aJson, std::string_view aWhere) {
  // A number too large for an int is refused by name: it must not wrap or reach the build timers as
  // garbage.
  ContentReader lReader;
  TaskObject lObject;
  if (lReader.RequireObject(aJson, "")) {
    lReader.Read(aJson, "id", "", lObject.id, true);
    lReader.ReadWholePart(aJson, "buildDurationSeconds", "", lObject.buildDurationSeconds);
    lReader.ReadWholePart(aJson, "coinsPerDay", "", lObject.coinsPerDay);
    lReader.ForEach(aJson, "skins", "", false, [&](const OrderedJson& e, const std::string& w) {
      TaskObjectSkin lLook;
      if (lReader.RequireObject(e, w)) lReader.Read(e, "iconResource", w, lLook.iconResource, true);
      if (lReader.Ok()) lObject.skins.push_back(std::move(lLook));
    });
  }
  if (lReader.Failed()) {
    Log::ErrorF("TaskObject {}", lReader.Line(aWhere));
    return std::nullopt;
  }
  return lObject;
}
