#pragma once
#include <string>

namespace engine {

// Creates the folder and any missing parents, each new one private (0700).
// Folders that already exist are left as they are.
bool make_folders(const std::string& dir, std::string* error);

// Renames a save that cannot be read, with its journal files, to
// "<path>.corrupt-<YYYYmmdd-HHMMSS>" (a number is added if that is taken), so
// the player's data is kept for recovery. Returns the new name, or "" with *error.
std::string move_aside(const std::string& path, std::string* error);

// Renames a journal that was not written on the save beside it to
// "<path>-wal.not-its-own-<YYYYmmdd-HHMMSS>", kept, never applied. Returns the
// new name, or "" with *error.
std::string set_journal_aside(const std::string& path, std::string* error);

}  // namespace engine
