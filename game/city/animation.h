#pragma once
#include <map>
#include <string>

#include "engine/runtime/behaviour.h"

namespace game {

// The animation parts the mission's scripts drive, kept behind these two names so
// the scripts do not care what plays the motion: a controller's named flags (the
// toll barrier's "AnimOn" and "AnimOff") and a component that plays its motion
// each time it is enabled (the gate doors).
class AnimationFlags : public engine::Component {
 public:
  void set_bool(const std::string& name, bool on) { flags_[name] = on; }
  bool get_bool(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
  }
  std::string describe() const override;

 private:
  std::map<std::string, bool> flags_;
};

// Swings its entity about the vertical from where it stands by `degrees` over
// `seconds` of game time, from the start each time it is enabled. Builders
// disable it as they add it, so it waits for its cue.
class SwingOnEnable : public engine::Behaviour {
 public:
  float degrees = 90.0f;
  float seconds = 2.0f;

  void on_created() override;
  void on_shown() override;
  void on_update() override;
  float progress() const { return t_ / seconds; }

 private:
  glm::quat closed_{1, 0, 0, 0};
  float t_ = 0.0f;
};

}  // namespace game
