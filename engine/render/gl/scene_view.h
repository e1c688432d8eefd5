#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class GlMesh;
class GlTexture;

// One frame of the 3D scene as the GL painter draws it, already taken out of
// the scene's components: what to draw, how it is lit and from where it is seen.
struct SceneView {
  struct Draw {
    const GlMesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
    const GlTexture* texture = nullptr;   // null: white
    const GlTexture* emission = nullptr;  // null: white (when glowing)
    glm::vec3 glow{0.0f};                 // emission colour, zero when off
    float gloss = 0.3f;
    bool casts_shadows = true;
    bool receives_shadows = true;
    bool skyline = false;
  };
  enum class Shadows { none, hard, soft };
  struct Sun {
    bool on = false;
    glm::vec3 direction{0, -1, 0};  // the way the light travels
    glm::vec3 colour{1.0f};         // times intensity
    Shadows shadows = Shadows::none;
  };
  struct Lamp {
    glm::vec3 position{0.0f};
    glm::vec3 colour{1.0f};  // times intensity
    float range = 10.0f;
    glm::vec3 direction{0, 0, 1};
    float cos_cone = -1.0f;  // -1: a point light shining all round
  };
  struct Sky {
    glm::vec3 zenith{0.25f, 0.45f, 0.85f};
    glm::vec3 horizon{0.75f, 0.85f, 0.95f};
    glm::vec3 ground{0.35f, 0.33f, 0.3f};
    float exposure = 1.0f;
    float atmosphere = 1.0f;
    float sun_size = 0.04f;
    bool stars = false;
  };
  struct Fog {
    bool on = false;
    glm::vec3 colour{0.7f};
    float density = 0.0f;
  };
  enum class Clear { sky, colour, depth_only };
  struct Camera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0, 0, 1};
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    glm::vec4 viewport{0, 0, 1, 1};  // fractions of the frame, from the bottom left
    Clear clear = Clear::sky;
    glm::vec4 background{0.2f, 0.25f, 0.3f, 1.0f};
    bool skyline_only = false;
    bool hands_over_skyline = false;
  };

  std::vector<Camera> cameras;  // in drawing order
  size_t shadow_camera = 0;     // the one the shadow map is centred for
  std::vector<Draw> draws;
  Sun sun;
  std::vector<Lamp> lamps;
  glm::vec3 ambient{0.4f};
  Fog fog;
  Sky sky;
  bool has_sky = false;
  glm::vec3 haze{0.7f};  // the sky's colour just above the horizon: what distance fades to
  // From the quality level: the shadow map's size (0: no shadows at all), how
  // far around the camera shadows reach, and whether soft shadows are allowed.
  int shadow_map_size = 2048;
  float shadow_distance = 60.0f;
  bool soft_shadows = true;
};

}  // namespace engine
