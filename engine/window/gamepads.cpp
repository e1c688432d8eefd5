/*
 * Feeds SDL controller events into Input as key presses and stick axes. An added device is opened
 * and stored under its instance id; buttons pass through key_of, and axis events change steer_,
 * throttle_ or brake_ before update_axes sends all three on. Those values are shared between the
 * connected pads, so the latest event wins whichever pad sent it.
 */
#include "engine/window/gamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine {

namespace {

Key key_of(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Space;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::C;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    default:
      return Key::Unknown;
  }
}

}  // namespace

Gamepads::Gamepads(Input& input) : input_(input) {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
  // The pads are closed while the controller subsystem is still up; started_ then keeps a failed
  // start from being matched with a quit.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float Gamepads::stick_value(int raw) {
  constexpr float kDead = 0.15f;
  // -32768 divided by 32767 lands just below -1, hence the clamp.
  float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  float a = std::abs(v);
  if (a < kDead) return 0.0f;
  // The travel outside the dead zone is stretched to start at 0, so the value does not jump at its
  // edge: raw 16384 is about 0.5, giving 0.35 / 0.85, or 0.41.
  return std::copysign((a - kDead) / (1.0f - kDead), v);
}

void Gamepads::update_axes() {
  input_.stick(Input::Axis::Horizontal, steer_);
  // The two triggers share one axis and cancel out: throttle 1 with brake 0.4 gives 0.6.
  input_.stick(Input::Axis::Vertical, throttle_ - brake_);
}

bool Gamepads::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // SDL puts a device index in this event but an instance id in the removed one, so the map is
      // keyed by the instance id asked from the opened pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        pads_.erase(it);
      }
      // A pulled controller must not leave the truck steering or speeding.
      steer_ = throttle_ = brake_ = 0;
      update_axes();
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) steer_ = stick_value(e.caxis.value);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        throttle_ = std::max(0.0f, stick_value(e.caxis.value));
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        brake_ = std::max(0.0f, stick_value(e.caxis.value));
      update_axes();
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Key k = key_of(e.cbutton.button);
      // A button without a key is still a controller event, so it counts as handled.
      if (k == Key::Unknown) return true;
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        input_.press_key(k);
      else
        input_.release_key(k);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
