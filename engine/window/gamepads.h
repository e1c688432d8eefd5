#pragma once
#include <SDL2/SDL_events.h>

#include <map>

namespace engine {

class Input;

// Game controllers, through SDL's controller mapping: the left stick steers,
// the right trigger is throttle and the left one brake; A is the handbrake
// (Space), Y changes the camera view (C), B and Start go back or pause
// (Escape), and the pad's arrows are the arrow keys.
class Gamepads {
 public:
  explicit Gamepads(Input& input);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // True when the event was a controller's.
  bool handle(const SDL_Event& e);
  size_t connected() const { return pads_.size(); }

  // A stick's raw value, -32768 … 32767, to -1 … 1 with a dead middle.
  static float stick_value(int raw);

 private:
  void update_axes();

  Input& input_;
  bool started_ = false;
  std::map<SDL_JoystickID, void*> pads_;
  float steer_ = 0, throttle_ = 0, brake_ = 0;
};

}  // namespace engine
