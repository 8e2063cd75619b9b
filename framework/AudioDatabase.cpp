/*
 * Loads sound tables from JSON and answers clip lookups on them. Load looks in a cache first, then
 * reads the asset and passes it to FromJson, which checks entries through ReadEntry and gives up
 * the whole table on a fault. The getters find an entry by key and let ClipAt turn a position into
 * a clip and volume. The sequence and random getters write the position into the entry itself, so
 * they are not const.
 */
#include "framework/AudioDatabase.h"

#include <map>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace Brassfern::Utilities {

namespace {
constexpr float kMissingVolume = 1.0f;

// Reads one entry of the table: at least one clip, every clip known to the clip list, one volume per
// clip, a position among the clips. The content reader keeps the first fault.
void ReadEntry(ContentReader& aReader, const OrderedJson& aJson, const std::string& aWhere,
               AudioDatabase::AudioDatabaseEntry& aEntry) {
  if (!aReader.RequireObject(aJson, aWhere)) return;
  std::vector<std::string> lNames;
  aReader.Read(aJson, "audioClips", aWhere, lNames, true);
  aReader.Read(aJson, "volumes", aWhere, aEntry.volumes, true);
  // The checks below compare the two lists, so they need both to have been read.
  if (aReader.Failed()) return;
  const std::string lClips = ContentReader::Member(aWhere, "audioClips");
  if (lNames.empty()) return aReader.Fail(lClips, "holds no clip");
  // Names become clip pointers here, so a misspelt name fails the load instead of giving silence
  // at play time.
  for (size_t i = 0; i < lNames.size(); ++i) {
    AudioClipPtr lClip = AudioClip::Find(lNames[i]);
    if (!lClip) return aReader.Fail(ContentReader::Index(lClips, i), "names no clip: " + ContentReader::Quoted(lNames[i]));
    aEntry.audioClips.push_back(std::move(lClip));
  }
  if (aEntry.volumes.size() != aEntry.audioClips.size())
    return aReader.Fail(ContentReader::Member(aWhere, "volumes"), fmt::format("holds {} volumes for {} clips",
                                                                            aEntry.volumes.size(), aEntry.audioClips.size()));
  // Comes after the empty check so that the range is valid: 3 clips allow 0 to 2, while no clips
  // would give 0 to -1.
  aReader.ReadInRange(aJson, "index", aWhere, aEntry.index, 0, static_cast<int>(aEntry.audioClips.size()) - 1);
}

// The content root is part of the key, so the same path under another root is a different table.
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
  // Lower case makes spellings that differ only in case share one table.
  const CacheKey lKey{lEngine->Content().Root().string(), Files::Lower(aPath)};
  // The cache holds weak pointers and keeps no table alive. When the last holder lets go, lock
  // fails and the asset is read again, with the positions stored in it.
  if (auto lIt = sCache.find(lKey); lIt != sCache.end())
    if (auto lShared = lIt->second.lock()) return lShared;

  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::ErrorF("Audio database {}", ContentReader::Line(aPath, lError.empty() ? "missing" : lError));
    return nullptr;
  }
  auto lFile = Resources::FileOf(aPath);
  auto lDatabase = FromJson(*lJson, lFile ? lFile->string() : std::string(aPath));
  // A failed load is not cached, so the next call tries again and logs again.
  if (lDatabase) sCache[lKey] = lDatabase;
  return lDatabase;
}

std::shared_ptr<AudioDatabase> AudioDatabase::FromJson(const OrderedJson& aJson, std::string_view aWhere) {
  ContentReader lReader;
  auto lDatabase = std::make_shared<AudioDatabase>();
  lReader.ForEachMember(aJson, "database", "", true,
                        [&](const std::string& aKey, const OrderedJson& aValue, const std::string& aPlace) {
                          AudioDatabaseEntry lEntry;
                          ReadEntry(lReader, aValue, aPlace, lEntry);
                          // After a fault nothing more is stored, and the partly filled table is
                          // dropped below.
                          if (lReader.Ok()) lDatabase->database.SetItem(aKey, std::move(lEntry));
                        });
  if (lReader.Failed()) {
    Log::ErrorF("Audio database {}", lReader.Line(aWhere));
    return nullptr;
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
  // With 2 clips and 1 volume, position 1 still plays, at kMissingVolume.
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
  // Read before the position moves. With 3 clips and index 2 this gives the last clip; the index
  // then becomes 0 when looping, or stays 2 so the last clip repeats.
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
  // The count is the upper bound, which counts on Range leaving it out: 3 clips must give 0 to 2.
  lEntry->index = Random::Range(0, static_cast<int>(lEntry->audioClips.size()));
  return ClipAt(*lEntry, lEntry->index, aVolume);
}

void AudioDatabase::ResetSequence(std::string_view aKey) {
  if (AudioDatabaseEntry* lEntry = FindEntry(aKey)) lEntry->index = 0;
}

}  // namespace Brassfern::Utilities
