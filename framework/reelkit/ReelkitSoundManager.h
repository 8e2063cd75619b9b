#pragma once
// The Reelkit library's sound player (separate from the game's audio manager): clips on named
// channels, one audio source per channel on the manager's own object; looping, chunk playback (a
// stretch of a clip, once or repeated), per-channel mute with restore, and closed captions.
//
// Captions come from the text asset "Strings", an XML document whose "string" elements carry "id" (the
// clip name) and optionally "timings" (invariant decimal numbers separated by single spaces: the start
// times in seconds of the second, third, ... line); the element's text split at line feeds gives the
// lines. When a captioned clip starts, its lines are shown one after another in the UI text of the
// scene object tagged "ClosedCaptioning" (line 1 in the next frame at the earliest). The first entry
// for an id wins. An entry whose timings are not numbers or do not give one time per line after the
// first is reported (one error line naming "Strings" and the id) and left out.
//
// Waits count scaled game time. One manager per process, made by the first GetInstance and kept
// across scene loads.
//
// The audio stand-in has no overlay play: a clip played without looping becomes the channel source's
// clip and plays at the source's own volume; the requested volume is kept as the channel's overlay
// scale (OneShotScale).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "engine/Text.h"

namespace Brassfern::Reelkit {

class ReelkitSoundManager : public Component {
  JR_COMPONENT(ReelkitSoundManager)
 public:
  static constexpr const char* kCaptionAsset = "Strings";
  static constexpr const char* kCaptionTag = "ClosedCaptioning";

  struct ClosedCaption {
    std::vector<float> time;        // seconds after the clip starts; the first is 0
    std::vector<std::string> text;  // one caption line each
  };
  struct MutedChannelData {
    float tempVolume = 0;  // the volume to restore on unmute
    std::string channel;
  };

  ReelkitSoundManager() = default;

  static ReelkitSoundManager& GetInstance();

  void PlaySound(AudioClipPtr aClip, const std::string& aChannel, bool aLoop, float aVolume);
  void PlaySound(AudioClipPtr aClip, const std::string& aChannel, bool aLoop, float aStartTime, float aEndTime,
                 float aVolume);
  void StopSoundEffect(const std::string& aChannel);
  float GetChannelVolume(const std::string& aChannel);
  void SetChannelVolume(const std::string& aChannel, float aVolume);
  void StopLooping(const std::string& aChannel);
  void SwapAudioChannels(const std::string& aChannelA, const std::string& aChannelB);
  void SetChannelPriority(const std::string& aChannel, int aPriority);
  void MuteChannel(const std::string& aChannel);
  void UnmuteChannel(const std::string& aChannel);
  bool IsPlaying(const std::string& aChannel);

  // The source of a channel, or null.
  AudioSource* Channel(const std::string& aChannel) const;
  float OneShotScale(const std::string& aChannel) const;
  bool HasChannel(const std::string& aChannel) const { return Channel(aChannel) != nullptr; }
  const std::map<std::string, ClosedCaption, std::less<>>& Captions() const { return ccMap; }
  Text* CaptionBox() const { return ccTextBox.Get(); }
  bool StopLoopingPending() const { return stopLoopingValue; }

  // Reads the caption table from an XML text; bad entries are logged against aAssetName.
  static std::map<std::string, ClosedCaption, std::less<>> ParseCaptions(std::string_view aXml,
                                                                        std::string_view aAssetName);

 private:
  AudioSource& CreateChannel(const std::string& aChannel);
  AudioSource& EnsureChannel(const std::string& aChannel);
  // The volume to play at: 0 on a muted channel, whose restore volume becomes aVolume.
  float ApplyMute(const std::string& aChannel, float aVolume);
  MutedChannelData* FindMuted(const std::string& aChannel);
  void InitiateClosedCaptioning(const std::string& aClipName);
  Routine LoopSoundAfterSeconds(std::string aChannel, float aStart, float aDuration);
  Routine StopSoundAfterSeconds(std::string aChannel, float aDuration);
  Routine DisplayClosedCaption(float aDelay, std::string aLine);
  void WarnMissing(const std::string& aChannel) const;

  static Handle<ReelkitSoundManager>& InstanceHandle();

  std::map<std::string, Handle<AudioSource>, std::less<>> audioChannels;
  std::map<std::string, float, std::less<>> mOneShotScale;
  Handle<Text> ccTextBox;
  std::map<std::string, ClosedCaption, std::less<>> ccMap;
  bool stopLoopingValue = false;
  std::string stopLoopingChannel;
  std::vector<RoutineHandle> mCaptionRoutines;
  std::vector<MutedChannelData> mutedChannels;
};

}  // namespace Brassfern::Reelkit
