#include "engine/render/gl/gl_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/device/device.h"
#include "engine/render/gl/canvas_painter.h"
#include "engine/render/gl/frame_target.h"
#include "engine/render/gl/picture_textures.h"
#include "engine/render/gl/renderer_quality.h"
#include "engine/render/gl/scene_collector.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/gl/text_painter.h"
#include "engine/render/gl/ui_painter.h"
#include "engine/render/png_file.h"
#include "engine/render/primitive.h"
#include "engine/render/render.h"
#include "engine/render/text/font_face.h"
#include "engine/render/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::make(bool es, std::string* error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer);
  r->scene_painter_ = ScenePainter::make(es, error);
  if (!r->scene_painter_) return nullptr;
  r->ui_ = UiPainter::make(es, error);
  if (!r->ui_) return nullptr;
  r->text_ = std::make_unique<TextPainter>(FontFace::standard());
  r->pictures_ = std::make_unique<PictureTextures>();
  // The canvas painter is built from references to the three objects above, so they have to exist
  // first.
  r->canvas_ = std::make_unique<CanvasPainter>(*r->ui_, *r->text_, *r->pictures_);
  r->collector_ = std::make_unique<SceneCollector>();
  gl().GetIntegerv(GL_MAX_SAMPLES, &r->limits_.max_samples);
  gl().GetIntegerv(GL_MAX_TEXTURE_SIZE, &r->limits_.max_texture);
  const GLubyte* name = gl().GetString(GL_RENDERER);
  r->limits_.software = RendererQuality::software(name ? reinterpret_cast<const char*>(name) : "");
  TextPainter* text = r->text_.get();
  // The raw pointer stays good when the renderer's unique_ptr moves, since the text painter keeps
  // its place on the heap.
  r->ui_->before_draw = [text] { text->upload(); };
  return r;
}

QualityLevel GlRenderer::held(QualityLevel q) const {
  const auto& table = QualityLevel::table();
  // The ceiling is used as a table index here, so an override has to be a valid level number.
  q = RendererQuality::hold(q, table[static_cast<size_t>(quality_ceiling())]);
  // On a CPU rasterizer every sample and shadow texel is paid for by the
  // processor: the top levels would stall the game, so they stop at what it
  // draws at a steady rate.
  int samples = limits_.software ? 1 : limits_.max_samples;
  int shadow = limits_.software ? std::min(2048, limits_.max_texture) : limits_.max_texture;
  // With a GL limit of 4, a request for 8 samples becomes 4; the inner max keeps clamp's upper
  // bound from falling below 1.
  q.anti_aliasing = std::clamp(q.anti_aliasing, 1, std::max(samples, 1));
  q.shadow_resolution = std::min(q.shadow_resolution, shadow);
  return q;
}

int GlRenderer::quality_ceiling() const {
  return ceiling_override_ >= 0 ? ceiling_override_ : RendererQuality::ceiling(limits_.software);
}

// Only stores the size; the next render() rebuilds the targets to match.
void GlRenderer::set_frame_size(glm::ivec2 pixels) { size_ = glm::max(pixels, glm::ivec2(1)); }

void GlRenderer::ensure_targets(float render_scale, int samples) {
  samples = samples > 1 ? samples : 0;
  render_scale = glm::clamp(render_scale, 0.25f, 1.0f);
  bool scaled = render_scale < 0.999f;
  // Multisampling and the depth buffer go where the 3D is drawn.
  int frame_samples = scaled ? 0 : samples;
  if (!frame_ || frame_->size() != size_ || frame_->samples() != frame_samples ||
      frame_->has_depth() == scaled)
    frame_ = std::make_unique<FrameTarget>(size_, frame_samples, !scaled);
  glm::ivec2 small = glm::max(glm::ivec2(glm::vec2(size_) * render_scale), glm::ivec2(1));
  if (!scaled)
    scene_.reset();
  else if (!scene_ || scene_->size() != small || scene_->samples() != samples)
    scene_ = std::make_unique<FrameTarget>(small, samples);
  scale_ = render_scale;
  samples_ = samples;
}

void GlRenderer::scene_loaded(Runtime& rt) {
  // A scene change is when the expensive parts of a new quality level come in.
  if (Device* d = rt.find_service<Device>(); d && d->quality_pending()) d->apply_pending_quality();
  collector_->forget_unused();
}

void GlRenderer::upload_ahead(Render& render, const QualityLevel& q) {
  // A few a frame: the next scene's textures go up over the frames before it
  // opens, none of them long.
  constexpr int kPerFrame = 3;
  int uploaded = 0;
  for (const auto& painted : render.uploads_ahead())
    for (const TexturePtr& t : painted()) {
      if (uploaded == kPerFrame) return;
      uploaded += collector_->upload(t, std::max(1, q.texture_divisor)) ? 1 : 0;
    }
}

// A driver may make its programs for the 3D scene only when they first draw:
// a software rasterizer compiles them then (tens of ms), and so do many phone
// drivers. A screen that draws no 3D (the start-up screen) draws a small view
// once, out of sight, so the first scene with a camera does not pay for it.
void GlRenderer::warm_up(const QualityLevel& q, const FrameTarget& target) {
  warmed_up_ = true;
  SceneView v;
  SceneView::Camera cam;
  cam.projection = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, -50.0f, 50.0f);
  v.cameras.push_back(cam);
  v.has_sky = true;
  v.sun.on = true;
  v.sun.direction = glm::normalize(glm::vec3(0.2f, -1.0f, 0.3f));
  v.sun.shadows = q.max_shadows == ShadowMode::soft   ? SceneView::Shadows::soft
                  : q.max_shadows == ShadowMode::hard ? SceneView::Shadows::hard
                                                      : SceneView::Shadows::none;
  v.shadow_map_size = q.shadow_resolution;
  v.soft_shadows = q.max_shadows == ShadowMode::soft;
  v.fog = {true, glm::vec3(0.7f), 0.01f};
  // No lamps: their program is built by the first scene that lights one (it
  // holds a few MB for good, and most scenes never do).
  // Plain, textured and glowing: the program with each of its texture uses.
  auto swatch = std::make_shared<Texture>("warm up", 4, 4);
  swatch->fill(glm::vec4(1.0f));
  const GlTexture* painted = collector_->texture(swatch, 1);
  for (int i = 0; i < 3; ++i) {
    SceneView::Draw d;
    d.mesh = &collector_->mesh(static_cast<int>(Primitive::box));
    d.model = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i - 1) * 2.0f, 0, 0));
    d.texture = i > 0 ? painted : nullptr;
    if (i == 2) d.glow = glm::vec3(1.0f), d.emission = painted;
    v.draws.push_back(d);
  }
  scene_painter_->draw(v, target);
}

void GlRenderer::render(Runtime& rt) {
  const Device* device = rt.find_service<Device>();
  if (device && device->quality() != logged_level_) {
    logged_level_ = device->quality();
    if (int top = quality_ceiling(); logged_level_ > top) {
      const auto& names = Device::quality_names();
      rt.log().write("quality: level " + std::to_string(logged_level_) + " (" +
                     names[static_cast<size_t>(logged_level_)] + ") is held to " +
                     std::to_string(top) + " (" + names[static_cast<size_t>(top)] +
                     ") on this renderer");
    }
  }
  QualityLevel q =
      held(device ? device->quality_settings()
                  : QualityLevel::table()[static_cast<size_t>(Device::kDefaultQuality)]);
  ensure_targets(q.render_scale, q.anti_aliasing);

  const FrameTarget& three_d = scene_ ? *scene_ : *frame_;
  Render* render = rt.find_service<Render>();
  if (render) upload_ahead(*render, q);
  view_.cameras.clear();
  if (render && rt.has_scene()) {
    collector_->collect(*render, q, three_d.size(), view_);
  }
  if (view_.cameras.empty()) {
    if (!warmed_up_) warm_up(q, three_d);
    // Nothing looks at the scene: an empty dark screen under the interface.
    three_d.bind();
    gl().Disable(GL_SCISSOR_TEST);
    gl().ClearColor(0.05f, 0.05f, 0.07f, 1.0f);
    gl().DepthMask(GL_TRUE);
    gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    scene_painter_->draw(view_, three_d);
    if (std::string error = scene_painter_->take_error(); !error.empty())
      rt.log().write("drawing without lamps or shadows: " + error);
  }
  if (scene_) {
    scene_->resolve();
    scene_->copy_to(*frame_);
  }

  frame_->bind();
  ui_->begin(size_);
  text_->begin_frame();
  if (const Canvas* canvas = rt.find_service<Canvas>()) canvas_->draw(*canvas, &rt.log());
  ui_->end();
  frame_->resolve();

  const auto& s = scene_painter_->stats();
  stats_.meshes_drawn = view_.cameras.empty() ? 0 : s.drawn;
  stats_.meshes_culled = view_.cameras.empty() ? 0 : s.culled;
  stats_.scene_draw_calls = view_.cameras.empty() ? 0 : s.draw_calls;
  stats_.shadow_map_reused = !view_.cameras.empty() && s.shadow_reused > 0;
  stats_.ui_draw_calls = ui_->draw_calls();
  stats_.gpu_bytes = collector_->gpu_bytes() + pictures_->gpu_bytes();
}

std::vector<uint8_t> GlRenderer::read_pixels() const {
  return frame_ ? frame_->read_pixels() : std::vector<uint8_t>{};
}

bool GlRenderer::write_png(const std::string& path) const {
  if (!frame_) return false;
  return PngFile::write(path, frame_->size().x, frame_->size().y, frame_->read_pixels(), true);
}

bool GlRenderer::write_png(const std::string& path, glm::ivec2 window, glm::ivec2 origin) const {
  if (!frame_) return false;
  glm::ivec2 size = frame_->size();
  if (window == size) return write_png(path);
  // The window as it shows: black, with the frame in its box.
  std::vector<uint8_t> frame = frame_->read_pixels();
  std::vector<uint8_t> out(static_cast<size_t>(window.x) * window.y * 4, 0);
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  for (int y = 0; y < size.y; ++y) {
    int wy = origin.y + y;
    if (wy < 0 || wy >= window.y) continue;
    for (int x = 0; x < size.x; ++x) {
      int wx = origin.x + x;
      if (wx < 0 || wx >= window.x) continue;
      const uint8_t* from = &frame[(static_cast<size_t>(y) * size.x + x) * 4];
      std::copy(from, from + 4, &out[(static_cast<size_t>(wy) * window.x + wx) * 4]);
    }
  }
  return PngFile::write(path, window.x, window.y, out, true);
}

void GlRenderer::present(glm::ivec2 window_pixels, glm::ivec2 origin, glm::ivec2 size) const {
  if (frame_) frame_->present(window_pixels, origin, size);
}

}  // namespace engine
