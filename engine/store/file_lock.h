#pragma once
#include <memory>
#include <string>

namespace engine {

// An advisory lock held on a file for as long as this object lives, so that
// two running games never write the same save. The kernel drops it if the
// process dies, so a crash never leaves a save locked.
class FileLock {
 public:
  enum class Result { Locked, Busy, Failed };

  // Busy: another process holds it. Failed: the lock file cannot be made (*error says why).
  static std::unique_ptr<FileLock> acquire(const std::string& path, Result* result,
                                           std::string* error);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
