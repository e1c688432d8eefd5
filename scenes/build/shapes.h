#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/material.h"
#include "engine/render/primitive.h"

namespace engine {
class Entity;
class Scene;
class MeshRenderer;
}  // namespace engine

namespace scenes {

class Palette;

// The one way a scene places a mesh: a child of `parent` (or a root) named
// `name`, `size` across (its scale), centred at `at` in the parent's space and
// turned by Euler degrees, drawn with `material`.
engine::Entity& place_mesh(engine::Scene& scene, engine::Entity* parent, std::string name,
                           engine::Primitive shape, engine::MaterialPtr material, glm::vec3 at,
                           glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f));

// Makes the simple shapes the district, the vehicles and the level markers
// are built from. Parents are plain groups (never scaled), so a shape's size
// is its entity's scale and nothing underneath it is stretched.
class Shapes {
 public:
  // Static solids and trigger volumes leave this much room above the ground:
  // the truck's cone sweep under its bumper (a Destroycube volume) runs below
  // it, even with the nose dipped under hard braking, and so only ever meets
  // traffic cones, never a wall or a trigger.
  static constexpr float kSolidFloor = 0.7f;

  Shapes(engine::Scene& scene, Palette& palette) : scene_(scene), palette_(palette) {}
  engine::Scene& scene() const { return scene_; }
  Palette& palette() const { return palette_; }

  // An empty group at a place in its parent, turned by yaw degrees.
  engine::Entity& group(engine::Entity* parent, std::string name, glm::vec3 at = glm::vec3(0.0f),
                        float yaw = 0.0f);
  // place_mesh with a material of the palette, by name.
  engine::Entity& mesh(engine::Entity* parent, std::string name, engine::Primitive shape,
                       const std::string& material, glm::vec3 at, glm::vec3 size,
                       glm::vec3 euler = glm::vec3(0.0f));
  // The same with a box collider over it that stops the truck. Anything
  // reaching down to the ground is solid only from kSolidFloor up.
  engine::Entity& solid(engine::Entity* parent, std::string name, engine::Primitive shape,
                        const std::string& material, glm::vec3 at, glm::vec3 size,
                        float yaw = 0.0f);
  // Paint on the ground: a flat plane `size` (x, z) across, `lift` above it.
  engine::Entity& paint(engine::Entity* parent, std::string name, const std::string& material,
                        glm::vec2 at, glm::vec2 size, float yaw = 0.0f, float lift = 0.01f);

 private:
  engine::Scene& scene_;
  Palette& palette_;
};

}  // namespace scenes
