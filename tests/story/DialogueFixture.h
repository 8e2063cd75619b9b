/*
 * Builds the objects that the dialogue and cast tests work on, wired by hand in place of a scene.
 * MakeController joins a panel, its labels and portraits, and on request a speech bubble to a
 * DialogueController. MakeCast does the same for a CharacterManager, and Sequence makes
 * conversations for the controller to play. Objects are kept inactive while their references are
 * filled in and activated afterwards, so code that runs on activation finds them set. Tap,
 * Revealed and Shown then drive and read the running dialogue, and TestMap gives the cast simple
 * ground to stand on.
 */
#pragma once
// The story fixture with a dialogue controller on a panel of its own (portraits, label, next indicator,
// callout tabs) on the scene's menus, and the shipped cast, for the dialogue, bubble and cast tests.
#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Canvas.h"
#include "engine/Text.h"
#include "park/OverworldCharacter.h"
#include "story/CharacterManager.h"
#include "story/DialogueController.h"
#include "story/SpeechBubbleController.h"
#include "story/StoryPanels.h"

namespace story_test {

// A park map of 1 x 1 cells on the ground (cell (x, y) is the world point (x, 0, y)).
class TestMap : public ParkMapView {
 public:
  TestMap() : root(&GameObject::Create("Map")) {}
  Transform& Root() override { return root.Get()->GetTransform(); }
  Vector3Int WorldToCell(const Vector3& aWorld) const override {
    // Rounded down before the cast, because the cast alone cuts towards zero: -0.5 would land in
    // cell 0 instead of -1. World z becomes the cell's y, so (6.5, 0, 2.25) lies in cell (6, 2,
    // 0).
    return {static_cast<int>(std::floor(aWorld.x)), static_cast<int>(std::floor(aWorld.z)), 0};
  }
  Vector3 CellToWorld(const Vector3Int& aCell) const override {
    // The half puts the point in the middle of the cell, so turning it back into a cell gives the
    // same one: (4, 7) becomes (4.5, 0, 7.5), which rounds down to (4, 7).
    return {static_cast<float>(aCell.x) + 0.5f, 0, static_cast<float>(aCell.y) + 0.5f};
  }
  Handle<GameObject> root;
};

// The events are owned by unique pointers, which cannot be copied out of an initializer list. They
// are taken by value and moved in one at a time, and the comma fold keeps them in the order
// written.
template <typename... E>
std::vector<std::unique_ptr<BaseStoryEvent>> Events(E... aEvents) {
  std::vector<std::unique_ptr<BaseStoryEvent>> lEvents;
  (lEvents.push_back(std::move(aEvents)), ...);
  return lEvents;
}

class DialogueTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The menus come before any controller is made, since a dialogue puts its panel on the menu
    // stack when it starts.
    AddMenus();
  }

  DialogueController& MakeController(bool aWithBubble = false) {
    GameObject& lPanel = GameObject::Create("Panel");
    lPanel.SetActive(false);
    auto& lCanvas = lPanel.AddComponent<Canvas>();
    auto& lShowable = lPanel.AddComponent<SimpleShowable>();
    lShowable.canvas = &lCanvas;
    lPanel.SetActive(true);
    GameObject& lObject = GameObject::Create("DialogueController");
    lObject.SetActive(false);
    auto& lController = lObject.AddComponent<DialogueController>();
    lController.showable = &lShowable;
    lController.mainText = &GameObject::Create("Text", &lPanel.GetTransform()).AddComponent<Text>();
    GameObject& lNext = GameObject::Create("Next", &lPanel.GetTransform());
    // Revealed reads this object's active state, so it has to start switched off. Otherwise a text
    // would count as fully shown before its first character was typed.
    lNext.SetActive(false);
    lController.nextIndicator = &lNext;
    lController.leftCalloutTab = &GameObject::Create("LeftTab", &lPanel.GetTransform());
    lController.rightCalloutTab = &GameObject::Create("RightTab", &lPanel.GetTransform());
    // Both sides are built alike. The name label sits on the name box itself, and the comparison
    // at the end of the loop picks the side of the controller the portrait goes to.
    for (const char* lSide : {"Left", "Right"}) {
      GameObject& lPortraitObject = GameObject::Create(std::string(lSide) + "Portrait", &lPanel.GetTransform());
      auto& lPortrait = lPortraitObject.AddComponent<DialoguePortrait>();
      lPortrait.portrait = &lPortraitObject.AddComponent<Image>();
      GameObject& lBox = GameObject::Create("NameBox", &lPortraitObject.GetTransform());
      lPortrait.nameBox = &lBox;
      lPortrait.nameText = &lBox.AddComponent<Text>();
      (std::string(lSide) == "Left" ? lController.leftPortrait : lController.rightPortrait) = &lPortrait;
    }
    if (aWithBubble) {
      GameObject& lBubbleRoot = GameObject::Create("Bubble");
      lBubbleRoot.SetActive(false);
      auto& lBubbleCanvas = lBubbleRoot.AddComponent<Canvas>();
      auto& lBubbleShowable = lBubbleRoot.AddComponent<SimpleShowable>();
      lBubbleShowable.canvas = &lBubbleCanvas;
      auto& lBubble = lBubbleRoot.AddComponent<SpeechBubbleController>();
      lBubble.showable = &lBubbleShowable;
      lBubble.text = &GameObject::Create("BubbleText", &lBubbleRoot.GetTransform()).AddComponent<Text>();
      lBubbleRoot.SetActive(true);
      lController.speechBubble = &lBubble;
    }
    // Activated last, after the panel and any bubble have been connected.
    lObject.SetActive(true);
    return lController;
  }

  // The shipped cast on a CharacterManager of the scene.
  CharacterManager& MakeCast(std::vector<std::shared_ptr<Character>> aCast = CharacterCast::Load()) {
    GameObject& lObject = GameObject::Create("CharacterManager");
    lObject.SetActive(false);
    // The templates are registered while aCast still holds the characters, as the move two lines
    // down empties it. They must also be there before the manager goes active and can be asked for
    // a figure.
    StoryPanels::RegisterFigureTemplates(aCast);
    auto& lCast = lObject.AddComponent<CharacterManager>();
    lCast.characters = std::move(aCast);
    lObject.SetActive(true);
    return lCast;
  }

  // The texts go straight into the frames and no text id is set; a test that needs a lookup sets
  // the id itself. The speaker may be null and is shared by all frames, on the left side.
  static std::shared_ptr<DialogueSequence> Sequence(std::vector<std::string> aTexts,
                                                    std::shared_ptr<Character> aSpeaker = nullptr) {
    auto lSequence = std::make_shared<DialogueSequence>();
    lSequence->fileName = "CharacterNames";
    for (std::string& lText : aTexts) {
      DialogueFrame lFrame;
      lFrame.left.character = aSpeaker;
      lFrame.text = std::move(lText);
      lSequence->frames.push_back(std::move(lFrame));
    }
    return lSequence;
  }

  // A tap: the primary pointer down for one frame, then up.
  void Tap() {
    World().Input().PointerDown({10, 10});
    Step();
    World().Input().PointerUp({10, 10});
    Step();
  }
  Text& Label(DialogueController& aController) { return *aController.mainText.Get(); }
  bool Revealed(DialogueController& aController) { return aController.nextIndicator.Get()->ActiveSelf(); }
  // The text as seen on screen, without tags: "abc" for a label that holds "<b>abc</b>". During
  // typing it can be compared with the finished text once Revealed is true.
  std::string Shown(DialogueController& aController) { return Label(aController).VisibleText(); }
};

}  // namespace story_test
