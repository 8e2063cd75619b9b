#pragma once
// A small park for the cutscene actions: the story fixture with the shipped cast, a park map with a
// few named places ("West" (2, 3), "East" (6, 3), "North" (4, 7), "CameraSpot" (4, 4)), a main camera,
// and a recording stand-in for the park's movement and camera that answers at once or, when asked,
// holds its answers. Scripts are the test scripts under "Reelkit/StoryTests/Actions/".
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../DialogueFixture.h"
#include "engine/Camera.h"
#include "park/map/OverworldMap.h"
#include "park/map/OverworldMarkers.h"
#include "story/actions/CutsceneNeighbours.h"
#include "story/actions/StagingActions.h"

namespace story_test {

class ActionsTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    CutsceneNeighbours::Reset();
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    lCamera.AddComponent<Camera>();
    GameObject& lMap = GameObject::Create("Overworld");
    lMap.AddComponent<OverworldMap>();
    OverworldMap::SetCurrent(lMap.GetComponent<OverworldMap>());
    GameObject& lNodes = GameObject::Create("NavNodes", &lMap.GetTransform());
    for (const auto& [lName, lCell] : std::vector<std::pair<std::string, Vector2Int>>{{"West", {2, 3}}, {"East", {6, 3}}, {"North", {4, 7}}, {"CameraSpot", {4, 4}}}) {
      GameObject& lNode = GameObject::Create(lName, &lNodes.GetTransform());
      lNode.GetTransform().SetLocalPosition({lCell.x + 0.5f, 0, lCell.y + 0.5f});
      lNode.AddComponent<OverworldNavNode>();
    }
    MakeCast();
    StartStory(Story(Chapter("c1", Events(Tasked("c1.e1", {{.name = "t1"}, {.name = "t2"}, {.name = "t3"}}))),
                     Chapter("c2", Events(Tasked("c2.e1", {{.name = "t4"}})), 0, {0, 2, 0, 1})));
    Step(2);
  }
  void TearDown() override {
    CutsceneNeighbours::Reset();
    OverworldMap::SetCurrent(nullptr);
    DialogueTest::TearDown();
  }

  // Records every move, warp, facing-relevant call and zoom; answers at once unless holding.
  void RecordMoves(bool aHold = false) {
    CutsceneNeighbours& lSeams = CutsceneNeighbours::Current();
    lSeams.warpToCoord = [this](GameObject& aObject, Vector2Int aCell, bool aImmediate, CutsceneNeighbours::Done aDone) {
      calls.push_back(fmt::format("warp {} {},{}{}", aObject.GetName(), aCell.x, aCell.y, aImmediate ? " now" : ""));
      if (auto* lFigure = aObject.GetComponent<OverworldCharacter>()) lFigure->WarpToCoord({aCell.x, aCell.y, 0}, true, nullptr);
      if (aDone) aDone();
    };
    lSeams.moveToCoord = [this, aHold](GameObject& aObject, Vector2Int aCell, CutsceneNeighbours::Done aDone) {
      calls.push_back(fmt::format("move {} {},{}", aObject.GetName(), aCell.x, aCell.y));
      moving.push_back(aObject.GetName());
      if (aHold)
        held.push_back(std::move(aDone));
      else if (aDone)
        aDone();
    };
    lSeams.isMoving = [this](GameObject& aObject) { return std::find(moving.begin(), moving.end(), aObject.GetName()) != moving.end() && !held.empty(); };
    lSeams.pinchToZoom = [](GameObject&) { return std::optional<PinchZoomLimits>(PinchZoomLimits{}); };
    lSeams.setZoom = [this](GameObject& aCamera, float aSize) { calls.push_back(fmt::format("zoom {} {}", aCamera.GetName(), aSize)); };
  }
  // Answers the held moves.
  void Arrive() {
    std::vector<CutsceneNeighbours::Done> lHeld;
    lHeld.swap(held);
    for (auto& lDone : lHeld)
      if (lDone) lDone();
  }

  // Plays a test script as a cutscene would; returns its object.
  GameObject& Play(const std::string& aScript) {
    const std::string lPath = "Test/Actions/" + aScript;
    if (!Resources::IsTemplateRegistered(lPath))
      Resources::RegisterTemplate(lPath, [aScript](GameObject& aRoot) {
        aRoot.SetName(aScript);
        auto& lSequence = GameObject::Create("Sequence", &aRoot.GetTransform()).AddComponent<ReelkitSequence>();
        lSequence.resourcePath = "Reelkit/StoryTests/Actions/" + aScript;
        auto& lController = aRoot.AddComponent<ReelkitController>();
        lController.identifier = "Test/Actions/" + aScript;
        lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::DontDestroy});
      });
    return GameObject::Instantiate(*Resources::LoadTemplate(lPath));
  }
  OverworldCharacter* Figure(const std::string& aRefName) {
    OverworldCharacter* lFigure = nullptr;
    return CharacterManager::Instance()->GetCharacterInstance(aRefName, lFigure) ? lFigure : nullptr;
  }
  Vector2Int CellOf(const std::string& aRefName) { return CutsceneNeighbours::CellOf(Figure(aRefName)->GetTransform().Position()); }

  std::vector<std::string> calls;
  std::vector<std::string> moving;
  std::vector<CutsceneNeighbours::Done> held;
};

}  // namespace story_test
