/*
 * Checks how an AudioSource moves its play position as frames are stepped, and how clip lists are
 * read. The source tests start a clip made in memory and step a fixed number of 1/60 s frames, so
 * expected positions are frame counts times the frame time. The clip tests build a TestWorld of
 * their own, which loads the list from its content folder, or parse list text directly.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestWorld.h"

namespace {

class AudioSourceTest : public EngineFixture {
 protected:
  // The clip is made from a name and a length alone, so these tests do not depend on the content's
  // clips.
  AudioSource& MakeSource(float aClipLength) {
    auto& lObj = GameObject::Create("Speaker");
    auto& lSource = lObj.AddComponent<AudioSource>();
    lSource.clip = AudioClip::Create("Beep", aClipLength);
    return lSource;
  }
};

TEST_F(AudioSourceTest, PlaybackAdvancesFromTheNextFrameByUnscaledTime) {
  AudioSource& lSource = MakeSource(1.0f);
  Step();
  lSource.Play();
  EXPECT_TRUE(lSource.IsPlaying());
  EXPECT_FLOAT_EQ(lSource.PlaybackTime(), 0.0f);
  // At scale 0 scaled time stands still, so the six frames of progress can come only from unscaled
  // time.
  Time::SetTimeScale(0.0f);
  Step(6);
  EXPECT_NEAR(lSource.PlaybackTime(), 6 * TestWorld::kFrameTime, 1e-5);
}

TEST_F(AudioSourceTest, StopsAtTheClipsEndUnlessLooping) {
  AudioSource& lOnce = MakeSource(0.5f);
  AudioSource& lLooped = MakeSource(0.5f);
  lLooped.loop = true;
  lOnce.Play();
  lLooped.Play();
  // 0.5 s is 30 frames; the 29th leaves it just short of the end.
  Step(29);
  EXPECT_TRUE(lOnce.IsPlaying());
  Step(1);
  EXPECT_FALSE(lOnce.IsPlaying());
  EXPECT_FLOAT_EQ(lOnce.PlaybackTime(), 0.0f);
  EXPECT_TRUE(lLooped.IsPlaying());
  // The looping source keeps the remainder when it wraps: 33 frames in all, less the 30 of one
  // pass, leave 3.
  Step(3);
  EXPECT_NEAR(lLooped.PlaybackTime(), 3 * TestWorld::kFrameTime, 1e-4);
}

TEST_F(AudioSourceTest, DelayInSamplesHoldsThePlayPosition) {
  AudioSource& lSource = MakeSource(2.0f);
  // 23100 samples at 44 100 Hz are 0.5238 s: 31 frames of 1/60 s fall short, the 32nd gets past.
  lSource.Play(23100);
  // A source that is waiting out its delay already counts as playing.
  EXPECT_TRUE(lSource.IsPlaying());
  Step(31);
  EXPECT_FLOAT_EQ(lSource.PlaybackTime(), 0.0f);
  EXPECT_GT(lSource.PendingDelaySamples(), 0.0);
  Step(1);
  // What is left of the 32nd frame after the delay goes to the clip: 0.5333 - 0.5238 is about
  // 0.0095 s. The delay is not rounded up to whole frames.
  EXPECT_NEAR(lSource.PlaybackTime(), 32.0 / 60.0 - 23100.0 / 44100.0, 1e-4);
  EXPECT_DOUBLE_EQ(lSource.PendingDelaySamples(), 0.0);
}

TEST_F(AudioSourceTest, PauseHoldsAndResumeCarriesOn) {
  AudioSource& lSource = MakeSource(1.0f);
  lSource.Play();
  Step(10);
  lSource.Pause();
  EXPECT_FALSE(lSource.IsPlaying());
  EXPECT_TRUE(lSource.IsPaused());
  const float lHeld = lSource.PlaybackTime();
  Step(10);
  EXPECT_FLOAT_EQ(lSource.PlaybackTime(), lHeld);
  lSource.Resume();
  EXPECT_TRUE(lSource.IsPlaying());
  Step(5);
  // Ten frames before the pause and five after it; the ten in between add nothing.
  EXPECT_NEAR(lSource.PlaybackTime(), 15 * TestWorld::kFrameTime, 1e-4);
  lSource.Stop();
  EXPECT_FALSE(lSource.IsPlaying());
  EXPECT_FLOAT_EQ(lSource.PlaybackTime(), 0.0f);
  // A stopped source does not become paused.
  lSource.Pause();
  EXPECT_FALSE(lSource.IsPaused());
}

// Values out of range are pulled to the nearest limit, not refused: volume to 0 or 1, priority to
// 0 or 256, and a play position past the end to the clip's length.
TEST_F(AudioSourceTest, ValuesAreClampedToTheirRanges) {
  AudioSource& lSource = MakeSource(1.0f);
  lSource.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(lSource.Volume(), 1.0f);
  lSource.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(lSource.Volume(), 0.0f);
  lSource.SetPriority(300);
  EXPECT_EQ(lSource.Priority(), 256);
  lSource.SetPriority(-4);
  EXPECT_EQ(lSource.Priority(), 0);
  lSource.SetPlaybackTime(3.0f);
  EXPECT_FLOAT_EQ(lSource.PlaybackTime(), 1.0f);
}

TEST_F(AudioSourceTest, SettingThePlaybackTimeMovesAPlayingSource) {
  AudioSource& lSource = MakeSource(1.0f);
  lSource.Play();
  Step();
  lSource.SetPlaybackTime(0.99f);
  // One frame on from 0.99 is about 1.007 s, past the end of the one-second clip.
  Step();
  EXPECT_FALSE(lSource.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
  AudioSource& lSource = MakeSource(1.0f);
  lSource.clip = nullptr;
  lSource.Play();
  EXPECT_FALSE(lSource.IsPlaying());
}

// No check follows the last steps: the test passes if they run through with the source gone.
TEST_F(AudioSourceTest, DisablingStopsAndDestroyingLeavesNoHook) {
  AudioSource& lSource = MakeSource(1.0f);
  lSource.Play();
  Step();
  lSource.SetEnabled(false);
  EXPECT_FALSE(lSource.IsPlaying());
  GameObject::Destroy(&lSource.GetGameObject());
  Step(3);  // a hook left behind would reach a freed source here
}

// The copy refers to the same clip and starts out stopped, even though its source is playing.
TEST_F(AudioSourceTest, CopiesKeepSettingsButNotPlayback) {
  AudioSource& lSource = MakeSource(1.0f);
  lSource.SetVolume(0.25f);
  lSource.loop = true;
  lSource.Play();
  Step(3);
  auto& lCopy = GameObject::Instantiate(lSource);
  EXPECT_FLOAT_EQ(lCopy.Volume(), 0.25f);
  EXPECT_TRUE(lCopy.loop);
  EXPECT_EQ(lCopy.clip, lSource.clip);
  EXPECT_FALSE(lCopy.IsPlaying());
}

TEST(AudioClip, ContentClipsLoadWithNamesLengthsAndDistinctIds) {
  // The world loads the content's clip list, so it has to exist before the lookups.
  TestWorld lWorld;
  const auto& lAll = AudioClip::All();
  ASSERT_FALSE(lAll.empty());
  EXPECT_TRUE(lWorld.Log().Texts(LogLevel::Error).empty());
  auto lClip = AudioClip::Find("Match3_Match_01");
  ASSERT_TRUE(lClip);
  EXPECT_GT(lClip->Length(), 0.0f);
  EXPECT_EQ(AudioClip::Find("Match3_Match_01"), lClip);
  // Names are matched with their case, and an unlisted name gives null.
  EXPECT_EQ(AudioClip::Find("match3_match_01"), nullptr);
  EXPECT_NE(AudioClip::Find("Match3_Match_02")->GetInstanceID(), lClip->GetInstanceID());
  // An id belongs to the clip object, not to its name or length.
  EXPECT_NE(AudioClip::Create("x", 1)->GetInstanceID(), AudioClip::Create("x", 1)->GetInstanceID());
}

// One bad entry rejects the whole list, so even the valid clip listed before it cannot be found.
TEST(AudioClip, ABrokenClipListLoadsNoClipWithOneLine) {
  const auto lContent = std::filesystem::temp_directory_path() / "joyridge-audio-content";
  std::filesystem::create_directories(lContent / "Audio");
  {
    // The inner scope closes the file, so the text is written out before the world reads it.
    std::ofstream lOut(lContent / "Audio" / "Clips.json");
    lOut << R"({"clips":[{"name":"Good","length":1.5},{"name":"","length":1}]})";
  }
  TestWorld::Options lOptions;
  lOptions.contentDir = lContent;
  {
    TestWorld lWorld(lOptions);
    EXPECT_TRUE(AudioClip::All().empty());
    EXPECT_EQ(AudioClip::Find("Good"), nullptr);
    const auto lErrors = lWorld.Log().Texts(LogLevel::Error);
    ASSERT_EQ(lErrors.size(), 1u);
    EXPECT_TRUE(lErrors[0].starts_with("Audio clip list ")) << lErrors[0];
    // Only the two ends of the line are checked, since the path between them depends on the temp
    // folder.
    EXPECT_TRUE(lErrors[0].ends_with("Clips.json: clips[1].name: is empty")) << lErrors[0];
  }
  std::filesystem::remove_all(lContent);
}

// Each text has one fault, and the error names its place with indices from 0. For a repeated name
// that is the later entry, clips[1].
TEST(AudioClip, AClipListThatBreaksTheFormNamesThePlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{R"({})", "clips: missing"},
           Case{R"({"clips":{}})", "clips: is not a list"},
           Case{R"({"clips":[{"name":"A","length":1},7]})", "clips[1]: is not an object"},
           Case{R"({"clips":[{"name":"NoLength"}]})", "clips[0].length: missing"},
           Case{R"({"clips":[{"name":"Zero","length":0}]})", "clips[0].length: is not above 0"},
           Case{R"({"clips":[{"name":"Far","length":1e300}]})", "clips[0].length: is out of the range of float"},
           Case{R"({"clips":[{"name":"Good","length":1},{"name":"Good","length":2}]})",
                "clips[1].name: \"Good\" is listed twice"},
       }) {
    std::string lError;
    EXPECT_FALSE(AudioClip::ListFromText(c.text, lError)) << c.text;
    EXPECT_EQ(lError, c.error) << c.text;
  }
  std::string lError;
  const auto lClips = AudioClip::ListFromText(R"({"clips":[{"name":"A","length":0.5},{"name":"B","length":2}]})", lError);
  ASSERT_TRUE(lClips) << lError;
  ASSERT_EQ(lClips->size(), 2u);
  EXPECT_EQ((*lClips)[1]->Name(), "B");
  EXPECT_FLOAT_EQ((*lClips)[1]->Length(), 2.0f);
}

}  // namespace
