#pragma once
#include "engine/kit/input_mode.h"

namespace engine {

class Runtime;

// Driving settings shared by every vehicle of a runtime (the game has one
// player at a time). Not saved: each driving scene starts from its own choice.
class DrivingSettings {
 public:
  // The runtime's settings, made on first use.
  static DrivingSettings& of(Runtime& runtime);

  InputMode input_mode() const { return mode_; }
  void set_input_mode(InputMode m) { mode_ = m; }

 private:
  InputMode mode_ = InputMode::kButtons;
};

}  // namespace engine
