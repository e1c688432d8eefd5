/*
 * Finds the memory size by asking sources in turn: the browser in a web build, then /proc/meminfo,
 * then SDL. A source that gives no positive number hands over to the next.
 */
#include "engine/device/system_memory.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

int SystemMemory::parse_meminfo(std::string_view text) {
  constexpr std::string_view key = "MemTotal:";
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line may lack a newline and is still read.
    std::string_view line = text.substr(at, end == std::string_view::npos ? text.npos : end - at);
    if (line.substr(0, key.size()) == key) {
      line.remove_prefix(key.size());
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      long long kb = 0;
      // from_chars does not skip leading blanks, hence the loop above, and it stops at the blank
      // before the unit. "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000.
      auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
      if (ec != std::errc() || kb <= 0) return -1;
      return static_cast<int>(kb / 1024);
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return -1;
}

int SystemMemory::read_mb() {
#ifdef __EMSCRIPTEN__
  // A browser tells the device's memory class in gigabytes (where it tells it at all).
  int told = EM_ASM_INT(
      { return navigator.deviceMemory ? Math.round(navigator.deviceMemory * 1024) : -1; });
  if (told > 0) return told;
#endif
  std::ifstream in("/proc/meminfo");
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    if (int mb = parse_meminfo(text.str()); mb > 0) return mb;
  }
  int mb = SDL_GetSystemRAM();
  return mb > 0 ? mb : -1;
}

}  // namespace engine
