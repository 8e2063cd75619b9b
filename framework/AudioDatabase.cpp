#include "framework/AudioDatabase.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace Brassfern::Utilities {

namespace {
constexpr float kMissingVolume = 1.0f;

// Reads one entry; false when nothing usable is left (the reason is logged).
bool ReadEntry(const OrderedJson& aJson, std::string_view aWhere, const std::string& aKey,
               AudioDatabase::AudioDatabaseEntry& aEntry) {
  if (!aJson.is_object()) {
    Log::ErrorF("{}: entry '{}': not an entry", aWhere, aKey);
    return false;
  }
  if (auto lIndex = aJson.find("index"); lIndex != aJson.end()) {
    if (lIndex->is_number_integer())
      aEntry.index = lIndex->get<int>();
    else
      Log::ErrorF("{}: entry '{}': field 'index' is not a whole number", aWhere, aKey);
  }
  auto lClips = aJson.find("audioClips");
  if (lClips == aJson.end() || !lClips->is_array()) {
    Log::ErrorF("{}: entry '{}': field 'audioClips' is missing or not a list", aWhere, aKey);
    return false;
  }
  std::vector<float> lVolumes;
  auto lVolumeList = aJson.find("volumes");
  if (lVolumeList == aJson.end() || !lVolumeList->is_array()) {
    Log::ErrorF("{}: entry '{}': field 'volumes' is missing or not a list", aWhere, aKey);
  } else {
    for (size_t i = 0; i < lVolumeList->size(); ++i) {
      const auto& lValue = (*lVolumeList)[i];
      if (lValue.is_number()) {
        lVolumes.push_back(lValue.get<float>());
      } else {
        Log::ErrorF("{}: entry '{}': field 'volumes[{}]' is not a number", aWhere, aKey, i);
        lVolumes.push_back(kMissingVolume);
      }
    }
    if (lVolumes.size() != lClips->size())
      Log::ErrorF("{}: entry '{}': field 'volumes' has {} values for {} clips", aWhere, aKey, lVolumes.size(),
                  lClips->size());
  }
  for (size_t i = 0; i < lClips->size(); ++i) {
    const auto& lName = (*lClips)[i];
    AudioClipPtr lClip = lName.is_string() ? AudioClip::Find(lName.get<std::string>()) : nullptr;
    if (!lClip) {
      Log::ErrorF("{}: entry '{}': field 'audioClips[{}]' names no clip ({})", aWhere, aKey, i, lName.dump());
      continue;
    }
    aEntry.audioClips.push_back(std::move(lClip));
    aEntry.volumes.push_back(i < lVolumes.size() ? lVolumes[i] : kMissingVolume);
  }
  if (aEntry.audioClips.empty()) {
    Log::ErrorF("{}: entry '{}': field 'audioClips' holds no clip", aWhere, aKey);
    return false;
  }
  if (aEntry.index < 0 || static_cast<size_t>(aEntry.index) >= aEntry.audioClips.size()) {
    Log::ErrorF("{}: entry '{}': field 'index' {} is not a clip position", aWhere, aKey, aEntry.index);
    aEntry.index = 0;
  }
  return true;
}

struct CacheKey {
  std::string root;
  std::string path;
  bool operator<(const CacheKey& aOther) const {
    return root != aOther.root ? root < aOther.root : path < aOther.path;
  }
};
}  // namespace

std::shared_ptr<AudioDatabase> AudioDatabase::Load(std::string_view aPath) {
  static std::map<CacheKey, std::weak_ptr<AudioDatabase>> sCache;
  Engine* lEngine = Engine::CurrentOrNull();
  if (!lEngine) return nullptr;
  const CacheKey lKey{lEngine->Content().Root().string(), Files::Lower(aPath)};
  if (auto lIt = sCache.find(lKey); lIt != sCache.end())
    if (auto lShared = lIt->second.lock()) return lShared;

  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::ErrorF("Audio database '{}' couldn't be read: {}", aPath, lError.empty() ? "missing" : lError);
    return nullptr;
  }
  auto lFile = Resources::FileOf(aPath);
  auto lDatabase = FromJson(*lJson, lFile ? lFile->string() : std::string(aPath));
  if (lDatabase) sCache[lKey] = lDatabase;
  return lDatabase;
}

std::shared_ptr<AudioDatabase> AudioDatabase::FromJson(const OrderedJson& aJson, std::string_view aWhere) {
  auto lTable = aJson.is_object() ? aJson.find("database") : aJson.end();
  if (!aJson.is_object() || lTable == aJson.end() || !lTable->is_object()) {
    Log::ErrorF("{}: field 'database' is missing or not a table", aWhere);
    return nullptr;
  }
  auto lDatabase = std::make_shared<AudioDatabase>();
  for (auto lIt = lTable->begin(); lIt != lTable->end(); ++lIt) {
    AudioDatabaseEntry lEntry;
    if (ReadEntry(lIt.value(), aWhere, lIt.key(), lEntry)) lDatabase->database.SetItem(lIt.key(), std::move(lEntry));
  }
  return lDatabase;
}

const AudioDatabase::AudioDatabaseEntry* AudioDatabase::Find(std::string_view aKey) const {
  return database.Find(std::string(aKey));
}

AudioDatabase::AudioDatabaseEntry* AudioDatabase::FindEntry(std::string_view aKey) {
  return database.Find(std::string(aKey));
}

AudioClipPtr AudioDatabase::ClipAt(const AudioDatabaseEntry& aEntry, int aIndex, float& aVolume) {
  // An entry built in code may break the shape; such a lookup gives what it can, never out of range.
  if (aIndex < 0 || static_cast<size_t>(aIndex) >= aEntry.audioClips.size()) {
    aVolume = 0;
    return nullptr;
  }
  aVolume = static_cast<size_t>(aIndex) < aEntry.volumes.size() ? aEntry.volumes[aIndex] : kMissingVolume;
  return aEntry.audioClips[aIndex];
}

AudioClipPtr AudioDatabase::GetFirstClip(std::string_view aKey, float& aVolume) const {
  aVolume = 0;
  const AudioDatabaseEntry* lEntry = Find(aKey);
  return lEntry ? ClipAt(*lEntry, 0, aVolume) : nullptr;
}

AudioClipPtr AudioDatabase::GetClipInSequence(std::string_view aKey, bool aLoop, float& aVolume) {
  aVolume = 0;
  AudioDatabaseEntry* lEntry = FindEntry(aKey);
  if (!lEntry) return nullptr;
  AudioClipPtr lClip = ClipAt(*lEntry, lEntry->index, aVolume);
  const int lLast = static_cast<int>(lEntry->audioClips.size()) - 1;
  if (lEntry->index < lLast)
    ++lEntry->index;
  else if (aLoop)
    lEntry->index = 0;
  return lClip;
}

AudioClipPtr AudioDatabase::GetSameClipInSequence(std::string_view aKey, float& aVolume) const {
  aVolume = 0;
  const AudioDatabaseEntry* lEntry = Find(aKey);
  return lEntry ? ClipAt(*lEntry, lEntry->index, aVolume) : nullptr;
}

AudioClipPtr AudioDatabase::GetRandomClipInSequence(std::string_view aKey, float& aVolume) {
  aVolume = 0;
  AudioDatabaseEntry* lEntry = FindEntry(aKey);
  if (!lEntry) return nullptr;
  lEntry->index = Random::Range(0, static_cast<int>(lEntry->audioClips.size()));
  return ClipAt(*lEntry, lEntry->index, aVolume);
}

void AudioDatabase::ResetSequence(std::string_view aKey) {
  if (AudioDatabaseEntry* lEntry = FindEntry(aKey)) lEntry->index = 0;
}

}  // namespace Brassfern::Utilities
