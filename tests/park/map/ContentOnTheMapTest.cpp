// Every place the story and the park content name lies on the shipped park's map: the cells of the
// map's buildings, nodes and paths, of the living park's areas, points, fog, idle spots and seats, of
// the totem plots, and the world positions where the story leaves Sam (on the ground, inside the map).
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/Resources.h"
#include "park/map/OverworldLayout.h"
#include "story/StoryManager.h"
#include "support/TestWorld.h"

namespace {

class ContentOnTheMap : public ::testing::Test {
 protected:
  void SetUp() override {
    std::optional<OverworldLayout> lLayout = OverworldLayout::Load();
    ASSERT_TRUE(lLayout);
    width = lLayout->Width();
    height = lLayout->Height();
  }

  OrderedJson Load(const std::string& aPath) {
    std::string lError;
    std::optional<OrderedJson> lJson = Resources::LoadJson(aPath, &lError);
    EXPECT_TRUE(lJson) << aPath << ": " << lError;
    return lJson ? *lJson : OrderedJson();
  }

  static bool IsCell(const OrderedJson& aJson) {
    return aJson.is_object() && aJson.size() == 2 && aJson.contains("x") && aJson.contains("y") &&
           aJson["x"].is_number_integer() && aJson["y"].is_number_integer();
  }

  // Every cell in the file: a member whose name ends in "max" or "Max" (with or without "Coords") is a
  // region's far corner, one past its last cell; a "size" is no place at all and is checked with its cell.
  void ExpectCellsOnTheMap(const OrderedJson& aJson, const std::string& aWhere, const std::string& aKey = "") {
    if (IsCell(aJson)) {
      if (aKey == "size") return;
      const bool lFarCorner = aKey.ends_with("max") || aKey.ends_with("Max") || aKey.ends_with("MaxCoords");
      const int x = aJson["x"].get<int>(), y = aJson["y"].get<int>();
      const int lLastX = lFarCorner ? width : width - 1, lLastY = lFarCorner ? height : height - 1;
      EXPECT_TRUE(x >= 0 && x <= lLastX && y >= 0 && y <= lLastY) << aWhere << ": " << aJson.dump();
      ++cells;
      return;
    }
    if (aJson.is_object()) {
      if (aJson.contains("cell") && aJson.contains("size") && IsCell(aJson["cell"]) && IsCell(aJson["size"])) {
        const int lRight = aJson["cell"]["x"].get<int>() + aJson["size"]["x"].get<int>();
        const int lBottom = aJson["cell"]["y"].get<int>() + aJson["size"]["y"].get<int>();
        EXPECT_TRUE(lRight <= width && lBottom <= height) << aWhere << ": " << aJson.dump();
      }
      for (const auto& [lKey, lValue] : aJson.items()) ExpectCellsOnTheMap(lValue, aWhere + "." + lKey, lKey);
    } else if (aJson.is_array()) {
      for (size_t i = 0; i < aJson.size(); ++i) ExpectCellsOnTheMap(aJson[i], fmt::format("{}[{}]", aWhere, i), aKey);
    }
  }

  // A world position of the story: (-1, -1, -1) is none; any other stands on the ground inside the map.
  void ExpectOnTheGround(float x, float y, float z, const std::string& aWhere) {
    if (x == -1 && y == -1 && z == -1) return;
    EXPECT_TRUE(x >= 0 && x < static_cast<float>(width) && z >= 0 && z < static_cast<float>(height))
        << aWhere << ": (" << x << ", " << y << ", " << z << ") is off the " << width << " x " << height << " park";
    EXPECT_EQ(y, 0.0f) << aWhere << ": not on the ground";
    ++positions;
  }

  void ExpectPositionsOnTheGround(const OrderedJson& aJson, const std::string& aWhere) {
    if (aJson.is_object()) {
      for (const auto& [lKey, lValue] : aJson.items()) {
        if (lKey.find("Position") != std::string::npos && lValue.is_object() && lValue.contains("z"))
          ExpectOnTheGround(lValue["x"].get<float>(), lValue["y"].get<float>(), lValue["z"].get<float>(), aWhere + "." + lKey);
        else
          ExpectPositionsOnTheGround(lValue, aWhere + "." + lKey);
      }
    } else if (aJson.is_array()) {
      for (size_t i = 0; i < aJson.size(); ++i) ExpectPositionsOnTheGround(aJson[i], fmt::format("{}[{}]", aWhere, i));
    }
  }

  TestWorld world;
  int width = 0;
  int height = 0;
  int cells = 0;
  int positions = 0;
};

TEST_F(ContentOnTheMap, EveryCellOfTheParkContentIsOnTheMap) {
  for (const char* lFile : {"Park/Overworld", "Park/SceneData", "Park/TotemPlots"}) {
    const int lBefore = cells;
    ExpectCellsOnTheMap(Load(lFile), lFile);
    EXPECT_GT(cells, lBefore) << lFile << " names no cell: the walk missed its shape";
  }
}

TEST_F(ContentOnTheMap, EveryPlaceTheStoryLeavesSamIsOnTheGroundOfTheMap) {
  const OrderedJson lChapters = Load("Story/StoryChapters");
  ASSERT_TRUE(lChapters.contains("chapters"));
  for (const auto& lPath : lChapters["chapters"]) {
    const std::string lChapter = lPath.get<std::string>();
    ExpectPositionsOnTheGround(Load(lChapter), lChapter);
  }
  EXPECT_GE(positions, 4);  // the weeds', Goldie's, the motor's and Pemberton's ends
  const Vector3 lPrologue = StoryManager::kPrologueSamPosition;
  ExpectOnTheGround(lPrologue.x, lPrologue.y, lPrologue.z, "the prologue's start");
}

TEST_F(ContentOnTheMap, EveryCoordinateACutsceneMovesToIsOnTheMap) {
  // The story's cutscenes, through the chapters' events and tasks.
  const OrderedJson lChapters = Load("Story/StoryChapters");
  std::vector<std::string> lScripts{std::string(StoryManager::kPrologueEndCutscene), std::string(StoryManager::kPrologueIntroCutscene)};
  for (const auto& lPath : lChapters["chapters"]) {
    const OrderedJson lChapter = Load(lPath.get<std::string>());
    for (const auto& lEvent : lChapter["events"]) {
      if (lEvent.contains("prefabPath")) lScripts.push_back(lEvent["prefabPath"].get<std::string>());
      for (const auto& lTask : lEvent.value("tasks", OrderedJson::array()))
        for (const char* lMember : {"introPrefabPath", "outroPrefabPath"})
          if (!lTask.value(lMember, std::string()).empty()) lScripts.push_back(lTask[lMember].get<std::string>());
    }
  }
  for (const std::string& lScript : lScripts) {
    const OrderedJson lJson = Load("CutsceneSeq/" + lScript);
    for (const auto& lEvent : lJson.value("scriptEvents", OrderedJson::array())) {
      if (!lEvent.contains("destination")) continue;
      const float x = lEvent["destination"]["x"].get<float>(), y = lEvent["destination"]["y"].get<float>();
      EXPECT_TRUE(x >= 0 && x < static_cast<float>(width) && y >= 0 && y < static_cast<float>(height)) << lScript;
    }
  }
  EXPECT_GT(lScripts.size(), 10u);
}

}  // namespace
