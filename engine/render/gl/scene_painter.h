#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/scene_view.h"
#include "engine/render/gl/shadow_fit.h"

namespace engine {

class FrameTarget;
class GlMesh;
class GlTexture;
class ShadowMap;

// Draws a SceneView: the sun's shadow map, then for each camera its clear, the
// opaque meshes (out-of-view ones skipped), the sky behind them, and the
// see-through meshes far to near.
class ScenePainter {
 public:
  static std::unique_ptr<ScenePainter> make(bool es, std::string* error);
  ~ScenePainter();

  void draw(const SceneView& view, const FrameTarget& target);

  struct Stats {
    size_t drawn = 0, culled = 0, shadow_casters = 0, draw_calls = 0;
    size_t shadow_reused = 0;  // 1 when the shadow map was kept from the frame before
  };
  const Stats& stats() const { return stats_; }
  // Why a program built on first use did not build (then the scene is drawn
  // without what it serves: lamps or shadows), once; empty when all is well.
  std::string take_error();

 private:
  ScenePainter() = default;
  glm::mat4 shadow_pass(const SceneView& view, const SceneView::Camera& cam);
  void set_frame_uniforms(const SceneView& view, const SceneView::Camera& cam,
                          const glm::mat4& light, bool shadows);
  // Sends the draws' per-copy data in one buffer, then draws runs of the same
  // mesh and textures as one instanced call each.
  // With the eye given, opaque draws go near to far.
  void draw_batched(std::vector<const SceneView::Draw*>& draws, bool sort, bool textured,
                    const glm::vec3* eye = nullptr);
  void draw_sky(const SceneView& view, const SceneView::Camera& cam);
  GlProgram* lazy(std::unique_ptr<GlProgram>& slot, bool& failed, const char* define,
                  const char* vertex, const char* fragment, bool with_sky);
  GlProgram* lamps_program();  // null when it does not build
  GlProgram* depth_program();

  // The lit program without lamps is the common one (daylight, the sun
  // alone) and skips their loop altogether.
  std::unique_ptr<GlProgram> lit_, lit_lamps_, depth_, sky_;
  GlProgram* lit_now_ = nullptr;
  bool es_ = false;
  bool lamps_failed_ = false, depth_failed_ = false;
  std::string error_;
  std::unique_ptr<ShadowMap> shadow_;
  std::unique_ptr<GlTexture> white_;
  GLuint empty_vao_ = 0;
  GLuint instances_ = 0;
  std::vector<float> staging_;
  std::vector<const SceneView::Draw*> list_, clear_list_;
  std::vector<std::pair<const SceneView::Draw*, float>> order_;
  Stats stats_;
  ShadowFit fit_;
  glm::mat4 drawn_light_{0.0f};  // what the map holds now
  std::vector<std::pair<const GlMesh*, glm::mat4>> drawn_casters_;
};

}  // namespace engine
