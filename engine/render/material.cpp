/*
 * Builds a material's one-line summary; textures appear only when set, and the emission colour and
 * texture only while emission is on.
 */
#include "engine/render/material.h"

#include "engine/render/colour.h"

namespace engine {

std::string Material::describe() const {
  std::string out = "'" + name_ + "' " + Colour::hex(colour_);
  if (texture_) out += " texture '" + texture_->name() + "'";
  if (emission_) {
    out += " emission " + Colour::hex(emission_colour_);
    if (emission_texture_) out += " '" + emission_texture_->name() + "'";
  }
  return out;
}

}  // namespace engine
