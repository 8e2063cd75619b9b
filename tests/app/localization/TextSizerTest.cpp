// A panel fitted to its text: clamped to its bounds, padded, on the controlled axes only, and only
// once Refresh has found the label.
#include "app/localization/TextSizer.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "support/TestWorld.h"

namespace {

class TextSizerTest : public EngineFixture {
 protected:
  // Panel and label both start at 300 by 300, a size that none of the fitted results has, so an
  // axis left alone is easy to tell from a resized one. The infinite maximum leaves the height
  // unbounded; only the width can be clamped from above.
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lCanvas = GameObject::Create("Canvas");
    lCanvas.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
    GameObject& lPanel = GameObject::Create("Bubble", &lCanvas.GetTransform());
    mPanel = &lPanel.AddComponent<RectTransform>();
    mPanel->SetSizeDelta({300, 300});
    GameObject& lLabel = GameObject::Create("Label", &lPanel.GetTransform());
    lLabel.AddComponent<RectTransform>().SetSizeDelta({300, 300});
    mLabel = &lLabel.AddComponent<Text>();
    mLabel->fontSize = 20;  // 10 wide a character, 24 high a line
    mLabel->wordWrapping = false;
    mSizer = &lPanel.AddComponent<TextSizer>();
    mSizer->Text = mLabel;
    mSizer->MinSize = {0, 0};
    mSizer->MaxSize = {200, std::numeric_limits<float>::infinity()};
    mSizer->Padding = {10, 10};
  }
  // Reads the label's own rectangle, which the sizer changes only while ResizeTextObject is on.
  Vector2 LabelSize() { return mLabel->GetGameObject().GetComponent<RectTransform>()->Size(); }
  RectTransform* mPanel = nullptr;
  Text* mLabel = nullptr;
  TextSizer* mSizer = nullptr;
};

// The padding is added once per axis, not per side: 150 + 10 = 160 and 24 + 10 = 34. After the
// first Refresh a new text is picked up by the next frame alone, and 250 becomes 200 + 10 = 210.
TEST_F(TextSizerTest, FitsThePanelToTheTextWithinItsBoundsPlusPadding) {
  mLabel->SetText(std::string(15, 'a'));  // 150 by 24
  mSizer->Refresh();
  Step();
  EXPECT_EQ(mPanel->Size(), Vector2(160, 34));
  EXPECT_EQ(LabelSize(), Vector2(160, 34));
  mLabel->SetText(std::string(25, 'a'));  // 250 wide: clamped to 200 before the padding
  Step();
  EXPECT_EQ(mPanel->Size(), Vector2(210, 34));
}

// The width follows the text, 150 + 10 = 160, while the height keeps its 300.
TEST_F(TextSizerTest, OneAxisOnlyLeavesTheOtherAndTheLabelWhenAsked) {
  mSizer->ControlAxes = TextSizer::Mode::Horizontal;
  mSizer->ResizeTextObject = false;
  mLabel->SetText(std::string(15, 'a'));
  mSizer->Refresh();
  Step();
  EXPECT_EQ(mPanel->Size(), Vector2(160, 300));
  EXPECT_EQ(LabelSize(), Vector2(300, 300));
}

// Assigning the label is not enough, as the first half shows. The second half refreshes with an
// empty handle, which must leave the panel as it is.
TEST_F(TextSizerTest, DoesNothingUntilRefreshedOrWithoutALabel) {
  mLabel->SetText(std::string(15, 'a'));
  Step();
  EXPECT_EQ(mPanel->Size(), Vector2(300, 300));
  mSizer->Text = Handle<Text>();
  mSizer->Refresh();
  Step();
  EXPECT_EQ(mPanel->Size(), Vector2(300, 300));
}

TEST_F(TextSizerTest, AMinimumSizeHoldsForAShortText) {
  // The minimum is applied before the padding: 20 is raised to 80 and 24 to 50, which gives 90 by
  // 60.
  mSizer->MinSize = {80, 50};
  mLabel->SetText("ab");  // 20 by 24
  mSizer->Refresh();
  Step();
  EXPECT_EQ(mPanel->Size(), Vector2(90, 60));
}

}  // namespace
