#pragma once
#include <string>

namespace engine {

// How the game's window is opened.
struct WindowSettings {
  std::string title = "fifthwheel";
  int width = 1280;
  int height = 720;
  // No display needed: SDL's offscreen video driver with a surfaceless GL context.
  bool offscreen = false;
  bool resizable = true;
  // Ask for OpenGL ES 3.0 even where desktop GL is there (what a phone gets).
  bool gles = false;
};

}  // namespace engine
