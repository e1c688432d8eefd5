#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the first bytes of a save file say about it, read without SQLite.
struct SaveHeader {
  bool exists = false;
  std::uint64_t size = 0;      // the file's size in bytes
  bool begins_as_one = false;  // at least a header, and it begins as a save's does
  bool journaled = false;      // written with a journal beside it
  std::uint32_t token = 0;     // the mark of the game's run that wrote the file last
  std::uint64_t declared = 0;  // the bytes its page count declares; 0 when it gives none
};

SaveHeader read_save_header(const std::string& path);

// A journal with something in it lies beside the save: its "-wal", or the
// "-journal" a write in progress leaves.
bool has_journal(const std::string& path);

// Why a file cannot be a whole save, judged from its size and header alone:
// "" for one that may be (or that is empty). Only for a file without a
// journal, which could still hold its last pages.
std::string short_of_a_save(const std::string& path);

}  // namespace engine
