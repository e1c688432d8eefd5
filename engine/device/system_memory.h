#pragma once
#include <string_view>

namespace engine {

// The machine's memory size in megabytes, as the system reports it.
class SystemMemory {
 public:
  // From /proc/meminfo, else SDL's count; −1 when neither knows.
  static int read_mb();
  // The MemTotal line of a /proc/meminfo text, in MB; −1 without one.
  static int parse_meminfo(std::string_view text);
};

}  // namespace engine
