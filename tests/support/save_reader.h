#pragma once
#include <map>
#include <optional>
#include <string>

namespace testing_support {

// Reads a save file as it lies on disk, without the store: nothing is moved
// aside, locked or written. For checking what a run of the game left behind.
class SaveReader {
 public:
  explicit SaveReader(const std::string& path);

  // "ok", or what SQLite's integrity check found (or why the file would not open).
  const std::string& integrity() const { return integrity_; }
  bool ok() const { return integrity_ == "ok"; }
  // Integer keys as saved; a key of another kind is absent here.
  std::optional<long long> get_int(const std::string& key) const;
  int int_or_zero(const std::string& key) const;
  const std::map<std::string, long long>& ints() const { return ints_; }
  size_t keys() const { return keys_; }

 private:
  std::string integrity_;
  std::map<std::string, long long> ints_;
  size_t keys_ = 0;
};

}  // namespace testing_support
