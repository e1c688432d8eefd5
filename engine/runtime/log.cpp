#include "engine/runtime/log.h"

#include <cstdio>

namespace engine {

void Log::write(std::string line) {
  if (echo_) std::fprintf(stderr, "[log] %s\n", line.c_str());
  // Keep memory bounded in very long runs: drop the oldest half past a limit.
  constexpr size_t kLimit = 100000;
  if (lines_.size() >= kLimit) lines_.erase(lines_.begin(), lines_.begin() + kLimit / 2);
  lines_.push_back(std::move(line));
}

bool Log::contains(const std::string& part) const {
  for (const auto& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace engine
