// The progress bar's easing and count label, the material fade, and the name-character pattern.
// (g++ 12 under the sanitizers warns falsely inside the standard regex code.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "app/playerdata/CharacterValidation.h"
#include "app/menus/MaterialOpacity.h"
#include "app/menus/ProgressBar.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "support/TestWorld.h"

namespace {

// Builds an inactive root with a Canvas, a label and a fill, adds the bar and hands it both parts,
// then activates the root. The order matters: the bar has its label and fill before it first
// becomes active, and the first test reads "0/100" with no frame stepped in between.
class ProgressBarTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lRoot = GameObject::Create("Bar");
    lRoot.SetActive(false);
    lRoot.AddComponent<Canvas>();
    mLabel = &GameObject::Create("Count", &lRoot.GetTransform()).AddComponent<Text>();
    mFill = &GameObject::Create("Fill", &lRoot.GetTransform()).AddComponent<RectTransform>();
    mBar = &lRoot.AddComponent<ProgressBar>();
    mBar->progressText = mLabel;
    mBar->progressBar = mFill;
    lRoot.SetActive(true);
  }
  Text* mLabel = nullptr;
  RectTransform* mFill = nullptr;
  ProgressBar* mBar = nullptr;
};

TEST_F(ProgressBarTest, EasesToTheNewValueCountingUpAndSettles) {
  EXPECT_EQ(mLabel->GetText(), "0/100");
  // The fill shows progress through its x scale, so an empty bar has x 0 and an unchanged height
  // of 1.
  EXPECT_FLOAT_EQ(mFill->GetTransform().LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(mFill->GetTransform().LocalScale().y, 1.0f);
  EXPECT_FLOAT_EQ(mFill->GetTransform().LocalScale().z, 0.0f);

  mBar->SetCurrentValue(50);
  EXPECT_TRUE(mBar->IsAnimating());
  // NormalizedProgress follows the target at once (50 / 100 = 0.5), while the displayed value and
  // the label trail behind it.
  EXPECT_FLOAT_EQ(mBar->NormalizedProgress(), 0.5f);
  Step(5);
  // Five frames in, the label must show a count between the two ends, which proves that the number
  // eases and does not jump.
  const std::string lEarly = mLabel->GetText();
  EXPECT_NE(lEarly, "0/100");
  EXPECT_NE(lEarly, "50/100");
  EXPECT_LT(mBar->DisplayedNormalizedProgress(), 0.5f);
  // The wait has a limit of 600 frames, so an animation that never settles fails here and does not
  // hang the test.
  ASSERT_TRUE(StepUntil(600, [&] { return !mBar->IsAnimating(); }));
  EXPECT_EQ(mLabel->GetText(), "50/100");
  EXPECT_FLOAT_EQ(mBar->DisplayedValue(), 50.0f);
  EXPECT_NEAR(mFill->GetTransform().LocalScale().x, 0.5f, 0.01f);
}

TEST_F(ProgressBarTest, ZeroMaximumIsRefusedANewOneRedrawsAtOnce) {
  mBar->SetCurrentValue(30);
  // A maximum of 0 would leave nothing to divide by, so the old 100 stays.
  mBar->SetMaxValue(0);
  EXPECT_FLOAT_EQ(mBar->MaxValue(), 100.0f);
  // No frame is stepped after this call: the label and the displayed progress (30 / 60 = 0.5) are
  // expected at their final values, without easing.
  mBar->SetMaxValue(60);
  EXPECT_EQ(mLabel->GetText(), "30/60");
  EXPECT_FLOAT_EQ(mBar->DisplayedNormalizedProgress(), 0.5f);
  // The value may exceed the maximum. The label then prints the raw 90, and just the fraction, 90
  // / 60 = 1.5, is cut to 1.
  mBar->SetCurrentValue(90);
  mBar->ImmediateRefresh();
  EXPECT_EQ(mLabel->GetText(), "90/60");
  EXPECT_FLOAT_EQ(mBar->DisplayedNormalizedProgress(), 1.0f);  // clamped
}

TEST_F(ProgressBarTest, BarActiveSwitchesLabelAndBarTogether) {
  EXPECT_TRUE(mBar->IsBarActive());
  // One call switches both child objects, and ActiveSelf reads each object's own flag, not one
  // inherited from a parent.
  mBar->SetIsBarActive(false);
  EXPECT_FALSE(mLabel->GetGameObject().ActiveSelf());
  EXPECT_FALSE(mFill->GetGameObject().ActiveSelf());
  EXPECT_FALSE(mBar->IsBarActive());
}

// Gives one renderer two materials, one tinted and one plain. The tint shows whether a fade leaves
// red, green and blue alone, and the second material shows whether the fade reaches past the
// first.
class MaterialOpacityTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lGuest = GameObject::Create("Guest");
    mRenderer = &lGuest.AddComponent<SpriteRenderer>("Guest");
    Material lTinted("Tinted");
    lTinted.SetColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
    mRenderer->SetMaterials({lTinted, Material("Plain")});
    mOpacity = &lGuest.AddComponent<MaterialOpacity>();
    mOpacity->renderers = {mRenderer};
  }
  SpriteRenderer* mRenderer = nullptr;
  MaterialOpacity* mOpacity = nullptr;
};

TEST_F(MaterialOpacityTest, FadeToZeroTakesFourTenthsOfASecondAndKeepsTheColour) {
  EXPECT_TRUE(mOpacity->SetOpacity(0, true).IsRunning());
  // 2.5 a second: 24 frames of 1/60 s.
  Step(23);
  // After 23 frames 23 * 2.5 / 60 = 0.958 is gone and about 0.04 is left. Frame 24 takes the rest.
  EXPECT_GT(mOpacity->Value(), 0.0f);
  EXPECT_TRUE(mOpacity->IsFading());
  Step(1);
  EXPECT_FLOAT_EQ(mOpacity->Value(), 0.0f);
  // The value is at 0 already; one more frame is stepped before the fade has to report that it has
  // ended.
  Step();
  EXPECT_FALSE(mOpacity->IsFading());
  const Color lTinted = mRenderer->Materials()[0].GetColor();
  EXPECT_FLOAT_EQ(lTinted.x, 0.2f);
  EXPECT_FLOAT_EQ(lTinted.z, 0.6f);
  EXPECT_FLOAT_EQ(lTinted.w, 0.0f);
  EXPECT_FLOAT_EQ(mRenderer->Materials()[1].GetColor().w, 0.0f);
}

TEST_F(MaterialOpacityTest, ANewOpacityReplacesTheRunningFadeAndIsClamped) {
  mOpacity->SetOpacity(0, true);
  // At 2.5 a second, 0.1 s takes off about 0.25, so the fade is still under way when the next call
  // replaces it.
  StepSeconds(0.1);
  // Without animation there is no running fade to return, so the handle is empty, and 3.0 is
  // clamped to 1.
  EXPECT_TRUE(mOpacity->SetOpacity(3.0f, false).IsEmpty());
  EXPECT_FALSE(mOpacity->IsFading());
  EXPECT_FLOAT_EQ(mOpacity->Value(), 1.0f);
  Step(10);
  EXPECT_FLOAT_EQ(mOpacity->Value(), 1.0f);  // the stopped fade moves nothing
  mOpacity->renderers.clear();
  mOpacity->SetOpacity(0, true);
  EXPECT_FALSE(mOpacity->IsFading());  // nothing to fade: ends at once
}

TEST(CharacterValidation, AllowsLatinLettersDigitsSpacesAndSomePunctuation) {
  // regex_match needs the whole string to fit the pattern. The refused strings use regex_search
  // instead, which fails just when no part of them fits, so neither byte of the two-byte string
  // may count as valid.
  for (const char* lGood : {"a", "Z", "7", " ", ",", "!", "?", "."})
    EXPECT_TRUE(std::regex_match(lGood, CharacterValidation::ValidCharRegex())) << lGood;
  for (const char* lBad : {"\xC3\xA9", "-", "_", "@"})
    EXPECT_FALSE(std::regex_search(lBad, CharacterValidation::ValidCharRegex())) << lBad;
}
}  // namespace
#pragma GCC diagnostic pop
