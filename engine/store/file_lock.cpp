#include "engine/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/runtime/regular_file.h"

namespace engine {

namespace {

bool same_file(int fd, const std::string& path) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Takes the exclusive lock without waiting; false with errno when it cannot.
bool take(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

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
  if (!take(fd)) {
    *result = errno == EWOULDBLOCK ? Result::Busy : Result::Failed;
    *error = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  *result = Result::Locked;
  // SQLite names the journal after the file itself, not after a link to it.
  std::error_code ec;
  std::string real = std::filesystem::canonical(path, ec).string();
  return std::unique_ptr<FileLock>(new FileLock(fd, (ec ? path : real) + "-wal"));
}

FileLock::Result FileLock::lock_journal(bool make) {
  if (journal_fd_ >= 0 && same_file(journal_fd_, journal_)) return Result::Locked;
  drop_journal();
  struct stat st;
  const bool there = ::stat(journal_.c_str(), &st) == 0;
  if (!there && !make) return Result::Locked;
  FileKind kind;
  std::string ignored;
  int fd = open_regular(journal_, O_RDWR | (make ? O_CREAT : 0), &kind, &ignored);
  if (fd < 0) fd = open_regular(journal_, O_RDONLY, &kind, &ignored);
  // None that can be made here (a read-only folder), or not a file: SQLite finds the same.
  if (fd < 0) return Result::Locked;
  if (!take(fd)) {
    Result busy = errno == EWOULDBLOCK ? Result::Busy : Result::Locked;
    ::close(fd);
    return busy;
  }
  journal_fd_ = fd;
  made_journal_ = !there;
  return Result::Locked;
}

void FileLock::drop_journal() {
  if (journal_fd_ < 0) return;
  struct stat st;
  if (made_journal_ && ::fstat(journal_fd_, &st) == 0 && st.st_size == 0 &&
      same_file(journal_fd_, journal_)) {
    ::unlink(journal_.c_str());
  }
  ::close(journal_fd_);
  journal_fd_ = -1;
  made_journal_ = false;
}

void FileLock::remove_journal_if_empty() {
  struct stat st;
  if (journal_fd_ >= 0 && ::fstat(journal_fd_, &st) == 0 && st.st_size == 0 &&
      same_file(journal_fd_, journal_)) {
    ::unlink(journal_.c_str());
  }
}

bool FileLock::names_file(const std::string& path) const { return same_file(fd_, path); }

bool FileLock::names_journal() const {
  return journal_fd_ >= 0 && same_file(journal_fd_, journal_);
}

FileLock::~FileLock() {
  if (journal_fd_ >= 0) ::close(journal_fd_);
  ::close(fd_);
}

}  // namespace engine
