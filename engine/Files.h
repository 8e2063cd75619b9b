#pragma once
// Files of the data folder. Writes go to a temporary name beside the target, are synced to disk and
// renamed over it, and the folder is synced after the rename, so neither a crash nor a power loss
// leaves half a file or brings the old one back.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Files {
// False (with aError set) when the folder cannot be made or the write, sync or rename fails; the old
// file is then untouched and no descriptor is left open. A folder that cannot be synced after the
// rename also answers false (the new file is in place, but not yet safe).
bool WriteAtomic(const std::filesystem::path& aPath, std::string_view aText, std::string* aError = nullptr);
// Tests replace the disk sync (fsync) to see what is synced and to make it fail; none restores it.
void SetSyncForTests(std::function<int(int)> aSync);
std::optional<std::string> ReadText(const std::filesystem::path& aPath);
// Folds case for resource lookups ("LevelData/Level_12" finds "leveldata/level_12.json").
std::string Lower(std::string_view aText);
}  // namespace Files
