/*
 * Checks the text grid, the UI listing and the pixel picture that TerminalView makes from a live
 * scene. The fixture sets up sorting layers, a glyph table and a main camera; each test then adds
 * sprites or canvases and builds a view from the table, so the scene must be complete before the
 * view is asked for output. GridRows gives plain glyphs, UiLines gives the canvases' texts and
 * controls, and Render joins both into one string. Cell and pixel expectations rest on the screen
 * size and camera scale worked out above the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "player/TerminalView.h"
#include "support/TestWorld.h"
#include "support/CaseName.h"

namespace {
// 1080 x 1920 pixels, 36 x 32 cells of 30 x 60 pixels; the camera shows 10 world units high, so a
// world unit is 192 pixels and the origin (540, 960) is the bottom-left corner of cell (18, 15),
// counted from the top left.
class TerminalViewTest : public EngineFixture {
 protected:
  // The base SetUp comes first because the objects below are created in the world it prepares. The
  // parsed table is dereferenced at once, so the JSON must stay valid.
  void SetUp() override {
    EngineFixture::SetUp();
    // The list runs from back to front: the sorting cases expect Front to cover Board. It is set
    // through a static call and so outlives a test, which is why TearDown defines it again.
    SortingLayer::Define({"Default", "Board", "Front"});
    std::string lError;
    mGlyphs = *GlyphTable::FromJson(*Json::Parse(R"({
      "default": {"glyph": "#", "colour": "white"},
      "sprites": [
        {"sprite": "Red*", "glyph": "r", "colour": "bright-red"},
        {"sprite": "Blue*", "glyph": "b", "colour": "bright-blue"},
        {"sprite": "Green*", "glyph": "g", "colour": "bright-green"}
      ]})"), "test", lError);
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    // Sprites default to z = 0, ten units in front of the camera. A sprite at z = -20 is behind
    // it.
    lCamera.GetTransform().SetPosition({0, 0, -10});
    mCamera = &lCamera.AddComponent<Camera>();
  }
  void TearDown() override {
    SortingLayer::Define({"Default"});
    EngineFixture::TearDown();
  }

  // The one name serves as object name and sprite name, and the sprite name picks the glyph: "Red"
  // matches "Red*" and gives r, while "Unlisted" matches no pattern and gives the default #.
  SpriteRenderer& Sprite(const char* aSprite, Vector3 aPosition = {0, 0, 0}) {
    GameObject& lObj = GameObject::Create(aSprite);
    lObj.GetTransform().SetPosition(aPosition);
    return lObj.AddComponent<SpriteRenderer>(aSprite);
  }
  // Builds a new view on each call, so it reads the scene as it stands now. Row 0 is the top line,
  // and the row is indexed before the column.
  char At(int aColumn, int aRow) const {
    return TerminalView(mGlyphs).GridRows()[static_cast<size_t>(aRow)][static_cast<size_t>(aColumn)];
  }

  GlyphTable mGlyphs;
  Camera* mCamera = nullptr;
};

// 1080 / 30 = 36 columns and 1920 / 60 = 32 rows. An empty scene still gives rows padded with
// spaces to full width, so At can index any cell.
TEST_F(TerminalViewTest, GridFollowsTheScreenShape) {
  const TerminalView lView(mGlyphs);
  EXPECT_EQ(lView.Columns(), 36);
  EXPECT_EQ(lView.Rows(), 32);
  const auto lRows = lView.GridRows();
  ASSERT_EQ(lRows.size(), 32u);
  EXPECT_EQ(lRows[0], std::string(36, ' '));
}

// A world position becomes pixels, then a cell, with the rows flipped. For Blue, 540 - 2.45 * 192
// = 69.6, and 69.6 / 30 falls in column 2. For Green, 960 + 4.9 * 192 = 1900.8, which is cell 31
// from the bottom and so row 0.
TEST_F(TerminalViewTest, SpritesLandOnTheCellOfTheirScreenPoint) {
  Sprite("Red");
  Sprite("Blue", {-2.45f, 0, 0});      // 70 pixels from the left edge: column 2
  Sprite("Green", {0, 4.9f, 0});       // 1900 pixels up: the top row
  Sprite("Unlisted", {2.5f, -4.9f, 0});  // bottom row, column 34
  EXPECT_EQ(At(18, 15), 'r');
  EXPECT_EQ(At(2, 15), 'b');
  EXPECT_EQ(At(18, 0), 'g');
  EXPECT_EQ(At(34, 31), '#');
}

// The first fields apply to a Red sprite and the second to a Blue one created after it; shown is
// the glyph expected on top.
struct OrderCase {
  std::string name;
  std::string firstLayer;
  int firstOrder;
  std::string secondLayer;
  int secondOrder;
  char shown;
};
JR_CASE_PRINTS_NAME(OrderCase)

class TerminalViewOrder : public TerminalViewTest, public ::testing::WithParamInterface<OrderCase> {};

// Both sprites stand at the origin and compete for cell (18, 15), so the glyph there tells which
// was drawn last.
TEST_P(TerminalViewOrder, TheSpriteDrawnLastShows) {
  SpriteRenderer& lFirst = Sprite("Red");
  lFirst.SetSortingLayerName(GetParam().firstLayer);
  lFirst.SetSortingOrder(GetParam().firstOrder);
  SpriteRenderer& lSecond = Sprite("Blue");
  lSecond.SetSortingLayerName(GetParam().secondLayer);
  lSecond.SetSortingOrder(GetParam().secondOrder);
  EXPECT_EQ(At(18, 15), GetParam().shown);
}

// Layer is compared first, then order, then creation. Front at -10 covers Board at 50 because the
// layer decides before the numbers are looked at. "Nowhere" is not defined and counts as Default,
// so its order 1 beats 0.
INSTANTIATE_TEST_SUITE_P(Sorting, TerminalViewOrder,
                         ::testing::Values(OrderCase{"LaterCreatedOnTop", "Default", 0, "Default", 0, 'b'},
                                           OrderCase{"HigherOrderOnTop", "Default", 5, "Default", 2, 'r'},
                                           OrderCase{"LayerBeatsOrder", "Front", -10, "Board", 50, 'r'},
                                           OrderCase{"UnknownLayerIsDefault", "Nowhere", 1, "Default", 0, 'r'}),
                         [](const auto& aInfo) { return aInfo.param.name; });

// Each sprite is hidden for a different reason: disabled renderer, inactive object, no sprite
// name, culled layer, behind the camera. They stand a world unit apart, 6.4 columns, so one that
// wrongly showed would not be covered by another.
TEST_F(TerminalViewTest, HiddenSpritesAreNotDrawn) {
  Sprite("Red").SetEnabled(false);
  Sprite("Red", {1, 0, 0}).GetGameObject().SetActive(false);
  Sprite("", {2, 0, 0});
  Sprite("Red", {3, 0, 0}).GetGameObject().SetLayer(5);
  Sprite("Red", {-1, 0, -20});  // behind the camera
  // Clears bit 5 alone; the other layers stay visible, so the other sprites must be hidden by
  // their own reasons.
  mCamera->cullingMask = ~(1 << 5);
  const auto lRows = TerminalView(mGlyphs).GridRows();
  for (const auto& lRow : lRows) EXPECT_EQ(lRow, std::string(36, ' '));
}

// Alpha 0 leaves the cell blank, while 0.2 still gives the full glyph, as a character cell has no
// partial cover. Blue is at 540 + 192 = 732 pixels, column 24.
TEST_F(TerminalViewTest, SeeThroughSpritesAreNotDrawn) {
  Sprite("Red").SetColor(Color{1, 1, 1, 0});
  Sprite("Blue", {1, 0, 0}).SetColor(Color{1, 1, 1, 0.2f});
  EXPECT_EQ(At(18, 15), ' ');
  EXPECT_EQ(At(24, 15), 'b');
}

TEST_F(TerminalViewTest, TheCameraBoxIsLeftOutWhenNothingIsDrawnInIt) {
  EXPECT_EQ(TerminalView(mGlyphs).Render(), "");
  Sprite("Red");
  const std::string lText = TerminalView(mGlyphs).Render();
  // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
  // box's top border must open the text.
  EXPECT_EQ(lText.rfind("+------------------------------------+\n", 0), 0u) << lText;
}

// A missing camera is reported in the text, unlike an empty scene, which renders as an empty
// string. The sprite is there, but without a camera it has no screen point.
TEST_F(TerminalViewTest, WithoutAMainCameraTheGridIsEmptyAndSaysSo) {
  Sprite("Red");
  mCamera->GetGameObject().SetTag("Untagged");
  const std::string lText = TerminalView(mGlyphs).Render();
  EXPECT_NE(lText.find("(no main camera)\n"), std::string::npos);
  for (const auto& lRow : TerminalView(mGlyphs).GridRows()) EXPECT_EQ(lRow, std::string(36, ' '));
}

TEST_F(TerminalViewTest, ColourWrapsEachGlyphInItsTerminalColour) {
  Sprite("Red");
  const std::string lText = TerminalView(mGlyphs, true).Render();
  // Code 91 is the terminal's bright red foreground and 0 resets it, so the colour ends right
  // after the glyph.
  EXPECT_NE(lText.find("\x1b[91mr\x1b[0m"), std::string::npos);
}

class TerminalViewUi : public TerminalViewTest {
 protected:
  GameObject& Canvas(const char* aName, int aOrder) {
    GameObject& lObj = GameObject::Create(aName);
    // The helper's own name hides the engine type inside this class, so the component has to be
    // written ::Canvas.
    lObj.AddComponent<::Canvas>().SetSortingOrder(aOrder);
    return lObj;
  }
  GameObject& Element(const char* aName, GameObject& aParent) {
    GameObject& lObj = GameObject::Create(aName, &aParent.GetTransform());
    lObj.AddComponent<RectTransform>();
    return lObj;
  }
  std::vector<std::string> Lines() const { return TerminalView(mGlyphs).UiLines(); }
};

// Popup is created first but has order 10, so Hud at 0 is listed before it. Markup tags are
// dropped and a line break in a text starts a new line. A button shows its label in angle brackets
// and then its object name; Close has no label, so its name fills both places. The label is not
// repeated as a text of its own.
TEST_F(TerminalViewUi, ListsTextsAndButtonsCanvasByCanvasInSortingOrder) {
  GameObject& lPopup = Canvas("Popup", 10);
  Element("Title", lPopup).AddComponent<Text>("Out of <b>lives</b>");
  GameObject& lRefill = Element("Refill", lPopup);
  lRefill.AddComponent<Button>();
  Element("Label", lRefill).AddComponent<Text>("Refill");
  GameObject& lHud = Canvas("Hud", 0);
  Element("Moves", lHud).AddComponent<Text>("Moves: 12\nScore: 40");
  Element("Close", lHud).AddComponent<Button>().SetInteractable(false);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[Hud]", "  Moves: 12", "  Score: 40", "  <Close> Close (not usable)",
                                               "[Popup]", "  Out of lives", "  <Refill> Refill"}));
}

TEST_F(TerminalViewUi, ControlCharactersFromTextsAreShownNotObeyedWhileTheViewsColoursStay) {
  Sprite("Red");
  GameObject& lPanel = Canvas("Panel\x1b[2J", 0);
  // A translation that would set the window title and clear the screen, and a name as a save holds it.
  Element("Title", lPanel).AddComponent<Text>("Hello\x1b]0;owned\x07\x1b[2J world");
  GameObject& lButton = Element("Go", lPanel);
  lButton.AddComponent<Button>();
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // 3 and 1 would join \x9b. The two bytes are U+009B, a one-character form of ESC [.
  Element("Label", lButton).AddComponent<Text>("Sam\xc2\x9b" "31m");
  const std::string lText = TerminalView(mGlyphs, true).Render();
  EXPECT_NE(lText.find("\x1b[91mr\x1b[0m"), std::string::npos);  // the board's own colour, raw
  EXPECT_NE(lText.find("[Panel\\x1B[2J]\n"), std::string::npos) << lText;
  EXPECT_NE(lText.find("  Hello\\x1B]0;owned\\x07\\x1B[2J world\n"), std::string::npos) << lText;
  EXPECT_NE(lText.find("  <Sam\\u009B31m> Go\n"), std::string::npos) << lText;
  // Past the grid, the only escape characters are the colour codes'.
  const size_t lUi = lText.find("[Panel");
  // Were the heading missing, lUi would be npos and this search would pass without looking at
  // anything; the heading check above fails in that case.
  EXPECT_EQ(lText.find('\x1b', lUi), std::string::npos) << lText;
  EXPECT_EQ(lText.find('\x07'), std::string::npos) << lText;
}

// A disabled canvas loses its heading as well as its texts. On the enabled one, an inactive object
// and a disabled Text drop out singly, and the group's alpha of 0 also hides the child Ghost.
TEST_F(TerminalViewUi, HiddenUiIsLeftOut) {
  GameObject& lOff = Canvas("Off", 0);
  Element("Gone", lOff).AddComponent<Text>("hidden canvas");
  lOff.GetComponent<::Canvas>()->SetEnabled(false);
  GameObject& lOn = Canvas("On", 1);
  Element("Inactive", lOn).AddComponent<Text>("inactive").GetGameObject().SetActive(false);
  Element("Disabled", lOn).AddComponent<Text>("disabled").SetEnabled(false);
  GameObject& lFaded = Element("Faded", lOn);
  lFaded.AddComponent<CanvasGroup>().alpha = 0;
  Element("Ghost", lFaded).AddComponent<Text>("faded out");
  Element("Shown", lOn).AddComponent<Text>("shown");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[On]", "  shown"}));
}

TEST_F(TerminalViewUi, AHeadingIsTheMenusNameWithoutClone) {
  Element("Title", Canvas("SuperSettings(Clone)", 0)).AddComponent<Text>("Settings");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[SuperSettings]", "  Settings"}));
  EXPECT_EQ(TerminalView(mGlyphs).PanelNames(), (std::vector<std::string>{"SuperSettings"}));
}

// The names pair up as Coins with CoinsCaption. The caption is printed before the value whichever
// was created first, and a caption without a partner keeps its own line.
TEST_F(TerminalViewUi, ACaptionAndItsValueStandOnOneLine) {
  GameObject& lHud = Canvas("Hud", 0);
  Element("Coins", lHud).AddComponent<Text>("500");  // the value may come first
  Element("CoinsCaption", lHud).AddComponent<Text>("Coins");
  Element("LivesCaption", lHud).AddComponent<Text>("Lives");
  Element("Lives", lHud).AddComponent<Text>("5");
  Element("TicketsCaption", lHud).AddComponent<Text>("Tickets");  // no value yet
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[Hud]", "  Coins 500", "  Lives 5", "  Tickets"}));
}

// A button's state comes from its image name: icon_music_off gives "off" and tab_selected gives
// "selected". Toggles show [x] or [ ], and a slider shows its value within its range. Each line
// ends with the object name, followed by the note when the control is not interactable.
TEST_F(TerminalViewUi, ControlsShowTheirState) {
  GameObject& lMenu = Canvas("Settings", 0);
  GameObject& lMusic = Element("MusicButton", lMenu);
  lMusic.AddComponent<Image>("icon_music_off");
  lMusic.AddComponent<Button>();
  Element("Label", lMusic).AddComponent<Text>("Music");
  GameObject& lTab = Element("SocialTab", lMenu);
  lTab.AddComponent<Image>("tab_selected");
  lTab.AddComponent<Button>();
  GameObject& lEnglish = Element("English", lMenu);
  lEnglish.AddComponent<Toggle>().SetIsOn(true);
  Element("Label", lEnglish).AddComponent<Text>("English");
  GameObject& lFrench = Element("French", lMenu);
  lFrench.AddComponent<Toggle>().SetInteractable(false);
  Element("Label", lFrench).AddComponent<Text>("Français");
  Slider& lVolume = Element("Volume", lMenu).AddComponent<Slider>();
  lVolume.maxValue = 10;
  lVolume.SetValue(7.5f);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[Settings]", "  <Music: off> MusicButton", "  <SocialTab: selected> SocialTab",
                                               "  [x] English  English", "  [ ] Français  French (not usable)",
                                               "  [7.5 of 0..10] Volume  Volume"}));
}

// A sprite covers one world unit here, 192 pixels: Red spans x 444 to 635 and y 864 to 1055, so
// 443 and 1056 are the first pixels outside. Where the two overlap, half of red's 255 is 127.5;
// with the 46 that half blue gives over black, that makes 173.5, stored as 174.
TEST_F(TerminalViewTest, PictureFillsSpriteBoundsBlendedByTheTintAlpha) {
  mCamera->backgroundColor = Colors::Black;
  SpriteRenderer& lRed = Sprite("Red");                  // 192 x 192 pixels around the middle
  SpriteRenderer& lBlue = Sprite("Blue", {0.5f, 0, 0});  // from 540 to 732, on top, half see-through
  lBlue.SetColor(Color{1, 1, 1, 0.5f});
  (void)lRed;
  int lWidth = 0, lHeight = 0;
  const auto lPixels = TerminalView(mGlyphs).Picture(lWidth, lHeight);
  ASSERT_EQ(lWidth, 1080);
  ASSERT_EQ(lHeight, 1920);
  const auto Pixel = [&](int aX, int aYFromBottom) {
    // The picture is stored top row first with three bytes per pixel, so y is flipped. For (444,
    // 864) the row is 1919 - 864 = 1055 and the index (1055 * 1080 + 444) * 3 = 3419532.
    const size_t lAt = (static_cast<size_t>(lHeight - 1 - aYFromBottom) * static_cast<size_t>(lWidth) + static_cast<size_t>(aX)) * 3;
    return std::vector<int>{lPixels[lAt], lPixels[lAt + 1], lPixels[lAt + 2]};
  };
  EXPECT_EQ(Pixel(500, 960), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(Pixel(444, 864), (std::vector<int>{255, 0, 0}));  // the bottom-left pixel of the tile
  EXPECT_EQ(Pixel(443, 960), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Pixel(600, 960), (std::vector<int>{174, 46, 128}));  // half blue over red
  EXPECT_EQ(Pixel(700, 960), (std::vector<int>{46, 46, 128}));   // half blue over black
  EXPECT_EQ(Pixel(540, 1056), (std::vector<int>{0, 0, 0}));      // just above both
}
}  // namespace
