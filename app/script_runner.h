#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/script.h"

namespace engine {
class Runtime;
}

namespace app {

// Plays a script against a running game: before each frame it carries out
// commands until one has to wait. Taps and drags go in as touches through the
// input, so they land exactly as a finger would (topmost element first).
class ScriptRunner {
 public:
  enum class State { Running, Done, Failed };

  ScriptRunner(std::vector<ScriptCommand> commands, std::ostream& out);

  // Called before every frame; returns the state after this call.
  State before_frame(engine::Runtime& rt);
  State state() const { return state_; }
  const std::string& failure() const { return failure_; }

  // How the runner drives a vehicle for "drive-to": given the target's name,
  // returns true once arrived. Set by whoever provides an autopilot.
  std::function<bool(engine::Runtime&, const std::string& target, bool starting)> drive_to;
  // Writes a screenshot for "screenshot FILE"; set by the window front end.
  std::function<bool(engine::Runtime&, const std::string& file)> screenshot;

 private:
  // Returns true when the command is finished and the next may start.
  bool step(engine::Runtime& rt, const ScriptCommand& c);
  bool fail(const ScriptCommand& c, const std::string& what);

  std::vector<ScriptCommand> commands_;
  std::ostream& out_;
  size_t next_ = 0;
  State state_ = State::Running;
  std::string failure_;
  // The command in progress.
  bool started_ = false;
  long frames_waited_ = 0;
  bool tap_release_ = false;
  long tap_patience_ = 0;
  bool tap_seen_ = false;  // the element's centre on the frame before
  glm::vec2 tap_seen_at_{0.0f};
  float tap_x_ = 0, tap_y_ = 0;
};

}  // namespace app
