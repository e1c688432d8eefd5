#pragma once
#include <string>
#include <vector>

namespace engine {

// The development log: every line is kept (tests read them) and, when echo is
// on, printed to stderr as it is written.
class Log {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& part) const;
  void clear() { lines_.clear(); }
  void set_echo(bool on) { echo_ = on; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace engine
