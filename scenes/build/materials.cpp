/*
 * Makes a new material on every call, even for a repeated name; glow takes paint's result and adds
 * emission in the same colour.
 */
#include "scenes/build/materials.h"

#include <memory>

namespace scenes {

engine::MaterialPtr paint(const std::string& name, glm::vec4 colour, float gloss) {
  auto m = std::make_shared<engine::Material>(name, colour);
  m->set_gloss(gloss);
  return m;
}

engine::MaterialPtr glow(const std::string& name, glm::vec4 colour, float gloss) {
  auto m = paint(name, colour, gloss);
  m->set_emission_colour(colour);
  m->set_emission(true);
  return m;
}

}  // namespace scenes
