#pragma once
#include <memory>
#include <string>

namespace engine {

// An advisory lock held on the save file itself for as long as this object
// lives, so that two running games never write the same save: every path to
// one file (a symbolic link, a hard link, another spelling) reaches the same
// lock. The kernel drops it if the process dies, so a crash never leaves a
// save locked. SQLite's own locks are of another kind and do not meet it.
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

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  static std::unique_ptr<FileLock> lock(const std::string& path, bool create, Result* result,
                                        std::string* error);
  int fd_;
};

}  // namespace engine
