/*
 * Formats a light's one-line text summary; the fixed buffer cuts anything beyond 127 characters
 * instead of overflowing, and "disabled" appears only when the light is off.
 */
#include "engine/render/light.h"

#include <cstdio>

#include "engine/render/colour.h"

namespace engine {

std::string Light::describe() const {
  const char* kind =
      type == Type::directional ? "directional" : (type == Type::point ? "point" : "spot");
  char buf[128];
  std::snprintf(buf, sizeof buf, "light %s %s intensity %.2f shadows %s%s", kind,
                Colour::hex(colour).c_str(), intensity_, shadow_mode_name(shadows),
                enabled ? "" : " disabled");
  return buf;
}

}  // namespace engine
