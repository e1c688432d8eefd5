/*
 * Limits the space under a folder in one of two ways, settled once in the constructor by whether
 * the mount succeeds. With a tmpfs, leave_free pads the disk with a filler file that make_room
 * deletes. Without one, both only record a number, which in_child turns into a file size limit.
 */
#include "tests/e2e/nearly_full_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testing_support {

NearlyFullDisk::NearlyFullDisk(const std::string& folder) : folder_(folder) {
  std::string options = "size=" + std::to_string(kSize) + ",mode=0700";
  // The new namespace starts with the old one's propagation, so the tree is made private before
  // the tmpfs goes on.
  mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

NearlyFullDisk::~NearlyFullDisk() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void NearlyFullDisk::leave_free(size_t bytes) {
  cap_ = bytes;
  if (!mounted_) return;
  int fd = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::vector<char> page(4096, 'f');
  for (;;) {
    struct statvfs st {};
    if (::fstatvfs(fd, &st) != 0) break;
    size_t free = static_cast<size_t>(st.f_bavail) * st.f_frsize;
    if (free <= bytes) break;
    size_t n = std::min(page.size(), free - bytes);
    if (::write(fd, page.data(), n) <= 0) break;
  }
  ::close(fd);
}

void NearlyFullDisk::make_room() {
  cap_ = kSize;
  if (mounted_) ::unlink((folder_ + "/filler").c_str());
}

std::function<void()> NearlyFullDisk::in_child() const {
  if (mounted_) return {};
  // Copied by value, so later calls to leave_free or make_room do not change a closure already
  // handed out.
  rlim_t cap = cap_;
  return [cap] {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the cap then fails instead of ending the game
    rlimit limit{cap, cap};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
}

}  // namespace testing_support
