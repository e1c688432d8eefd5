/*
 * Paints a SceneView into a target with instanced draws. draw first brings the shadow map up to
 * date, then, camera by camera, clears, sets the lit program's uniforms, sorts visible draws into
 * opaque and see-through lists and paints opaque, sky and see-through in that order. shadow_pass
 * leaves its fit in fit_ and set_frame_uniforms leaves its choice of program in lit_now_, and
 * draw_batched and the uniforms read them, so that order must hold. GL state is shared by all the
 * steps: a step that turns off depth writes or blending's default puts it back.
 */
#include "engine/render/gl/scene_painter.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "engine/render/frustum.h"
#include "engine/render/gl/frame_target.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/scene_shaders.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/gl/shadow_map.h"

namespace engine {

namespace {

// Units 0 and 1 carry the colour and glow textures that draw_batched binds, so the shadow map
// needs a unit of its own.
constexpr int kShadowUnit = 2;
// Where the haze toward the far clip begins, as a share of it (the scene
// shader fades from there).
constexpr float kHazeFrom = 0.45f;

constexpr float kBackdrop = 60.0f;  // metres of radius: a thing this big is scenery

float reach_of(const SceneView::Draw& d) { return world_reach(d.mesh->radius(), d.model); }

// Tests a sphere around the model's origin with the mesh's reach in the world, so a draw near the
// border may be kept though none of it shows.
bool outside(const Frustum& view, const SceneView::Draw& d) {
  return view.misses(glm::vec3(d.model[3]), reach_of(d));
}

// A negative determinant means the triangles' winding is flipped: scale (-1, 1, 1) gives -1 and is
// mirrored, while (-1, -1, 1) gives +1 and is only a turn.
bool mirrored(const glm::mat4& m) { return glm::determinant(glm::mat3(m)) < 0.0f; }

}  // namespace

// Needs a current GL context. Null, with the reason in error, when the lit or the sky program does
// not build; the lamp and shadow programs are left to their first use and may fail later without
// stopping the painter.
std::unique_ptr<ScenePainter> ScenePainter::make(bool es, std::string* error) {
  using namespace scene_shaders;
  std::unique_ptr<ScenePainter> p(new ScenePainter);
  p->es_ = es;
  p->lit_ = GlProgram::build(es, kLitVertex, std::string(kSkyFunction) + kLitFragment, error);
  if (!p->lit_) return nullptr;
  p->sky_ = GlProgram::build(es, kSkyVertex, std::string(kSkyFunction) + kSkyFragment, error);
  if (!p->sky_) return nullptr;
  // Stands in where a draw has no texture. For a glow without a map, white leaves the glow colour
  // as it is.
  const uint8_t white[4] = {255, 255, 255, 255};
  GlTexture::Options o;
  o.mipmaps = false;
  p->white_ = std::make_unique<GlTexture>(1, 1, white, o);
  // The sky's triangle has no vertex data, but a core profile still wants a vertex array bound to
  // draw.
  gl().GenVertexArrays(1, &p->empty_vao_);
  gl().GenBuffers(1, &p->instances_);
  return p;
}

// The lamps' and the shadows' programs are built the first time a scene
// needs them: each costs the driver's compiler a few MB kept for good, and
// many scenes (daylight, shadows off at low quality) never use them.
GlProgram* ScenePainter::lazy(std::unique_ptr<GlProgram>& slot, bool& failed, const char* define,
                              const char* vertex, const char* fragment, bool with_sky) {
  // A failure is remembered, so a program that does not build is tried once and not again on every
  // frame.
  if (!slot && !failed) {
    std::string error;
    // The define has to come before the fragment source, whose #ifdef reads it.
    slot = GlProgram::build(
        es_, vertex, std::string(define) + (with_sky ? scene_shaders::kSkyFunction : "") + fragment,
        &error);
    failed = !slot;
    if (failed) error_ = error;
  }
  return slot.get();
}

GlProgram* ScenePainter::lamps_program() {
  using namespace scene_shaders;
  return lazy(lit_lamps_, lamps_failed_, "#define LAMPS 1\n", kLitVertex, kLitFragment, true);
}

GlProgram* ScenePainter::depth_program() {
  using namespace scene_shaders;
  return lazy(depth_, depth_failed_, "", kDepthVertex, kDepthFragment, false);
}

std::string ScenePainter::take_error() { return std::exchange(error_, {}); }

ScenePainter::~ScenePainter() {
  // The entry points are loaded at run time; without them there is nothing to delete through.
  if (!gl().DeleteVertexArrays) return;
  gl().DeleteVertexArrays(1, &empty_vao_);
  gl().DeleteBuffers(1, &instances_);
}

// Returns the matrix from world to the sun's clip space, redrawing the map only when something in
// it changed. The caller makes sure the depth program built, since it is used here without a
// check.
glm::mat4 ScenePainter::shadow_pass(const SceneView& v, const SceneView::Camera& cam) {
  bool fresh = !shadow_ || shadow_->size() != v.shadow_map_size;
  if (fresh) shadow_ = std::make_unique<ShadowMap>(v.shadow_map_size);
  fit_ = fit_shadow(v, cam);
  const glm::mat4& light = fit_.light;
  const Frustum planes = Frustum::of(light);
  // Casting is all or nothing by alpha: a draw at 0.3 casts no shadow, one at 0.7 casts a full one
  // although it is painted as see-through.
  list_.clear();
  for (const auto& d : v.draws)
    if (d.casts_shadows && d.colour.a >= 0.5f && !outside(planes, d)) list_.push_back(&d);
  stats_.shadow_casters = list_.size();
  // The same sun, map and casters where they were: last frame's map still holds.
  bool same = !fresh && light == drawn_light_ && list_.size() == drawn_casters_.size();
  // Matrices are compared exactly and in order, so the smallest move of one caster redraws the
  // whole map.
  for (size_t i = 0; same && i < list_.size(); ++i)
    same = list_[i]->mesh == drawn_casters_[i].first && list_[i]->model == drawn_casters_[i].second;
  if (same) {
    ++stats_.shadow_reused;
    return light;
  }
  drawn_light_ = light;
  drawn_casters_.clear();
  // Noted before draw_batched sorts list_ in place: next frame's list comes in the view's order
  // and has to be compared with this one in that same order.
  for (const auto* d : list_) drawn_casters_.emplace_back(d->mesh, d->model);

  shadow_->begin();
  gl().Enable(GL_DEPTH_TEST);
  // A clear obeys the depth mask and the scissor box, so both are set before it; otherwise old
  // depth could stay in the map.
  gl().DepthMask(GL_TRUE);
  gl().DepthFunc(GL_LEQUAL);
  gl().Disable(GL_BLEND);
  gl().Disable(GL_SCISSOR_TEST);
  gl().Disable(GL_CULL_FACE);  // thin parts (planes, panels) still cast
  gl().ClearDepthf(1.0f);
  gl().Clear(GL_DEPTH_BUFFER_BIT);
  gl().Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on steep slopes, so lit surfaces do not
  // speckle themselves with shadow.
  gl().PolygonOffset(1.5f, 3.0f);
  GlProgram& depth = *depth_program();
  depth.use();
  depth.set("u_light_view_proj", light);
  draw_batched(list_, true, false);
  gl().Disable(GL_POLYGON_OFFSET_FILL);
  return light;
}

void ScenePainter::set_frame_uniforms(const SceneView& v, const SceneView::Camera& cam,
                                      const glm::mat4& light, bool shadows) {
  // When the lamps' program does not build, the plain lit one takes over and the scene loses only
  // its lamps.
  GlProgram* with_lamps = v.lamps.empty() ? nullptr : lamps_program();
  lit_now_ = with_lamps ? with_lamps : lit_.get();
  GlProgram& p = *lit_now_;
  p.use();
  p.set("u_view_proj", cam.projection * cam.view);
  p.set("u_eye", cam.eye);
  p.set("u_sun_dir", glm::normalize(v.sun.direction));
  p.set("u_sun_colour", v.sun.on ? v.sun.colour : glm::vec3(0));
  int mode = 0;
  // Soft needs both the sun's setting and the quality to agree. The shader reads 0 as unshadowed,
  // 1 as one tap and 2 as four.
  if (shadows) mode = v.sun.shadows == SceneView::Shadows::soft && v.soft_shadows ? 2 : 1;
  p.set("u_shadows", mode);
  p.set("u_light_view_proj", light);
  p.set("u_shadow_map", kShadowUnit);
  p.set("u_shadow_texel", 1.0f / static_cast<float>(std::max(v.shadow_map_size, 1)));
  // Shadows fade out toward their reach around the main camera.
  const auto& main = v.cameras[std::min(v.shadow_camera, v.cameras.size() - 1)];
  // One map serves all the cameras and is fitted around the main one, so they share its centre for
  // the fade.
  p.set("u_shadow_centre", main.eye);
  p.set("u_shadow_reach", fit_.reach);
  // Two shadow texels in world units: a texel of 0.04 moves the lookup 0.08 along the normal.
  p.set("u_normal_bias", 2.0f * fit_.texel);
  if (shadows) shadow_->bind_texture(kShadowUnit);
  p.set("u_ambient", v.ambient);
  // The shader's arrays hold four lamps. The collector lists them nearest first, so a longer list
  // loses its farthest.
  int lamps = static_cast<int>(std::min<size_t>(v.lamps.size(), 4));
  p.set("u_lamp_count", lamps);
  std::array<glm::vec4, 4> pos{}, colour{};
  std::array<glm::vec3, 4> dir{};
  for (int i = 0; i < lamps; ++i) {
    const auto& l = v.lamps[static_cast<size_t>(i)];
    // The shader divides by the range, so it is kept above zero.
    pos[static_cast<size_t>(i)] = glm::vec4(l.position, std::max(l.range, 1e-3f));
    colour[static_cast<size_t>(i)] = glm::vec4(l.colour, l.cos_cone);
    dir[static_cast<size_t>(i)] = glm::normalize(l.direction);
  }
  gl().Uniform4fv(p.uniform("u_lamp_pos"), 4, &pos[0].x);
  gl().Uniform4fv(p.uniform("u_lamp_colour"), 4, &colour[0].x);
  gl().Uniform3fv(p.uniform("u_lamp_dir"), 4, &dir[0].x);
  p.set("u_fog_density", v.fog.on ? v.fog.density : 0.0f);
  p.set("u_fog_colour", v.fog.colour);
  p.set("u_far", cam.far_clip);
  p.set("u_haze", v.has_sky ? v.haze : glm::vec3(cam.background));
  p.set("u_sky_zenith", v.sky.zenith);
  p.set("u_sky_horizon", v.sky.horizon);
  p.set("u_sky_ground", v.sky.ground);
  p.set("u_sky_exposure", v.sky.exposure);
  p.set("u_sky_atmosphere", v.sky.atmosphere);
  p.set("u_main", 0);
  p.set("u_glow_map", 1);
}

// Reorders draws in place when sort is set. Expects the program in use already, and lit_now_ set
// when textured.
void ScenePainter::draw_batched(std::vector<const SceneView::Draw*>& draws, bool sort,
                                bool textured, const glm::vec3* eye) {
  if (draws.empty()) return;
  // Whatever must be the same within one instanced call: mesh, both textures and the winding,
  // which is state set between calls.
  auto key = [](const SceneView::Draw* d) {
    return std::make_tuple(d->mesh, d->texture, d->emission, mirrored(d->model));
  };
  if (sort && eye) {
    // Near to far, so hidden surfaces fail the depth test before they are
    // shaded; the few huge ones (ground, backdrops) lie behind everything and go last.
    order_.clear();
    for (const auto* d : draws) {
      float r = reach_of(*d);
      // The added 1e9 puts anything with a reach over 60 behind all ordinary draws, even when its
      // centre is close to the eye.
      float far = glm::length(glm::vec3(d->model[3]) - *eye) + (r > kBackdrop ? 1e9f : 0.0f);
      order_.push_back({d, far});
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // Batches go in the order of their nearest member.
    std::map<decltype(key(nullptr)), size_t> batch;
    for (auto& [d, far] : order_) {
      auto [it, fresh] = batch.try_emplace(key(d), batch.size());
      // The distance gives way to the batch's number. Draws A at 2, B at 3 and A at 10 get 0, 1
      // and 0, so the stable sort below yields A, A, B, still near to far inside a batch.
      far = static_cast<float>(it->second);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (size_t i = 0; i < draws.size(); ++i) draws[i] = order_[i].first;
  } else if (sort) {
    std::stable_sort(draws.begin(), draws.end(),
                     [&](const auto* a, const auto* b) { return key(a) < key(b); });
  }
  // A copy takes 34 floats: 16 of model matrix, 9 of colour, glow, gloss and shadow flag, 9 of
  // normal matrix. Count and order must match kInstanceFloats and the vertex shaders' inputs.
  staging_.clear();
  staging_.reserve(draws.size() * GlMesh::kInstanceFloats);
  for (const auto* d : draws) {
    const float* m = &d->model[0][0];
    staging_.insert(staging_.end(), m, m + 16);
    staging_.insert(staging_.end(),
                    {d->colour.r, d->colour.g, d->colour.b, d->colour.a, d->glow.r, d->glow.g,
                     d->glow.b, d->gloss, d->receives_shadows ? 1.0f : 0.0f});
    // The inverse transpose keeps normals upright on unevenly scaled meshes. The depth pass reads
    // no normals, so it is spared the inverse.
    glm::mat3 n = textured ? glm::transpose(glm::inverse(glm::mat3(d->model))) : glm::mat3(1);
    const float* nm = &n[0][0];
    staging_.insert(staging_.end(), nm, nm + 9);
  }
  gl().BindBuffer(GL_ARRAY_BUFFER, instances_);
  gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)),
                  staging_.data(), GL_STREAM_DRAW);
  const size_t stride = GlMesh::kInstanceFloats * sizeof(float);
  for (size_t b = 0; b < draws.size();) {
    size_t e = b + 1;
    // Unsorted lists (see-through, far to near) draw one by one.
    while (sort && e < draws.size() && key(draws[e]) == key(draws[b])) ++e;
    const SceneView::Draw& d = *draws[b];
    if (textured) {
      (d.texture ? d.texture : white_.get())->bind(0);
      (d.emission ? d.emission : white_.get())->bind(1);
      bool glowing = false;
      // One glowing member turns the lookup on for the whole batch; the others add a glow of zero.
      for (size_t i = b; i < e && !glowing; ++i) glowing = draws[i]->glow != glm::vec3(0);
      lit_now_->set("u_textured", d.texture ? 1 : 0);
      lit_now_->set("u_glowing", glowing ? 1 : 0);
    }
    // Geometry winds clockwise as seen from outside in our left-handed view.
    gl().FrontFace(mirrored(d.model) ? GL_CCW : GL_CW);
    d.mesh->draw_instanced(instances_, b * stride, static_cast<GLsizei>(e - b));
    ++stats_.draw_calls;
    stats_.drawn += textured ? e - b : 0;
    b = e;
  }
}

// Goes after the opaque draws: the triangle lies at the far plane, so only pixels still at the
// cleared depth pass the test and are shaded. Leaves the sky program in use.
void ScenePainter::draw_sky(const SceneView& v, const SceneView::Camera& cam) {
  GlProgram& p = *sky_;
  p.use();
  p.set("u_inverse_view_proj", glm::inverse(cam.projection * cam.view));
  p.set("u_eye", cam.eye);
  p.set("u_sun_dir", glm::normalize(v.sun.direction));
  float strength = v.sun.on ? std::min(1.0f, glm::length(v.sun.colour)) : 0.0f;
  // A starry sky shows its disc at 0.8 or more, even when the sun is off.
  p.set("u_sun_strength", v.sky.stars ? std::max(strength, 0.8f) : strength);
  p.set("u_sun_size", v.sky.sun_size);
  p.set("u_stars", v.sky.stars ? 1 : 0);
  p.set("u_sky_zenith", v.sky.zenith);
  p.set("u_sky_horizon", v.sky.horizon);
  p.set("u_sky_ground", v.sky.ground);
  p.set("u_sky_exposure", v.sky.exposure);
  p.set("u_sky_atmosphere", v.sky.atmosphere);
  gl().DepthMask(GL_FALSE);
  gl().DepthFunc(GL_LEQUAL);
  gl().Disable(GL_CULL_FACE);
  gl().BindVertexArray(empty_vao_);
  gl().DrawArrays(GL_TRIANGLES, 0, 3);
  gl().DepthMask(GL_TRUE);
}

void ScenePainter::draw(const SceneView& v, const FrameTarget& target) {
  stats_ = {};
  // Without its program (it did not build) the scene is drawn unshadowed.
  bool shadows = has_shadows(v) && depth_program();
  glm::mat4 light(1.0f);
  if (shadows) light = shadow_pass(v, shadow_camera(v));
  // Bound after the shadow pass, which draws into its own map.
  target.bind();
  glm::vec2 size(target.size());
  for (const SceneView::Camera& cam : v.cameras) {
    glm::vec4 r = cam.viewport * glm::vec4(size, size);
    auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    auto w = static_cast<GLsizei>(r.z), h = static_cast<GLsizei>(r.w);
    if (w <= 0 || h <= 0) continue;
    gl().Viewport(x, y, w, h);
    // The viewport does not limit a clear, so without the scissor one camera would wipe what the
    // others drew.
    gl().Enable(GL_SCISSOR_TEST);
    gl().Scissor(x, y, w, h);
    gl().DepthMask(GL_TRUE);
    gl().ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl().ClearDepthf(1.0f);
    // Keeps the colours of the cameras before it, so this one draws on top of them.
    if (cam.clear == SceneView::Clear::depth_only) {
      gl().Clear(GL_DEPTH_BUFFER_BIT);
    } else {
      glm::vec3 c = cam.clear == SceneView::Clear::sky && v.has_sky ? v.sky.horizon * v.sky.exposure
                                                                    : glm::vec3(cam.background);
      gl().ClearColor(c.r, c.g, c.b, 1.0f);
      gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    gl().Enable(GL_DEPTH_TEST);
    gl().DepthFunc(GL_LEQUAL);
    gl().Enable(GL_CULL_FACE);
    gl().CullFace(GL_BACK);
    gl().Disable(GL_BLEND);
    set_frame_uniforms(v, cam, light, shadows);
    const Frustum planes = Frustum::of(cam.projection * cam.view);
    list_.clear();
    clear_list_.clear();
    // A skyline camera takes skyline draws alone. A camera that hands them over skips those beyond
    // its haze: with a far clip of 1000, one 500 away is left out and one 300 away is drawn.
    for (const auto& d : v.draws) {
      if (cam.skyline_only
              ? !d.skyline
              : d.skyline && cam.hands_over_skyline &&
                    glm::length(glm::vec3(d.model[3]) - cam.eye) > cam.far_clip * kHazeFrom)
        continue;
      if (outside(planes, d))
        ++stats_.culled;
      else
        (d.colour.a < 0.999f ? clear_list_ : list_).push_back(&d);
    }
    draw_batched(list_, true, true, &cam.eye);
    if (cam.clear == SceneView::Clear::sky && v.has_sky) {
      draw_sky(v, cam);
      // draw_batched sets uniforms on the lit program, which must be in use again after the sky.
      lit_now_->use();
    }
    if (!clear_list_.empty()) {
      auto distance = [&](const SceneView::Draw* d) {
        return glm::length(glm::vec3(d->model[3]) - cam.eye);
      };
      // Blending depends on what is already there, so the farthest goes first, measured to the
      // models' origins.
      std::sort(clear_list_.begin(), clear_list_.end(),
                [&](const auto* a, const auto* b) { return distance(a) > distance(b); });
      gl().Enable(GL_BLEND);
      // Colour is mixed by alpha, while the target's own alpha stays as it was.
      gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      // See-through surfaces are hidden by opaque ones but do not hide each other. Writes must
      // come back on, or the next depth clear would do nothing.
      gl().DepthMask(GL_FALSE);
      draw_batched(clear_list_, false, true);
      gl().DepthMask(GL_TRUE);
      gl().Disable(GL_BLEND);
    }
  }
  gl().Disable(GL_SCISSOR_TEST);
  gl().FrontFace(GL_CCW);
  gl().BindVertexArray(0);
}

}  // namespace engine
