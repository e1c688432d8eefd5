#include "engine/runtime/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string describe(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

std::string megabytes(size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

int open_regular(const std::string& path, int flags, FileKind* kind, std::string* why) {
  // Looked at before opening: opening a device or a FIFO can itself wait or act.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *kind = FileKind::Other;
    *why = describe(st.st_mode);
    return -1;
  }
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    *kind = errno == ENOENT ? FileKind::Missing : FileKind::Failed;
    *why = std::strerror(errno);
    return -1;
  }
  // What was opened is what counts: the path may have been swapped meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *kind = FileKind::Other;
    *why = describe(st.st_mode);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *kind = FileKind::Regular;
  return fd;
}

std::string kind_of_file(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return "missing";
  return S_ISREG(st.st_mode) ? "a regular file" : describe(st.st_mode);
}

bool read_regular(const std::string& path, size_t max_bytes, std::string* text,
                  std::string* error) {
  FileKind kind;
  std::string why;
  int fd = open_regular(path, O_RDONLY, &kind, &why);
  if (fd < 0) {
    *error = kind == FileKind::Other ? why + ", not a regular file" : why;
    return false;
  }
  text->clear();
  char buffer[64 * 1024];
  // One byte past the limit is enough to know it is too large; the file may grow as we read.
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text->append(buffer, static_cast<size_t>(n));
    if (text->size() > max_bytes) {
      *error = "larger than the limit of " + megabytes(max_bytes);
      ::close(fd);
      text->clear();
      return false;
    }
  }
  ::close(fd);
  return true;
}

}  // namespace engine
