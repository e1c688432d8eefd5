#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/window/window_settings.h"

struct SDL_Window;

namespace engine {

// The SDL window and its GL context: OpenGL 3.3 core where the desktop has it,
// OpenGL ES 3.0 otherwise. Only one is open at a time (GL calls go to it).
class GameWindow {
 public:
  // Null, with *error set, when no window or no usable context can be made.
  // A window that would only be offscreen because there is no display (SDL
  // falls back to its offscreen driver) is refused too, with *no_display set;
  // a video driver chosen through SDL_VIDEODRIVER is used as chosen.
  // The device has an accelerometer to steer by tilting it.
  static bool has_accelerometer();
  static std::unique_ptr<GameWindow> open(const WindowSettings& settings, std::string* error,
                                          bool* no_display = nullptr);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // True on an OpenGL ES context: shaders then take the ES version line.
  bool es() const { return es_; }
  std::string gl_description() const { return description_; }
  std::string video_driver() const;
  bool offscreen() const { return settings_.offscreen; }

  // In window points and in drawable pixels (they differ on high-density screens).
  glm::ivec2 size() const;
  glm::ivec2 drawable_size() const;
  void set_size(glm::ivec2 points);
  // The display's refresh rate, 60 when it does not say.
  int display_rate() const;
  // 1: wait for the display; 0: do not. False when the driver refuses.
  bool set_swap_interval(int interval);
  void swap();

  SDL_Window* sdl() const { return window_; }

 private:
  GameWindow() = default;
  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool es_ = false;
  std::string description_;
};

}  // namespace engine
