/*
 * Checks how the audio manager shares out a limited set of sources between named channels, and how
 * volume, priority, pause and mute act on them. A play request names a channel and may carry a
 * key; the manager then picks an idle source, cuts one that may be cut, makes a new one, or
 * refuses. Each channel keeps its own sources, so most tests start a sound and then inspect the
 * source by channel and position. Mutes come in two forms, one for the session and one written to
 * the stored settings. The restart test owns its world, so that it can check what is kept between
 * runs.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/StoredSettings.h"
#include "framework/AudioManager.h"
#include "support/TestWorld.h"
#include "tests/framework/AudioTestSupport.h"
#include "support/CaseName.h"

using namespace audiotest;

namespace {

class AudioManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mManager = &MakeManager();
    // Both clips last one second, so a playback time in seconds is also the fraction played. Two
    // clips are needed to tell which sound a source holds.
    mClip = AudioClip::Create("Whoosh", 1.0f);
    mOther = AudioClip::Create("Ding", 1.0f);
    Step();
  }
  AudioManager& Manager() { return *mManager; }
  AudioManager* mManager = nullptr;
  AudioClipPtr mClip;
  AudioClipPtr mOther;
};

TEST_F(AudioManagerTest, InitialisationMakesTheAllowedSourcesPerChannel) {
  EXPECT_EQ(Manager().FindChannel("Music")->sources.size(), 1u);
  EXPECT_EQ(Manager().FindChannel("SFX")->sources.size(), 2u);
  // One source for "Music", two for "SFX" and one for "UI", all on the manager's own object.
  EXPECT_EQ(Manager().GetGameObject().GetComponents<AudioSource>().size(), 4u);
  AudioSource& lSource = SourceOf(Manager(), "SFX", 1);
  EXPECT_FALSE(lSource.IsPlaying());
  EXPECT_EQ(lSource.Priority(), 128);
  EXPECT_EQ(AudioManager::Instance(), &Manager());
  EXPECT_EQ(Manager().GetGameObject().SceneHandle(), kKeptScene);
}

TEST_F(AudioManagerTest, AFrameLockedKeyPlaysOncePerFrame) {
  int lPlayed = 0;
  for (int i = 0; i < 3; ++i) {
    if (Manager().PlaySound(mClip, "SFX", "TileMatch")) ++lPlayed;
    // The lock is set after the play, so the first pass gets through and the next two are refused.
    // It belongs to the key and not to the clip, as the same clip under another key still plays.
    Manager().FrameLockKey("TileMatch");
  }
  EXPECT_EQ(lPlayed, 1);
  EXPECT_TRUE(Manager().PlaySound(mClip, "SFX", "TileLand"));
  // Locks last for one frame; after this step the key is free again.
  Step();
  EXPECT_TRUE(Manager().PlaySound(mClip, "SFX", "TileMatch"));
}

// Sources of "SFX" (two) set up before a play: whether each plays, how far, whether it may be cut.
struct SourceSetup {
  bool playing;
  float progress;
  bool overwritable;
  const char* key;
};

// A request made with two prepared sources, and the outcome the rules should give. A refused
// request has no chosen source, which is written as -1.
struct ChoiceCase {
  const char* name;
  bool unlessPlaying;
  const char* key;
  SourceSetup first;
  SourceSetup second;
  bool played;
  int chosen;             // index of the source that takes the sound; 2 for a new one
  bool sameClip = false;  // plays the setup sounds' clip
};
JR_CASE_PRINTS_NAME(ChoiceCase)

class SourceChoice : public AudioManagerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SourceChoice, PicksTheSourceTheRulesGive) {
  const ChoiceCase& lCase = GetParam();
  const SourceSetup lSetups[2] = {lCase.first, lCase.second};
  // Each setup sound goes to the idle source i (the one before it is already busy); idle ones stop.
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(Manager().PlaySound(mOther, "SFX", lSetups[i].key, 1.0f, 0, 0, lSetups[i].overwritable));
  // Sources are stopped only after both setup sounds have started. Stopping the first one earlier
  // would leave it idle, and the second sound would go there instead of to source 1.
  for (int i = 0; i < 2; ++i) {
    AudioSource& lSource = SourceOf(Manager(), "SFX", i);
    if (lSetups[i].playing)
      lSource.SetPlaybackTime(lSetups[i].progress);
    else
      lSource.Stop();
  }
  Step();  // locks are cleared; positions move by one frame
  Log().Clear();
  // The setup sounds use mOther, so mClip on a source normally proves that the tested request
  // reached it. The same-clip case has to ask for mOther instead.
  const AudioClipPtr lClip = lCase.sameClip ? mOther : mClip;
  const bool lPlayed = lCase.unlessPlaying ? Manager().PlaySoundUnlessAlreadyPlaying(lClip, "SFX", lCase.key)
                                           : Manager().PlaySound(lClip, "SFX", lCase.key);
  EXPECT_EQ(lPlayed, lCase.played);
  const auto& lSources = Manager().FindChannel("SFX")->sources;
  // A refusal must leave the channel as it was, with no extra source and no new clip on the old
  // ones.
  if (!lCase.played) {
    EXPECT_EQ(lSources.size(), 2u);
    for (const auto& lData : lSources) EXPECT_NE(lData.source->clip, mClip);
    return;
  }
  // Index 2 exists only if a third source was made, so this has to hold before the list is
  // indexed.
  ASSERT_LT(static_cast<size_t>(lCase.chosen), lSources.size());
  EXPECT_EQ(lSources[lCase.chosen].source->clip, mClip);
  // The setup left some sources part way through, so 0 shows that the new sound starts from its
  // beginning.
  EXPECT_FLOAT_EQ(lSources[lCase.chosen].source->PlaybackTime(), 0.0f);
  for (size_t i = 0; i < lSources.size(); ++i)
    if (static_cast<int>(i) != lCase.chosen) {
      EXPECT_NE(lSources[i].source->clip, mClip);
    }
  // Going past the allowed number is permitted but logged; reusing a source logs nothing.
  if (lCase.chosen == 2) {
    EXPECT_TRUE(Log().Contains("Creating a new source for channel: SFX\nAllowed sources: 2\nCurrent sources: 3"));
  } else {
    EXPECT_TRUE(Log().Lines().empty());
  }
}

// PlaySound takes an idle source first, then the cuttable one furthest through: 0.8 beats 0.3, and
// the first wins a tie at 0.5. If 0.8 may not be cut, 0.3 is; if neither may, source 2 is made.
// PlaySoundUnlessAlreadyPlaying does not prefer idle sources: with one idle and one playing, in
// either order, it takes the second. It refuses when the key is still playing on the channel, and
// the last case shows a refusal for the same clip.
INSTANTIATE_TEST_SUITE_P(
    Rules, SourceChoice,
    ::testing::Values(
        ChoiceCase{"IdleSourceFirst", false, "", {false, 0, true, ""}, {false, 0, true, ""}, true, 0},
        ChoiceCase{"IdleBeatsPlaying", false, "", {true, 0.9f, true, "a"}, {false, 0, true, ""}, true, 1},
        ChoiceCase{"FurthestThroughIsCut", false, "", {true, 0.3f, true, "a"}, {true, 0.8f, true, "b"}, true, 1},
        ChoiceCase{"FirstOfEqualsIsCut", false, "", {true, 0.5f, true, "a"}, {true, 0.5f, true, "b"}, true, 0},
        ChoiceCase{"UncuttableIsSkipped", false, "", {true, 0.3f, true, "a"}, {true, 0.8f, false, "b"}, true, 0},
        ChoiceCase{"AllBusyMakesANewSource", false, "", {true, 0.3f, false, "a"}, {true, 0.8f, false, "b"}, true, 2},
        ChoiceCase{"UnlessPlayingCutsAPlayingSourceAfterAnIdleOne", true, "New", {false, 0, true, ""},
                   {true, 0.4f, true, "b"}, true, 1},
        ChoiceCase{"UnlessPlayingTakesTheIdleOneAfterAPlayingOne", true, "New", {true, 0.4f, true, "a"},
                   {false, 0, true, ""}, true, 1},
        ChoiceCase{"UnlessPlayingRefusesAKeyStillPlaying", true, "OverworldMusic", {true, 0.4f, true, "OverworldMusic"},
                   {false, 0, true, ""}, false, -1},
        ChoiceCase{"UnlessPlayingRefusesTheSameClipUnkeyed", true, "", {false, 0, true, ""}, {true, 0.2f, true, ""},
                   false, -1, true}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(AudioManagerTest, UnlessAlreadyPlayingKeepsTheMusicGoing) {
  ASSERT_TRUE(Manager().PlaySoundUnlessAlreadyPlaying(mClip, "Music", "OverworldMusic"));
  Step(10);
  // The key decides here: a different clip under the same key is refused, and the ten frames of
  // playback time show that the first clip was not restarted.
  EXPECT_FALSE(Manager().PlaySoundUnlessAlreadyPlaying(mOther, "Music", "OverworldMusic"));
  AudioSource& lMusic = SourceOf(Manager(), "Music", 0);
  EXPECT_EQ(lMusic.clip, mClip);
  EXPECT_NEAR(lMusic.PlaybackTime(), 10 * TestWorld::kFrameTime, 1e-4);
}

TEST_F(AudioManagerTest, APlaySetsPriorityVolumeAndDelayOnTheSource) {
  Manager().SetChannelVolumne("SFX", 0.5f);
  // The numbers after the key are the volume, the delay in samples and a priority offset. The
  // offset is added to the channel's priority, 128 + 10 = 138, and the volume is multiplied by the
  // channel's scale, 0.8 * 0.5 = 0.4.
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX", "k", 0.8f, 23100, 10, true));
  AudioSource& lSource = SourceOf(Manager(), "SFX", 0);
  EXPECT_EQ(lSource.Priority(), 138);
  EXPECT_FLOAT_EQ(lSource.Volume(), 0.4f);
  // No frame has passed since the play, so the whole delay is still pending.
  EXPECT_DOUBLE_EQ(lSource.PendingDelaySamples(), 23100.0);
  EXPECT_TRUE(Manager().SetChannelPriority("SFX", 50));
  // The source remembers its offset of 10, so a new channel priority of 50 gives 60 and not 50.
  EXPECT_EQ(lSource.Priority(), 60);
}

TEST_F(AudioManagerTest, VolumeScaleIsStoredUnclampedAndUsedClamped) {
  ASSERT_TRUE(Manager().PlaySound(mClip, "Music", "", 0.6f));
  EXPECT_TRUE(Manager().SetChannelVolumne("Music", 1.5f));
  EXPECT_FLOAT_EQ(Manager().GetChannelVolumne("Music"), 1.5f);
  // The scale of 1.5 counts as 1 when applied, so the sound keeps 0.6 instead of rising to 0.9.
  EXPECT_FLOAT_EQ(SourceOf(Manager(), "Music", 0).Volume(), 0.6f);
}

TEST_F(AudioManagerTest, APausedChannelRefusesSilentlyUntilResumed) {
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX"));
  EXPECT_TRUE(Manager().PauseChannel("SFX"));
  EXPECT_FALSE(Manager().IsChannelPlaying("SFX"));
  // Clears earlier lines so that the next check shows the refusal itself logs nothing.
  Log().Clear();
  EXPECT_FALSE(Manager().PlaySound(mOther, "SFX"));
  EXPECT_TRUE(Log().Lines().empty());
  EXPECT_TRUE(Manager().ResumeChannel("SFX"));
  // The paused sound carries on after the resume; nothing new has been played yet.
  EXPECT_TRUE(Manager().IsChannelPlaying("SFX"));
  EXPECT_TRUE(Manager().PlaySound(mOther, "SFX"));
}

TEST_F(AudioManagerTest, StoppingAChannelFreesItsSources) {
  // Both sounds are marked as not to be cut, which fills the channel's two sources.
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX", "", 1, 0, 0, false));
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX", "", 1, 0, 0, false));
  EXPECT_TRUE(Manager().StopChannel("SFX"));
  EXPECT_FALSE(Manager().IsChannelPlaying("SFX"));
  // Stopping also lifts the protection from being cut, so a protected sound does not keep its
  // source reserved afterwards.
  for (const auto& lData : Manager().FindChannel("SFX")->sources) EXPECT_TRUE(lData.overwritable);
  ASSERT_TRUE(Manager().PlaySound(mClip, "Music"));
  Manager().StopAllAudio();
  EXPECT_FALSE(Manager().IsChannelPlaying("Music"));
}

TEST_F(AudioManagerTest, PlaybackEndsAndTheSourceIsFreeAgain) {
  ASSERT_TRUE(Manager().PlaySound(AudioClip::Create("Short", 0.1f), "Music"));
  EXPECT_TRUE(Manager().IsChannelPlaying("Music"));
  // The clip lasts 0.1 s, so it runs out by itself well within 0.2 s, with no call to stop it.
  StepSeconds(0.2);
  EXPECT_FALSE(Manager().IsChannelPlaying("Music"));
}

// Wraps one manager call made on a channel that does not exist. The error text is only the fixed
// first part; the test appends the channel name "Nope".
struct UnknownChannelCase {
  const char* name;
  std::function<bool(AudioManager&)> call;
  const char* error;
};
JR_CASE_PRINTS_NAME(UnknownChannelCase)

class UnknownChannel : public AudioManagerTest, public ::testing::WithParamInterface<UnknownChannelCase> {};

TEST_P(UnknownChannel, LogsAnErrorNamingTheChannelAndRefuses) {
  Log().Clear();
  EXPECT_FALSE(GetParam().call(Manager()));
  EXPECT_TRUE(Log().Contains(std::string(GetParam().error) + "Nope")) << GetParam().name;
  // Exactly one line: an unknown channel must not cause a second message further on in the same
  // call.
  EXPECT_EQ(Log().Lines().size(), 1u);
}

// Calls that return a bool are passed straight through. The volume query returns a number, so its
// case compares it with 0, and the 0 given for an unknown channel becomes the false that the test
// expects.
INSTANTIATE_TEST_SUITE_P(
    Operations, UnknownChannel,
    ::testing::Values(
        UnknownChannelCase{"Play", [](AudioManager& m) { return m.PlaySound(AudioClip::Create("c", 1), "Nope"); },
                           "Trying to play a sound from a channel that does not exist. That channel is: "},
        UnknownChannelCase{"PlayUnless",
                           [](AudioManager& m) { return m.PlaySoundUnlessAlreadyPlaying(AudioClip::Create("c", 1), "Nope"); },
                           "Trying to play a sound from a channel that does not exist. That channel is: "},
        UnknownChannelCase{"Stop", [](AudioManager& m) { return m.StopChannel("Nope"); },
                           "Trying to stop a channel that does not exist. That channel is: "},
        UnknownChannelCase{"Pause", [](AudioManager& m) { return m.PauseChannel("Nope"); },
                           "Trying to pause a channel that does not exist. That channel is: "},
        UnknownChannelCase{"Resume", [](AudioManager& m) { return m.ResumeChannel("Nope"); },
                           "Trying to resume a channel that does not exist. That channel is: "},
        UnknownChannelCase{"SetVolume", [](AudioManager& m) { return m.SetChannelVolumne("Nope", 1); },
                           "Trying to set the volume on a channel that does not exist. That channel is: "},
        UnknownChannelCase{"GetVolume", [](AudioManager& m) { return m.GetChannelVolumne("Nope") != 0; },
                           "Trying to get the volume on a channel that does not exist. That channel is: "},
        UnknownChannelCase{"SetPriority", [](AudioManager& m) { return m.SetChannelPriority("Nope", 1); },
                           "Trying to set the priority of a channel that does not exist. That channel is: "},
        UnknownChannelCase{"Mute", [](AudioManager& m) { return m.MuteChannel("Nope"); },
                           "Trying to mute a channel that does not exist. That channel is: "},
        UnknownChannelCase{"MutePref", [](AudioManager& m) { return m.SetChannelMutePref("Nope"); },
                           "Trying to mute a channel that does not exist. That channel is: "},
        UnknownChannelCase{"Unmute", [](AudioManager& m) { return m.UnmuteChannel("Nope"); },
                           "Trying to unmute a channel that does not exist. That channel is: "},
        UnknownChannelCase{"UnmutePref", [](AudioManager& m) { return m.SetChannelUnmutePref("Nope"); },
                           "Trying to unmute a channel that does not exist. That channel is: "}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(AudioManagerTest, QuietRefusalsAndQueries) {
  Log().Clear();
  // The null clip is turned down before the channel is looked up; otherwise the unknown channel
  // would have logged an error.
  EXPECT_FALSE(Manager().PlaySound(nullptr, "Nope"));
  EXPECT_FALSE(Manager().IsChannelMuted("Nope"));
  Manager().StoreMutedValues("Nope");
  EXPECT_TRUE(Log().Lines().empty());
  // Unlike the mute query above, this one does mention the unknown channel in the log.
  EXPECT_FALSE(Manager().IsChannelPlaying("Nope"));
  EXPECT_TRUE(Log().ContainsPart("Nope"));
}

TEST_F(AudioManagerTest, CreateChannelMakesSourcesOnce) {
  // Out-of-range arguments are adjusted rather than refused: a volume scale of 2 becomes 1, and 0
  // allowed sources become 1, so the channel can play at once.
  EXPECT_TRUE(Manager().CreateChannel("crossfadeaudio", 2.0f, 0));
  const auto* lChannel = Manager().FindChannel("crossfadeaudio");
  ASSERT_NE(lChannel, nullptr);
  EXPECT_FLOAT_EQ(lChannel->volumeScale, 1.0f);
  EXPECT_EQ(lChannel->allowedSources, 1);
  EXPECT_EQ(lChannel->sources.size(), 1u);
  Log().Clear();
  // An existing name is refused without a message, and the request for 3 sources has no effect.
  EXPECT_FALSE(Manager().CreateChannel("crossfadeaudio", 1.0f, 3));
  EXPECT_TRUE(Log().Lines().empty());
  EXPECT_TRUE(Manager().PlaySound(mClip, "crossfadeaudio"));
}

// ---------------------------------------------------------------------------------------------
// Mutes and their stored preferences

TEST_F(AudioManagerTest, PlainMutesLeaveTheStoredPreference) {
  EXPECT_TRUE(Manager().MuteChannel("Music"));
  EXPECT_TRUE(SourceOf(Manager(), "Music", 0).Mute());
  // A plain mute reaches the source but writes no setting, so it does not carry over to a later
  // run.
  EXPECT_FALSE(StoredSettings::HasKey("IsMusicMuted"));
  // Muting twice is refused and logged rather than silently accepted; unmuting behaves the same
  // way.
  EXPECT_FALSE(Manager().MuteChannel("Music"));
  EXPECT_TRUE(Log().Contains("Attempted to mute but Music is already muted"));
  EXPECT_TRUE(Manager().UnmuteChannel("Music"));
  EXPECT_FALSE(SourceOf(Manager(), "Music", 0).Mute());
  EXPECT_FALSE(Manager().UnmuteChannel("Music"));
  EXPECT_TRUE(Log().Contains("Attempted to unmute but Music is already unmuted"));
}

TEST_F(AudioManagerTest, AUIMutePreferenceStoresTheEffectsChannelsState) {
  EXPECT_TRUE(Manager().SetChannelMutePref("UI"));
  EXPECT_TRUE(Manager().IsChannelMuted("UI"));
  // The stored value is that of "SFX", not "UI": effects are still on, so 0 is written although
  // "UI" has just been muted. The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(StoredSettings::GetInt("IsSFXMuted", -1), 0);
}

TEST_F(AudioManagerTest, ANewSourceStartsWithTheChannelsMute) {
  Manager().MuteChannel("SFX");
  // A muted channel still accepts sounds. The first two fill both sources and may not be cut, so
  // the third forces a new source at position 2, which must take over the mute.
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX", "", 1, 0, 0, false));
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX", "", 1, 0, 0, false));
  ASSERT_TRUE(Manager().PlaySound(mClip, "SFX", "", 1, 0, 0, false));
  EXPECT_TRUE(SourceOf(Manager(), "SFX", 2).Mute());
}

TEST(AudioManagerMute, MutePreferencesSurviveARestart) {
  // Made here and not by the fixture, because the test restarts the world twice.
  TestWorld lWorld;
  MakeManager();
  auto* lManager = AudioManager::Instance();
  EXPECT_TRUE(lManager->SetChannelMutePref("Music"));
  EXPECT_TRUE(lManager->SetChannelMutePref("SFX"));
  // "SFX" is muted before "UI", so storing the effects state here writes 1 again. In the opposite
  // order "UI" would first store 0, and the later "SFX" call would replace it.
  EXPECT_TRUE(lManager->SetChannelMutePref("UI"));
  EXPECT_EQ(StoredSettings::GetInt("IsMusicMuted"), 1);
  EXPECT_EQ(StoredSettings::GetInt("IsSFXMuted"), 1);

  // Stored settings outlast the restart but the manager does not, so it is made again and the
  // pointer replaced before further use.
  lWorld.Restart();
  lManager = &MakeManager();
  for (const char* lChannel : {"Music", "SFX", "UI"}) {
    EXPECT_TRUE(lManager->IsChannelMuted(lChannel)) << lChannel;
    EXPECT_TRUE(SourceOf(*lManager, lChannel, 0).Mute()) << lChannel;
  }
  lWorld.Log().Clear();
  // A plain unmute cannot override a stored mute. The channel stays muted until the preference
  // itself is changed, which also unmutes it at once.
  EXPECT_FALSE(lManager->UnmuteChannel("SFX"));
  EXPECT_TRUE(lWorld.Log().Contains("Attempted to unmute but preference is muted"));
  EXPECT_TRUE(lManager->IsChannelMuted("SFX"));
  EXPECT_TRUE(lManager->SetChannelUnmutePref("SFX"));
  EXPECT_FALSE(lManager->IsChannelMuted("SFX"));
  EXPECT_EQ(StoredSettings::GetInt("IsSFXMuted", -1), 0);
  EXPECT_TRUE(lManager->SetChannelUnmutePref("Music"));

  lWorld.Restart();
  lManager = &MakeManager();
  EXPECT_FALSE(lManager->IsChannelMuted("Music"));
  EXPECT_FALSE(lManager->IsChannelMuted("SFX"));
  // "UI" was never unmuted by name. It follows the stored effects preference at start-up, so
  // clearing that one frees both channels.
  EXPECT_FALSE(lManager->IsChannelMuted("UI"));
}

}  // namespace
