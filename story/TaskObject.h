#pragma once
// A park building that a story task builds: its build time, its daily coins and its looks (skins).
// Content: "Story/TaskObjects/<Name>" holds {"id", "buildDurationSeconds", "coinsPerDay", "skins":
// [{"iconResource"}]}; the id is the key of the building's saved entry in TaskObjectData.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

class Sprite;

struct TaskObjectSkin {
  std::string iconResource;  // resource path of the skin's icon sprite

  // The cached icon name, else the one at iconResource (cached); empty when there is none.
  const std::string& Icon();
  // Forgets the cached icon when iconResource is set.
  void Cleanup();

 private:
  std::optional<std::string> mIcon;  // run time only
};

struct TaskObject {
  std::string id;                    // story-part id form; the key of the saved entry
  int buildDurationSeconds = 0;      // seconds of the timed build; 0 or less: done at once
  int coinsPerDay = 10;              // coins per server day
  std::vector<TaskObjectSkin> skins; // index = skin id

  // A new asset with a fresh id.
  static TaskObject Create();
  // An asset with the given id and build time (tests and tools).
  static TaskObject Make(std::string aId, int aBuildDurationSeconds = 0) {
    TaskObject lObject;
    lObject.id = std::move(aId);
    lObject.buildDurationSeconds = aBuildDurationSeconds;
    return lObject;
  }
  // Forgets the cached icon of every skin.
  void Cleanup();

  // The asset at a resource path; nullopt with one error line naming the file and the field.
  static std::optional<TaskObject> Load(std::string_view aResourcePath);
  // The asset read from its JSON; aWhere names it in the error line.
  static std::optional<TaskObject> FromJson(const OrderedJson& aJson, std::string_view aWhere);
};
