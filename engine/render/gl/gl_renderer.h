#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/quality_level.h"
#include "engine/render/gl/scene_view.h"
#include "engine/runtime/system.h"

namespace engine {

class CanvasPainter;
class FrameTarget;
class PictureTextures;
class Render;
class SceneCollector;
class ScenePainter;
class TextPainter;
class UiPainter;

// Draws each frame with GL, at the render point of the frame: the loaded
// scene through its cameras (lights, materials, sky, ambient, fog, the sun's
// shadows as the quality level allows), then the interface canvas over it,
// always at the full pixel size so text and pictures stay sharp. The frame is
// kept in buffers of our own: the window presents it, screenshots read it.
// Needs the GL context current; make one after the window opens.
class GlRenderer : public System {
 public:
  static std::unique_ptr<GlRenderer> make(bool es, std::string* error);
  ~GlRenderer() override;

  // The drawing's size in pixels (the window's drawable size).
  void set_frame_size(glm::ivec2 pixels);
  glm::ivec2 frame_size() const { return size_; }

  void render(Runtime& rt) override;
  void scene_loaded(Runtime& rt) override;

  // The last frame: RGBA8 rows from the bottom; and a copy to the window.
  std::vector<uint8_t> read_pixels() const;
  bool write_png(const std::string& path) const;
  void present(glm::ivec2 window_pixels) const { present(window_pixels, {0, 0}, window_pixels); }
  // The frame as a window of `window` pixels shows it with the frame at `origin`.
  bool write_png(const std::string& path, glm::ivec2 window, glm::ivec2 origin) const;
  // Into a part of the window (a letterbox), the rest black.
  void present(glm::ivec2 window_pixels, glm::ivec2 origin, glm::ivec2 size) const;

  struct Stats {
    size_t meshes_drawn = 0, meshes_culled = 0, scene_draw_calls = 0, ui_draw_calls = 0;
    size_t gpu_bytes = 0;
    bool shadow_map_reused = false;  // the sun and the casters kept still
  };
  const Stats& stats() const { return stats_; }
  bool software() const { return limits_.software; }
  // The highest quality level drawn on this renderer (see RendererQuality);
  // a benchmark may lift it to measure every level.
  int quality_ceiling() const;
  void set_quality_ceiling(int level) { ceiling_override_ = level; }

 private:
  GlRenderer();
  void ensure_targets(float render_scale, int samples);
  void upload_ahead(Render& render, const QualityLevel& q);
  void warm_up(const QualityLevel& q, const FrameTarget& target);
  bool warmed_up_ = false;
  // What this GL can do, and what a quality level is held to on it.
  struct Limits {
    int max_samples = 1;
    int max_texture = 2048;
    bool software = false;  // a CPU rasterizer: no multisampling, smaller shadow maps
  };
  QualityLevel held(QualityLevel q) const;
  Limits limits_;
  int ceiling_override_ = -1;
  int logged_level_ = -1;

  glm::ivec2 size_{1280, 720};
  std::unique_ptr<FrameTarget> frame_;  // full size: the finished frame
  std::unique_ptr<FrameTarget> scene_;  // the 3D at the quality's scale, when it is not 1
  float scale_ = 1.0f;
  int samples_ = 0;
  std::unique_ptr<ScenePainter> scene_painter_;
  std::unique_ptr<UiPainter> ui_;
  std::unique_ptr<TextPainter> text_;
  std::unique_ptr<PictureTextures> pictures_;
  std::unique_ptr<CanvasPainter> canvas_;
  std::unique_ptr<SceneCollector> collector_;
  SceneView view_;
  Stats stats_;
};

}  // namespace engine
