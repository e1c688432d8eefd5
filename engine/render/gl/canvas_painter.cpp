/*
 * Turns a canvas's elements into textured quads. Walking the canvas hands each element to item(),
 * which works out the tint and transform inherited from controls above it, sets the clip, and
 * passes on any image or label. Images become one quad, nine slices or a radial fan, and labels go
 * to the text painter. The stack of looks carries state between elements, so parents must arrive
 * before their children.
 */
#include "engine/render/gl/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/picture_textures.h"
#include "engine/render/gl/text_painter.h"
#include "engine/render/gl/ui_painter.h"
#include "engine/runtime/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace engine {

namespace {

constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr glm::vec4 kDisabledTint{0.75f, 0.75f, 0.75f, 0.5f};
constexpr float kPressedScale = 0.96f;

// The tint is applied before this conversion, so lowering alpha also darkens the stored colour
// channels.
glm::vec4 premultiplied(glm::vec4 c) { return {glm::vec3(c) * c.a, c.a}; }

TextLayout::Placement placement(TextAlign a) {
  auto i = static_cast<int>(a);
  // Rows top, middle, bottom; columns left, centre, right.
  return {0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3), true};
}

}  // namespace

CanvasPainter::CanvasPainter(UiPainter& ui, TextPainter& text, PictureTextures& pictures)
    : ui_(ui), text_(text), pictures_(pictures) {}

void CanvasPainter::draw(const Canvas& canvas, Log* log) {
  looks_.clear();
  canvas.walk([&](const DrawItem& d) { item(d, log); });
  // Drops the last element's clip so that it does not cut whatever is drawn next through the same
  // painter.
  ui_.set_clip(std::nullopt);
}

void CanvasPainter::item(const DrawItem& d, Log* log) {
  // Looks of controls above this element end where their subtree ends.
  while (!looks_.empty() && looks_.back().depth >= d.depth) looks_.pop_back();
  glm::vec4 tint = looks_.empty() ? glm::vec4(1) : looks_.back().tint;
  glm::mat4 screen = looks_.empty() ? glm::mat4(1) : looks_.back().screen;

  // The first control that is disabled or pressed decides the look, and the rest are ignored.
  // Tints multiply down the tree, so a disabled control inside another disabled one has alpha
  // 0.25.
  for (Control* c : d.rect->parts().controls) {
    if (!c->interactive()) {
      tint *= kDisabledTint;
      break;
    }
    auto* b = dynamic_cast<Button*>(c);
    if (b && b->pressed()) {
      tint *= kPressedTint;
      glm::vec3 centre(d.area.center(), 0);
      // Read right to left: move the centre to the origin, shrink, move back. A point 100 units
      // from the centre ends up 96 away.
      screen = screen * glm::translate(glm::mat4(1), centre) *
               glm::scale(glm::mat4(1), glm::vec3(kPressedScale, kPressedScale, 1)) *
               glm::translate(glm::mat4(1), -centre);
      break;
    }
  }
  // Pushed even for elements that draw nothing, because their children still inherit the look.
  // Opacity is applied afterwards, so it is not passed down through this stack.
  looks_.push_back({d.depth, tint, screen});

  if (!d.image && !d.label) return;
  tint.a *= d.opacity;
  if (tint.a <= 0.0f) return;
  ui_.set_clip(d.clipped ? std::optional<glm::vec4>(glm::vec4(d.clip.min, d.clip.max))
                         : std::nullopt);
  glm::mat4 m = screen * d.world;
  if (d.image) image(d, *d.image, m, tint, log);
  if (d.label) label(d, *d.label, m, tint);
}

// Trims the rectangle to the cut and moves the texture coordinates in proportion, so a partial
// fill hides part of the picture instead of squeezing it. With x from 0 to 100 and a cut at 25,
// the quad ends a quarter of the way through the texture range. An empty overlap draws nothing.
void CanvasPainter::piece(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_lo,
                          glm::vec2 uv_hi, glm::vec4 cut, glm::vec4 colour, const void* texture,
                          bool coverage) {
  glm::vec2 a = glm::max(lo, glm::vec2(cut.x, cut.y)), b = glm::min(hi, glm::vec2(cut.z, cut.w));
  if (b.x <= a.x || b.y <= a.y) return;
  glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
  glm::vec2 ta = uv_lo + (uv_hi - uv_lo) * (a - lo) / span;
  glm::vec2 tb = uv_lo + (uv_hi - uv_lo) * (b - lo) / span;
  auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
  const glm::vec2 c[4] = {at(a.x, a.y), at(b.x, a.y), at(b.x, b.y), at(a.x, b.y)};
  ui_.quad(c, {ta.x, ta.y, tb.x, tb.y}, colour, static_cast<const GlTexture*>(texture), coverage);
}

void CanvasPainter::radial(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi, float fill,
                           glm::vec4 colour, const void* texture, bool coverage, glm::vec4 uv) {
  // A fan from the centre, clockwise from straight up, in slices of at most 45°;
  // each slice takes the turn halfway too, where a corner of the square may lie.
  glm::vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  // Turn 0 points up at (0, 1) and 0.25 points right at (1, 0). At 0.125 both parts are 0.707, and
  // dividing by the larger gives the corner (1, 1).
  auto edge = [](float turn) {
    float a = glm::radians(90.0f - 360.0f * turn);
    glm::vec2 d(std::cos(a), std::sin(a));
    return d / std::max(std::abs(d.x), std::abs(d.y));  // onto the square's edge
  };
  glm::vec2 uv_lo(uv.x, uv.y), uv_hi(uv.z, uv.w);
  // Eight slices make a full turn, so a fill of 0.5 takes four.
  int slices = std::max(1, static_cast<int>(std::ceil(fill * 8.0f)));
  for (int i = 0; i < slices; ++i) {
    float t0 = fill * static_cast<float>(i) / static_cast<float>(slices);
    float t1 = fill * static_cast<float>(i + 1) / static_cast<float>(slices);
    const glm::vec2 pts[4] = {{0, 0}, edge(t0), edge((t0 + t1) * 0.5f), edge(t1)};
    glm::vec2 c[4], t[4];
    for (int k = 0; k < 4; ++k) {
      c[k] = glm::vec2(m * glm::vec4(centre + half * pts[k], 0, 1));
      // Maps the -1 to 1 square onto the texture range, with the fan's centre at its middle.
      t[k] = uv_lo + (uv_hi - uv_lo) * (pts[k] * 0.5f + 0.5f);
    }
    ui_.quad(c, t, colour, static_cast<const GlTexture*>(texture), coverage);
  }
}

void CanvasPainter::image(const DrawItem& d, const Image& im, const glm::mat4& m, glm::vec4 tint,
                          Log* log) {
  glm::vec4 colour = premultiplied(glm::vec4(glm::vec3(im.colour), im.drawn_alpha()) * tint);
  if (colour.a <= 0.0f) return;
  ScreenRect r = d.rect->local_rect();
  glm::vec2 lo = r.min, hi = r.max;
  if (hi.x <= lo.x || hi.y <= lo.y) return;

  PictureTextures::Found found;
  if (!im.picture.empty()) found = pictures_.get(im.picture, log);
  // With no picture found, the solid spot of the text texture is drawn as coverage, which gives a
  // plain coloured box.
  const void* tex = found.texture ? static_cast<const void*>(found.texture)
                                  : static_cast<const void*>(&text_.texture());
  bool coverage = !found.texture;
  glm::vec4 uv = coverage ? text_.solid_uv() : found.uv;

  float f = im.fill();
  // Linear fills only move one edge of this cut: a fill of 0.25 on a 200-wide element keeps the 50
  // units next to lo.x.
  glm::vec4 cut(lo, hi);
  switch (im.fill_method) {
    case Image::FillMethod::Whole:
      break;
    case Image::FillMethod::Horizontal:
      cut.z = lo.x + (hi.x - lo.x) * f;
      break;
    case Image::FillMethod::Vertical:
      cut.w = lo.y + (hi.y - lo.y) * f;
      break;
    case Image::FillMethod::Radial:
      if (f <= 0.0f) return;
      // A partial radial fill stretches the picture without regard to its border; a full one goes
      // on to the ordinary path below.
      if (f < 1.0f) return radial(m, lo, hi, f, colour, tex, coverage, uv);
      break;
  }

  if (coverage || found.border <= 0) {
    piece(m, lo, hi, {uv.x, uv.y}, {uv.z, uv.w}, cut, colour, tex, coverage);
    return;
  }
  // Nine slices: the corners keep their size (in canvas units, one per picture
  // pixel, shrunk when the element is too small for them), the middle stretches.
  auto border = static_cast<float>(found.border);
  // A border of 20 in an element 30 wide and 100 high shrinks to 15. The middle column then has no
  // width, and piece() skips it.
  float b = std::min({border, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
  // Uses the unshrunk border, so a squeezed corner still shows its whole part of the picture. The
  // result is a fraction of the picture, scaled below to the part of the texture it occupies.
  glm::vec2 tb = border / glm::vec2(found.size);
  float xs[4] = {lo.x, lo.x + b, hi.x - b, hi.x}, ys[4] = {lo.y, lo.y + b, hi.y - b, hi.y};
  glm::vec2 span(uv.z - uv.x, uv.w - uv.y);
  tb *= span;
  float us[4] = {uv.x, uv.x + tb.x, uv.z - tb.x, uv.z},
        vs[4] = {uv.y, uv.y + tb.y, uv.w - tb.y, uv.w};
  // Every slice gets the same cut, so a linear fill runs smoothly across all nine.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      piece(m, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, cut,
            colour, tex, false);
}

void CanvasPainter::label(const DrawItem& d, const Label& l, const glm::mat4& m, glm::vec4 tint) {
  // Clamped before tinting, so an out-of-range label colour cannot cancel the disabled or pressed
  // look.
  glm::vec4 colour = premultiplied(glm::clamp(l.colour, 0.0f, 1.0f) * tint);
  if (colour.a <= 0.0f || l.text.empty()) return;
  ScreenRect r = d.rect->local_rect();
  text_.draw(ui_, l.text, l.font_size, r.min, r.size(), m, placement(l.align), colour);
}

}  // namespace engine
