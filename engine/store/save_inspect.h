#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/store/store_value.h"

namespace engine {

// What a save holds, read without writing, renaming or making anything: not
// the save, not its journal, not a lock file.
struct SaveContents {
  enum class Status {
    Ok,
    Missing,     // no file at the path
    NotAFile,    // a folder, FIFO, device...
    Busy,        // a running game holds it
    Unreadable,  // a file, but not a readable save
    Failed,      // cannot be read (permissions, I/O)
  };
  Status status = Status::Failed;
  std::string why;   // for every status but Ok and Missing
  std::string note;  // with Ok: something the reader should know (a journal left out)
  std::vector<std::pair<std::string, StoreValue>> entries;  // sorted by key
};

SaveContents read_save(const std::string& path);

}  // namespace engine
