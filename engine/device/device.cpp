/*
 * Records what the game asks of the device and, once there is a real window, passes keep-awake and
 * link requests on to SDL. Quality is held twice, as the level asked for and as the settings in
 * effect, so that part of a change can wait. Without a window, requests are stored or logged, and
 * set_has_window later acts on the stored keep-awake wish.
 */
#include "engine/device/device.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>

#include "engine/device/link_address.h"
#include "engine/device/system_memory.h"
#include "engine/runtime/runtime.h"

namespace engine {

Device::Device(Runtime& runtime)
    : runtime_(runtime),
      system_memory_(SystemMemory::read_mb()),
      in_effect_(QualityLevel::table()[kDefaultQuality]) {}

Device& Device::install(Runtime& runtime) {
  if (Device* have = runtime.find_service<Device>()) return *have;  // one per runtime
  auto device = std::make_unique<Device>(runtime);
  // Taken while device still owns the object; after the move it is null.
  Device& ref = *device;
  runtime.own<Device>(std::move(device));
  return ref;
}

void Device::set_quality(int level, bool apply_expensive) {
  quality_ = std::clamp(level, 0, kHighestQuality);
  QualityLevel next = QualityLevel::table()[static_cast<size_t>(quality_)];
  // Going from level 3 to 5 this way makes quality() return 5 and applies the level's other
  // settings, while quality_pending stays true if the two kept fields differ from those of level
  // 5.
  if (!apply_expensive) {
    next.anti_aliasing = in_effect_.anti_aliasing;
    next.texture_divisor = in_effect_.texture_divisor;
  }
  in_effect_ = next;
}

bool Device::quality_pending() const {
  const QualityLevel& wanted = QualityLevel::table()[static_cast<size_t>(quality_)];
  return wanted.anti_aliasing != in_effect_.anti_aliasing ||
         wanted.texture_divisor != in_effect_.texture_divisor;
}

void Device::apply_pending_quality() {
  in_effect_ = QualityLevel::table()[static_cast<size_t>(quality_)];
}

std::vector<std::string> Device::quality_names() {
  std::vector<std::string> out;
  for (const auto& q : QualityLevel::table()) out.push_back(q.name);
  return out;
}

void Device::set_screen_size(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Device::set_orientation(Orientation o) {
  orientation_ = o;
  if (on_orientation) {
    on_orientation(o);
    return;
  }
  // At 1280x720 a portrait request swaps to 720x1280; asking for portrait again changes nothing.
  bool portrait_now = height_ > width_;
  if (portrait_now != (o == Orientation::portrait)) std::swap(width_, height_);
}

void Device::set_keep_awake(bool on) {
  keep_awake_ = on;
  if (!has_window_) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Device::set_has_window(bool on) {
  has_window_ = on;
  // Sends SDL the wish made before the window existed.
  if (on) set_keep_awake(keep_awake_);
}

void Device::allow_local_page(const std::string& file_url) {
  // rfind limited to position 0 tests for a prefix.
  if (file_url.rfind("file://", 0) != 0) return;
  if (std::find(local_pages_.begin(), local_pages_.end(), file_url) == local_pages_.end())
    local_pages_.push_back(file_url);
}

bool Device::open_link(const std::string& url) {
  Log& log = runtime_.log();
  bool local = std::find(local_pages_.begin(), local_pages_.end(), url) != local_pages_.end();
  // An allowed page skips the check, but only when url matches the stored address exactly.
  if (std::string why = local ? "" : LinkAddress::problem(url); !why.empty()) {
    log.write("open link refused (" + why + "): " + LinkAddress::printable(url));
    return false;
  }
  if (!has_window_) {
    log.write("open link: " + url);
    return true;
  }
#ifdef __EMSCRIPTEN__
  // A page of the game's data lives in the page's own files, which the browser
  // cannot open by address: it gets the page itself, in a new tab.
  if (local) {
    EM_ASM(
        {
          var path = decodeURIComponent(UTF8ToString($0).slice(7));
          var page = new Blob([FS.readFile(path)], {
            type:
              'text/html'
          });
          window.open(URL.createObjectURL(page), '_blank');
        },
        url.c_str());
    log.write("open link: " + url);
    return true;
  }
#endif
  // SDL hands the address to the system's browser directly, never to a shell.
  if (SDL_OpenURL(url.c_str()) != 0) {
    log.write("open link failed: " + url + ": " + SDL_GetError());
    return false;
  }
  log.write("open link: " + url);
  return true;
}

void Device::quit() {
  if (can_quit()) runtime_.request_quit();
}

}  // namespace engine
