/*
 * Checks canvas layout, hit testing, buttons, canvas groups, sorting and rich text against exact
 * numbers. The layout cases rely on a root canvas that fills a 1080 x 1920 screen with y growing
 * upwards, so the screen centre is (540, 960). Most cases hang their objects under the canvas that
 * the fixture creates. The parsing cases use a separate fixture that defines text styles and
 * removes them again, and they build a canvas themselves.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "tests/support/TestWorld.h"
#include "support/CaseName.h"

namespace {
class UITest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mCanvasObject = &GameObject::Create("Canvas");
    mCanvas = &mCanvasObject->AddComponent<Canvas>();
  }
  // A UI element under aParent (the canvas when none).
  RectTransform& Element(const char* aName, Vector2 aAnchoredPosition, Vector2 aSize, Transform* aParent = nullptr) {
    // With the anchors left as created, position (0, 0) puts the element's centre on its parent's
    // centre; the hit tests below count on this.
    GameObject& lObj = GameObject::Create(aName, aParent ? aParent : &mCanvasObject->GetTransform());
    auto& lRect = lObj.AddComponent<RectTransform>();
    lRect.SetSizeDelta(aSize);
    lRect.SetAnchoredPosition(aAnchoredPosition);
    return lRect;
  }
  GameObject* mCanvasObject = nullptr;
  Canvas* mCanvas = nullptr;
};
}  // namespace

TEST_F(UITest, RootCanvasCoversTheScreen) {
  // SetUp adds only a Canvas, so the rect found here comes with that component.
  auto* lRect = mCanvasObject->GetComponent<RectTransform>();
  ASSERT_NE(lRect, nullptr);
  const Rect lWorld = lRect->WorldRect();
  EXPECT_FLOAT_EQ(lWorld.x, 0);
  EXPECT_FLOAT_EQ(lWorld.y, 0);
  EXPECT_FLOAT_EQ(lWorld.width, 1080);
  EXPECT_FLOAT_EQ(lWorld.height, 1920);
}

TEST_F(UITest, AnchorsPlaceTheElementInItsParent) {
  // Top-right corner anchored, pivot at its own top right, 20 px in from each edge.
  RectTransform& lBadge = Element("Badge", {0, 0}, {200, 100});
  lBadge.SetAnchors({1, 1}, {1, 1});
  lBadge.SetPivot({1, 1});
  // Set after the anchors and pivot, so that (-20, -20) is the offset from the parent's top-right
  // corner to the badge's own.
  lBadge.SetAnchoredPosition({-20, -20});
  Rect lWorld = lBadge.WorldRect();
  EXPECT_FLOAT_EQ(lWorld.x, 1080 - 20 - 200);
  EXPECT_FLOAT_EQ(lWorld.y, 1920 - 20 - 100);
  // A stretched child fills its parent less its size delta.
  RectTransform& lFill = Element("Fill", {0, 0}, {-10, -10}, &lBadge.GetTransform());
  // With anchors at opposite corners the size is the parent's plus the size delta: 200 - 10 = 190
  // by 100 - 10 = 90.
  lFill.SetAnchors({0, 0}, {1, 1});
  lFill.SetAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(lFill.Size().x, 190);
  EXPECT_FLOAT_EQ(lFill.Size().y, 90);
  // Resizing the parent keeps the child's anchored position and stretches it.
  lBadge.SetSizeDelta({400, 100});
  EXPECT_FLOAT_EQ(lFill.Size().x, 390);
  EXPECT_EQ(lFill.AnchoredPosition(), Vector2(0, 0));
  lWorld = lFill.WorldRect();
  // The badge's pivot holds its right edge at 1060, so widening moves its left edge to 660. The
  // fill is 10 narrower and centred, hence 5 further in.
  EXPECT_FLOAT_EQ(lWorld.x, 1080 - 20 - 400 + 5);
}

TEST_F(UITest, ContainsScreenPointFollowsScaleAndRotation) {
  RectTransform& lPanel = Element("Panel", {0, 0}, {100, 50});
  // The panel reaches 50 to each side of the centre and 25 up and down, so (49, 24) is just inside
  // and 51 across is just outside.
  EXPECT_TRUE(lPanel.ContainsScreenPoint({540 + 49, 960 + 24}));
  EXPECT_FALSE(lPanel.ContainsScreenPoint({540 + 51, 960}));
  lPanel.GetTransform().SetLocalScale({2, 2, 1});
  // Doubling the scale doubles the half-width to 100, which takes in 99.
  EXPECT_TRUE(lPanel.ContainsScreenPoint({540 + 99, 960}));
  lPanel.GetTransform().SetLocalScale({1, 1, 1});
  // A quarter turn swaps the extents: 50 up and down, 25 to each side. The point 45 above is now
  // inside and the one 45 to the right is outside.
  lPanel.GetTransform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(lPanel.ContainsScreenPoint({540, 960 + 45}));
  EXPECT_FALSE(lPanel.ContainsScreenPoint({540 + 45, 960}));
}

TEST_F(UITest, ButtonListenersRunSceneBoundFirst) {
  GameObject& lObj = GameObject::Create("Play", &mCanvasObject->GetTransform());
  auto& lButton = lObj.AddComponent<Button>();
  std::vector<std::string> lCalls;
  // The two kinds are added alternately to show that the kind decides first and the order of
  // adding only decides within a kind.
  lButton.onClick.AddListener([&] { lCalls.push_back("runtime1"); });
  lButton.onClick.AddSceneListener([&] { lCalls.push_back("scene1"); });
  lButton.onClick.AddListener([&] { lCalls.push_back("runtime2"); });
  lButton.onClick.AddSceneListener([&] { lCalls.push_back("scene2"); });
  // Find takes the path of object names from the root, joined by slashes.
  EXPECT_TRUE(Button::Find("Canvas/Play")->Press());
  EXPECT_EQ(lCalls, (std::vector<std::string>{"scene1", "scene2", "runtime1", "runtime2"}));
}

TEST_F(UITest, ButtonIgnoresPressesWhenNotUsable) {
  GameObject& lPanel = GameObject::Create("Panel", &mCanvasObject->GetTransform());
  auto& lGroup = lPanel.AddComponent<CanvasGroup>();
  auto& lButton = GameObject::Create("Ok", &lPanel.GetTransform()).AddComponent<Button>();
  int lClicks = 0;
  lButton.onClick.AddListener([&] { ++lClicks; });
  // Three things can block a press: the button's own flag, a group above it and an inactive
  // parent. Each is restored before the next is tried, so that only one is at work at a time.
  lButton.SetInteractable(false);
  EXPECT_FALSE(lButton.Press());
  lButton.SetInteractable(true);
  lGroup.interactable = false;
  EXPECT_FALSE(lButton.Press());
  lGroup.interactable = true;
  lPanel.SetActive(false);
  EXPECT_FALSE(lButton.Press());
  lPanel.SetActive(true);
  EXPECT_TRUE(lButton.Press());
  // Only the last press counted, so the refused ones did not reach the listener.
  EXPECT_EQ(lClicks, 1);
}

TEST_F(UITest, CopiedButtonKeepsSceneListenersOnly) {
  GameObject& lObj = GameObject::Create("Buy", &mCanvasObject->GetTransform());
  auto& lButton = lObj.AddComponent<Button>();
  Handle<GameObject> lSelf = &lObj;
  std::vector<std::string> lWho;
  // The log is captured by reference, so the copy's listener writes to the same vector. The object
  // is captured as a Handle, and after Instantiate that handle names the copy: the result is
  // "Buy(Clone)", not "Buy".
  lButton.onClick.AddSceneListener([&lWho, lSelf] { lWho.push_back(lSelf->GetName()); });
  lButton.onClick.AddListener([&] { lWho.push_back("runtime"); });
  GameObject& lCopy = GameObject::Instantiate(lObj, &mCanvasObject->GetTransform());
  lCopy.GetComponent<Button>()->Press();
  EXPECT_EQ(lWho, (std::vector<std::string>{"Buy(Clone)"}));
}

TEST_F(UITest, CanvasGroupAlphaMultiplies) {
  GameObject& lOuter = GameObject::Create("Outer", &mCanvasObject->GetTransform());
  lOuter.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& lInner = GameObject::Create("Inner", &lOuter.GetTransform());
  auto& lInnerGroup = lInner.AddComponent<CanvasGroup>();
  lInnerGroup.alpha = 0.5f;
  auto& lImage = lInner.AddComponent<Image>("icon");
  lImage.SetColor({1, 1, 1, 0.8f});
  // The alphas of both groups and the image multiply: 0.5 * 0.5 * 0.8 = 0.2. Ignoring the parent
  // groups drops the outer factor and leaves 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(lImage.EffectiveAlpha(), 0.2f);
  lInnerGroup.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(lImage.EffectiveAlpha(), 0.4f);
  EXPECT_TRUE(lImage.IsDrawn());
  // The image itself stays enabled; a disabled canvas is enough to stop it being drawn.
  mCanvas->SetEnabled(false);
  EXPECT_FALSE(lImage.IsDrawn());
}

TEST_F(UITest, NestedCanvasSortsByRootUnlessOverriding) {
  mCanvas->SetSortingOrder(3);
  GameObject& lPopup = GameObject::Create("Popup", &mCanvasObject->GetTransform());
  auto& lNested = lPopup.AddComponent<Canvas>();
  lNested.SetSortingOrder(10);
  // The nested canvas's own order of 10 is kept but has no effect until overrideSorting is set.
  // Overriding changes the sorting only and does not make it a root.
  EXPECT_EQ(lNested.EffectiveSortingOrder(), 3);
  lNested.overrideSorting = true;
  EXPECT_EQ(lNested.EffectiveSortingOrder(), 10);
  EXPECT_FALSE(lNested.IsRootCanvas());
}

// One rich text input with the text left once its tags are taken out, and the number of characters
// in that text.
struct ParseCase {
  const char* name;
  const char* text;
  const char* parsed;
  int characters;
};
JR_CASE_PRINTS_NAME(ParseCase)

class TextParse : public EngineFixture, public ::testing::WithParamInterface<ParseCase> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    TextStyleSheet::Define("playername", "<color=#FFAA00><b>", "</b></color>");
    // The opening part holds another style tag and a visible "!", so expanding it must go on into
    // the inner style, and its "!" counts as a character.
    TextStyleSheet::Define("shout", "<style=\"playername\">!", "</style>");
  }
  void TearDown() override {
    // The style sheet is reached through static calls and would otherwise keep these styles for
    // later tests.
    TextStyleSheet::Clear();
    EngineFixture::TearDown();
  }
};

TEST_P(TextParse, TagsAreNotCharacters) {
  const ParseCase& c = GetParam();
  GameObject& lCanvas = GameObject::Create("Canvas");
  lCanvas.AddComponent<Canvas>();
  auto& lText = GameObject::Create("Label", &lCanvas.GetTransform()).AddComponent<Text>(c.text);
  EXPECT_EQ(lText.ParsedText(), c.parsed);
  EXPECT_EQ(lText.CharacterCount(), c.characters);
}

// Style names work quoted or bare. An unknown style loses its tags but keeps its content, so "x"
// and "y" join to "xy". A "<" that opens no tag stays as text. "Café" counts 4 characters although
// it takes 5 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    RichText, TextParse,
    ::testing::Values(ParseCase{"Plain", "Hello", "Hello", 5},
                      ParseCase{"Bold", "<b>Hi</b> there", "Hi there", 8},
                      ParseCase{"Colour", "<color=#FF0000>red</color>", "red", 3},
                      ParseCase{"NamedStyle", "Hi <style=\"playername\">Ann</style>!", "Hi Ann!", 7},
                      ParseCase{"NestedStyle", "<style=shout>Go</style>", "!Go", 3},
                      ParseCase{"UnknownStyle", "<style=\"nope\">x</style>y", "xy", 2},
                      ParseCase{"LoneBracket", "a < b", "a < b", 5},
                      ParseCase{"Utf8", "<i>Café</i>", "Café", 4}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(UITest, TextVisibleCharacterLimit) {
  auto& lText = GameObject::Create("Line", &mCanvasObject->GetTransform()).AddComponent<Text>("<b>Café</b> au lait");
  // The limit counts characters after parsing, so the bold tags use none of the 4. Zero hides the
  // whole text and -1 lifts the limit.
  lText.SetMaxVisibleCharacters(4);
  EXPECT_EQ(lText.VisibleText(), "Café");
  lText.SetMaxVisibleCharacters(0);
  EXPECT_EQ(lText.VisibleText(), "");
  lText.SetMaxVisibleCharacters(-1);
  EXPECT_EQ(lText.VisibleText(), "Café au lait");
}

TEST_F(UITest, TextPreferredSizeWrapsWords) {
  auto& lText = GameObject::Create("Line", &mCanvasObject->GetTransform()).AddComponent<Text>();
  lText.fontSize = 20;  // 10 px a character, 24 px a line
  // A width of 0 means no wrapping: 13 characters * 10 = 130 on one line.
  EXPECT_EQ(lText.GetPreferredValues("one two three", 0, 0), Vector2(130, 24));
  // 70 px: 7 characters a line.
  EXPECT_EQ(lText.WrappedLines("one two three", 70), (std::vector<std::string>{"one two", "three"}));
  // "one two" is 7 * 10 = 70 wide and just fits; "three" makes a second line, so the height is 2 *
  // 24 = 48.
  EXPECT_EQ(lText.GetPreferredValues("one two three", 70, 0), Vector2(70, 48));
  // Tags take no room and the newline starts a line, so the width is that of "bb".
  EXPECT_EQ(lText.GetPreferredValues("<b>a</b>\nbb", 0, 0), Vector2(20, 48));
  EXPECT_EQ(lText.GetPreferredValues("", 100, 0), Vector2(0, 0));
  // A word longer than the width keeps a line of its own.
  EXPECT_EQ(lText.WrappedLines("a extraordinary b", 50), (std::vector<std::string>{"a", "extraordinary", "b"}));
}
