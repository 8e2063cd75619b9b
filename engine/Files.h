#pragma once
// Files of the data folder. Writes go to a temporary name beside the target and are renamed over it,
// so a crash never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {
// False (with aError set) when the folder cannot be made or the write or rename fails; the old file
// is then untouched.
bool WriteAtomic(const std::filesystem::path& aPath, std::string_view aText, std::string* aError = nullptr);
std::optional<std::string> ReadText(const std::filesystem::path& aPath);
// Where an unreadable file is kept beside its own name: aPath + ".corrupt", or the first of
// ".corrupt.1", ".corrupt.2", ... that does not exist yet, so a kept copy is never overwritten.
std::filesystem::path FreeCorruptPath(const std::filesystem::path& aPath);
// Folds case for resource lookups ("LevelData/Level_12" finds "leveldata/level_12.json").
std::string Lower(std::string_view aText);
}  // namespace Files
