#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"

namespace engine {

class Entity;

// Screens laid out once, on the landscape reference, that must also fit a
// portrait screen. Every full-screen element under `root` has its children
// (placed by an offset from its centre) pinned to the nearest edges: the left
// or right third of the reference to that side, the bottom or top third to
// that edge, the middle third centred, each keeping its distance from the edge
// it is pinned to. A landscape screen looks exactly as laid out; a portrait
// one keeps corners in the corners and thumb controls at the bottom. Centred
// boxes wider than a portrait screen shrink to fit it (ShrinkToFit).
void pin_to_edges(Entity& root, glm::vec2 reference = {1920.0f, 1080.0f});

// Scales its element down (never up) so it fits inside its parent's width
// and height, less a margin; for panels laid out wider than a portrait screen.
class ShrinkToFit : public Behaviour {
 public:
  float margin = 24.0f;  // canvas units on each side
  void on_start() override { fit(); }
  void on_late_update() override { fit(); }
  void fit();
};

}  // namespace engine
