#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/material.h"

namespace scenes {

// Materials made in code, for models whose colours are their own (display
// trucks, yard props). The district's named materials are the Palette's.
// A colour with a gloss (0 matt, 1 mirror; the engine's usual 0.3 unless said).
engine::MaterialPtr paint(const std::string& name, glm::vec4 colour, float gloss = 0.3f);
// The same, glowing in its own colour (lamps, signs, beacons).
engine::MaterialPtr glow(const std::string& name, glm::vec4 colour, float gloss = 0.3f);

}  // namespace scenes
