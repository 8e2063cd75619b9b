/*
 * Drives toggles, a slider, an input field, a scroll view and a tilemap through their public calls
 * and through simulated pointer input, then checks their state and notices. The controls are built
 * under a canvas made afresh for each test, while the tilemap hangs from a grid of its own.
 * Pointer events are posted to the world's input and read back only after a Step, so a check
 * placed before the Step would see the old state.
 */
#include "engine/UIControls.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tilemap.h"
#include "tests/support/TestWorld.h"

namespace {
class UIControlsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mCanvas = &GameObject::Create("Canvas");
    mCanvas->AddComponent<Canvas>();
  }
  GameObject& Child(const char* aName) { return GameObject::Create(aName, &mCanvas->GetTransform()); }
  GameObject* mCanvas = nullptr;
};
}  // namespace

TEST_F(UIControlsTest, ToggleGroupKeepsOneOn) {
  auto& lGroup = Child("Tabs").AddComponent<ToggleGroup>();
  std::vector<std::string> lLog;
  std::vector<Toggle*> lToggles;
  for (const char* lName : {"A", "B"}) {
    auto& t = Child(lName).AddComponent<Toggle>();
    t.group = &lGroup;
    // The name is captured by value because the loop variable changes on the next pass; the log is
    // shared by reference, so it records the order across both toggles.
    t.onValueChanged.AddListener([&lLog, lName](bool aOn) { lLog.push_back(std::string(lName) + (aOn ? "+" : "-")); });
    lToggles.push_back(&t);
  }
  lToggles[0]->SetIsOn(true);
  // Turning B on switches A off first, so "A-" comes before "B+".
  lToggles[1]->Press();
  EXPECT_EQ(lLog, (std::vector<std::string>{"A+", "A-", "B+"}));
  lToggles[1]->Press();  // the last one on stays on
  EXPECT_TRUE(lToggles[1]->IsOn());
  // The group rule still applies without notices: B goes off, yet the log keeps its three entries.
  lToggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(lLog.size(), 3u);
  EXPECT_FALSE(lToggles[1]->IsOn());
}

TEST_F(UIControlsTest, SliderClampsRoundsAndFollowsThePointer) {
  GameObject& lObj = Child("Volume");
  lObj.AddComponent<Image>().GetRectTransform()->SetSizeDelta({200, 40});
  auto& lSlider = lObj.AddComponent<Slider>();
  lSlider.minValue = 0;
  lSlider.maxValue = 10;
  lSlider.wholeNumbers = true;
  std::vector<float> lValues;
  lSlider.onValueChanged.AddListener([&](float v) { lValues.push_back(v); });
  lSlider.SetValue(3.4f);
  lSlider.SetValue(3.2f);  // rounds to the same: no notice
  // 42 is clamped to maxValue, so the second notice carries 10.
  lSlider.SetValue(42);
  EXPECT_EQ(lValues, (std::vector<float>{3, 10}));
  // The slider is 200 wide and centred on 540, so it starts at 440; x = 490 is 50 / 200 = 0.25
  // along, and 0.25 * 10 = 2.5.
  World().Input().PointerDown({540 - 50, 960});  // a quarter of the way
  Step();
  EXPECT_FLOAT_EQ(lSlider.Value(), 2);  // 2.5 rounds to even
  World().Input().PointerUp({540 - 50, 960});
  Step();
}

TEST_F(UIControlsTest, InputFieldTypesWithinItsLimitWhileFocused) {
  GameObject& lObj = Child("Name");
  lObj.AddComponent<Image>();
  auto& lField = lObj.AddComponent<InputField>();
  lField.characterLimit = 5;
  auto& lLabel = GameObject::Create("Text", &lObj.GetTransform()).AddComponent<Text>();
  lField.textComponent = &lLabel;
  std::string lEnded;
  lField.onEndEdit.AddListener([&](const std::string& s) { lEnded = s; });
  EXPECT_FALSE(lField.Type("x"));  // not focused
  World().Input().PointerDown({540, 960});
  World().Input().PointerUp({540, 960});
  Step();
  ASSERT_TRUE(lField.IsFocused());
  EXPECT_TRUE(lField.Type("Zoë"));
  // The limit counts characters, not bytes: "Zoë" uses 3 of 5, so only "An" fits. Type still
  // returns true although the rest is dropped.
  EXPECT_TRUE(lField.Type("Anne"));
  EXPECT_EQ(lField.GetText(), "ZoëAn");
  EXPECT_TRUE(lField.Backspace());
  EXPECT_EQ(lLabel.GetText(), "ZoëA");
  lField.Submit();
  EXPECT_EQ(lEnded, "ZoëA");
  EXPECT_FALSE(lField.IsFocused());
}

TEST_F(UIControlsTest, ScrollViewDragsContentWithinTheViewport) {
  GameObject& lView = Child("Scroll");
  lView.AddComponent<Image>().GetRectTransform()->SetSizeDelta({400, 400});
  auto& lScroll = lView.AddComponent<ScrollRect>();
  lScroll.horizontal = false;
  GameObject& lContentObj = GameObject::Create("Content", &lView.GetTransform());
  auto& lContent = lContentObj.AddComponent<RectTransform>();
  // Anchored and pivoted at the top edge, the content shows its top at y = 0 and moves up as the
  // view scrolls down. The range is 1000 - 400 = 600.
  lContent.SetAnchors({0, 1}, {1, 1});
  lContent.SetPivot({0.5f, 1});
  lContent.SetSizeDelta({0, 1000});
  lContent.SetAnchoredPosition({0, 0});
  lScroll.content = &lContent;
  EXPECT_FLOAT_EQ(lScroll.VerticalNormalizedPosition(), 1.0f);  // top shown
  World().Input().PointerDown({540, 960});
  Step();
  World().Input().PointerMove({540, 1260});
  Step();
  EXPECT_NEAR(lScroll.VerticalNormalizedPosition(), 0.5f, 1e-4f);  // 300 of 600
  // The pointer is now 940 above where it went down, more than the 600 available.
  World().Input().PointerMove({540, 1900});
  Step();
  EXPECT_NEAR(lScroll.VerticalNormalizedPosition(), 0.0f, 1e-4f);  // clamped at the bottom
  World().Input().PointerUp({540, 1900});
  Step();
  lScroll.SetVerticalNormalizedPosition(1.0f);
  EXPECT_NEAR(lContent.AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(UIControlsTest, TilemapCellColourMultipliesTheLayerColour) {
  GameObject& lGridObj = GameObject::Create("Grid");
  auto& lGrid = lGridObj.AddComponent<Grid>();
  lGrid.cellSize = {2, 2, 0};
  lGridObj.GetTransform().SetPosition({10, 0, 0});
  auto& lMap = GameObject::Create("Ground", &lGridObj.GetTransform()).AddComponent<Tilemap>();
  lMap.SetTile({1, 2, 0}, "grass");
  lMap.SetColor({0.5f, 1, 1, 1});
  lMap.SetCellColor({1, 2, 0}, {1, 0.5f, 1, 0.5f});
  // Channels multiply one by one: (0.5 * 1, 1 * 0.5, 1 * 1, 1 * 0.5). A cell with no colour of its
  // own shows the layer colour alone.
  EXPECT_EQ(lMap.GetDrawnColor({1, 2, 0}), Color(0.5f, 0.5f, 1, 0.5f));
  EXPECT_EQ(lMap.GetDrawnColor({0, 0, 0}), Color(0.5f, 1, 1, 1));
  lMap.SetCellColor({5, 5, 0}, Colors::Red);
  EXPECT_TRUE(Log().Contains("Tilemap.SetColor: no tile at (5, 5, 0) on 'Ground'"));
  // Cell (1, 2) times size 2 plus the grid's x of 10 gives (12, 4); the centre adds half a cell.
  EXPECT_EQ(lMap.CellToWorld({1, 2, 0}), Vector3(12, 4, 0));
  EXPECT_EQ(lMap.GetCellCenterWorld({1, 2, 0}), Vector3(13, 5, 0));
  EXPECT_EQ(lMap.WorldToCell({13.9f, 5.9f, 0}), Vector3Int(1, 2, 0));
  // (9.9 - 10) / 2 = -0.05 must round down to -1; truncation would give cell 0.
  EXPECT_EQ(lMap.WorldToCell({9.9f, 0, 0}), Vector3Int(-1, 0, 0));
  lMap.SetTile({1, 2, 0}, "");
  EXPECT_FALSE(lMap.HasTile({1, 2, 0}));
}
