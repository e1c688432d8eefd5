#pragma once
#include <memory>
#include <string>

namespace engine {

// An advisory lock held on the save file itself for as long as this object
// lives, so that two running games never write the same save: every path to
// one file (a symbolic link, a hard link, another spelling) reaches the same
// lock. The kernel drops it if the process dies, so a crash never leaves a
// save locked. SQLite's own locks are of another kind and do not meet it.
//
// The save's journal (the file beside it, named after it) is locked the same
// way: a save replaced by rename while a game runs on it is a new file with
// no lock, but its journal is still the one the running game writes, and a
// second game must not share it.
class FileLock {
 public:
  enum class Result {
    Locked,
    Busy,      // another process holds it
    NotAFile,  // a folder, FIFO, device...: refused without opening it for use
    Failed,    // the file cannot be opened or made (*error says why)
  };

  // Opens the file (making it, private, when it is missing) and locks it.
  static std::unique_ptr<FileLock> acquire(const std::string& path, Result* result,
                                           std::string* error);
  // Locks an existing file without making or changing anything: for looking only.
  static std::unique_ptr<FileLock> acquire_existing(const std::string& path, Result* result,
                                                    std::string* error);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Locks the journal beside the file (making it, empty, when make is set and
  // the folder allows). Locked also when there is none to lock; Busy when
  // another running game holds it. Again after the journal was renamed or
  // removed, it locks the one now there.
  Result lock_journal(bool make);
  // Lets go of the journal; one made by lock_journal that is still empty is removed.
  void drop_journal();
  // Removes the journal this lock is on when it is empty and still has its name.
  void remove_journal_if_empty();
  // True while path still names the file this lock is on (links followed).
  bool names_file(const std::string& path) const;
  // True while the journal's name still names the journal this lock is on.
  bool names_journal() const;

 private:
  FileLock(int fd, std::string journal) : fd_(fd), journal_(std::move(journal)) {}
  static std::unique_ptr<FileLock> lock(const std::string& path, bool create, Result* result,
                                        std::string* error);
  int fd_;
  std::string journal_;
  int journal_fd_ = -1;
  bool made_journal_ = false;
};

}  // namespace engine
