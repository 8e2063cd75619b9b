// The whole program through a script: a small scene with a sprite and a menu, driven by taps, shown
// in the terminal view and written to a snapshot.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "player/Program.h"
#include "player/SceneRegistry.h"
#include "joyridge/SourcePaths.h"

namespace {
// Registers a hand-built scene under this name, runs Program inside the test process on a script
// file, and judges the run by its exit code, its two captured streams and the snapshot it writes.
// SetUp's registration and RunScript's --scene argument must both use this name, or the run would
// not open the scene.
constexpr const char* kSceneName = "FrontEndTest/TapCounter";

// Makes a child of aParent sized and placed in canvas units, with the position measured from the
// middle of the screen in this layout. The button at (0, -600) is thus centred at 960 - 600 = 360
// from the bottom, which is where the scripts tap.
GameObject& UiElement(const char* aName, Transform& aParent, Vector2 aPosition, Vector2 aSize) {
  GameObject& lObj = GameObject::Create(aName, &aParent);
  auto& lRect = lObj.AddComponent<RectTransform>();
  lRect.SetSizeDelta(aSize);
  lRect.SetAnchoredPosition(aPosition);
  return lObj;
}

// A camera 10 world units high over the 1080 x 1920 screen (192 pixels a unit), a red tile in the
// middle over a wider grey backdrop that sorts behind it, and a menu whose button counts its taps.
void BuildTapCounter(Scene&) {
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.GetTransform().SetPosition({0, 0, -10});
  // No view size is set here, so the 192 pixels a unit rest on Camera's defaults; changing those
  // moves the sprites under the pixel checks.
  lCamera.AddComponent<Camera>().backgroundColor = Color{0, 0, 0.2f, 1};

  GameObject& lTile = GameObject::Create("Tile");
  lTile.AddComponent<SpriteRenderer>("TileRed");
  GameObject& lBack = GameObject::Create("Backdrop");
  lBack.GetTransform().SetPosition({1, 0, 0});
  lBack.GetTransform().SetLocalScale({3, 3, 1});
  // The backdrop is created after the tile, so it is the lower sorting order, not the creation
  // order, that keeps it behind.
  lBack.AddComponent<SpriteRenderer>("Rubbish").SetSortingOrder(-1);

  GameObject& lMenu = GameObject::Create("Menu");
  lMenu.AddComponent<Canvas>();
  GameObject& lCounter = UiElement("Counter", lMenu.GetTransform(), {0, 600}, {600, 100});
  Text& lCounterText = lCounter.AddComponent<Text>("Taps: 0");
  GameObject& lButtonObject = UiElement("TapButton", lMenu.GetTransform(), {0, -600}, {400, 150});
  lButtonObject.AddComponent<Image>();
  auto& lButton = lButtonObject.AddComponent<Button>();
  // The label is a child of the button object: the terminal view prints its text as the caption
  // and the parent's name after it, "<Tap me> TapButton".
  UiElement("Label", lButtonObject.GetTransform(), {0, 0}, {400, 150}).AddComponent<Text>("Tap me");
  Handle<Text> lCounterHandle(&lCounterText);
  Handle<Button> lButtonHandle(&lButton);
  // The listener holds handles instead of references, so it can test whether the text and the
  // button still exist when it runs. It shows the button's own count, which must already include
  // the current tap: the first tap has to give "Taps: 1".
  lButton.onClick.AddSceneListener([lCounterHandle, lButtonHandle] {
    if (Text* lText = lCounterHandle.Get())
      lText->SetText("Taps: " + std::to_string(lButtonHandle ? lButtonHandle->ClickCount() : 0));
  });
}

class FrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlayerScenes();
    SceneManager::RegisterScene(kSceneName, BuildTapCounter);
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's writable buffer, and mDir can
    // only be taken from it afterwards.
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
    // Install hands back the clock it replaces; TearDown puts that one back so that later tests do
    // not inherit the fixed date.
    mPreviousClock = UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc}));
  }
  void TearDown() override {
    UtcClock::Install(mPreviousClock);
    std::error_code lEc;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(mDir, lEc);
  }

  int RunScript(const std::string& aScript) {
    const auto lScript = mDir / "play.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before Program reads it.
    std::ofstream(lScript) << aScript;
    Program lProgram(mOut, mErr);
    return lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(),
                         "--seed", "7", "--scene", kSceneName, "--script", lScript.string()});
  }

  std::filesystem::path mDir;
  std::shared_ptr<UtcClock> mPreviousClock;
  std::ostringstream mOut;
  std::ostringstream mErr;
};

TEST_F(FrontEnd, TapAButtonSeeItsTextChangeAndSnapshotTheView) {
  const auto lPng = mDir / "view.png";
  ASSERT_EQ(RunScript("# the menu as it opens\n"
                      "frames 1\n"
                      "show\n"
                      "tap 540 360   # the button's middle\n"
                      "show\n"
                      "tap 540 360\n"
                      "tap 20 20     # not on the button\n"
                      "show\n"
                      "snapshot " + lPng.string() + "\n"),
            Program::kExitOk)
      << mErr.str();
  EXPECT_EQ(mErr.str(), "");
  const std::string lOut = mOut.str();
  // The leading spaces and the newline make each search match a whole line. The three shows come
  // after zero, one and two hits, as the tap at (20, 20) lies outside the button's 340 to 740 by
  // 285 to 435.
  const auto lFirst = lOut.find("  Taps: 0\n");
  const auto lSecond = lOut.find("  Taps: 1\n");
  const auto lThird = lOut.find("  Taps: 2\n");
  ASSERT_NE(lFirst, std::string::npos) << lOut;
  ASSERT_NE(lSecond, std::string::npos) << lOut;
  ASSERT_NE(lThird, std::string::npos) << lOut;
  EXPECT_LT(lFirst, lSecond);
  EXPECT_LT(lSecond, lThird);
  EXPECT_EQ(lOut.find("Taps: 3"), std::string::npos);
  EXPECT_NE(lOut.find("  <Tap me> TapButton\n"), std::string::npos) << lOut;
  // The red tile sits in the middle cell of the grid, the backdrop a world unit to its right.
  EXPECT_NE(lOut.find("|                  o     x           |\n"), std::string::npos) << lOut;

  int lWidth = 0, lHeight = 0, lChannels = 0;
  // The final 3 asks for RGB whatever the file holds, so the pixel offsets can count on three
  // bytes a pixel; lChannels still reports the file's own number.
  unsigned char* lPixels = stbi_load(lPng.c_str(), &lWidth, &lHeight, &lChannels, 3);
  ASSERT_NE(lPixels, nullptr) << "the snapshot is not a PNG";
  EXPECT_EQ(lWidth, 1080);
  EXPECT_EQ(lHeight, 1920);
  // Rows count from the top here, while taps count from the bottom. Pixel (10, 10) starts at byte
  // (10 * 1080 + 10) * 3 = 32430.
  const auto Pixel = [&](int aX, int aYFromTop) {
    const unsigned char* lP = lPixels + (static_cast<size_t>(aYFromTop) * static_cast<size_t>(lWidth) + static_cast<size_t>(aX)) * 3;
    return std::array<int, 3>{lP[0], lP[1], lP[2]};
  };
  EXPECT_EQ(Pixel(540, 960), (std::array<int, 3>{205, 0, 0}));    // the red tile
  EXPECT_EQ(Pixel(900, 960), (std::array<int, 3>{127, 127, 127}));  // the backdrop beside the tile
  // The blue of 0.2 comes out as 0.2 * 255 = 51.
  EXPECT_EQ(Pixel(10, 10), (std::array<int, 3>{0, 0, 51}));       // the camera's background
  // Pixel reads through lPixels, so the buffer may be freed only after the last check.
  stbi_image_free(lPixels);
}

TEST_F(FrontEnd, BadCommandStopsTheScriptNamingItsLine) {
  ASSERT_EQ(RunScript("show\n\ntap 540\nshow\n"), Program::kExitBadInput);
  const std::string lErr = mErr.str();
  EXPECT_NE(lErr.find("play.txt: line 3: tap: expected a point"), std::string::npos) << lErr;
  // One newline in the whole error stream means the bad command is reported once, on a single
  // line.
  EXPECT_EQ(std::count(lErr.begin(), lErr.end(), '\n'), 1) << lErr;
}
}  // namespace
