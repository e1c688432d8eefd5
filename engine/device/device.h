#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/device/orientation.h"
#include "engine/device/quality_level.h"

namespace engine {

class Runtime;

// What the game asks of the device: its memory, the graphics quality level,
// the frame rate, the screen (size, orientation, staying awake), opening links
// and quitting. The window front end reads the requests and honours them;
// headless runs keep them so tests can see what was asked.
class Device {
 public:
  static constexpr int kDefaultQuality = 3;  // "High": what a desktop starts on
  static constexpr int kHighestQuality = 5;

  explicit Device(Runtime& runtime);
  // Provides a new Device to the runtime.
  static Device& install(Runtime& runtime);

  // Megabytes: the --memory-mb override when set, else what the system reports.
  int memory_mb() const { return memory_override_ > 0 ? memory_override_ : system_memory_; }
  int system_memory_mb() const { return system_memory_; }
  // A size of 0 or less removes the override.
  void set_memory_override(int mb) { memory_override_ = mb > 0 ? mb : 0; }

  int quality() const { return quality_; }
  // Clamped to 0 … 5. Without apply_expensive, anti-aliasing and texture size
  // keep their old values until the back end calls apply_pending_quality().
  void set_quality(int level, bool apply_expensive = true);
  const QualityLevel& quality_settings() const { return in_effect_; }
  bool quality_pending() const;
  void apply_pending_quality();
  static std::vector<std::string> quality_names();

  // Frames a second asked for; 0 or less means the display's own rate.
  int target_frame_rate() const { return target_fps_; }
  void set_target_frame_rate(int fps) { target_fps_ = fps > 0 ? fps : -1; }
  double frame_interval() const { return target_fps_ > 0 ? 1.0 / target_fps_ : 0.0; }

  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  void set_screen_size(int width, int height);
  Orientation orientation() const { return orientation_; }
  // A window turns itself (and then reports its new size); without one the
  // screen size is turned here.
  void set_orientation(Orientation o);
  std::function<void(Orientation)> on_orientation;

  bool keep_awake() const { return keep_awake_; }
  void set_keep_awake(bool on);

  // Set by the app when a real window is up: links then go to the browser and
  // the screen saver is held off through SDL.
  void set_has_window(bool on);
  bool has_window() const { return has_window_; }
  // The device can feel its tilt (a phone's accelerometer): steering by tilt
  // is offered only then.
  void set_has_tilt_sensor(bool on) { has_tilt_sensor_ = on; }
  bool has_tilt_sensor() const { return has_tilt_sensor_; }

  // Only http and https addresses, and the local pages allowed below, are
  // opened; anything else is refused and logged. Without a window the address
  // is written to the log instead.
  bool open_link(const std::string& url);
  // A page cannot close its own tab: in a browser the game has no quit (its
  // exit buttons are not shown, and quit() does nothing).
  static constexpr bool can_quit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
  }
  // A page the game installed with its data (a "file://" address it built
  // itself): open_link opens that address, and no other local one.
  void allow_local_page(const std::string& file_url);
  void quit();

 private:
  Runtime& runtime_;
  int system_memory_;
  int memory_override_ = 0;
  int quality_ = kDefaultQuality;
  QualityLevel in_effect_;
  int target_fps_ = -1;
  int width_ = 1280, height_ = 720;
  Orientation orientation_ = Orientation::landscape_left;
  bool keep_awake_ = false;
  bool has_window_ = false;
  bool has_tilt_sensor_ = false;
  std::vector<std::string> local_pages_;
};

}  // namespace engine
