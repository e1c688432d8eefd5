#include "engine/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<FileLock> FileLock::acquire(const std::string& path, Result* result,
                                            std::string* error) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    *result = Result::Failed;
    *error = std::strerror(errno);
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
