/*
 * Plays clips on named channels, each name standing for an AudioSource on the manager's own
 * object, and shows captions timed from the start of a clip. GetInstance builds the manager and
 * loads the captions when there is none yet. PlaySound finds or makes the channel, passes the
 * volume through the mute records, starts the source and then looks up captions by clip name.
 * Routines end or repeat a chunk after its duration; StopLooping only leaves a request, which the
 * repeating routine picks up at the end of a pass.
 */
#include "framework/reelkit/ReelkitSoundManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace Brassfern::Reelkit {

Handle<ReelkitSoundManager>& ReelkitSoundManager::InstanceHandle() {
  static Handle<ReelkitSoundManager> sInstance;
  return sInstance;
}

ReelkitSoundManager& ReelkitSoundManager::GetInstance() {
  Handle<ReelkitSoundManager>& lInstance = InstanceHandle();
  if (!lInstance) {
    GameObject& lObject = GameObject::Create("ReelkitSoundManager");
    GameObject::DontDestroyOnLoad(lObject);
    ReelkitSoundManager& lManager = lObject.AddComponent<ReelkitSoundManager>();
    lInstance = &lManager;
    // Loaded only when a manager is made. Without the asset the map stays empty and clips play
    // with no captions.
    if (auto lAsset = Resources::LoadText(kCaptionAsset)) lManager.ccMap = ParseCaptions(lAsset->text, kCaptionAsset);
  }
  ReelkitSoundManager& lManager = *lInstance;
  // While no text box is held, each call looks for one, so a box that appears after the manager
  // was made is still found.
  if (!lManager.ccTextBox) {
    if (GameObject* lBox = GameObject::FindWithTag(kCaptionTag)) lManager.ccTextBox = lBox->GetComponent<Text>();
  }
  return lManager;
}

// Builds the caption map one entry at a time: a bad entry is logged and left out while the rest
// still load. Text that is not XML gives an empty map.
std::map<std::string, ReelkitSoundManager::ClosedCaption, std::less<>> ReelkitSoundManager::ParseCaptions(
    std::string_view aXml, std::string_view aAssetName) {
  std::map<std::string, ClosedCaption, std::less<>> lMap;
  std::string lError;
  auto lDocument = Xml::Parse(aXml, &lError);
  if (!lDocument) {
    Log::ErrorF("Closed captions \"{}\": not XML ({})", aAssetName, lError);
    return lMap;
  }
  for (const pugi::xpath_node& lFound : lDocument->select_nodes("//string")) {
    const Xml::Node lNode = lFound.node();
    const pugi::xml_attribute lId = lNode.attribute("id");
    if (!lId) continue;
    const std::string lName = lId.value();
    // The first valid entry for an id wins. An earlier one that was rejected is not in the map, so
    // it does not block a later one.
    if (lMap.contains(lName)) continue;

    ClosedCaption lCaption;
    // The first line shows at 0 and has no timing of its own: timings "2 4.5" give {0, 2, 4.5} and
    // need three lines of text.
    lCaption.time.push_back(0);
    bool lBad = false;
    if (const pugi::xml_attribute lTimings = lNode.attribute("timings")) {
      std::string_view lRest = lTimings.value();
      while (!lRest.empty() && !lBad) {
        const size_t lSpace = lRest.find(' ');
        const std::string_view lPart = lRest.substr(0, lSpace);
        float lValue = 0;
        // from_chars reads the invariant form whatever the locale.
        auto [lEnd, lCode] = std::from_chars(lPart.data(), lPart.data() + lPart.size(), lValue);
        // The end pointer test refuses trailing characters such as "2s". Two spaces in a row give
        // an empty part, which is refused as well.
        if (lPart.empty() || lCode != std::errc() || lEnd != lPart.data() + lPart.size() || !std::isfinite(lValue)) {
          Log::ErrorF("Closed captions \"{}\": entry \"{}\": timing \"{}\" is not a number", aAssetName, lName, lPart);
          lBad = true;
        }
        lCaption.time.push_back(lValue);
        // One space at the very end leaves nothing to read, so it ends the loop without an error.
        lRest = lSpace == std::string_view::npos ? std::string_view() : lRest.substr(lSpace + 1);
      }
    }
    if (lBad) continue;
    const std::string lBody = lNode.text().get();
    size_t lStart = 0;
    while (true) {
      const size_t lFeed = lBody.find('\n', lStart);
      // An empty body still gives one empty line, which matches an entry with no timings.
      lCaption.text.push_back(lBody.substr(lStart, lFeed == std::string::npos ? std::string::npos : lFeed - lStart));
      if (lFeed == std::string::npos) break;
      lStart = lFeed + 1;
    }
    // Equal counts let InitiateClosedCaptioning index both lists with one line number.
    if (lCaption.text.size() != lCaption.time.size()) {
      Log::ErrorF("Closed captions \"{}\": entry \"{}\" has {} lines but {} timings (one per line after the first)",
                  aAssetName, lName, lCaption.text.size(), lCaption.time.size() - 1);
      continue;
    }
    lMap.emplace(lName, std::move(lCaption));
  }
  return lMap;
}

// Null both for an unknown name and for a known one whose handle no longer gives a source.
AudioSource* ReelkitSoundManager::Channel(const std::string& aChannel) const {
  auto lIt = audioChannels.find(aChannel);
  return lIt == audioChannels.end() ? nullptr : lIt->second.Get();
}

// A channel with no stored scale counts as 1, so only channels that played a one-shot or were
// swapped need an entry.
float ReelkitSoundManager::OneShotScale(const std::string& aChannel) const {
  auto lIt = mOneShotScale.find(aChannel);
  return lIt == mOneShotScale.end() ? 1.0f : lIt->second;
}

AudioSource& ReelkitSoundManager::CreateChannel(const std::string& aChannel) {
  AudioSource& lSource = GetGameObject().AddComponent<AudioSource>();
  lSource.playOnAwake = false;
  // Assigns rather than inserts, because EnsureChannel also comes here when the name exists but
  // its source is gone; a plain insert would keep the dead handle.
  audioChannels.insert_or_assign(aChannel, &lSource);
  return lSource;
}

AudioSource& ReelkitSoundManager::EnsureChannel(const std::string& aChannel) {
  if (AudioSource* lSource = Channel(aChannel)) return *lSource;
  return CreateChannel(aChannel);
}

void ReelkitSoundManager::WarnMissing(const std::string& aChannel) const {
  Log::WarningF("No audio channel named: {}", aChannel);
}

ReelkitSoundManager::MutedChannelData* ReelkitSoundManager::FindMuted(const std::string& aChannel) {
  auto lIt = std::find_if(mutedChannels.begin(), mutedChannels.end(),
                          [&](const MutedChannelData& aData) { return aData.channel == aChannel; });
  return lIt == mutedChannels.end() ? nullptr : &*lIt;
}

float ReelkitSoundManager::ApplyMute(const std::string& aChannel, float aVolume) {
  if (MutedChannelData* lMuted = FindMuted(aChannel)) {
    lMuted->tempVolume = aVolume;
    return 0.0f;
  }
  return aVolume;
}

void ReelkitSoundManager::PlaySound(AudioClipPtr aClip, const std::string& aChannel, bool aLoop, float aVolume) {
  AudioSource& lSource = EnsureChannel(aChannel);
  // Tested after EnsureChannel, so even a call with no clip leaves the channel in place for later
  // calls by name.
  if (!aClip) return;
  const float lVolume = ApplyMute(aChannel, aVolume);
  if (lSource.IsPlaying()) lSource.Stop();
  lSource.SetLoop(aLoop);
  lSource.SetClip(aClip);
  // A loop sets the source's own volume. A one-shot leaves that volume as it was and keeps its own
  // as the channel's scale, so the scale is erased when a loop takes over.
  if (aLoop) {
    lSource.SetVolume(lVolume);
    mOneShotScale.erase(aChannel);
  } else {
    mOneShotScale.insert_or_assign(aChannel, lVolume);
  }
  lSource.Play();
  InitiateClosedCaptioning(aClip->Name());
}

void ReelkitSoundManager::PlaySound(AudioClipPtr aClip, const std::string& aChannel, bool aLoop, float aStartTime,
                                    float aEndTime, float aVolume) {
  AudioSource& lSource = EnsureChannel(aChannel);
  if (!aClip) {
    Log::WarningF("Reelkit Warning: no clip to play a chunk of on channel {}", aChannel);
    return;
  }
  const float lVolume = ApplyMute(aChannel, aVolume);
  if (lSource.IsPlaying()) lSource.Stop();
  // The source's own loop would repeat the whole clip; a repeating chunk is driven by
  // LoopSoundAfterSeconds, which moves the playback position back.
  lSource.SetLoop(false);
  lSource.SetClip(aClip);
  lSource.SetVolume(lVolume);
  mOneShotScale.erase(aChannel);
  lSource.Play();
  const float lLength = aClip->Length();
  const float lStart = Mathf::Clamp(aStartTime, 0.0f, lLength);
  // The end is a position in the clip, not a length: start 2 and end 5 play 3 seconds, and an end
  // before the start gives 0.
  const float lDuration = Mathf::Clamp(aEndTime - lStart, 0.0f, lLength);
  lSource.SetPlaybackTime(lStart);
  if (aLoop)
    StartRoutine(LoopSoundAfterSeconds(aChannel, lStart, lDuration));
  else
    StartRoutine(StopSoundAfterSeconds(aChannel, lDuration));
  InitiateClosedCaptioning(aClip->Name());
}

// The name is taken by value because the routine goes on after the caller's string may be gone; a
// reference would dangle across the wait.
Routine ReelkitSoundManager::StopSoundAfterSeconds(std::string aChannel, float aDuration) {
  co_await ::WaitForSeconds(aDuration);
  StopSoundEffect(aChannel);
}

Routine ReelkitSoundManager::LoopSoundAfterSeconds(std::string aChannel, float aStart, float aDuration) {
  co_await ::WaitForSeconds(aDuration);
  // Checked only when a pass is over, so a stop request lets the current pass play out. A request
  // for another channel does not end this loop.
  if (!stopLoopingValue || stopLoopingChannel != aChannel) {
    // Each pass starts a new routine for the next one and then ends, so one routine covers one
    // pass.
    StartRoutine(LoopSoundAfterSeconds(aChannel, aStart, aDuration));
    if (AudioSource* lSource = Channel(aChannel)) lSource->SetPlaybackTime(aStart);
    co_return;
  }
  // The request is used up here; left set, it would also end the next loop started on this
  // channel.
  stopLoopingValue = false;
  stopLoopingChannel.clear();
}

void ReelkitSoundManager::StopSoundEffect(const std::string& aChannel) {
  if (AudioSource* lSource = Channel(aChannel))
    lSource->Stop();
  else
    WarnMissing(aChannel);
}

float ReelkitSoundManager::GetChannelVolume(const std::string& aChannel) {
  if (AudioSource* lSource = Channel(aChannel)) return lSource->Volume();
  WarnMissing(aChannel);
  // A negative value cannot be taken for a real volume, so callers can tell a missing channel from
  // a silent one.
  return -1.0f;
}

void ReelkitSoundManager::SetChannelVolume(const std::string& aChannel, float aVolume) {
  if (AudioSource* lSource = Channel(aChannel))
    lSource->SetVolume(aVolume);
  else
    WarnMissing(aChannel);
}

void ReelkitSoundManager::StopLooping(const std::string& aChannel) {
  stopLoopingChannel = aChannel;
  stopLoopingValue = true;
}

void ReelkitSoundManager::SwapAudioChannels(const std::string& aChannelA, const std::string& aChannelB) {
  auto lA = audioChannels.find(aChannelA);
  auto lB = audioChannels.find(aChannelB);
  if (lA == audioChannels.end() || lB == audioChannels.end()) return;
  // The sources change names while they play: music on the first channel goes on under the second
  // name.
  std::swap(lA->second, lB->second);
  const float lScaleA = OneShotScale(aChannelA);
  const float lScaleB = OneShotScale(aChannelB);
  // Both scales were read before either is written, so each follows its source: 0.5 and no entry
  // become 1 and 0.5.
  mOneShotScale.insert_or_assign(aChannelA, lScaleB);
  mOneShotScale.insert_or_assign(aChannelB, lScaleA);
}

void ReelkitSoundManager::SetChannelPriority(const std::string& aChannel, int aPriority) {
  // Makes the channel if needed, so a priority can be set before its first sound.
  EnsureChannel(aChannel).SetPriority(aPriority);
}

void ReelkitSoundManager::MuteChannel(const std::string& aChannel) {
  // A second mute would otherwise record the volume 0 set by the first as the one to restore.
  if (FindMuted(aChannel)) return;
  AudioSource* lSource = Channel(aChannel);
  // A channel that does not exist yet can be muted too: the record holds 0 until ApplyMute
  // replaces it with the volume of the first sound.
  mutedChannels.push_back({lSource ? lSource->Volume() : 0.0f, aChannel});
  if (lSource) lSource->SetVolume(0);
}

void ReelkitSoundManager::UnmuteChannel(const std::string& aChannel) {
  MutedChannelData* lMuted = FindMuted(aChannel);
  if (!lMuted) return;
  // Comes before the erase, because lMuted points into mutedChannels.
  if (AudioSource* lSource = Channel(aChannel)) lSource->SetVolume(lMuted->tempVolume);
  std::erase_if(mutedChannels, [&](const MutedChannelData& aData) { return aData.channel == aChannel; });
}

bool ReelkitSoundManager::IsPlaying(const std::string& aChannel) {
  AudioSource* lSource = Channel(aChannel);
  return lSource && lSource->IsPlaying();
}

void ReelkitSoundManager::InitiateClosedCaptioning(const std::string& aClipName) {
  auto lIt = ccMap.find(aClipName);
  // A clip without captions returns before the cancelling below, so lines still pending from an
  // earlier clip go on.
  if (lIt == ccMap.end()) return;
  // Pending lines of the previous clip would otherwise show up among the new ones.
  for (const RoutineHandle& lRoutine : mCaptionRoutines) StopRoutine(lRoutine);
  mCaptionRoutines.clear();
  const ClosedCaption& lCaption = lIt->second;
  // All lines start waiting now, each for its own time from the start of the clip, not from the
  // line before: with {0, 2, 4.5} the third comes 2.5 seconds after the second.
  for (size_t lLine = 0; lLine < lCaption.text.size(); ++lLine)
    mCaptionRoutines.push_back(StartRoutine(DisplayClosedCaption(lCaption.time[lLine], lCaption.text[lLine])));
}

Routine ReelkitSoundManager::DisplayClosedCaption(float aDelay, std::string aLine) {
  // A wait of 0 still lasts until the next frame.
  co_await ::WaitForSeconds(aDelay);
  // Looked up after the wait, since the text box may have gone in the meantime.
  if (Text* lBox = ccTextBox.Get()) lBox->SetText(aLine);
}

}  // namespace Brassfern::Reelkit
