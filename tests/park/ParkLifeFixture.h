#pragma once
// A living park without the park scene: the story fixture's player data, menus and seams, a small
// story (chapter "c1", event "c1.e1" with the tasks "gate" and "wheel" after it, no cutscenes), and a
// map drawn in rows, top row first: '.' walkable, '#' blocked, '1' the area "Lakeside" and 'S' the
// area "Summit" (index 31). Chunks are 4 x 4 cells.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/menus/MaterialOpacity.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Navigation.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "park/ParkScenes.h"
#include "park/guests/OverworldGuest.h"
#include "park/guests/ParkLifeRandom.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "park/navigation/ParkLife.h"
#include "story/StoryFixture.h"

namespace park_life_test {

using story_test::Id;

class ParkLifeTest : public story_test::StoryTest {
 protected:
  static constexpr int kChunk = 4;

  void SetUp() override {
    StoryTest::SetUp();
    AddMenus();
    ParkScenes::Register();
    ParkLifeRandom::Get().Reseed();
  }

  StoryManager& StartParkStory() {
    std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
    lEvents.push_back(story_test::Tasked("c1.e1", {{.name = "gate"}, {.name = "wheel", .prerequisites = {"gate"}}}));
    StoryManager& lManager = StartStory(story_test::Story(story_test::Chapter("c1", std::move(lEvents))));
    Step();
    return lManager;
  }
  void Buy(const std::string& aTask) {
    Data().tickets.SetValue(5);
    ASSERT_TRUE(Manager().Complete(TaskNamed(aTask))) << aTask;
  }

  // The map's root with its chunks and a navigation surface drawn by aRows.
  GameObject& Map(const std::vector<std::string>& aRows, Vector3 aAt = {0, 0, 0}) {
    GameObject& lRoot = GameObject::Create("Overworld");
    lRoot.GetTransform().SetPosition(aAt);
    auto& lChunkGrid = lRoot.AddComponent<GridLayout>();
    lChunkGrid.cellSize = {kChunk, kChunk, 0};
    lChunkGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
    lRoot.AddComponent<OverworldMap>();
    OverworldLayout lLayout;
    lLayout.ground = aRows;
    for (std::string& lRow : lLayout.ground)
      for (char& c : lRow) c = c == '#' ? '~' : '.';
    lRoot.AddComponent<OverworldGround>().layout = lLayout;
    lRoot.AddComponent<OverworldMapStoryView>();
    const int lHeight = static_cast<int>(aRows.size());
    const int lWidth = static_cast<int>(aRows.front().size());
    for (int y = 0; y * kChunk < lHeight; ++y)
      for (int x = 0; x * kChunk < lWidth; ++x) {
        GameObject& lChunk = GameObject::Create("Chunk_" + std::to_string(x) + "_" + std::to_string(y), &lRoot.GetTransform());
        lChunk.AddComponent<OverworldChunk>().chunkSize = kChunk;
        lChunk.GetTransform().SetLocalPosition({static_cast<float>(x * kChunk), 0, static_cast<float>(y * kChunk)});
      }
    auto& lSurface = lRoot.AddComponent<NavMeshSurface>();
    lSurface.Resize(lWidth, lHeight);
    lSurface.SetAreaName(1, "Lakeside");
    lSurface.SetAreaName(31, "Summit");
    for (int r = 0; r < lHeight; ++r)
      for (int x = 0; x < lWidth; ++x) {
        const char c = aRows[static_cast<size_t>(r)][static_cast<size_t>(x)];
        lSurface.SetArea({x, lHeight - 1 - r}, c == '#' ? NavMeshSurface::kNotWalkable : c == '1' ? 1 : c == 'S' ? 31 : 0);
      }
    return lRoot;
  }
  static Vector3 Centre(int x, int y) { return ParkLife::CellCentre({x, y}); }

  // A guest as the park's templates make it (agent, opacity, animator with "IsWalking"), placed.
  OverworldGuest& Guest(Vector3 aAt, const std::string& aName = "Guest") {
    GameObject* lTemplate = Resources::LoadTemplate("Park/Guests/GuestBlue");
    EXPECT_NE(lTemplate, nullptr);
    GameObject& lObject = GameObject::Instantiate(*lTemplate);
    lObject.SetName(aName);
    OverworldGuest& lGuest = *lObject.GetComponent<OverworldGuest>();
    lGuest.Warp(aAt);
    lObject.GetTransform().SetPosition(lGuest.NavAgent()->nextPosition());
    return lGuest;
  }
  static bool Walking(OverworldGuest& aGuest) { return aGuest.animator.Get()->GetBool("IsWalking"); }
};

}  // namespace park_life_test
