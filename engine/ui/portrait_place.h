#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"

namespace engine {

// A second place for an element on a portrait screen, where the landscape
// arrangement (pinned to the edges) would crowd it: an anchor in its parent
// and an offset from it. It switches whenever the screen turns.
class PortraitPlace : public Behaviour {
 public:
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0.0f};

  void on_start() override { apply(); }
  void on_late_update() override { apply(); }

 private:
  void apply();
  bool captured_ = false;
  bool portrait_ = false;
  glm::vec2 landscape_anchor_{0.5f};
  glm::vec2 landscape_position_{0.0f};
};

}  // namespace engine
