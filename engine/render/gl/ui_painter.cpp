/*
 * Gathers interface quads on the CPU and draws them in batches, in the order they were given.
 * Between begin and end, callers add quads and set clips; a change of clip, or of the texture for
 * one kind of quad, sends the waiting batch first. Each vertex carries a flag choosing between the
 * picture and the coverage texture, so one of each can share a batch. The blend and depth state is
 * set once in begin, so other GL work done before end must leave it as it was.
 */
#include "engine/render/gl/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/gl_texture.h"

namespace engine {

namespace {

constexpr int kFloats = 9;  // position 2, uv 2, colour 4, coverage 1
// Sixteen-bit indices must reach every corner: 4096 quads use 16384 vertices, well under the limit
// of 65536.
constexpr size_t kMaxQuads = 4096;

const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in float a_coverage;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_colour;
out float v_coverage;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  v_coverage = a_coverage;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
in float v_coverage;
uniform sampler2D u_picture;
uniform sampler2D u_coverage_map;
layout(location = 0) out vec4 o_colour;
void main() {
  // Text and plain fills read the coverage atlas, pictures their own
  // texture, so both go out in one batch.
  o_colour = v_colour * (v_coverage > 0.5 ? vec4(texture(u_coverage_map, v_uv).r)
                                          : texture(u_picture, v_uv));
}
)";

}  // namespace

std::unique_ptr<UiPainter> UiPainter::make(bool es, std::string* error) {
  std::unique_ptr<UiPainter> p(new UiPainter);
  // Built first, so a failed build returns null before any buffer exists.
  p->program_ = GlProgram::build(es, kVertex, kFragment, error);
  if (!p->program_) return nullptr;
  gl().GenVertexArrays(1, &p->vao_);
  gl().BindVertexArray(p->vao_);
  gl().GenBuffers(1, &p->vbo_);
  gl().BindBuffer(GL_ARRAY_BUFFER, p->vbo_);
  gl().GenBuffers(1, &p->ibo_);
  // The vertex array records this binding, which is why flush binds only the array and never the
  // index buffer. It must stay bound until the vertex array is released below.
  gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, p->ibo_);
  std::vector<uint16_t> idx;
  for (size_t q = 0; q < kMaxQuads; ++q) {
    auto b = static_cast<uint16_t>(q * 4);
    // Two triangles share the diagonal from corner 0 to corner 2, so corners must be given in
    // order around the quad. The second quad gets 4, 5, 6 and 4, 6, 7.
    idx.insert(idx.end(),
               {b, uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3)});
  }
  gl().BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 2), idx.data(),
                  GL_STATIC_DRAW);
  p->capacity_ = kMaxQuads;
  const GLsizei stride = kFloats * sizeof(float);
  for (GLuint at = 0; at < 4; ++at) gl().EnableVertexAttribArray(at);
  gl().VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(2 * sizeof(float)));
  gl().VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(4 * sizeof(float)));
  gl().VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(8 * sizeof(float)));
  gl().BindVertexArray(0);
  return p;
}

UiPainter::~UiPainter() {
  if (!gl().DeleteBuffers) return;
  gl().DeleteVertexArrays(1, &vao_);
  gl().DeleteBuffers(1, &vbo_);
  gl().DeleteBuffers(1, &ibo_);
}

void UiPainter::begin(glm::ivec2 screen) {
  // At least one pixel each way, because the vertex shader divides by the screen size.
  screen_ = glm::max(screen, glm::ivec2(1));
  draw_calls_ = 0;
  vertices_.clear();
  picture_ = coverage_map_ = nullptr;
  clip_.reset();
  gl().Disable(GL_DEPTH_TEST);
  gl().DepthMask(GL_FALSE);
  gl().Disable(GL_CULL_FACE);
  gl().Enable(GL_BLEND);
  // Colours are premultiplied, so the source is added whole and only what lies behind is dimmed by
  // its alpha.
  gl().BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl().Disable(GL_SCISSOR_TEST);
}

void UiPainter::set_clip(std::optional<glm::vec4> clip) {
  if (clip == clip_) return;
  // Waiting quads belong to the old clip, so they must be drawn before it is replaced.
  flush();
  clip_ = clip;
}

void UiPainter::quad(const glm::vec2 c[4], glm::vec4 uv, glm::vec4 colour, const GlTexture* texture,
                     bool coverage) {
  // Corners run from (x, y) round to (x, w), matching the order in rect: lower left, lower right,
  // upper right, upper left.
  const glm::vec2 t[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  quad(c, t, colour, texture, coverage);
}

void UiPainter::quad(const glm::vec2 c[4], const glm::vec2 t[4], glm::vec4 colour,
                     const GlTexture* texture, bool coverage) {
  // Zero alpha alone is not enough to skip a quad: with premultiplied blending, a colour without
  // alpha still adds light.
  if (colour.a <= 0.0f && colour.r <= 0.0f && colour.g <= 0.0f && colour.b <= 0.0f) return;
  const GlTexture*& slot = coverage ? coverage_map_ : picture_;
  // A batch holds one texture per kind, so a different one must wait until the quads using the old
  // one are drawn. The first quad of the other kind finds its slot empty and joins the batch.
  if (slot && slot != texture) flush();
  slot = texture;
  if (vertices_.size() / (4 * kFloats) >= capacity_) flush();
  float mode = coverage ? 1.0f : 0.0f;
  for (int i = 0; i < 4; ++i)
    vertices_.insert(vertices_.end(), {c[i].x, c[i].y, t[i].x, t[i].y, colour.r, colour.g, colour.b,
                                       colour.a, mode});
}

void UiPainter::rect(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 colour,
                     const GlTexture* texture, bool coverage) {
  const glm::vec2 c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  quad(c, uv, colour, texture, coverage);
}

void UiPainter::flush() {
  if (vertices_.empty()) return;
  // Runs before the binds below, so a texture update made here reaches this draw and can't disturb
  // its bindings.
  if (before_draw) before_draw();
  if (clip_) {
    glm::vec4 c = *clip_;
    gl().Enable(GL_SCISSOR_TEST);
    // Rounded outward so partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21, a width of
    // 11. An inside-out clip gives a size of zero, since GL rejects negative ones.
    auto x0 = static_cast<GLint>(std::floor(c.x)), y0 = static_cast<GLint>(std::floor(c.y));
    auto x1 = static_cast<GLint>(std::ceil(c.z)), y1 = static_cast<GLint>(std::ceil(c.w));
    gl().Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  } else {
    gl().Disable(GL_SCISSOR_TEST);
  }
  program_->use();
  program_->set("u_screen", glm::vec2(screen_));
  program_->set("u_picture", 0);
  program_->set("u_coverage_map", 1);
  // A batch with only one kind of quad still binds something to the other unit.
  const GlTexture* pic = picture_ ? picture_ : coverage_map_;
  const GlTexture* cov = coverage_map_ ? coverage_map_ : picture_;
  pic->bind(0);
  cov->bind(1);
  gl().BindVertexArray(vao_);
  gl().BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                  vertices_.data(), GL_STREAM_DRAW);
  // Each quad takes 36 floats, so 72 floats make two quads and twelve indices.
  auto quads = static_cast<GLsizei>(vertices_.size() / (4 * kFloats));
  gl().DrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
  ++draw_calls_;
  vertices_.clear();
  picture_ = coverage_map_ = nullptr;
}

void UiPainter::end() {
  // Quads still waiting need the scissor and vertex array, so they go out before those are reset.
  // Blending stays on, and depth testing, depth writes and culling stay off, so a 3D pass that
  // follows must set its own state.
  flush();
  gl().Disable(GL_SCISSOR_TEST);
  gl().BindVertexArray(0);
}

}  // namespace engine
