#pragma once
// The actions' park with buildings: the task-object registry and buildings made like the park's own
// (an animator on the shipped building controller, the building, its task animator).
#include <string>

#include "ActionsFixture.h"
#include "engine/Animator.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "story/TaskObject.h"
#include "story/actions/TaskAnimatorController.h"

namespace story_test {

class BuildingTest : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    GameObject::Create("TaskObjects").AddComponent<OverworldTaskObjectManager>();
  }
  // A building of the asset at aAssetPath, with its build time replaced when aBuildSeconds >= 0.
  OverworldTaskObject& MakeBuilding(const std::string& aAssetPath, int aBuildSeconds = -1,
                                    const std::string& aAnimator = "Animators/TaskBuilding", bool aWithAnimator = true) {
    std::optional<TaskObject> lAsset = TaskObject::Load(aAssetPath);
    EXPECT_TRUE(lAsset) << aAssetPath;
    if (aBuildSeconds >= 0) lAsset->buildDurationSeconds = aBuildSeconds;
    GameObject& lObject = GameObject::Create(aAssetPath.substr(aAssetPath.find_last_of('/') + 1), &OverworldMap::Current()->GetTransform());
    lObject.SetActive(false);
    if (aWithAnimator) lObject.AddComponent<Animator>().SetController(aAnimator);
    auto& lBuilding = lObject.AddComponent<OverworldTaskObject>();
    lBuilding.taskObject = std::make_shared<TaskObject>(std::move(*lAsset));
    lBuilding.taskObjectPath = aAssetPath;
    lObject.AddComponent<TaskAnimatorController>();
    lObject.SetActive(true);
    return lBuilding;
  }
  TaskAnimatorController& AnimatorOf(OverworldTaskObject& aBuilding) { return *aBuilding.GetComponent<TaskAnimatorController>(); }
};

}  // namespace story_test
