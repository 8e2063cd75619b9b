#pragma once
// Files of the data folder. Writes go to a temporary file beside the target, are synced to disk and
// renamed over it, and the folder is synced after the rename, so neither a crash nor a power loss
// leaves half a file or brings the old one back. The temporary file is a new one made for the write
// ("<name>.tmp-" and six random characters, created exclusively, readable by its owner only), so a
// link planted beside the target is never followed; a write that succeeds removes what killed writes
// of the same file left behind.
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
// Tests stand in for a kill. aStep is asked before each step of a write that changes the disk
// ("create", "write", "sync", "rename", "sync folder", "remove"), with the file the step is on; when
// it answers false, that step and every later one of the write are left undone, as if the program
// had died there, and the write answers false. None restores it.
using StepHook = std::function<bool(std::string_view aStep, const std::filesystem::path& aFile)>;
void SetStepHookForTests(StepHook aHook);
std::optional<std::string> ReadText(const std::filesystem::path& aPath);
// Where an unreadable file is kept beside its own name: aPath + ".corrupt", or the first of
// ".corrupt.1", ".corrupt.2", ... that does not exist yet, so a kept copy is never overwritten.
std::filesystem::path FreeCorruptPath(const std::filesystem::path& aPath);
// Folds case for resource lookups ("LevelData/Level_12" finds "leveldata/level_12.json").
std::string Lower(std::string_view aText);
}  // namespace Files
