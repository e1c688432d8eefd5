/*
 * Turns the scene's render state into the flat SceneView the painter draws from, and keeps the GPU
 * copies of meshes and textures it points to. collect fills cameras and lights first, because the
 * lamp cut, the gathering and the shadow fit are worked out from them; then it gathers renderers
 * from the grid and writes a draw for those still enabled. mesh and texture serve the draws from
 * caches filled on demand. The draws hold bare pointers into these caches, so a view must be
 * painted before forget_unused, or a collect with another texture divisor, runs.
 */
#include "engine/render/gl/scene_collector.h"

#include <algorithm>
#include <cmath>

#include "engine/device/quality_level.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/render.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/scene.h"

namespace engine {

namespace {

// The weaker of the two wins: a light asking for soft under a quality that allows hard gets hard.
// This rests on the enum's order.
SceneView::Shadows shadows_of(ShadowMode asked, ShadowMode allowed) {
  ShadowMode m = std::min(asked, allowed);  // none < hard < soft
  return m == ShadowMode::soft   ? SceneView::Shadows::soft
         : m == ShadowMode::hard ? SceneView::Shadows::hard
                                 : SceneView::Shadows::none;
}

// Rows from the top, as textures are painted, to rows from the bottom as GL
// reads them (texture coordinate v runs up), shrunk by the quality's divisor.
std::vector<uint8_t> gl_rows(const Texture& t, int divisor, int* w, int* h) {
  t.pixels();  // painted again first, when they were let go
  *w = std::max(1, t.width() / divisor);
  *h = std::max(1, t.height() / divisor);
  std::vector<uint8_t> out(static_cast<size_t>(*w * *h * 4));
  if (divisor == 1) {  // whole rows, only turned upside down
    const size_t row = static_cast<size_t>(*w) * 4;
    for (int y = 0; y < *h; ++y)
      std::copy_n(t.pixels().data() + static_cast<size_t>(y) * row, row,
                  out.data() + static_cast<size_t>(*h - 1 - y) * row);
    return out;
  }
  // Whole numbers, rounded to nearest: this runs for each texture at its upload.
  const uint8_t* src = t.pixels().data();
  // Adding half of n rounds to nearest: at divisor 2, n is 4 and a sum of 10 gives (10 + 2) / 4 =
  // 3, where plain division gives 2.
  const int n = divisor * divisor;
  for (int y = 0; y < *h; ++y)
    for (int x = 0; x < *w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < divisor; ++dy) {
        // The clamp serves sides shorter than the divisor: a texture one pixel wide at divisor 2
        // still yields one column, with both samples read from column 0. A remainder is left out
        // instead: five columns become two and the fifth is not read.
        const int sy = std::min(y * divisor + dy, t.height() - 1);
        for (int dx = 0; dx < divisor; ++dx) {
          const uint8_t* q = src + (sy * t.width() + std::min(x * divisor + dx, t.width() - 1)) * 4;
          for (int k = 0; k < 4; ++k) sum[k] += q[k];
        }
      }
      uint8_t* p = &out[static_cast<size_t>(((*h - 1 - y) * *w + x) * 4)];
      for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>((sum[k] + n / 2) / n);
    }
  return out;
}

}  // namespace

SceneCollector::SceneCollector() = default;
SceneCollector::~SceneCollector() = default;

// The primitive's number is its slot, so it must lie within meshes_. A filled slot is not
// replaced, so the reference holds for the collector's life.
const GlMesh& SceneCollector::mesh(int primitive) {
  auto& slot = meshes_[static_cast<size_t>(primitive)];
  if (!slot) {
    const MeshData& m = PrimitiveMeshes::get(static_cast<Primitive>(primitive));
    slot = std::make_unique<GlMesh>(m.positions, m.normals, m.uvs, m.indices);
  }
  return *slot;
}

// Null in, null out. A texture has one entry, so asking with another divisor replaces the GPU copy
// and pointers handed out before go stale.
const GlTexture* SceneCollector::texture(const TexturePtr& t, int divisor) {
  if (!t) return nullptr;
  auto it = textures_.find(t.get());
  // A texture freed and another made at the same address is a different one.
  if (it != textures_.end() && (it->second.source.expired() || it->second.divisor != divisor))
    it = textures_.erase(it);
  // After an erase, it stands at the following entry, which may belong to another texture;
  // comparing the key as well as end() keeps that one from being returned.
  if (it == textures_.end() || it->first != t.get()) {
    int w = 0, h = 0;
    std::vector<uint8_t> px = gl_rows(*t, divisor, &w, &h);
    GlTexture::Options o;
    o.repeat = true;
    // The entry refers to its source weakly, so the cache does not keep a texture alive that its
    // materials have dropped.
    Uploaded u{t, std::make_unique<GlTexture>(w, h, px.data(), o), divisor};
    it = textures_.insert_or_assign(t.get(), std::move(u)).first;
    // On the GPU now: the painted copy goes (painted again if ever needed).
    t->let_pixels_go();
  }
  return it->second.gpu.get();
}

// Makes the same checks as texture(), so true means this very call did the upload.
bool SceneCollector::upload(const TexturePtr& t, int divisor) {
  if (!t) return false;
  auto it = textures_.find(t.get());
  if (it != textures_.end() && !it->second.source.expired() && it->second.divisor == divisor)
    return false;
  texture(t, divisor);
  return true;
}

void SceneCollector::forget_unused() {
  for (auto it = textures_.begin(); it != textures_.end();)
    it = it->second.source.expired() ? textures_.erase(it) : std::next(it);
}

size_t SceneCollector::gpu_bytes() const {
  size_t n = 0;
  for (auto& m : meshes_)
    if (m) n += m->bytes();
  for (auto& [k, t] : textures_) n += t.gpu->bytes();
  return n;
}

void SceneCollector::collect(const Render& render, const QualityLevel& q, glm::ivec2 frame,
                             SceneView& v) {
  v.cameras.clear();
  v.draws.clear();
  v.lamps.clear();

  std::vector<Camera*> cams = render.cameras();
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->order < b->order; });
  Camera* main = render.main_camera();
  // The main camera's view decides where the shadow map sits: it goes first
  // among cameras of its order.
  for (Camera* c : cams) {
    SceneView::Camera out;
    const Entity& e = c->entity();
    // The viewport's z and w are shares of the frame: half the width of 1280 by 720 is 640 by 720,
    // an aspect of 0.89. A height of zero falls back to 1.
    glm::vec2 px = glm::vec2(frame) * glm::vec2(c->viewport.z, c->viewport.w);
    out.view = c->view_matrix();
    out.projection = c->projection_matrix(px.y > 0 ? px.x / px.y : 1.0f);
    out.eye = e.position();
    out.forward = e.forward();
    out.near_clip = c->near_clip();
    out.far_clip = c->far_clip();
    out.viewport = c->viewport;
    out.clear = c->clear == Camera::Clear::sky      ? SceneView::Clear::sky
                : c->clear == Camera::Clear::colour ? SceneView::Clear::colour
                                                    : SceneView::Clear::depth_only;
    out.background = c->background;
    out.skyline_only = c->skyline_only;
    out.hands_over_skyline = c->hands_over_skyline;
    v.cameras.push_back(out);
    if (c == main) v.shadow_camera = v.cameras.size() - 1;
  }

  v.sun = {};
  // Starting below zero lets a directional light of intensity 0 still become the sun. Of equally
  // bright ones the first stays.
  float brightest = -1;
  for (Light* l : render.lights()) {
    glm::vec3 colour = l->colour * l->intensity();
    const Entity& e = l->entity();
    if (l->type == Light::Type::directional) {
      if (l->intensity() <= brightest) continue;
      brightest = l->intensity();
      v.sun.on = true;
      v.sun.direction = e.forward();
      v.sun.colour = colour;
      v.sun.shadows = shadows_of(l->shadows, q.max_shadows);
    } else {
      SceneView::Lamp lamp;
      lamp.position = e.position();
      lamp.colour = colour;
      lamp.range = l->range();
      lamp.direction = e.forward();
      // The spot angle is the full opening, so 60 degrees stores cos 30, about 0.87. A point light
      // stores -1, which the lit shader takes as no cone.
      lamp.cos_cone =
          l->type == Light::Type::spot ? std::cos(glm::radians(l->spot_angle() * 0.5f)) : -1.0f;
      v.lamps.push_back(lamp);
    }
  }
  // Per-pixel lamps are few: the nearest to the main camera win.
  glm::vec3 eye = v.cameras.empty() ? glm::vec3(0) : v.cameras[v.shadow_camera].eye;
  std::sort(v.lamps.begin(), v.lamps.end(), [&](const auto& a, const auto& b) {
    return glm::length(a.position - eye) < glm::length(b.position - eye);
  });
  // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  v.lamps.resize(std::min(v.lamps.size(), static_cast<size_t>(std::max(q.pixel_lights, 0))));

  glm::vec4 amb = render.ambient();
  v.ambient = glm::vec3(amb);
  const Fog& fog = render.fog();
  v.fog = {fog.on, fog.colour, fog.density};
  v.has_sky = render.sky_ptr() != nullptr;
  if (v.has_sky) {
    const SkyMaterial& s = *render.sky_ptr();
    v.sky = {s.zenith,   s.horizon, s.ground, s.exposure(), s.atmosphere_thickness(),
             s.sun_size, s.stars};
  }
  v.shadow_map_size = q.shadow_resolution;
  v.shadow_distance = q.shadow_distance > 0 ? q.shadow_distance : 40.0f;
  v.soft_shadows = q.max_shadows == ShadowMode::soft;

  int divisor = std::max(1, q.texture_divisor);
  MeshGrid& grid = render.mesh_grid();
  // A renderer's textures go up when it is first shown, seen or not.
  grid.take_added(found_);
  for (MeshRenderer* r : found_)
    if (const Material* m = r->material_ptr().get()) {
      texture(m->texture(), divisor);
      if (m->emission()) texture(m->emission_texture(), divisor);
    }
  // Only what some view, or the sun's shadow map, may take in is gathered.
  grid.begin_round();
  // The list held the newly added renderers until here; from now on it collects what the views
  // take in.
  found_.clear();
  for (const SceneView::Camera& c : v.cameras)
    grid.look(Frustum::of(c.projection * c.view), c.skyline_only, found_);
  // The painter fits its map from the same view and camera, so the casters gathered here suit the
  // map it draws. Sun, cameras and shadow settings must be in v by now.
  if (has_shadows(v)) grid.look(Frustum::of(fit_shadow(v, shadow_camera(v)).light), false, found_);
  tested_ = grid.tested();

  // The grid hands renderers over by view and cell. A steady order matters later: the painter
  // compares casters place by place to decide whether last frame's shadow map still holds.
  std::sort(found_.begin(), found_.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
    return Scene::in_scene_order(*a, *b);
  });
  for (MeshRenderer* r : found_) {
    if (!r->enabled || r->entity().destroying()) continue;
    SceneView::Draw d;
    d.mesh = &mesh(static_cast<int>(r->mesh));
    d.model = r->entity().world_matrix();
    d.casts_shadows = r->casts_shadows;
    d.receives_shadows = r->receives_shadows;
    d.skyline = r->skyline();
    if (const Material* m = r->material_ptr().get()) {
      d.colour = m->colour();
      // Mostly a cache lookup after the uploads above, but a material given a new texture since
      // its renderer was added gets it uploaded here.
      d.texture = texture(m->texture(), divisor);
      d.gloss = m->gloss();
      if (m->emission()) {
        d.glow = glm::vec3(m->emission_colour());
        d.emission = texture(m->emission_texture(), divisor);
      }
    } else {
      d.colour = {1.0f, 0.0f, 1.0f, 1.0f};  // a renderer without a material shows up loudly
    }
    v.draws.push_back(d);
  }
}

}  // namespace engine
