// The living park's scene data: the shipped file loads and makes a park whose every point, spot,
// seat and gate stands on the navigation surface; a broken file says what and where.
#include <gtest/gtest.h>

#include "../ParkLifeFixture.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "park/OverworldCharacter.h"
#include "park/OverworldCharacterIdleManager.h"
#include "park/fog/FogManager.h"
#include "park/fog/FogRegion.h"
#include "park/guests/OverworldGuestManager.h"
#include "park/navigation/BasePointOfInterest.h"
#include "park/navigation/ParkSceneData.h"
#include "park/navigation/QueuePointOfInterest.h"
#include "park/navigation/StoryNavAreaMask.h"
#include "story/Character.h"
#include "support/CaseName.h"

namespace park_life_test {
namespace {

// The search radius of one hundredth of a unit means the point itself must lie on the surface, not
// merely near it. All areas count, including those the story opens later.
bool OnSurface(const Vector3& aPoint) {
  NavMeshHit lHit;
  return NavMesh::SamplePosition(aPoint, lHit, 0.01f, NavMesh::kAllAreas);
}

// Checks the file twice over: parsed on its own for the expected counts, and built into the real
// scene, where each place is tested against the navigation surface made with it.
TEST(ParkSceneData, TheShippedParkIsBuiltWithEveryPlaceOnTheWalkableGround) {
  TestWorld lWorld;
  // The scene must be registered before LoadScene can find it by name.
  ParkScenes::Register();
  std::optional<ParkSceneData> lData = ParkSceneData::Load();
  ASSERT_TRUE(lData);
  EXPECT_FALSE(lData->pointsOfInterest.empty());
  SceneManager::LoadScene(std::string(ParkScenes::kOverworldScene));
  // The steps let the loaded scene come up before its managers and surface are looked at.
  lWorld.Step(2);
  ASSERT_NE(NavMesh::Active(), nullptr);
  OverworldGuestManager* lGuests = OverworldGuestManager::Instance();
  ASSERT_NE(lGuests, nullptr);
  // Equal counts show that no point of the file was dropped on the way into the scene.
  EXPECT_EQ(lGuests->AllPointsOfInterest().size(), lData->pointsOfInterest.size());
  for (const Handle<BasePointOfInterest>& lPoint : lGuests->AllPointsOfInterest()) {
    // A mask of zero is what a point gets when there is no surface under it.
    EXPECT_NE(lPoint.Get()->AreaMask(), 0u) << lPoint.Get()->GetName();
    if (auto* lQueue = dynamic_cast<QueuePointOfInterest*>(lPoint.Get())) {
      EXPECT_TRUE(OnSurface(lQueue->entrance)) << lQueue->GetName();
      for (const Vector3& lPlace : lQueue->queuePoints) EXPECT_TRUE(OnSurface(lPlace)) << lQueue->GetName();
      // The exit means something just for rides that have one; without this condition an unset
      // position would be tested.
      if (lQueue->hasExit) {
        EXPECT_TRUE(OnSurface(lQueue->exit)) << lQueue->GetName();
      }
    }
  }
  // The same failure as a zero mask, seen from the log, which also catches a point that complained
  // while it was starting.
  EXPECT_FALSE(lWorld.Log().ContainsPart("is not on the NavMesh!"));
  for (const Handle<Transform>& lEntry : lGuests->parkEntryPoints) EXPECT_TRUE(OnSurface(lEntry.Get()->Position()));
  for (OverworldCharacterIdlePoint* lSpot : GameObject::FindObjectsOfType<OverworldCharacterIdlePoint>())
    EXPECT_TRUE(OnSurface(lSpot->GetTransform().Position())) << lSpot->GetName();
  // Every named area is one of the surface's, and every guest template is registered.
  for (const auto& [lArea, lStoryId] : lGuests->GetComponent<StoryNavAreaMask>()->navAreaNameToStoryId)
    EXPECT_GE(NavMesh::GetAreaFromName(lArea), 1) << lArea;
  // Templates are looked up by name, so a misspelt one would otherwise go unnoticed until a guest
  // of that kind is made.
  for (const std::string& lTemplate : lGuests->guestPrefabs) EXPECT_TRUE(Resources::IsTemplateRegistered(lTemplate)) << lTemplate;
  EXPECT_EQ(FogManager::Instance()->AllFogRegions().size(), lData->fogRegions.size());
}

// Ties the story's cast to the park: each character's prefab name must lead to a template with a
// park figure and an animator that found its controller. The asserts stop at the first missing
// template, since the lines after them use its pointer.
TEST(ParkSceneData, EveryMemberOfTheCastHasAParkFigureAndTheFiguresAnimatorsLoad) {
  TestWorld lWorld;
  ParkScenes::Register();
  const auto lCast = CharacterCast::Load();
  ASSERT_FALSE(lCast.empty());
  for (const auto& lCharacter : lCast) {
    ASSERT_TRUE(Resources::IsTemplateRegistered(lCharacter->prefab)) << lCharacter->refName;
    GameObject* lTemplate = Resources::LoadTemplate(lCharacter->prefab);
    ASSERT_NE(lTemplate->GetComponent<OverworldCharacter>(), nullptr);
    EXPECT_TRUE(lTemplate->GetComponent<Animator>()->HasController()) << lCharacter->refName;
  }
  // Loaded directly as well, because the guests' controller is not reached through the cast.
  for (const char* lPath : {"Animators/ParkFigure", "Animators/ParkGuest"}) EXPECT_NE(AnimatorController::Load(lPath), nullptr) << lPath;
}

// The members are std::string rather than const char* because several texts are joined with
// kEmpty.
struct BrokenCase {
  std::string name;
  std::string text;
  std::string error;
};
JR_CASE_PRINTS_NAME(BrokenCase)


class BrokenSceneData : public EngineFixture, public ::testing::WithParamInterface<BrokenCase> {};

// The error names the list, the index within it and the field, so whoever edits the file can go
// straight to the entry.
TEST_P(BrokenSceneData, NamesTheEntryAndTheField) {
  EXPECT_FALSE(ParkSceneData::Parse(GetParam().text, "Park/Test"));
  EXPECT_TRUE(Log().ContainsPart("Park scene data Park/Test: " + GetParam().error)) << GetParam().error;
}

// The six lists that a case about areas or points does not care about. A missing list is an error
// of its own, as MissingList shows, so they must be present for the parser to reach the fault
// under test.
const std::string kEmpty = R"("entryPoints": [], "guestTemplates": [], "guestCountKeyframes": [], "fogRegions": [], "idlePoints": [], "characterIdlePoints": [])";

// AreaBackwards has max x = 1 below min x = 4 while its y values are in order, so one wrong axis
// is enough. NegativeGuests sits just outside the range with -1. KeyFrameWithoutSpot sends Sam to
// a spot while the list of idle points is empty, so the name cannot be resolved. NotJson has no
// error text and is checked by the message's prefix alone.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSceneData,
    ::testing::Values(
        BrokenCase{"NotJson", "{\"navAreas\": [", ""},
        BrokenCase{"MissingList", "{\"navAreas\": [], \"pointsOfInterest\": []}", "entryPoints: missing"},
        BrokenCase{"AreaBackwards",
                   "{\"navAreas\": [{\"name\": \"A\", \"storyPartId\": \"\", \"min\": {\"x\": 4, \"y\": 0}, \"max\": {\"x\": 1, \"y\": 2}}], "
                   "\"pointsOfInterest\": [], " + kEmpty + "}",
                   "navAreas[0].max: is below min"},
        BrokenCase{"UnknownPoint",
                   "{\"navAreas\": [], \"pointsOfInterest\": [{\"type\": \"Ferris\", \"name\": \"F\", \"cell\": {\"x\": 1, \"y\": 1}}], " + kEmpty + "}",
                   "pointsOfInterest[0].type: \"Ferris\" is not a kind of point of interest"},
        BrokenCase{"NegativeGuests",
                   "{\"navAreas\": [], \"pointsOfInterest\": [], \"entryPoints\": [], \"guestTemplates\": [], "
                   "\"guestCountKeyframes\": [{\"storyPartId\": \"\", \"guestCount\": -1}], \"fogRegions\": [], \"idlePoints\": [], "
                   "\"characterIdlePoints\": []}",
                   "guestCountKeyframes[0].guestCount: is not from 0 to 500"},
        BrokenCase{"KeyFrameWithoutSpot",
                   "{\"navAreas\": [], \"pointsOfInterest\": [], \"entryPoints\": [], \"guestTemplates\": [], \"guestCountKeyframes\": [], "
                   "\"fogRegions\": [], \"idlePoints\": [], \"characterIdlePoints\": [{\"character\": \"Sam\", \"keyFrames\": "
                   "[{\"storyPartId\": \"\", \"idlePoint\": \"Nowhere\"}]}]}",
                   "characterIdlePoints[0].keyFrames[0].idlePoint: names no idle point of the file: Nowhere"}),
    CaseName());

}  // namespace
}  // namespace park_life_test
