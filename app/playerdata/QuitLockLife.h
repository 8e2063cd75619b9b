#pragma once
// The life a level left by a quit (or a kill) costs, taken exactly once whatever ends the program.
// Clearing the quit lock and taking the life are two files (the stored settings and the save), so they
// are made one step: the settings first name the save on disk the life is taken from ("QuitLockSave",
// written with "QuitLock" 0), then the life is taken and saved, then the name is dropped. A start that
// still finds the name settles it: the same save still on disk means the life never reached it, and
// it is taken then (from that same save); another save means it did.
class PersistentGameData;

namespace QuitLockLife {
// Clears the lock and takes its life, as above. When the settings cannot be written nothing is
// taken: the lock stays for a later start.
void Take(PersistentGameData& aData);
// At a start: settles a life an earlier run named, or takes the life of a lock still set (unless the
// lives are infinite, when the lock waits). Logs "QuitLock detected, removing a life" when a life is
// taken, "No QuitLock detected" when there is no lock.
void Check(PersistentGameData& aData);
}  // namespace QuitLockLife
