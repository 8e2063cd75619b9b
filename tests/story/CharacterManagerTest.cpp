// The cast in the park: the index, the one figure per character made under the map, Sam placed from
// the save once there is a map, Sam's position recorded after a cutscene, and portraits dropped after
// every cutscene.
#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include <cmath>

#include "app/menus/MaterialOpacity.h"

namespace story_test {
namespace {

class CastTest : public DialogueTest {
 protected:
  // The map is handed over through a callback that reads the member at each call. A test can
  // therefore call this before or after the cast is made, which decides whether Sam can be placed
  // at once or has to wait.
  void InstallMap() {
    map = std::make_unique<TestMap>();
    StoryNeighbours::Current().currentMap = [this] { return map.get(); };
  }
  // One chapter with one task and no cutscene, so no cutscene holds back the placing of Sam.
  void StartEmptyStory() { StartStory(Story(Chapter("c1", Events(Tasked("c1.e1", {{.name = "t1"}}))))); }
  // Asking for an instance also makes the figure when a map is there, so a non-null result alone
  // does not prove that Sam was placed. The tests check the logged line and the position as well.
  OverworldCharacter* Sam() {
    OverworldCharacter* lSam = nullptr;
    return CharacterManager::Instance()->GetCharacterInstance("Sam", lSam) ? lSam : nullptr;
  }
  std::unique_ptr<TestMap> map;
};

TEST_F(CastTest, TheFirstOfTwoCharactersWithOneRefNameIsKept) {
  auto lFirst = std::make_shared<Character>();
  lFirst->refName = "Sam";
  auto lSecond = std::make_shared<Character>();
  lSecond->refName = "Sam";
  CharacterManager& lCast = MakeCast({lFirst, lSecond});
  std::shared_ptr<Character> lFound;
  ASSERT_TRUE(lCast.GetCharacter("Sam", lFound));
  // Both characters have the same refName, so only the pointer tells which of them was kept.
  EXPECT_EQ(lFound, lFirst);
  EXPECT_TRUE(Log().Contains("Character Sam is already indexed. Skipping."));
  EXPECT_FALSE(lCast.GetCharacter("Nobody", lFound));
  EXPECT_TRUE(Log().Contains("Unkown character: Nobody"));
}

TEST_F(CastTest, WithoutAMapNoFigureIsMadeAndSamWaitsForOne) {
  Data().SetSamPosition({4, 7, 0});
  MakeCast();
  StartEmptyStory();
  Step(5);
  EXPECT_EQ(GameObject::FindObjectOfType<OverworldCharacter>(), nullptr);
  OverworldCharacter* lFigure = nullptr;
  EXPECT_FALSE(CharacterManager::Instance()->GetCharacterInstance("Sam", lFigure));
  EXPECT_TRUE(Log().Contains("Cannot instantiate character into world without a Current OverworldMap"));
  EXPECT_FALSE(Log().Contains("Using grid coords"));

  // The map arrives later (its scene loads after the save): Sam is placed then.
  InstallMap();
  Step(2);
  EXPECT_TRUE(Log().Contains("Using grid coords"));
  ASSERT_NE(Sam(), nullptr);
  // Saved cell (4, 7) becomes the middle of that cell on TestMap: 4 + 0.5 and 7 + 0.5, with the
  // cell's y on the world's z axis.
  EXPECT_EQ(Sam()->GetTransform().Position(), (Vector3{4.5f, 0, 7.5f}));
}

// One saved world position with the place and the log line it should lead to. With (-1, -1, -1)
// the saved cell decides; with a real position the cell is passed over.
struct PlacementCase {
  std::string name;
  Vector3 savedWorld;
  Vector3 expected;
  std::string logged;
};
std::ostream& operator<<(std::ostream& aOut, const PlacementCase& aCase) { return aOut << aCase.name; }

class SamPlacement : public CastTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SamPlacement, SamStandsWhereTheSaveSaysFacingTheView) {
  InstallMap();
  // The cell is the same in both cases. Its middle is (3.5, 0, 9.5), so the ByWorldPosition case
  // passes only if the world position wins over it.
  Data().SetSamPosition({3, 9, 0});
  Data().SetSamWorldPosition(GetParam().savedWorld);
  MakeCast();
  StartEmptyStory();
  Step(3);
  EXPECT_TRUE(Log().Contains(GetParam().logged));
  ASSERT_NE(Sam(), nullptr);
  EXPECT_EQ(Sam()->GetTransform().Position(), GetParam().expected);
  // The angle may be reported as -140 or as 220. Adding 360 and taking the remainder maps both to
  // 220: -140 + 360 = 220, and 220 + 360 = 580, which leaves 220.
  EXPECT_NEAR(std::fmod(Sam()->GetTransform().LocalEulerAngles().y + 360.0f, 360.0f), 220.0f, 0.01f) << "-140 degrees";
  EXPECT_EQ(Sam()->GetTransform().GetParent(), &map->Root());
}

INSTANTIATE_TEST_SUITE_P(Cases, SamPlacement,
                         ::testing::Values(PlacementCase{"ByCell", {-1, -1, -1}, {3.5f, 0, 9.5f}, "Using grid coords"},
                                           PlacementCase{"ByWorldPosition", {12.25f, 0, 2.75f}, {12.25f, 0, 2.75f},
                                                         "Using world position"}),
                         [](const ::testing::TestParamInfo<PlacementCase>& aInfo) { return aInfo.param.name; });

TEST_F(CastTest, AFigureIsMadeOnceAndStartsTransparent) {
  InstallMap();
  MakeCast();
  OverworldCharacter* lFirst = nullptr;
  OverworldCharacter* lAgain = nullptr;
  // No story is started here: asking by name is enough to make the figure, and the second request
  // must return the same pointer.
  ASSERT_TRUE(CharacterManager::Instance()->GetCharacterInstance("Maggie", lFirst));
  ASSERT_TRUE(CharacterManager::Instance()->GetCharacterInstance("Maggie", lAgain));
  EXPECT_EQ(lFirst, lAgain);
  EXPECT_EQ(lFirst->GetCharacter()->refName, "Maggie");
  EXPECT_EQ(lFirst->Opacity()->Value(), 0);
}

TEST_F(CastTest, RecordingSamsPositionSkipsTheNoPositionAndKeepsTheCell) {
  InstallMap();
  MakeCast();
  Data().SetSamPosition({1, 1, 0});
  // Without this frame the data would still be dirty from SetSamPosition, and the next checks
  // could not tell whether PersistSamLocation had touched it.
  Step();  // the frame's save
  ASSERT_FALSE(Data().IsDirty());
  CharacterManager::Instance()->PersistSamLocation("test", StoryPositions::kNoPosition);
  EXPECT_FALSE(Data().IsDirty());
  EXPECT_EQ(Data().SamPosition(), (Vector3Int{1, 1, 0}));
  CharacterManager::Instance()->PersistSamLocation("test", {6.5f, 0, 2.25f});
  EXPECT_TRUE(Data().IsDirty());
  // The cell is derived from the world position by rounding down: x 6.5 gives 6 and z 2.25 gives
  // 2. The exact position is stored beside it.
  EXPECT_EQ(Data().SamPosition(), (Vector3Int{6, 2, 0}));
  EXPECT_EQ(Data().SamWorldPosition(), (Vector3{6.5f, 0, 2.25f}));
}

TEST_F(CastTest, ACutscenePlayingWhenTheParkIsReadyLeavesSamUnplaced) {
  MakeCast();
  StartStory(Story(Chapter("c1", Events(CutsceneEvent("c1.e1", Cutscene("Opening")), Tasked("c1.e2", {{.name = "t1"}})))));
  // The cutscene has to be active before the map is installed, since the test is about a map that
  // arrives while one is playing.
  ASSERT_TRUE(StepUntil(10, [&] { return Manager().IsCutsceneActive(); }));
  InstallMap();
  Step(3);
  EXPECT_FALSE(Log().Contains("Using grid coords"));
  // This searches the existing objects. Sam() would not do here, because its request could itself
  // make the figure.
  EXPECT_EQ(GameObject::FindObjectOfType<OverworldCharacter>(), nullptr);
}

TEST_F(CastTest, PortraitsAreLoadedAgainAfterACutscene) {
  InstallMap();
  MakeCast();
  StartStory(Story(Chapter("c1", Events(CutsceneEvent("c1.e1", Cutscene("Opening")), Tasked("c1.e2", {{.name = "t1"}})))));
  ASSERT_TRUE(StepUntil(10, [&] { return Manager().IsCutsceneActive(); }));
  std::shared_ptr<Character> lSam;
  ASSERT_TRUE(CharacterManager::Instance()->GetCharacter("Sam", lSam));
  // Asking for a portrait is what fills the cache, hence the count of one on the next line.
  EXPECT_EQ(lSam->GetPortrait(Character::Expression::Happy).value_or(""), "Portraits/Sam_Happy");
  EXPECT_EQ(lSam->CachedPortraitCount(), 1u);
  Step(2);
  EndCutscene();
  ASSERT_FALSE(Manager().IsCutsceneActive());
  // The test still holds the character itself, so an empty cache means that the portraits were
  // dropped and not that the character went away.
  EXPECT_EQ(lSam->CachedPortraitCount(), 0u);
}

}  // namespace
}  // namespace story_test
