#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

// A folder on a disk with little room left. Where this process may mount
// (root), it is a small tmpfs in a mount namespace of the test's own, so
// nothing shows outside and nothing outlives the test; elsewhere the game is
// run with a cap on the size of every file it writes, which fails writes the
// same way a full disk does.
class NearlyFullDisk {
 public:
  static constexpr size_t kSize = 1024 * 1024;

  explicit NearlyFullDisk(const std::string& folder);
  ~NearlyFullDisk();
  NearlyFullDisk(const NearlyFullDisk&) = delete;
  NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;

  bool tmpfs() const { return mounted_; }
  // Takes up all but `bytes` of the disk (with the cap: lets a file grow to that size).
  void leave_free(size_t bytes);
  // Gives the room back, as a player would before looking at the save.
  void make_room();
  // For the game's process.
  std::function<void()> in_child() const;

 private:
  std::string folder_;
  bool mounted_ = false;
  size_t cap_ = 0;
};

}  // namespace testing_support
