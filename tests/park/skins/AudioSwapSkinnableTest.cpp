// The audio part: the skin's clip replaces the source's and plays from the start, the recorded clip
// comes back for unmatched skins and on clear, and a clean-up drops the loaded clip until next use.
#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "engine/Audio.h"

namespace park_test {
namespace {

class AudioSwapSkinnableTest : public ParkTest {
 protected:
  AudioSwapSkinnable& Part(AudioClipPtr aClip, bool aWithSource = true) {
    GameObject& lObject = GameObject::Create("Carousel");
    lObject.SetActive(false);
    if (aWithSource) lObject.AddComponent<AudioSource>().clip = std::move(aClip);
    auto& lPart = lObject.AddComponent<AudioSwapSkinnable>();
    AudioSwap lSwap;
    lSwap.skinId = 1;
    lSwap.resourcePath = kSkinClip;
    lPart.swaps.push_back(lSwap);
    lObject.SetActive(true);
    return lPart;
  }
  static constexpr const char* kSkinClip = "Popup_Generic_01";
};

TEST_F(AudioSwapSkinnableTest, TheSkinsClipPlaysAndTheRecordedClipReturns) {
  AudioClipPtr lOrgan = AudioClip::Create("Organ", 3.0f);
  AudioSwapSkinnable& lPart = Part(lOrgan);
  AudioSource& lSource = *lPart.Source();
  EXPECT_EQ(lPart.DefaultValue(), lOrgan);

  lPart.ApplySkin(1);
  ASSERT_NE(lSource.GetClip(), nullptr);
  EXPECT_EQ(lSource.GetClip(), AudioClip::Find(kSkinClip));
  EXPECT_TRUE(lSource.IsPlaying());
  Step(3);
  ASSERT_GT(lSource.PlaybackTime(), 0.0f);
  lPart.ApplySkin(1);  // applied again: stopped and played from the start
  EXPECT_FLOAT_EQ(lSource.PlaybackTime(), 0.0f);

  lPart.ApplySkin(4);
  EXPECT_EQ(lSource.GetClip(), lOrgan);
  lPart.ApplySkin(1);
  lPart.Clear();
  EXPECT_EQ(lSource.GetClip(), lOrgan);
  EXPECT_TRUE(lSource.IsPlaying());
}

TEST_F(AudioSwapSkinnableTest, ACleanupDropsTheClipAndTheNextSkinLoadsItAgain) {
  AudioSwapSkinnable& lPart = Part(AudioClip::Create("Organ", 3.0f));
  lPart.ApplySkin(1);
  lPart.Cleanup();
  EXPECT_EQ(lPart.swaps[0].value, nullptr);
  EXPECT_FALSE(lPart.swaps[0].loaded);
  lPart.ApplySkin(1);
  EXPECT_EQ(lPart.Source()->GetClip(), AudioClip::Find(kSkinClip));
}

TEST_F(AudioSwapSkinnableTest, APartWithoutASourceDoesNothing) {
  AudioSwapSkinnable& lPart = Part(nullptr, false);
  lPart.ApplySkin(1);
  lPart.Clear();
  EXPECT_EQ(lPart.Source(), nullptr);
  EXPECT_EQ(lPart.DefaultValue(), nullptr);
}

}  // namespace
}  // namespace park_test
