/*
 * Loads the clip list into one library per content folder and runs playback as plain clock
 * arithmetic. Clip lookups go through Library, which parses the list on the first call made under
 * a running engine. Play sets a source's position, delay and start frame; the early hook added in
 * Awake then feeds frame time to Advance, which uses up the delay, moves the position, and wraps
 * or stops. Stop is the shared way back to rest, for a clip's end, a missing clip and disabling.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace {
constexpr const char* kClipListPath = "Audio/Clips";

// Create and ListFromText both draw from this one counter, so content clips and made ones never
// share an id.
int NextClipId() {
  static int sNext = 1;
  return sNext++;
}

struct ClipLibrary {
  std::vector<AudioClipPtr> clips;
  std::map<std::string, AudioClipPtr, std::less<>> byName;
};

// A failed load gives an empty library, which Library caches like a good one: the error is logged
// once per content root and the list is not read again.
ClipLibrary LoadLibrary() {
  ClipLibrary lLibrary;
  auto lFile = Resources::FileOf(kClipListPath);
  const std::string lWhere = lFile ? lFile->string() : std::string(kClipListPath);
  std::optional<TextAsset> lText = Resources::LoadText(kClipListPath);
  std::string lError = "missing";
  auto lClips = lText ? AudioClip::ListFromText(lText->text, lError) : std::nullopt;
  if (!lClips) {
    Log::ErrorF("Audio clip list {}", ContentReader::Line(lWhere, lError));
    return lLibrary;
  }
  lLibrary.clips = std::move(*lClips);
  for (const AudioClipPtr& lClip : lLibrary.clips) lLibrary.byName.emplace(lClip->Name(), lClip);
  return lLibrary;
}

// One library per content folder, read on first use and kept for the process.
const ClipLibrary& Library() {
  // Callers hold references into these entries, and std::map leaves them in place when another
  // root is added.
  static std::map<std::string, ClipLibrary> sLibraries;
  static const ClipLibrary sEmpty;
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) return sEmpty;
  const std::string lRoot = lEngine->Content().Root().string();
  auto lIt = sLibraries.find(lRoot);
  if (lIt == sLibraries.end()) lIt = sLibraries.emplace(lRoot, LoadLibrary()).first;
  return lIt->second;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// AudioClip

std::shared_ptr<const AudioClip> AudioClip::Create(std::string aName, float aLength) {
  return std::make_shared<const AudioClip>(std::move(aName), aLength, NextClipId());
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view aName) {
  const ClipLibrary& lLibrary = Library();
  auto lIt = lLibrary.byName.find(aName);
  return lIt == lLibrary.byName.end() ? nullptr : lIt->second;
}

const std::vector<std::shared_ptr<const AudioClip>>& AudioClip::All() { return Library().clips; }

std::optional<std::vector<std::shared_ptr<const AudioClip>>> AudioClip::ListFromText(std::string_view aText,
                                                                                     std::string& aError) {
  std::optional<OrderedJson> lJson = Json::Parse(aText, &aError);
  if (!lJson) return std::nullopt;
  ContentReader lReader;
  std::vector<AudioClipPtr> lClips;
  std::set<std::string, std::less<>> lNames;
  lReader.ForEach(*lJson, "clips", "", true, [&](const OrderedJson& e, const std::string& w) {
    if (!lReader.RequireObject(e, w)) return;
    std::string lName;
    float lLength = 0;
    lReader.ReadName(e, "name", w, lName);
    lReader.Read(e, "length", w, lLength, true);
    if (lReader.Failed()) return;
    // Written as a negation so that NaN is refused too.
    if (!(lLength > 0)) return lReader.Fail(ContentReader::Member(w, "length"), "is not above 0");
    if (!lNames.insert(lName).second)
      return lReader.Fail(ContentReader::Member(w, "name"), ContentReader::Quoted(lName) + " is listed twice");
    lClips.push_back(std::make_shared<const AudioClip>(lName, lLength, NextClipId()));
  });
  if (lReader.Failed()) {
    aError = lReader.Error();
    return std::nullopt;
  }
  return lClips;
}

// ---------------------------------------------------------------------------------------------
// AudioSource

AudioSource::AudioSource(const AudioSource& aOther)
    : Component(aOther),
      clip(aOther.clip),
      playOnAwake(aOther.playOnAwake),
      loop(aOther.loop),
      mute(aOther.mute),
      mVolume(aOther.mVolume),
      mPriority(aOther.mPriority) {}

void AudioSource::SetVolume(float aVolume) {
  // std::clamp would let NaN through, so it is caught first.
  mVolume = std::isnan(aVolume) ? 0.0f : std::clamp(aVolume, 0.0f, 1.0f);
}

void AudioSource::SetPriority(int aPriority) { mPriority = std::clamp(aPriority, kMinPriority, kMaxPriority); }

void AudioSource::SetPlaybackTime(float aSeconds) {
  const double lLength = clip ? clip->Length() : 0.0;
  mTime = std::isnan(aSeconds) ? 0.0 : std::clamp(static_cast<double>(aSeconds), 0.0, lLength);
}

// On a playing or paused source this restarts it: pause, position and any old delay are
// overwritten. A delay of 22050 samples becomes 0.5 s.
void AudioSource::Play(uint64_t aDelaySamples) {
  if (!clip) {
    Stop();
    return;
  }
  mPlaying = true;
  mPaused = false;
  mTime = 0;
  mDelaySeconds = static_cast<double>(aDelaySamples) / kAudioOutputRate;
  mStartFrame = Engine::CurrentOrNull() ? Time::FrameCount() : 0;
}

void AudioSource::PlayDelayed(float aSeconds) {
  const double lSeconds = std::isnan(aSeconds) ? 0.0 : std::max(0.0, static_cast<double>(aSeconds));
  Play(static_cast<uint64_t>(std::llround(lSeconds * kAudioOutputRate)));
}

void AudioSource::Stop() {
  mPlaying = false;
  mPaused = false;
  mTime = 0;
  mDelaySeconds = 0;
}

// Also holds a running delay, since Advance returns before touching it while paused.
void AudioSource::Pause() {
  if (mPlaying) mPaused = true;
}

void AudioSource::Resume() { mPaused = false; }

// With a 0.45 s clip, 0.01 s of delay and a 0.016 s step, the delay takes 0.01 and the position
// moves to 0.006.
void AudioSource::Advance(double aSeconds) {
  if (!mPlaying || mPaused || aSeconds <= 0) return;
  if (!clip) {
    Stop();
    return;
  }
  double lLeft = aSeconds;
  if (mDelaySeconds > 0) {
    const double lUsed = std::min(mDelaySeconds, lLeft);
    mDelaySeconds -= lUsed;
    lLeft -= lUsed;
    // Rounding must not leave a sliver of delay that would cost a whole frame.
    if (mDelaySeconds < 1e-9) mDelaySeconds = 0;
    if (mDelaySeconds > 0) return;
  }
  const double lLength = clip->Length();
  mTime += lLeft;
  if (mTime < lLength) return;
  // fmod keeps the overshoot, even across several loops: 1.0 s into a 0.45 s clip gives 0.1. A
  // zero length goes to Stop, as fmod by 0 is NaN.
  if (loop && lLength > 0)
    mTime = std::fmod(mTime, lLength);
  else
    Stop();
}

// The hook captures a handle, not this, and checks it on each call. The start-frame test sits
// here, so a direct call to Advance moves a source even in the frame Play ran.
void AudioSource::Awake() {
  Handle<AudioSource> lSelf = this;
  mHook = Engine::Current().AddFrameHook(FrameHook::Early, [lSelf] {
    AudioSource* lSource = lSelf.Get();
    if (lSource && lSource->mStartFrame != Time::FrameCount()) lSource->Advance(Time::UnscaledDeltaTime());
  });
  if (playOnAwake) Play();
}

// Play on wake happens only in Awake, so enabling the source again does not restart it.
void AudioSource::OnDisable() { Stop(); }

// A zero mHook means there is nothing to remove. With no engine left, only the id is cleared.
void AudioSource::OnDestroy() {
  if (mHook == 0) return;
  if (Engine* lEngine = Engine::CurrentOrNull()) lEngine->RemoveFrameHook(mHook);
  mHook = 0;
}
