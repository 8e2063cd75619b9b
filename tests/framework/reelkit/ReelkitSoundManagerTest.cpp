// The Reelkit sound manager: channels, mute, chunks, stop-looping requests, captions on time, and the
// sound actions of scripts.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "framework/reelkit/ReelkitSoundManager.h"
#include "ReelkitTestSupport.h"

namespace reelkit_test {
namespace {

// Steps the world by hand in quarter-second frames and reads back volumes, playback positions,
// caption text and log lines. The tests reach one shared manager through GetInstance, and a check
// made right after a call sees the state before any further frame has run. Captions become visible
// through a text component on a tagged object. The parser tests hand literal XML to ParseCaptions,
// while the last test lets a content script make the calls, with a controller running it and
// dispatch texts moving it on.
constexpr float kQuarter = 0.25f;

class ReelkitSoundManagerTest : public ReelkitFixture {
 protected:
  // The manager is handed no reference to this box; the tag is what ties it to the captions. A
  // test that reads caption lines has to make the box itself.
  Text& MakeCaptionBox() {
    GameObject& lBox = GameObject::Create("Captions");
    lBox.SetTag(ReelkitSoundManager::kCaptionTag);
    return lBox.AddComponent<Text>();
  }
  // A quarter second is exact in binary floating point, so ten frames add up to exactly 2.5 s and
  // a check on a caption's boundary does not hang on rounding.
  void Quarter(int aFrames = 1) { World().Step(aFrames, kQuarter); }
  ReelkitSoundManager& Manager() { return ReelkitSoundManager::GetInstance(); }
};

TEST_F(ReelkitSoundManagerTest, CaptionLinesShowOnTimeAfterTheirClipStarts) {
  Text& lBox = MakeCaptionBox();
  lBox.SetText("unchanged");
  Manager().PlaySound(AudioClip::Create("Tutorial_Voice_Welcome", 6), "Voice", false, 1);
  // Starting the clip writes nothing by itself: even the line due at 0 s waits for the next frame.
  EXPECT_EQ(lBox.GetText(), "unchanged");
  Quarter();
  EXPECT_EQ(lBox.GetText(), "Welcome to Joyridge!");
  Quarter(8);  // 2.25 s
  EXPECT_EQ(lBox.GetText(), "Welcome to Joyridge!");
  Quarter();  // 2.5 s
  EXPECT_EQ(lBox.GetText(), "Slide a track to line up three.");
  Quarter(10);  // 5 s: the closing empty line clears the box
  EXPECT_EQ(lBox.GetText(), "");
}

TEST_F(ReelkitSoundManagerTest, ASecondCaptionedClipStopsTheFirstsPendingLinesAnUncaptionedOneDoesNot) {
  Text& lBox = MakeCaptionBox();
  Manager().PlaySound(AudioClip::Create("Tutorial_Voice_Welcome", 6), "Voice", false, 1);
  Quarter();
  // This clip has no captions and goes to the same channel, yet the welcome lines keep coming:
  // pending lines are not tied to what the channel plays.
  Manager().PlaySound(AudioClip::Create("Match3_Match_01", 0.45f), "Voice", false, 1);
  Quarter(9);  // 2.5 s after the first clip
  EXPECT_EQ(lBox.GetText(), "Slide a track to line up three.");
  // Another channel is used here, so the welcome lines end because a captioned clip started, not
  // because their channel was taken over.
  Manager().PlaySound(AudioClip::Create("Tutorial_Voice_GoodJob", 2), "Other", false, 1);
  Quarter();
  EXPECT_EQ(lBox.GetText(), "Good job!");
  Quarter(20);
  EXPECT_EQ(lBox.GetText(), "");  // the welcome entry's own empty line never came
  EXPECT_NE(lBox.GetText(), "Slide a track to line up three.");
}

TEST_F(ReelkitSoundManagerTest, PlayingOnAMutedChannelIsSilentAndUnmuteRestoresTheRequestedVolume) {
  Manager().SetChannelVolume("Voice", 1);  // no channel yet: only a warning
  EXPECT_TRUE(Log().Contains("No audio channel named: Voice"));
  Manager().PlaySound(AudioClip::Create("hum", 10), "Voice", true, 0.8f);
  Manager().MuteChannel("Voice");
  EXPECT_FLOAT_EQ(Manager().GetChannelVolume("Voice"), 0);
  // The request for 0.5 arrives while the channel is muted. The clip runs at volume 0 and the
  // requested value is kept, so unmuting gives 0.5 and not the 0.8 from before the mute.
  Manager().PlaySound(AudioClip::Create("hum", 10), "Voice", true, 0.5f);
  EXPECT_FLOAT_EQ(Manager().GetChannelVolume("Voice"), 0);
  EXPECT_TRUE(Manager().IsPlaying("Voice"));
  Manager().UnmuteChannel("Voice");
  EXPECT_FLOAT_EQ(Manager().GetChannelVolume("Voice"), 0.5f);
}

TEST_F(ReelkitSoundManagerTest, OnlyTheLastStopLoopingRequestIsHeld) {
  auto lClip = AudioClip::Create("loop", 10);
  // Both channels loop the part from 2 s to 3 s, so a rewind shows as a position just above 2 and
  // an ended loop as one above 3.
  Manager().PlaySound(lClip, "A", true, 2.0f, 3.0f, 1);
  Manager().PlaySound(lClip, "B", true, 2.0f, 3.0f, 1);
  Manager().StopLooping("A");
  // Replaces the request for A, which therefore goes on looping.
  Manager().StopLooping("B");
  Quarter(4);  // one chunk length: A rewinds, B's loop ends
  // One frame past the chunk's end separates the two cases: A is at 2 + 0.25, B at 3 + 0.25.
  Quarter();
  EXPECT_NEAR(Manager().Channel("A")->PlaybackTime(), 2.25f, 1e-4);
  EXPECT_NEAR(Manager().Channel("B")->PlaybackTime(), 3.25f, 1e-4);  // plays on past the chunk
  EXPECT_FALSE(Manager().StopLoopingPending());
  // Another full chunk brings A round to the same position, so its loop is still alive although no
  // request is pending.
  Quarter(4);
  EXPECT_NEAR(Manager().Channel("A")->PlaybackTime(), 2.25f, 1e-4);
}

TEST_F(ReelkitSoundManagerTest, AChunkEndingBeforeItStartsStopsInTheNextFrame) {
  // The start, 2 s, lies beyond the end, 1 s. The clip still begins at 2 s, because the end is not
  // acted on until a frame runs.
  Manager().PlaySound(AudioClip::Create("thud", 4), "Fx", false, 2.0f, 1.0f, 1);
  EXPECT_TRUE(Manager().IsPlaying("Fx"));
  EXPECT_FLOAT_EQ(Manager().Channel("Fx")->PlaybackTime(), 2.0f);
  Quarter();
  EXPECT_FALSE(Manager().IsPlaying("Fx"));
}

TEST_F(ReelkitSoundManagerTest, MissingChannelsWarnAndReadMinusOne) {
  EXPECT_FLOAT_EQ(Manager().GetChannelVolume("Ghost"), -1);
  Manager().StopSoundEffect("Ghost");
  // The second warning also shows that asking for the volume did not create the channel.
  EXPECT_EQ(Log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"No audio channel named: Ghost", "No audio channel named: Ghost"}));
  EXPECT_FALSE(Manager().IsPlaying("Ghost"));
  Manager().SetChannelPriority("Ghost", 7);  // made silently
  EXPECT_EQ(Manager().Channel("Ghost")->Priority(), 7);
}

TEST_F(ReelkitSoundManagerTest, TheShippedCaptionTableLoadsWholeAndInvariantNumbersReadTheSame) {
  const auto& lCaptions = Manager().Captions();
  EXPECT_EQ(lCaptions.size(), 3u);
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
  const auto& lGate = lCaptions.at("Cutscene_Voice_Gate");
  // The first line has time 0 and the others take one timing each, so three lines need two
  // timings. The empty last line clears the box at 1.5 s.
  EXPECT_EQ(lGate.time, (std::vector<float>{0, 0.75f, 1.5f}));
  EXPECT_EQ(lGate.text, (std::vector<std::string>{"The gates are opening!", "Mind the queue.", ""}));
}

TEST_F(ReelkitSoundManagerTest, BadCaptionEntriesAreReportedAndLeftOut) {
  // One entry of five survives. A decimal comma is refused, two lines take one timing and not two,
  // and a single line needs none. The entry without an id and the second "c" are dropped without
  // an error line; the first "c" wins.
  auto lCaptions = ReelkitSoundManager::ParseCaptions(R"(<strings>
      <string id="a" timings="1,5">one
two</string>
      <string id="b" timings="1 2">one
two</string>
      <string>no id</string>
      <string id="c">single</string>
      <string id="c">second c</string>
    </strings>)",
                                                      "Strings");
  EXPECT_EQ(lCaptions.size(), 1u);
  EXPECT_EQ(lCaptions.at("c").text, std::vector<std::string>{"single"});
  EXPECT_EQ(Log().Texts(LogLevel::Error),
            (std::vector<std::string>{
                "Closed captions \"Strings\": entry \"a\": timing \"1,5\" is not a number",
                "Closed captions \"Strings\": entry \"b\" has 2 lines but 2 timings (one per line after the first)"}));
}

TEST_F(ReelkitSoundManagerTest, ATimingThatIsNoFiniteNumberIsReportedAndLeftOut) {
  // Common number parsers accept "nan" and "inf", so a successful parse is not enough. A line with
  // such a time could never come due.
  auto lCaptions = ReelkitSoundManager::ParseCaptions(R"(<strings>
      <string id="a" timings="nan">one
two</string>
      <string id="b" timings="inf">one
two</string>
    </strings>)",
                                                      "Strings");
  EXPECT_TRUE(lCaptions.empty());
  EXPECT_EQ(Log().Texts(LogLevel::Error),
            (std::vector<std::string>{"Closed captions \"Strings\": entry \"a\": timing \"nan\" is not a number",
                                      "Closed captions \"Strings\": entry \"b\": timing \"inf\" is not a number"}));
}

TEST_F(ReelkitSoundManagerTest, SoundActionsPlayFadeCrossfadeAndStop) {
  auto& lSequence = MakeSequence("Sounds(Clone)", "Reelkit/Tests/SoundActions");
  const std::string kGuid = "6b5a4938-2716-4f5e-8d4c-3b2a1908000";
  auto lVoice = AudioClip::Create("voice", 10);
  auto lMusic = AudioClip::Create("music", 60);
  // The clips are stored under their ids before the first step, since the script already plays
  // sounds in that frame.
  lSequence.cachedObjects.Add(kGuid + "1", "voice", lVoice);
  lSequence.cachedObjects.Add(kGuid + "3", "music", lMusic);
  lSequence.cachedObjects.Add(kGuid + "4", "music", lMusic);
  lSequence.cachedObjects.Add(kGuid + "7", "voice", lVoice);
  MakeController("Main", {&lSequence});

  Quarter();  // everything up to the "chunk" wait runs; the fades take their first step
  ReelkitSoundManager& lManager = Manager();
  // Keeps the source itself, not its channel name, because the end of the crossfade exchanges the
  // sources behind the two names.
  AudioSource* lOldMusic = lManager.Channel("Music");
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("Voice"), 1.0f);
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("crossfadeaudio"), 0.0f);
  EXPECT_EQ(lManager.Channel("Effects")->Priority(), 10);
  Quarter();
  // The fade goes from 1 to 0.25 and is halfway here: 1 - 0.75 * 0.5 = 0.625. The frame before
  // left it at its start value.
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("Voice"), 0.625f);
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("Music"), 0.375f);
  Quarter(2);  // past the fade time: exact end values, and the crossfade has swapped
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("Voice"), 0.25f);
  EXPECT_EQ(lManager.Channel("crossfadeaudio"), lOldMusic);
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("Music"), 1.0f);
  EXPECT_FLOAT_EQ(lManager.GetChannelVolume("crossfadeaudio"), 0.0f);

  ReelkitDispatch::GetInstance().Trigger("chunk", false);
  Quarter();
  EXPECT_FLOAT_EQ(lManager.Channel("Effects")->PlaybackTime(), 1.0f);
  Quarter(2);  // the 0.5 s chunk repeats
  EXPECT_NEAR(lManager.Channel("Effects")->PlaybackTime(), 1.0f, 1e-4);
  ReelkitDispatch::GetInstance().Trigger("stop", false);
  Quarter();
  EXPECT_FALSE(lManager.IsPlaying("Voice"));
  EXPECT_TRUE(Log().Contains("No audio channel named: Nowhere"));
  Quarter(4);
  // A chunk that still looped would stay between 1 s and 1.5 s, so a position beyond that proves
  // the release.
  EXPECT_GT(lManager.Channel("Effects")->PlaybackTime(), 1.5f);  // the loop ran out
  (void)lSequence;
}

}  // namespace
}  // namespace reelkit_test
