/*
 * Drives the event system with simulated pointers and checks which object gets the press, drag and
 * click, then checks layout groups and the frame in which a newly opened menu starts. The tests
 * queue input on the world and then call Step, since input takes effect when a frame runs. The
 * fixture makes one canvas, and buttons made through it add their names to a shared list, so the
 * order of clicks can be compared. Positions are offsets from the screen centre, with y growing
 * upwards.
 */
#include "engine/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/UIGraphic.h"
#include "tests/support/TestWorld.h"

namespace {
class EventSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the canvas is created in the world that it provides.
    EngineFixture::SetUp();
    mCanvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
  }
  // A button with an image at a screen-centre offset.
  Button& MakeButton(const char* aName, Vector2 aOffset, Vector2 aSize = {200, 100}, Transform* aParent = nullptr) {
    // Without a parent the button goes on the fixture's canvas.
    GameObject& lObj = GameObject::Create(aName, aParent ? aParent : &mCanvas->GetTransform());
    lObj.AddComponent<Image>("button");
    // The rectangle comes with the image, so the image has to be added before this lookup, whose
    // result is used unchecked.
    auto& lRect = *lObj.GetComponent<RectTransform>();
    lRect.SetSizeDelta(aSize);
    lRect.SetAnchoredPosition(aOffset);
    auto& lButton = lObj.AddComponent<Button>();
    // The listener keeps the bare pointer to the name, so the name must outlive the button. The
    // tests pass string literals.
    lButton.onClick.AddListener([this, aName] { mClicks.push_back(aName); });
    return lButton;
  }
  // Press and release fall in separate frames, as with a normal finger tap.
  void Tap(Vector2 aPoint) {
    World().Input().PointerDown(aPoint);
    Step();
    World().Input().PointerUp(aPoint);
    Step();
  }
  // Half of a 1080 by 1920 screen.
  static Vector2 Centre(Vector2 aOffset = {0, 0}) { return Vector2(540, 960) + aOffset; }
  Canvas* mCanvas = nullptr;
  std::vector<std::string> mClicks;
};

// Records the pointer events it gets.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IBeginDragHandler,
                 public IDragHandler, public IEndDragHandler, public IPointerClickHandler {
  JR_COMPONENT(Recorder)
 public:
  Recorder() = default;
  std::vector<std::string> events;
  // Sum of the movement reported by the drag events, which shows whether any distance was dropped
  // or counted twice.
  Vector2 dragged{0, 0};
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& aData) override {
    events.push_back("drag");
    dragged += aData.delta;
  }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};
}  // namespace

TEST_F(EventSystemTest, TapClicksTheButtonUnderThePointer) {
  MakeButton("Play", {0, 0});
  MakeButton("Shop", {0, 300});
  Tap(Centre({0, 300}));
  // With buttons of 200 by 100, Play reaches 100 to each side and 50 up and down, so (90, 40) is
  // just inside. Shop covers heights 250 to 350, and 150 hits neither.
  Tap(Centre({90, 40}));
  Tap(Centre({0, 150}));  // between the two
  EXPECT_EQ(mClicks, (std::vector<std::string>{"Shop", "Play"}));
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameIsATap) {
  MakeButton("Play", {0, 0});
  // Both events are queued before the one Step, and neither may be lost.
  World().Input().PointerDown(Centre());
  World().Input().PointerUp(Centre());
  Step();
  EXPECT_EQ(mClicks, (std::vector<std::string>{"Play"}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
  MakeButton("Play", {0, 0});
  MakeButton("Shop", {0, 300});
  World().Input().PointerDown(Centre());
  Step();
  World().Input().PointerMove(Centre({0, 300}));
  // The release is over Shop, but Shop was not pressed, so neither button counts a click.
  World().Input().PointerUp(Centre({0, 300}));
  Step();
  EXPECT_TRUE(mClicks.empty());
}

TEST_F(EventSystemTest, TopElementTakesTheHit) {
  MakeButton("Under", {0, 0});
  MakeButton("Over", {50, 0});  // later sibling draws on top
  // Under spans -100 to 100 and Over spans -50 to 150, so 40 lies in both and the later sibling
  // wins.
  Tap(Centre({40, 0}));
  // A second canvas with a higher sorting order covers both.
  GameObject& lPopup = GameObject::Create("Popup");
  lPopup.AddComponent<Canvas>().SetSortingOrder(5);
  MakeButton("PopupButton", {0, 0}, {200, 100}, &lPopup.GetTransform());
  GameObject& lLater = GameObject::Create("Later");
  lLater.AddComponent<Canvas>();
  MakeButton("LaterButton", {0, 0}, {200, 100}, &lLater.GetTransform());
  // LaterButton's canvas is newer but has the default sorting order, so the popup with order 5
  // still takes the tap.
  Tap(Centre({40, 0}));
  EXPECT_EQ(mClicks, (std::vector<std::string>{"Over", "PopupButton"}));
  // A blocking image with no handler swallows the tap; one that is not a raycast target does not.
  lPopup.SetActive(false);
  GameObject& lBlocker = GameObject::Create("Blocker", &lLater.GetTransform());
  auto& lImage = lBlocker.AddComponent<Image>();
  // Covers the whole screen. As a later sibling it also lies above LaterButton, so the first tap
  // ends here and adds no click.
  lImage.GetRectTransform()->SetSizeDelta({1080, 1920});
  Tap(Centre());
  lImage.raycastTarget = false;
  Tap(Centre());
  EXPECT_EQ(mClicks, (std::vector<std::string>{"Over", "PopupButton", "LaterButton"}));
}

TEST_F(EventSystemTest, ClickReachesTheButtonAboveTheLabel) {
  Button& lButton = MakeButton("Play", {0, 0});
  GameObject& lLabel = GameObject::Create("Label", &lButton.GetTransform());
  lLabel.AddComponent<Image>().GetRectTransform()->SetSizeDelta({50, 20});
  // The label is hit first but handles no clicks, so the click passes up to its parent button.
  Tap(Centre());
  EXPECT_EQ(mClicks, (std::vector<std::string>{"Play"}));
}

TEST_F(EventSystemTest, CanvasGroupBlocksAndDisabledButtonsIgnore) {
  GameObject& lPanel = GameObject::Create("Panel", &mCanvas->GetTransform());
  auto& lGroup = lPanel.AddComponent<CanvasGroup>();
  Button& lButton = MakeButton("Play", {0, 0}, {200, 100}, &lPanel.GetTransform());
  // With raycasts off, the panel and the button in it are passed through, so the pointer is over
  // nothing.
  lGroup.blocksRaycasts = false;
  Tap(Centre());
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  lGroup.blocksRaycasts = true;
  // A disabled button still takes the hit, so the pointer counts as over an object, but no click
  // follows.
  lButton.SetInteractable(false);
  Tap(Centre());
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  EXPECT_TRUE(mClicks.empty());
}

TEST_F(EventSystemTest, DragSequenceAndNoClickAfterDragging) {
  GameObject& lObj = GameObject::Create("Pad", &mCanvas->GetTransform());
  lObj.AddComponent<Image>().GetRectTransform()->SetSizeDelta({400, 400});
  auto& lRecorder = lObj.AddComponent<Recorder>();
  World().Input().PointerDown(Centre());
  Step();
  World().Input().PointerMove(Centre({5, 0}));  // under the threshold
  Step();
  World().Input().PointerMove(Centre({30, 0}));
  Step();
  World().Input().PointerMove(Centre({300, 0}));  // off the pad: the drag continues
  Step();
  World().Input().PointerUp(Centre({300, 0}));
  Step();
  // The move of 5 brings no event. The one to 30 passes the threshold and gives both begin and the
  // first drag. On release, up comes before end, and there is no click.
  EXPECT_EQ(lRecorder.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  // The drags report 25 and 270. The first 5, moved before the drag began, are not included.
  EXPECT_EQ(lRecorder.dragged, Vector2(295, 0));
  lRecorder.events.clear();
  Tap(Centre());
  // The finished drag leaves nothing behind: a plain tap on the same pad clicks again.
  EXPECT_EQ(lRecorder.events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, EventTriggerEntriesAndSecondFinger) {
  GameObject& lObj = GameObject::Create("Hold", &mCanvas->GetTransform());
  lObj.AddComponent<Image>();
  auto& lTrigger = lObj.AddComponent<EventTrigger>();
  std::vector<std::string> lSeen;
  // One entry uses a scene listener and the other a run-time listener, and both must receive the
  // event data with the id of the touch, here 2.
  lTrigger.On(EventTriggerType::PointerDown).AddSceneListener([&](PointerEventData& d) {
    lSeen.push_back("down" + std::to_string(d.pointerId));
  });
  lTrigger.On(EventTriggerType::PointerUp).AddListener([&](PointerEventData& d) {
    lSeen.push_back("up" + std::to_string(d.pointerId));
  });
  World().Input().TouchDown(2, Centre());
  Step();
  // The query takes the pointer's id, so the state of a second finger can be asked for on its own.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(2));
  EXPECT_TRUE(EventSystem::IsPointerTaken(2));
  World().Input().TouchUp(2, Centre());
  Step();
  EXPECT_EQ(lSeen, (std::vector<std::string>{"down2", "up2"}));
}

TEST_F(EventSystemTest, LayoutGroupPlacesChildrenByTheNextFrame) {
  GameObject& lList = GameObject::Create("List", &mCanvas->GetTransform());
  auto& lListRect = lList.AddComponent<RectTransform>();
  lListRect.SetSizeDelta({300, 1000});
  auto& lLayout = lList.AddComponent<LayoutGroup>(LayoutAxis::Vertical);
  lLayout.padding.top = 10;
  lLayout.spacing = 5;
  lLayout.childAlignment = LayoutAlignment::Middle;
  std::vector<RectTransform*> lRows;
  for (int i = 0; i < 3; ++i) {
    auto& lRow = GameObject::Create("Row", &lList.GetTransform()).AddComponent<RectTransform>();
    lRow.SetSizeDelta({100, 50});
    lRows.push_back(&lRow);
  }
  // The rows get their places during this frame, not when they are created or the layout is set
  // up.
  Step();
  // List top edge is at 960 + 500.
  for (int i = 0; i < 3; ++i) {
    const Rect r = lRows[static_cast<size_t>(i)]->WorldRect();
    // The row tops lie 10 below the list's top edge and then 55 apart, 50 of height and 5 of
    // spacing: 1450, 1395, 1340.
    EXPECT_FLOAT_EQ(r.y + r.height, 1460 - 10 - static_cast<float>(i) * 55) << i;
    // Middle alignment centres a row of 100 in the width of 300, leaving 100 on either side, so
    // its left edge is 390 + 100 = 490.
    EXPECT_FLOAT_EQ(r.x, 540 - 150 + 100) << i;
  }
  lRows[0]->GetGameObject().SetActive(false);
  Step();
  // An inactive row takes up no space, so the second row moves up to where the first one was.
  EXPECT_FLOAT_EQ(lRows[1]->WorldRect().y + 50, 1450);
}

TEST_F(EventSystemTest, GridFillsRowsAndFitsItsContent) {
  GameObject& lGrid = GameObject::Create("Grid", &mCanvas->GetTransform());
  auto& lGridRect = lGrid.AddComponent<RectTransform>();
  // Three columns need 3 * 100 + 2 * 10 = 320, which fits into 330, while a fourth would need 430.
  lGridRect.SetSizeDelta({330, 10});
  auto& lLayout = lGrid.AddComponent<LayoutGroup>(LayoutAxis::Grid);
  lLayout.cellSize = {100, 100};
  lLayout.spacing = 10;
  lLayout.fitContentSize = true;
  std::vector<RectTransform*> lCells;
  for (int i = 0; i < 5; ++i) lCells.push_back(&GameObject::Create("Cell", &lGrid.GetTransform()).AddComponent<RectTransform>());
  // Lays the grid out at once, so the sizes can be read without a Step.
  lLayout.ForceLayout();
  // The grid shrinks to its three columns and grows to two rows, 2 * 100 + 10 = 210, in place of
  // the height of 10 it was given.
  EXPECT_EQ(lGridRect.Size(), Vector2(320, 210));  // three columns, two rows
  const Rect lFirst = lCells[0]->WorldRect(), lFourth = lCells[3]->WorldRect(), lFifth = lCells[4]->WorldRect();
  EXPECT_FLOAT_EQ(lFourth.x, lFirst.x);
  // The fourth cell opens the second row, one cell and one gap lower.
  EXPECT_FLOAT_EQ(lFourth.y, lFirst.y - 110);
  EXPECT_FLOAT_EQ(lFifth.x, lFirst.x + 110);
}

namespace {
// A menu's controller: when its steps ran, and whether its first per-frame step saw the tap.
class MenuProbe : public Component {
  JR_COMPONENT(MenuProbe)
 public:
  // Zero stands for "has not run yet", so the first frame is recorded and later ones do not
  // overwrite it.
  uint64_t startFrame = 0, updateFrame = 0, lateFrame = 0;
  bool sawTap = false;
  void Start() override { startFrame = Time::FrameCount(); }
  void Update() override {
    if (updateFrame == 0) {
      updateFrame = Time::FrameCount();
      sawTap = Input::GetMouseButtonUp(0);
    }
  }
  void LateUpdate() override {
    if (lateFrame == 0) lateFrame = Time::FrameCount();
  }
};
}  // namespace

// A button that opens a menu: the menu's controller runs its whole first frame in the click's frame.
TEST_F(EventSystemTest, MenuOpenedByAClickStartsInTheClicksFrameAndSeesTheTap) {
  MenuProbe* lProbe = nullptr;
  uint64_t lClickFrame = 0;
  Button& lOpen = MakeButton("Open", {0, 0});
  // The listener fills in locals of this test by reference, which works because the click happens
  // within the Tap below.
  lOpen.onClick.AddListener([&] {
    lClickFrame = Time::FrameCount();
    GameObject& lMenu = GameObject::Create("Menu", &mCanvas->GetTransform());
    lProbe = &lMenu.AddComponent<MenuProbe>();
  });
  // The click comes with the release, in the last frame that Tap steps. No further frame follows,
  // so Start, Update and LateUpdate must all have run in that same one.
  Tap(Centre());
  // Stops here if the click did not arrive, since the checks below go through the pointer.
  ASSERT_NE(lProbe, nullptr);
  EXPECT_EQ(lProbe->startFrame, lClickFrame);
  EXPECT_EQ(lProbe->updateFrame, lClickFrame);
  EXPECT_EQ(lProbe->lateFrame, lClickFrame);
  EXPECT_TRUE(lProbe->sawTap);
}
