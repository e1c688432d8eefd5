#include "engine/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/runtime/regular_file.h"

namespace engine {

std::unique_ptr<FileLock> FileLock::acquire(const std::string& path, Result* result,
                                            std::string* error) {
  return lock(path, true, result, error);
}

std::unique_ptr<FileLock> FileLock::acquire_existing(const std::string& path, Result* result,
                                                     std::string* error) {
  return lock(path, false, result, error);
}

std::unique_ptr<FileLock> FileLock::lock(const std::string& path, bool create, Result* result,
                                         std::string* error) {
  FileKind kind;
  int fd = -1;
  if (create) fd = open_regular(path, O_RDWR | O_CREAT, &kind, error);
  // A file we may only read still takes the lock: flock needs no write access.
  if (fd < 0 && (!create || kind == FileKind::Failed)) {
    std::string first = create ? *error : "";
    fd = open_regular(path, O_RDONLY, &kind, error);
    // Missing after a failed create: the reason the create failed is the one to give.
    if (fd < 0 && kind == FileKind::Missing && !first.empty()) {
      kind = FileKind::Failed;
      *error = first;
    }
  }
  if (fd < 0) {
    *result = kind == FileKind::Other ? Result::NotAFile : Result::Failed;
    return nullptr;
  }
  // The lock belongs to this open file, so a second open in the same process is refused too.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    *result = errno == EWOULDBLOCK ? Result::Busy : Result::Failed;
    *error = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  *result = Result::Locked;
  return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::~FileLock() { ::close(fd_); }

}  // namespace engine
