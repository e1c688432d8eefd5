/*
 * Turns a name, a shape, a material and a placement into scene entities. Each mesh made here goes
 * through place_mesh: mesh looks the material up in the palette first, and solid and paint build
 * on mesh, one adding a collider and the other switching shadows off. Positions, sizes and turns
 * are in the parent's space.
 */
#include "scenes/build/shapes.h"

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "scenes/build/palette.h"

namespace scenes {

engine::Entity& place_mesh(engine::Scene& scene, engine::Entity* parent, std::string name,
                           engine::Primitive shape, engine::MaterialPtr material, glm::vec3 at,
                           glm::vec3 size, glm::vec3 euler) {
  engine::Entity& e = scene.create(std::move(name), parent);
  e.set_local_position(at);
  e.set_local_scale(size);
  if (euler != glm::vec3(0.0f)) e.set_local_euler(euler);
  e.add<engine::MeshRenderer>(shape, std::move(material));
  return e;
}

engine::Entity& Shapes::group(engine::Entity* parent, std::string name, glm::vec3 at, float yaw) {
  engine::Entity& e = scene_.create(std::move(name), parent);
  e.set_local_position(at);
  if (yaw != 0.0f) e.set_local_euler({0.0f, yaw, 0.0f});
  return e;
}

engine::Entity& Shapes::mesh(engine::Entity* parent, std::string name, engine::Primitive shape,
                             const std::string& material, glm::vec3 at, glm::vec3 size,
                             glm::vec3 euler) {
  return place_mesh(scene_, parent, std::move(name), shape, palette_.get(material), at, size,
                    euler);
}

engine::Entity& Shapes::solid(engine::Entity* parent, std::string name, engine::Primitive shape,
                              const std::string& material, glm::vec3 at, glm::vec3 size,
                              float yaw) {
  engine::Entity& e = mesh(parent, std::move(name), shape, material, at, size, {0.0f, yaw, 0.0f});
  // The collider lives in the entity's unit space and scales with it.
  float bottom = at.y - size.y * 0.5f;
  if (parent) bottom += parent->position().y;
  float top = bottom + size.y;
  // A shape that straddles the floor loses the lower part of its collider, while the mesh stays
  // whole. A wall 2 high centred at y 1 has bottom 0 and cut 0.35: the box is 0.65 of the height,
  // its centre raised 0.175, so it spans 0.7 to 2. A shape that ends at or below the floor gets no
  // collider at all.
  if (bottom < kSolidFloor && top > kSolidFloor) {
    float cut = (kSolidFloor - bottom) / size.y;  // of the height, from the bottom
    e.add<engine::BoxCollider>(glm::vec3(1.0f, 1.0f - cut, 1.0f),
                               glm::vec3(0.0f, cut * 0.5f, 0.0f));
  } else if (bottom >= kSolidFloor) {
    e.add<engine::BoxCollider>(glm::vec3(1.0f));
  }
  return e;
}

engine::Entity& Shapes::paint(engine::Entity* parent, std::string name, const std::string& material,
                              glm::vec2 at, glm::vec2 size, float yaw, float lift) {
  engine::Entity& e = mesh(parent, std::move(name), engine::Primitive::plane, material,
                           {at.x, lift, at.y}, {size.x, 1.0f, size.y}, {0.0f, yaw, 0.0f});
  e.get<engine::MeshRenderer>()->casts_shadows = false;
  return e;
}

}  // namespace scenes
