/*
 * Drives the sound components through simulated frames and checks the audio sources they leave
 * behind. The fixture builds one audio manager and a tagged camera at x 0, and the helpers then
 * create a proximity source, a button or an effect on a fresh object. Proximity sources and
 * effects do their work when frames are stepped, while buttons and animation events act inside the
 * call itself. Results are read back from the manager's channels, from the component's own source
 * or from the log. The tests share the effect timestamp and the stored settings with the code
 * under test.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "framework/AudioManagerAnimationEvent.h"
#include "framework/AudioManagerUI.h"
#include "framework/AudioSFXScript.h"
#include "framework/ProximityAudio.h"
#include "support/TestWorld.h"
#include "tests/framework/AudioTestSupport.h"
#include "support/CaseName.h"

using namespace audiotest;

namespace {

class SoundComponentsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The timestamp is static, so a time left by an earlier test would make the first effect here
    // look too recent.
    AudioSFXScript::effectTimestamp = 0;
    mManager = &MakeManager();
    auto& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag("MainCamera");
    // At x 0 the camera makes an ambience's x equal to its distance, once the source has been
    // moved to the camera's depth of -10.
    lCamera.GetTransform().SetPosition({0, 0, -10});
  }

  // Builds the object inactive and activates it last, so that the component wakes with its clip,
  // distances and dampen channel already set. Activated earlier, it would start from its default
  // distances and the end distance could not be raised to the given start.
  ProximityAudio& MakeProximity(float aX, float aStart, float aEnd, const char* aDampen = "Music") {
    auto& lObj = GameObject::Create("Ambience");
    // Depth 3 differs from the camera's -10, so the later check on z proves that the component
    // moved its object.
    lObj.GetTransform().SetPosition({aX, 0, 3});
    lObj.SetActive(false);
    auto& lSource = lObj.AddComponent<AudioSource>();
    lSource.clip = AudioClip::Create("Carousel_Loop", 4.0f);
    lSource.loop = true;
    lSource.playOnAwake = true;
    auto& lProximity = lObj.AddComponent<ProximityAudio>();
    lProximity.dampenChannel = aDampen;
    lProximity.startFalloffDistance = aStart;
    lProximity.endFalloffDistance = aEnd;
    lObj.SetActive(true);
    return lProximity;
  }

  AudioManagerUI& MakeButton(const char* aChannel, AudioManagerUI::AudioDatabaseClipType aType) {
    auto& lObj = GameObject::Create("Button");
    auto& lUI = lObj.AddComponent<AudioManagerUI>();
    lUI.channel = aChannel;
    lUI.clipType = aType;
    return lUI;
  }

  // The script is returned before it has played; the fields set here are read when the next frame
  // is stepped.
  AudioSFXScript& SpawnEffect(const char* aSfxName, float aDestroyAfter = 0) {
    auto& lObj = GameObject::Create("Effect");
    auto& lScript = lObj.AddComponent<AudioSFXScript>();
    lScript.SfxName = aSfxName;
    lScript.destroyAfterSeconds = aDestroyAfter;
    return lScript;
  }

  int PlayingCount(const char* aChannel) {
    int lCount = 0;
    // Counts sources that are still sounding, so a short clip that has run out no longer adds to
    // the result.
    for (const auto& lData : mManager->FindChannel(aChannel)->sources)
      if (lData.source->IsPlaying()) ++lCount;
    return lCount;
  }

  AudioManager* mManager = nullptr;
};

// ---------------------------------------------------------------------------------------------
// ProximityAudio

struct ProximityCase {
  const char* name;
  float start;
  float end;
  float distance;
  float volume;      // of the nearest source
  float dampenScale;  // of its dampen channel
};
JR_CASE_PRINTS_NAME(ProximityCase)

class ProximityFalloff : public SoundComponentsTest, public ::testing::WithParamInterface<ProximityCase> {};

TEST_P(ProximityFalloff, NearestSourceAndDampenChannelFollowTheCamerasDistance) {
  const ProximityCase& lCase = GetParam();
  ProximityAudio& lProximity = MakeProximity(lCase.distance, lCase.start, lCase.end);
  Step(2);
  EXPECT_NEAR(lProximity.Source()->Volume(), lCase.volume, 1e-5);
  EXPECT_NEAR(mManager->GetChannelVolumne("Music"), lCase.dampenScale, 1e-5);
  EXPECT_FLOAT_EQ(lProximity.GetTransform().Position().z, -10.0f);  // moved to the camera's depth
  EXPECT_TRUE(lProximity.Source()->IsPlaying());
}

// Both limits belong to the flat parts: exactly 2 is still full volume and exactly 6 is already
// silent. In the last two cases the end of 3 is raised to 5, which leaves no range to fade over,
// so 4.9 gives full volume and 5.1 gives silence.
INSTANTIATE_TEST_SUITE_P(Distances, ProximityFalloff,
                         ::testing::Values(ProximityCase{"Midway", 2, 6, 4, 0.35f, 0.5f},
                                           ProximityCase{"WithinStart", 2, 6, 1, 0.7f, 0.0f},
                                           ProximityCase{"BeyondEnd", 2, 6, 10, 0.0f, 1.0f},
                                           ProximityCase{"AtStart", 2, 6, 2, 0.7f, 0.0f},
                                           ProximityCase{"AtEnd", 2, 6, 6, 0.0f, 1.0f},
                                           ProximityCase{"EndBelowStartNearer", 5, 3, 4.9f, 0.7f, 0.0f},
                                           ProximityCase{"EndBelowStartFarther", 5, 3, 5.1f, 0.0f, 1.0f}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(SoundComponentsTest, ProximityEndIsRaisedToTheStart) {
  ProximityAudio& lProximity = MakeProximity(1, 5, 3);
  // Holds right after activation, without a frame, so the limit is applied when the component
  // starts.
  EXPECT_FLOAT_EQ(lProximity.EndFalloffDistance(), 5.0f);
}

TEST_F(SoundComponentsTest, ProximityRegistersWithTheMusicVolumeAndStoredMute) {
  mManager->SetChannelVolumne("Music", 0.4f);
  // Distance 100 is far beyond the end of 6, yet the volume is 0.4: no frame has run, so this is
  // the music volume taken at registration and not a falloff result.
  ProximityAudio& lQuiet = MakeProximity(100, 2, 6, "");
  EXPECT_FLOAT_EQ(lQuiet.Source()->Volume(), 0.4f);
  EXPECT_FALSE(lQuiet.Source()->Mute());
  EXPECT_EQ(mManager->proximityAudioSources.size(), 1u);

  // The stored value is set after the first source was made, so it is read by the second one as it
  // registers.
  StoredSettings::SetInt("IsMusicMuted", 1);
  ProximityAudio& lMuted = MakeProximity(100, 2, 6, "");
  EXPECT_TRUE(lMuted.Source()->Mute());
  mManager->UnmuteProximitySources();
  EXPECT_FALSE(lMuted.Source()->Mute());
  // Applies the stored value again to the registered sources, which is why the first source, made
  // before the setting existed, is now muted too.
  mManager->SetChannelMutePref("Music");
  EXPECT_TRUE(lQuiet.Source()->Mute());
  EXPECT_TRUE(lMuted.Source()->Mute());
}

TEST_F(SoundComponentsTest, OnlyTheNearestProximitySourceIsUpdated) {
  ProximityAudio& lNear = MakeProximity(4, 2, 6, "");
  ProximityAudio& lFar = MakeProximity(20, 2, 6, "");
  // Kept from before the frames. At distance 20 an update would bring the far source to 0, so an
  // unchanged volume shows that it was left alone.
  const float lFarVolume = lFar.Source()->Volume();
  Step(2);
  EXPECT_NEAR(lNear.Source()->Volume(), 0.35f, 1e-5);
  EXPECT_FLOAT_EQ(lFar.Source()->Volume(), lFarVolume);
}

TEST_F(SoundComponentsTest, ADestroyedProximitySourceDropsOutTheNextFrame) {
  ProximityAudio& lNear = MakeProximity(4, 2, 6, "");
  ProximityAudio& lFar = MakeProximity(8, 2, 6, "");
  Step(2);
  // Destruction waits for the end of the frame, so the steps that follow first remove the object
  // and then let the manager notice it.
  GameObject::Destroy(&lNear.GetGameObject());
  Step(2);
  EXPECT_EQ(mManager->proximityAudioSources.size(), 1u);
  EXPECT_NEAR(lFar.Source()->Volume(), 0.0f, 1e-5);  // now the nearest, beyond its end distance
}

// ---------------------------------------------------------------------------------------------
// AudioManagerUI

TEST_F(SoundComponentsTest, AButtonSteppingThroughASequenceStopsOnTheLastClip) {
  AudioManagerUI& lButton = MakeButton("SFX", AudioManagerUI::AudioDatabaseClipType::ClipInSequence);
  const auto* lEntry = mManager->cachedDatabase->Find("Match3_Fall");
  ASSERT_NE(lEntry, nullptr);
  // The positions expected below depend on exactly two clips in this entry.
  ASSERT_EQ(lEntry->audioClips.size(), 2u);
  lButton.Play("Match3_Fall");
  EXPECT_EQ(SourceOf(*mManager, "SFX", 0).clip, lEntry->audioClips[0]);
  lButton.Play("Match3_Fall");
  EXPECT_EQ(SourceOf(*mManager, "SFX", 1).clip, lEntry->audioClips[1]);
  // The sequence is at its end, so the third play repeats clip 1 rather than wrapping to clip 0.
  // The channel's sources do go round: this play lands on source 0 again and replaces the clip
  // there.
  lButton.Play("Match3_Fall");
  EXPECT_EQ(SourceOf(*mManager, "SFX", 0).clip, lEntry->audioClips[1]);
  EXPECT_FLOAT_EQ(SourceOf(*mManager, "SFX", 0).Volume(), lEntry->volumes[1]);
}

// A play puts the button's settings back, but the offset goes to 128 and not to 0. The source's
// priority is 128 plus the offset: 128 + 0 on the first play, 128 + 128 = 256 on the second, and
// 128 - 20 = 108 once an offset is set again.
TEST_F(SoundComponentsTest, AfterAPlayTheNextPlayUsesPriorityOffset128) {
  AudioManagerUI& lButton = MakeButton("UI", AudioManagerUI::AudioDatabaseClipType::First);
  lButton.SetVolume(0.3f);
  lButton.AllowOverwrite(false);
  lButton.Play("Gear_Open");
  EXPECT_EQ(SourceOf(*mManager, "UI", 0).Priority(), 128);
  EXPECT_FLOAT_EQ(lButton.targetVolume, 1.0f);
  EXPECT_TRUE(lButton.allowOverwrite);
  EXPECT_EQ(lButton.targetPriorityOffset, 128);
  // Frees the channel so that the second sound lands on source 0, where the priority is read.
  mManager->StopChannel("UI");
  lButton.Play("Gear_Close");
  EXPECT_EQ(SourceOf(*mManager, "UI", 0).Priority(), 256);
  lButton.SetPriorityOffset(-20);
  lButton.Play("Gear_Open");
  EXPECT_EQ(SourceOf(*mManager, "UI", 0).Priority(), 108);
}

TEST_F(SoundComponentsTest, AButtonWithoutAnyDatabasePlaysAndResetsNothing) {
  mManager->cachedDatabase = nullptr;
  AudioManagerUI& lButton = MakeButton("UI", AudioManagerUI::AudioDatabaseClipType::First);
  // Any value other than 128 will do: a completed play would have replaced it, so a remaining 7
  // shows that the call returned before the reset.
  lButton.SetPriorityOffset(7);
  lButton.Play("Gear_Open");
  EXPECT_EQ(lButton.targetPriorityOffset, 7);
  EXPECT_FALSE(mManager->IsChannelPlaying("UI"));
}

// ---------------------------------------------------------------------------------------------
// AudioSFXScript

TEST_F(SoundComponentsTest, EffectsWithinHalfASecondShareOneSound) {
  // Moves the clock more than half a second past the timestamp of 0, so the first effect is not
  // refused.
  StepSeconds(1.0);
  SpawnEffect("Task_Complete");  // long enough to still play when the third starts
  Step();
  EXPECT_EQ(PlayingCount("SFX"), 1);
  StepSeconds(0.3);
  Log().Clear();
  SpawnEffect("Popup_Reward");
  Step();
  EXPECT_TRUE(Log().Contains("Cancelled fx playback, too soon"));
  EXPECT_EQ(PlayingCount("SFX"), 1);
  // The third effect starts about 0.6 seconds after the first but 0.3 after the refused one. That
  // it plays shows that a refused effect does not move the timestamp.
  StepSeconds(0.3);
  Log().Clear();
  auto& lThird = SpawnEffect("Popup_Reward");
  Step();
  EXPECT_FALSE(Log().Contains("Cancelled fx playback, too soon"));
  EXPECT_EQ(lThird.thisAudioClip, AudioClip::Find("Popup_Reward_01"));
  EXPECT_EQ(PlayingCount("SFX"), 2);
}

TEST_F(SoundComponentsTest, AnEffectWithoutANamePlaysTaskCompleteAndCanDestroyItself) {
  StepSeconds(1.0);
  auto& lEffect = SpawnEffect("", 0.5f);
  // The handle turns false when the object is destroyed, so it can be tested after the reference
  // to the effect has become invalid.
  Handle<GameObject> lObject = &lEffect.GetGameObject();
  Step();
  EXPECT_EQ(lEffect.thisAudioClip, AudioClip::Find("Task_Complete_01"));
  const auto& lSource = SourceOf(*mManager, "SFX", 0);
  EXPECT_EQ(lSource.clip, AudioClip::Find("Task_Complete_01"));
  // The source is filed under the hash of the clip's instance id written as text, not under the
  // name of the sound.
  EXPECT_EQ(mManager->FindChannel("SFX")->sources[0].keyHash,
            AudioManager::HashKey(std::to_string(lSource.clip->GetInstanceID())));
  // 0.4 seconds stays below the limit of 0.5; the next 0.2 brings the total to about 0.6 and past
  // it.
  StepSeconds(0.4);
  EXPECT_TRUE(lObject);
  StepSeconds(0.2);
  EXPECT_FALSE(lObject);
}

TEST_F(SoundComponentsTest, AnEffectWithAnUnknownKeyIsCancelled) {
  // Rules out the half second limit as the cause, since an unknown key logs the same "too soon"
  // text.
  StepSeconds(1.0);
  SpawnEffect("NoSuchSound");
  Step();
  EXPECT_TRUE(Log().Contains("Cancelled fx playback, too soon"));
  EXPECT_EQ(PlayingCount("SFX"), 0);
}

// ---------------------------------------------------------------------------------------------
// AudioManagerAnimationEvent

TEST_F(SoundComponentsTest, AnimationEventsPlayTheirClipOnTheirChannel) {
  auto& lEvents = GameObject::Create("Animated").AddComponent<AudioManagerAnimationEvent>();
  // The payload holds the clip's name as text instead of the clip. It is not looked up by that
  // name, so nothing plays.
  AudioAnimationEvent lNotAClip{std::string("Match3_Win_01"), "SFX", 0.5f, 0};
  lEvents.PlayAudioAnimationEvent(lNotAClip);
  EXPECT_FALSE(mManager->IsChannelPlaying("SFX"));

  // The last field, 1 here, makes the source refuse to be overwritten, and 0.5 becomes its volume.
  AudioAnimationEvent lUncuttable{AudioClip::Find("Match3_Win_01"), "SFX", 0.5f, 1};
  lEvents.PlayAudioAnimationEvent(lUncuttable);
  const auto& lData = mManager->FindChannel("SFX")->sources[0];
  EXPECT_EQ(lData.source->clip, AudioClip::Find("Match3_Win_01"));
  EXPECT_FLOAT_EQ(lData.source->Volume(), 0.5f);
  EXPECT_FALSE(lData.overwritable);
}

}  // namespace
