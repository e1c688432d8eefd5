#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// Pictures made in code: truck liveries, road surfaces and markings, and a
// few plain patterns. u runs along the truck (left to right), v across it.
class TexturePainter {
 public:
  static constexpr int kSize = 256;

  static Texture solid(const std::string& name, glm::vec4 colour);
  static Texture checks(const std::string& name, glm::vec4 a, glm::vec4 b, int cells);
  // Bands across v: `count` stripes of `stripe` colour over `base`.
  static Texture stripes(const std::string& name, glm::vec4 base, glm::vec4 stripe, int count);
  // Two broad bands along the body with thin pinstripes beside them.
  static Texture racing(const std::string& name, glm::vec4 base, glm::vec4 band, glm::vec4 pin);
  // Flames licking from the front (u = 0) back along the body, hot at the root.
  static Texture flames(const std::string& name, glm::vec4 base, glm::vec4 root, glm::vec4 tip);
  static Texture chevrons(const std::string& name, glm::vec4 a, glm::vec4 b, int count);
  static Texture camouflage(const std::string& name, glm::vec4 a, glm::vec4 b, glm::vec4 c);
  // Diagonal warning stripes, as on barrier arms.
  static Texture hazard(const std::string& name, glm::vec4 a, glm::vec4 b);
  // Grainy surfaces: colour varied by fractal noise.
  static Texture surface(const std::string& name, glm::vec4 dark, glm::vec4 light, int cells,
                         uint32_t seed);
  // A lane of asphalt along v with edge lines and a centre line.
  static Texture road(const std::string& name, bool dashed_centre, glm::vec4 centre_colour);
  static Texture zebra(const std::string& name);
  static Texture bricks(const std::string& name, glm::vec4 brick, glm::vec4 mortar);
};

}  // namespace engine
