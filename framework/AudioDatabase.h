#pragma once
// The sound table: a sound key names a list of clips, each with its volume, and a position for playing
// them in sequence. A content asset, shared: every holder of one path gets the same table, so sequence
// positions carry over between holders for the rest of the run.
//
// Content form ("Audio/AudioDatabase" is content/Audio/AudioDatabase.json); clips are named as in the
// clip list "Audio/Clips":
//
//   {"database": {"Match3_Match": {"index": 0, "audioClips": ["Match3_Match_01", ...],
//                                  "volumes": [0.8, ...]}, ...}}
//
// Every entry holds at least one clip, each named in the clip list, exactly one volume per clip and a
// position among its clips. A table that breaks that does not load: one line names the file, the key
// and the field ("Audio database <file>: database.Match3_Match.volumes: holds 1 volumes for 2 clips").
//
// Lookups of a key that is not in the table give no clip and volume 0 and change nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Json.h"
#include "framework/SerializableDictionary.h"

namespace Brassfern::Utilities {

// The record of one sound key, named AudioDatabase::AudioDatabaseEntry. It stands outside the class
// only so that the table's type can be declared before the class that holds it.
namespace AudioDatabaseTypes {
struct AudioDatabaseEntry {
  int index = 0;                         // sequence position; moves at run time
  std::vector<AudioClipPtr> audioClips;  // at least one
  std::vector<float> volumes;            // one per clip, same order
};
}  // namespace AudioDatabaseTypes
}  // namespace Brassfern::Utilities

// The sound table: sound key -> entry.
JR_CLOSED_DICTIONARY(StringAudioDatabaseEntryDictionary, std::string,
                     Brassfern::Utilities::AudioDatabaseTypes::AudioDatabaseEntry);

namespace Brassfern::Utilities {

class AudioDatabase {
 public:
  using AudioDatabaseEntry = AudioDatabaseTypes::AudioDatabaseEntry;

  // The table at a resource path, read on first use and shared while anyone holds it; null (one line
  // logged) when the asset is missing or breaks the form.
  static std::shared_ptr<AudioDatabase> Load(std::string_view aPath);
  // Reads a table from its JSON form; aWhere names the source in error lines.
  static std::shared_ptr<AudioDatabase> FromJson(const OrderedJson& aJson, std::string_view aWhere);

  // The entry's first clip and volume; the position is unchanged.
  AudioClipPtr GetFirstClip(std::string_view aKey, float& aVolume) const;
  // The clip and volume at the position; then the position moves on by one, except on the last clip,
  // where it goes back to 0 when aLoop and stays otherwise.
  AudioClipPtr GetClipInSequence(std::string_view aKey, bool aLoop, float& aVolume);
  // The clip and volume at the position; the position is unchanged.
  AudioClipPtr GetSameClipInSequence(std::string_view aKey, float& aVolume) const;
  // The position becomes a uniformly random one; returns that clip and its volume.
  AudioClipPtr GetRandomClipInSequence(std::string_view aKey, float& aVolume);
  // The position goes back to 0.
  void ResetSequence(std::string_view aKey);

  const AudioDatabaseEntry* Find(std::string_view aKey) const;

  StringAudioDatabaseEntryDictionary database;  // sound key -> entry, in the order of the asset

 private:
  AudioDatabaseEntry* FindEntry(std::string_view aKey);
  static AudioClipPtr ClipAt(const AudioDatabaseEntry& aEntry, int aIndex, float& aVolume);
};

}  // namespace Brassfern::Utilities
