/*
 * Turns strings into textured quads: draw works out the pixel height on screen, takes a layout in
 * screen pixels from a cache, and queues a quad for each glyph that has a picture. Glyph pictures
 * gather in an atlas in memory, and upload copies its changed rows to the texture, so it has to
 * run after glyphs are fetched and before the queued quads are drawn. begin_frame belongs before
 * the frame's first text, because quads already queued hold coordinates into the atlas it may
 * clear.
 */
#include "engine/render/gl/text_painter.h"

#include <cmath>
#include <cstdio>

#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/ui_painter.h"
#include "engine/render/text/font_face.h"

namespace engine {

namespace {
constexpr float kCrowded = 0.6f;
// A busy screen's text at all its sizes takes a tenth of it or so.
constexpr int kAtlasSize = 512;
}  // namespace

TextPainter::TextPainter(const FontFace& face) : atlas_(face, kAtlasSize) {
  GlTexture::Options o;
  o.format = GlTexture::Format::coverage;
  o.mipmaps = false;
  texture_ = std::make_unique<GlTexture>(atlas_.size(), atlas_.size(), nullptr, o);
}

// Defaulted here, where GlTexture is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TextPainter::~TextPainter() = default;

void TextPainter::begin_frame() {
  if (atlas_.used() > kCrowded) atlas_.clear();
}

void TextPainter::upload() {
  GlyphAtlas::Rows rows = atlas_.take_dirty();
  if (rows.end <= rows.begin) return;
  // The atlas keeps rows from the top; the texture takes them as they are and
  // the quads read it upside down (v counts down from the top).
  texture_->update_rows(rows.begin, rows.end - rows.begin,
                        atlas_.pixels().data() + static_cast<size_t>(rows.begin) * atlas_.size());
}

glm::vec4 TextPainter::solid_uv() const {
  float t = 0.5f / static_cast<float>(atlas_.size());
  return {t, t, t, t};
}

const TextLayout& TextPainter::layout(const std::string& text, int px, glm::vec2 box,
                                      TextLayout::Placement p) {
  constexpr size_t kKept = 1024;
  char head[64];
  // The box is keyed to a tenth of a pixel, so widths 100.01 and 100.04 both print as 100.0 and
  // share a layout.
  std::snprintf(head, sizeof head, "%d %.1f %.1f %.2f %.2f %d|", px, box.x, box.y, p.horizontal,
                p.vertical, p.wrap ? 1 : 0);
  std::string key = head + text;
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  if (layouts_.size() >= kKept) layouts_.clear();  // a counter ticking over, say
  return layouts_.emplace(std::move(key), TextLayout::lay_out(atlas_.face(), px, text, box, p))
      .first->second;
}

void TextPainter::draw(UiPainter& painter, const std::string& text, float font_size,
                       glm::vec2 corner, glm::vec2 size, const glm::mat4& m,
                       TextLayout::Placement placement, glm::vec4 colour) {
  if (text.empty() || colour.a <= 0.0f) return;
  glm::vec2 x_axis(m[0]), y_axis(m[1]);
  float scale = glm::length(x_axis);
  if (scale <= 0.0f) return;
  int px = static_cast<int>(std::lround(font_size * scale));
  if (px < 1) return;
  glm::vec2 box_px = size * glm::vec2(glm::length(x_axis), glm::length(y_axis));
  const TextLayout& laid = layout(text, px, box_px, placement);
  // Upright and unsheared: land glyphs on whole pixels.
  bool upright = std::abs(x_axis.y) < 1e-4f && std::abs(y_axis.x) < 1e-4f;
  glm::vec2 origin = glm::vec2(m * glm::vec4(corner, 0, 1));
  if (upright) origin = glm::round(origin);
  // The layout is in screen pixels already, so the axes are cut to unit length: at scale 2, font
  // size 14 is laid out at 28 px and must not be doubled again.
  glm::vec2 ux = x_axis / scale, uy = y_axis / glm::max(glm::length(y_axis), 1e-6f);
  float inv = 1.0f / static_cast<float>(atlas_.size());
  for (const TextLayout::Glyph& g : laid.glyphs()) {
    const AtlasGlyph& a = atlas_.glyph(g.codepoint, px);
    if (a.width == 0) continue;
    // With pen y 100, top 5 and height 10, the quad spans y 85 to 95.
    glm::vec2 lo(g.pen.x + static_cast<float>(a.left),
                 g.pen.y - static_cast<float>(a.top + a.height));
    glm::vec2 hi = lo + glm::vec2(a.width, a.height);
    glm::vec4 uv(a.x * inv, (a.y + a.height) * inv, (a.x + a.width) * inv, a.y * inv);
    const glm::vec2 c[4] = {origin + ux * lo.x + uy * lo.y, origin + ux * hi.x + uy * lo.y,
                            origin + ux * hi.x + uy * hi.y, origin + ux * lo.x + uy * hi.y};
    painter.quad(c, uv, colour, texture_.get(), true);
  }
}

}  // namespace engine
