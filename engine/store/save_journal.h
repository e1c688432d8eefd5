#pragma once
#include <string>

namespace engine {

// A private folder for copies of a save, removed with it.
struct ScratchFolder {
  std::string path;  // "" when none could be made
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// Copies a save with whatever journals lie beside it into the folder, as
// "save.db"; returns the copy's path, or "" with *error.
std::string copy_with_journals(const std::string& save, const ScratchFolder& folder,
                               std::string* error);

// Whether the journal a crash left beside a save was written on that very
// file, judged from copies, without writing anything beside the save. A
// journal carries the token of the run that wrote it, and that run marked the
// file with it before it wrote anything; a backup copied over the save, or a
// journal from another save, does not match. A journal that changes none of
// the saved values is harmless either way.
enum class JournalFit {
  None,       // no journal with something in it
  Belongs,    // it is the file's own (or cannot be told: then it is taken, as before)
  NotItsOwn,  // *why says how it does not fit
};
JournalFit check_journal(const std::string& save, std::string* why);

}  // namespace engine
