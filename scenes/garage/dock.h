#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// A fixed-size group held to a point of its parent's edge (anchor 0,0 the
// bottom left corner, 1,1 the top right), `offset` in from it: it stays on
// that edge in either orientation, so one arrangement serves both.
engine::Entity& dock(engine::Scene& scene, engine::Entity& parent, std::string name,
                     glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

// A band across the whole width of its parent, along its top or bottom edge.
engine::Entity& edge_band(engine::Scene& scene, engine::Entity& parent, std::string name, bool top,
                          float height);

}  // namespace scenes
