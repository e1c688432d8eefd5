#pragma once
#include <string>

#include "engine/runtime/system.h"

namespace app {

// What a player sees in place of a scene that could not be built from its
// data: a dark screen that says so, with the reason, and Esc to quit. Without
// it the game would show an empty world with no hint why.
class SceneErrorScreen : public engine::System {
 public:
  static constexpr const char* kName = "SceneErrorScreen";
  static constexpr const char* kTitle = "This part of the game cannot be loaded.";

  void frame_begin(engine::Runtime& rt) override;
};

// The message split into lines of at most width characters, at spaces where it can.
std::string wrapped(const std::string& text, size_t width);

}  // namespace app
